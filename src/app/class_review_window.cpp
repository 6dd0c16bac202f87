/*
 * Shows a teacher's view of a folder of results files and exports it. ShowFolder reads the files,
 * has practice::ReviewClass judge them and passes the outcome to ShowReview, which fills four
 * tables, a chart and the list of files left out. LoadStoredLayout must have run first, since it
 * sets the widget pointers the other methods use. The exports read the tables rather than the
 * review, so they follow what was last shown. Tables ties the tables to the tabs by position.
 */
#include "class_review_window.h"

#include "decimal_text.h"
#include "number_cell.h"
#include "practice_text.h"
#include "review_cell.h"
#include "review_csv.h"
#include "ui_class_review_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include <array>
#include <charconv>
#include <string>

namespace velmora {

namespace {

using practice::ResultVerdict;
using practice::SetAsideReason;

// Far more than a results file of the longest assignment holds, each answer a long paste.
constexpr qint64 kLargestResults = 256 * 1024 * 1024;

// The size is passed along, so a NUL inside the text does not cut it short.
QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A typed answer as shown and exported: a control character a pupil's paste brought along is
// shown by its picture (␀ for NUL), which every table, CSV and spreadsheet can hold; tabs and
// line breaks stay.
QString TypedText(const std::string& typed)
{
    // Unicode's control pictures start at U+2400 in the order of the control characters, so adding
    // the code finds the picture: 0x1B becomes U+241B. Delete, 0x7F, lies outside that run and has
    // its picture at U+2421. Each character is replaced by one other, so the length stays the
    // same.
    QString text = Text(typed);
    for (QChar& c : text) {
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n')
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    }
    return text;
}

// Seconds to a tenth, with a point whatever the locale.
QString SecondsText(std::int64_t millis)
{
    std::array<char, 32> digits{};
    // The whole-number division cuts off rather than rounds: 1987 ms becomes 19 tenths and is
    // shown as 1.9.
    const double seconds = static_cast<double>(millis / 100) / 10.0;
    // The largest 64-bit count of milliseconds gives 16 digits, a point and one decimal, so 32
    // characters hold any value and the error needs no check.
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), seconds,
                                            std::chars_format::fixed, 1);
    return QString::fromLatin1(digits.data(), end - digits.data());
}

// The number travels beside its text, so that Sheets can export it as a number and not as words.
QTableWidgetItem* Count(std::int64_t count) { return new NumberCell(DecimalText(count), static_cast<double>(count)); }

QTableWidgetItem* Seconds(std::int64_t millis)
{
    const QString text = SecondsText(millis);
    return new NumberCell(text, text.toDouble());
}

QTableWidgetItem* Words(const QString& text) { return new ReviewCell(text); }

// Replaces everything in the table. Each row must hold one item for each heading, in the same
// order, because the cells are placed by column number alone. The table takes ownership of the
// items.
void Fill(ReviewTable* table, const QStringList& headings, const QList<QList<QTableWidgetItem*>>& rows)
{
    // With sorting on, the table could move a row as soon as its sorted column is set, and the
    // rest of that row's cells would land in another row. Sorting comes back on after the last
    // change.
    table->setSortingEnabled(false);
    // Clearing also deletes the old items and headings, so the headings have to be set after it.
    table->clear();
    table->SetHeadings(headings);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, rows[row][column]);
    // Room in the headings for the arrow that shows how the table is sorted.
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->resizeColumnsToContents();
    // Each widening lays out every column again: the widths the texts need are taken first.
    QList<int> widths;
    for (int column = 0; column < table->columnCount(); ++column)
        widths << table->horizontalHeader()->sectionSize(column);
    for (int column = 0; column < table->columnCount(); ++column)
        table->Widen(column, widths[column]);
    // Turning sorting on sorts the rows at once by the column the heading's arrow marks, so the
    // order in which the rows were built need not be the order shown.
    table->setSortingEnabled(true);
}

} // namespace

ClassReviewWindow::ClassReviewWindow() : TForm(nullptr) {}

// Builds the widgets and copies their pointers into the form. The Ui object is only a local holder
// and goes away at the end; the widgets stay, as they are children of the form, which deletes
// them. A widget added to the layout needs its own line here before other methods can use it.
void ClassReviewWindow::LoadStoredLayout(ClassReviewWindow& form)
{
    Ui::ClassReviewWindow layout;
    layout.setupUi(&form);
    // Its stored size is for a laptop's screen; on a smaller one it takes what there is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.resize(form.size().boundedTo(screen->availableGeometry().size()));
    // The captions are fitted to the labels' widths as the layout is done: give them theirs now.
    form.layout()->activate();
    form.laSummary = layout.laSummary;
    form.laCounts = layout.laCounts;
    form.tcTables = layout.tcTables;
    form.tbPupils = layout.tbPupils;
    form.tbExercises = layout.tbExercises;
    form.tbSlips = layout.tbSlips;
    form.tbAnswers = layout.tbAnswers;
    form.chRight = layout.chRight;
    form.lsSetAside = layout.lsSetAside;
    form.btCsv = layout.btCsv;
    form.btOds = layout.btOds;
    form.btClose = layout.btClose;
}

// Gives one entry for each matching name, in order of name, even where the file cannot be read.
// Such an entry keeps its bytes unset, so the review can still list the file by name instead of
// losing it silently.
std::vector<practice::ResultsFile> ClassReviewWindow::ReadFolder(const QString& folder)
{
    std::vector<practice::ResultsFile> files;
    const QDir dir(folder);
    // Hidden and System bring in names that begin with a dot and links that lead nowhere, which a
    // plain listing leaves out. Subfolders are not searched.
    const QStringList names = dir.entryList({QStringLiteral("*.velmora-results")},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        practice::ResultsFile file{name.toStdString(), std::nullopt};
        QFile source(dir.filePath(name));
        if (source.open(QIODevice::ReadOnly)) {
            // Asking for one byte more than the limit tells a file of exactly that size, which is
            // accepted, from a larger one, without reading the rest of it.
            const QByteArray bytes = source.read(kLargestResults + 1);
            // A read that fails midway can still return the bytes it got, so the error is checked
            // too; otherwise part of a file would pass for the whole.
            if (bytes.size() <= kLargestResults && source.error() == QFileDevice::NoError)
                file.bytes = bytes.toStdString();
        }
        files.push_back(std::move(file));
    }
    return files;
}

// The folder is read afresh on each call, so calling again takes in files added or changed since.
void ClassReviewWindow::ShowFolder(const QString& folder, const std::optional<practice::AssignmentKey>& chosen)
{
    ShowReview(practice::ReviewClass(ReadFolder(folder), chosen), folder);
}

// Fills the whole window from one review and can be called again with another. The tables are
// built one after the other from the same list of rows, each handed to Fill with its headings.
void ClassReviewWindow::ShowReview(const practice::ClassReview& review, const QString& folder)
{
    // The size of the class as counted: files left out are not in it. It is also the number the
    // slips are measured against below.
    const int pupils = static_cast<int>(review.pupils.size());
    if (review.assignment) {
        title_ = Text(review.assignment->title);
        //: %1 is the assignment's title, %2 its seed.
        laSummary->setText(tr("%1 (seed %2)").arg(title_, DecimalText(review.assignment->seed)));
    } else {
        // Without an assignment there is no title to keep, and one from an earlier folder must not
        // linger. The tables are still filled below, and the files left out can tell why nothing
        // was counted.
        title_.clear();
        //: %1 is the folder.
        laSummary->setText(tr("No results of an assignment in %1").arg(QDir::toNativeSeparators(folder)));
    }
    //: %1 is how many pupils' results are counted, %2 how many files are left out.
    laCounts->setText(tr("Pupils: %1. Files left out: %2.")
                          .arg(DecimalText(pupils), DecimalText(static_cast<std::int64_t>(review.setAside.size()))));

    QList<QList<QTableWidgetItem*>> rows;
    // The cells stand in the order of the headings given to Fill below; a column added to one must
    // be added at the same place in the other.
    for (const practice::PupilReview& p : review.pupils)
        rows << QList<QTableWidgetItem*>{
            Words(Text(p.pupil)), Count(p.right),          Count(p.exercises), Count(p.rightWithoutHint),
            Count(p.wrong),       Count(p.skipped),        Count(p.hints),     Seconds(p.millis),
            Count(p.slips),       Words(Text(p.finished)), Words(Text(p.file))};
    Fill(tbPupils,
         {tr("Pupil"), tr("Right"), tr("Exercises"), tr("Right without a hint"), tr("Wrong"), tr("Skipped"),
          tr("Hints"), tr("Time (s)"), tr("Slips"), tr("Finished"), tr("File")},
         rows);

    // This drops only the pointers: the items now belong to the table, which deletes them when it
    // is next cleared.
    rows.clear();
    QList<ChartBar> bars;
    QStringList barWords;
    for (const practice::ExerciseReview& e : review.exercises) {
        rows << QList<QTableWidgetItem*>{
            Count(e.number),  Words(Text(e.exercise)), Words(PracticeText::SkillName(e.skill)),
            Count(e.level),   Count(e.right),          Count(e.wrong),
            Count(e.skipped), Count(e.pupils)};
        bars << ChartBar{DecimalText(e.number), e.right, e.pupils - e.right};
        //: %1 is the exercise's number, %2 how many pupils got it right, %3 how many did it.
        barWords << tr("Exercise %1: %2 of %3 right")
                        .arg(DecimalText(e.number), DecimalText(e.right), DecimalText(e.pupils));
    }
    Fill(tbExercises,
         {tr("No."), tr("Exercise"), tr("Skill"), tr("Level"), tr("Right"), tr("Wrong"), tr("Skipped"), tr("Pupils")},
         rows);
    chRight->SetBars(bars);
    chRight->setAccessibleDescription(barWords.join(QStringLiteral("; ")));

    rows.clear();
    // The class size is repeated in every row, so that a row can be read on its own, such as 9
    // pupils of 24.
    for (const practice::SlipReview& s : review.slips)
        rows << QList<QTableWidgetItem*>{Words(PracticeText::SlipText(s.slip)), Count(s.pupils), Count(pupils),
                                         Count(s.times)};
    Fill(tbSlips, {tr("Slip"), tr("Pupils who made it"), tr("Pupils"), tr("Times made")}, rows);
    // Only the first slip in the review's order is put into words, and the check keeps front from
    // being called on an empty list.
    if (!review.slips.empty())
        //: %1 pupils of %2 made the slip %3, such as "9 of 24 pupils: Your answer takes i² as +1, but i² = -1."
        tbSlips->setAccessibleDescription(tr("%1 of %2 pupils: %3")
                                              .arg(DecimalText(review.slips.front().pupils), DecimalText(pupils),
                                                   PracticeText::SlipText(review.slips.front().slip)));

    rows.clear();
    // The verdict's numeric value picks the word, so these must stand in the order of
    // ResultVerdict's enumerators, with one word for each.
    const std::array verdicts{tr("Right"), tr("Wrong"), tr("Unreadable"), tr("Skipped")};
    for (const practice::PupilReview& p : review.pupils) {
        // The number shown is the answer's place in the pupil's own list, counted from 1, so the
        // row at index 0 is shown as 1. It starts again with each pupil.
        for (std::size_t i = 0; i < p.rows.size(); ++i) {
            const practice::ResultRow& r = p.rows[i];
            // What was typed and what was read both go through TypedText, so control characters
            // show in either column. An answer without a slip gets an empty cell, which keeps the
            // later columns in place.
            rows << QList<QTableWidgetItem*>{Words(Text(p.pupil)),
                                             Count(static_cast<std::int64_t>(i) + 1),
                                             Words(Text(r.exercise)),
                                             Words(TypedText(r.typed)),
                                             Words(TypedText(r.read)),
                                             Words(verdicts[static_cast<std::size_t>(r.verdict)]),
                                             Words(r.slip ? PracticeText::SlipText(*r.slip) : QString()),
                                             Count(r.hints),
                                             Seconds(r.millis)};
        }
    }
    Fill(tbAnswers,
         {tr("Pupil"), tr("No."), tr("Exercise"), tr("Typed"), tr("Read as"), tr("Verdict"), tr("Slip"), tr("Hints"),
          tr("Time (s)")},
         rows);

    lsSetAside->clear();
    for (const practice::SetAsideFile& file : review.setAside) {
        // Both texts of a line are filled in by one arg call below, so a file name that holds %2
        // is shown as it is and does not swallow the second text.
        const QString name = Text(file.name);
        QString line;
        // Which further fields of the entry are read depends on the reason: damage for Damaged,
        // key for OtherAssignment, and sameAs for the copies and attempts. The optional ones are
        // read without a check, so whoever builds the entry must set them to suit its reason.
        switch (file.reason) {
        case SetAsideReason::NotReadable:
            line = tr("%1: could not be read.").arg(name);
            break;
        case SetAsideReason::Damaged:
            switch (file.damage->problem) {
            case practice::ResultsProblem::NotResults:
                line = tr("%1: not a results file.").arg(name);
                break;
            case practice::ResultsProblem::NewerFormat:
                //: %2 is the format number as written in the file.
                line = tr("%1: written by a newer Velmora, in format %2.").arg(name, Text(file.damage->value));
                break;
            case practice::ResultsProblem::CutShort:
                line = tr("%1: damaged, cut short.").arg(name);
                break;
            case practice::ResultsProblem::ChecksumWrong:
                line = tr("%1: damaged, changed after it was written.").arg(name);
                break;
            case practice::ResultsProblem::Malformed:
                //: %2 is the number of the line.
                line = tr("%1: damaged at line %2.").arg(name, DecimalText(file.damage->line));
                break;
            }
            break;
        case SetAsideReason::OtherAssignment:
            //: %2 is the other assignment's title, %3 its seed.
            line = tr("%1: results of another assignment, %2 (seed %3).")
                       .arg(name, Text(file.key->title), DecimalText(file.key->seed));
            break;
        case SetAsideReason::ChangedAssignment:
            line = tr("%1: results of this assignment as it was before its file changed.").arg(name);
            break;
        case SetAsideReason::Copy:
            //: %2 is the file counted in its place.
            line = tr("%1: a copy of %2.").arg(name, Text(file.sameAs));
            break;
        case SetAsideReason::SameAttempt:
            //: %2 is the file counted in its place.
            line = tr("%1: the same attempt as %2.").arg(name, Text(file.sameAs));
            break;
        case SetAsideReason::EarlierAttempt:
            //: %2 is the file of the later attempt, which is counted.
            line = tr("%1: an earlier attempt; the later one in %2 is counted.").arg(name, Text(file.sameAs));
            break;
        }
        lsSetAside->addItem(line);
    }
    // The list is never left blank. Its one item then stands for no file, so the number of items
    // must not be taken for the number of files left out.
    if (lsSetAside->count() == 0)
        lsSetAside->addItem(tr("None: every file is counted."));
}

// The order is that of the tabs: Sheets and ExportCsv use a tab's number as the index here. A tab
// added or moved in the layout needs the same change in this list.
QList<ReviewTable*> ClassReviewWindow::Tables() const { return {tbPupils, tbExercises, tbSlips, tbAnswers}; }

// Copies the tables cell by cell, one sheet for each tab, with the rows in the order they are
// sorted in at that moment.
QList<Sheet> ClassReviewWindow::Sheets() const
{
    QList<Sheet> sheets;
    for (int tab = 0; tab < tcTables->count(); ++tab) {
        const ReviewTable* table = Tables()[tab];
        // The ampersand in a tab's text marks its shortcut key and is not part of the name:
        // &Pupils becomes Pupils.
        Sheet sheet{tcTables->tabText(tab).remove(u'&'), table->Headings(), {}};
        for (int row = 0; row < table->rowCount(); ++row) {
            QList<SheetCell> cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* item = table->item(row, column);
                // The cast succeeds only for cells made by Count and Seconds, which carry a value;
                // others are passed on as text alone. A missing item gives an empty cell, so the
                // columns stay aligned.
                const auto* number = dynamic_cast<const NumberCell*>(item);
                cells << SheetCell{item ? item->text() : QString(),
                                   number ? std::optional<double>(number->Value()) : std::nullopt};
            }
            sheet.rows << cells;
        }
        sheets << sheet;
    }
    return sheets;
}

// Writes the table of the current tab only, as a CSV file holds a single table. Cells can hold
// whatever a pupil typed, and spreadsheets take a CSV cell such as =1+2 for a formula, hence
// Defused.
std::optional<SafeFile::Error> ClassReviewWindow::ExportCsv(const QString& path) const
{
    const ReviewTable* table = Tables()[tcTables->currentIndex()];
    return WriteFileSafely(path, ReviewCsv(table->Headings(), table->Rows(false), CsvFormulas::Defused));
}

std::optional<SafeFile::Error> ClassReviewWindow::ExportOds(const QString& path) const
{
    // The whole spreadsheet is made in memory first. If that fails, nothing is written to the
    // path, and the error has the same form as one from writing, so Export can report both alike.
    const std::optional<QByteArray> bytes = ReviewOds(Sheets());
    if (!bytes)
        return SafeFile::Error{SafeFile::Error::Step::Write, tr("the spreadsheet could not be made")};
    return WriteFileSafely(path, *bytes);
}

// The steps both exports share: ask for a path, call the given method with it, and warn if it
// returns an error. Cancelling the dialog ends it without a message, and so does success.
void ClassReviewWindow::Export(const QString& caption, const QString& name, const QString& filter,
                               const QString& suffix,
                               std::optional<SafeFile::Error> (ClassReviewWindow::*write)(const QString&) const)
{
    QFileDialog dialog(this, caption, name, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Before the dialog asks whether to replace a file, so that it asks of the name written.
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The default suffix is already in this path: with csv as the suffix, a typed name of review
    // comes back as review.csv.
    const QString path = dialog.selectedFiles().constFirst();
    const std::optional<SafeFile::Error> failure = (this->*write)(path);
    if (!failure)
        return;
    //: %1 the file's path, %2 the system's reason, such as "No space left on device".
    const QString why =
        tr("The review could not be written to %1: %2.").arg(QDir::toNativeSeparators(path), failure->reason);
    QMessageBox::warning(this, tr("Not saved"), why);
}

void ClassReviewWindow::btCsvClick()
{
    // The proposed name follows the tab, so exports of different tables do not suggest the same
    // file: a tab called &Answers gives class-review-answers.csv.
    const QString table = tcTables->tabText(tcTables->currentIndex()).remove(u'&').toLower();
    // The filter's text is looked up under another window's translation context, so its wording
    // must match the text there exactly or it stays untranslated.
    Export(tr("Export to CSV"), QStringLiteral("class-review-") + table + QStringLiteral(".csv"),
           QCoreApplication::translate("velmora::WorkingWindow", "CSV files (*.csv)"), QStringLiteral("csv"),
           &ClassReviewWindow::ExportCsv);
}

// The name is fixed, unlike that of the CSV file, because one spreadsheet holds the tables of all
// the tabs.
void ClassReviewWindow::btOdsClick()
{
    Export(tr("Export to spreadsheet"), QStringLiteral("class-review.ods"), tr("OpenDocument spreadsheets (*.ods)"),
           QStringLiteral("ods"), &ClassReviewWindow::ExportOds);
}

void ClassReviewWindow::keyPressEvent(QKeyEvent* event)
{
    // What a part of the window leaves of Escape closes it, as Escape closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Everything else goes on to the base class, Escape with a modifier such as Shift included;
    // without this call those keys would stop here.
    TForm::keyPressEvent(event);
}

} // namespace velmora
