/*
 * Shows a pupil's progress from the journal as a chart, two tables and a summary, and exports or
 * deletes that journal. Refresh drops the two cached tallies, notes how many attempts there are
 * and redraws everything; a change of skill or of days and weeks redraws only the periods and so
 * reuses the caches. ShowPeriods gets its numbers through Chosen, which filters or sums what
 * Tallies has cached. The caches hold until the next Refresh, so a change to the journal needs
 * one: deleting calls it directly, and event calls it when the window becomes active and the
 * number of attempts differs.
 */
#include "progress_window.h"

#include "decimal_text.h"
#include "messagedlg.h"
#include "practice/practice_families.h"
#include "practice_journal.h"
#include "practice_text.h"
#include "review_csv.h"
#include "ui_progress_window.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>

#include <chrono>
#include <variant>

namespace velmora {

namespace {

using progress::Day;
using progress::MasteryLevel;
using progress::Period;
using progress::PeriodTally;

// The summary sums this many days, whichever the chart shows.
constexpr int kSummaryDays = 7;

// 7 gets a zero in front, 12 does not; a value above 99 is not cut.
QString TwoDigits(unsigned value) { return (value < 10 ? QStringLiteral("0") : QString()) + DecimalText(value); }

// Day counts days from 1970-01-01, the epoch of sys_days: 0 is that day, 20820 is 2027-01-02.
std::chrono::year_month_day DateOf(Day day) { return std::chrono::sys_days(std::chrono::days(day)); }

// The day as ISO 8601 writes it, 2027-01-02, in every language.
QString DateText(Day day)
{
    const std::chrono::year_month_day date = DateOf(day);
    return DecimalText(static_cast<int>(date.year())) + u'-' + TwoDigits(static_cast<unsigned>(date.month())) + u'-'
        + TwoDigits(static_cast<unsigned>(date.day()));
}

// The moment in UTC as ISO 8601 writes it, 2027-01-02T10:15:00Z.
QString TimeText(std::int64_t unixSeconds)
{
    // In C++ the remainder of a negative number is negative, so a day is added and the remainder
    // taken again to stay within 0 to 86399. For -1 that gives 86399, the last second of the day
    // before the epoch.
    const std::int64_t seconds = ((unixSeconds % 86400) + 86400) % 86400;
    // With the seconds taken off, the division is exact and cannot round towards zero: -1 gives
    // -86400 / 86400, day -1, where -1 / 86400 would give day 0.
    const Day day = static_cast<Day>((unixSeconds - seconds) / 86400);
    return DateText(day) + u'T' + TwoDigits(static_cast<unsigned>(seconds / 3600)) + u':'
        + TwoDigits(static_cast<unsigned>(seconds / 60 % 60)) + u':' + TwoDigits(static_cast<unsigned>(seconds % 60))
        + u'Z';
}

QString MasteryText(MasteryLevel mastery)
{
    // No default case, so that a compiler which warns about unhandled enumerators points here when
    // a level is added.
    switch (mastery) {
    case MasteryLevel::NotStarted:
        return ProgressWindow::tr("not started");
    case MasteryLevel::Practised:
        return ProgressWindow::tr("practised");
    case MasteryLevel::Secure:
        return ProgressWindow::tr("secure");
    case MasteryLevel::Mastered:
        return ProgressWindow::tr("mastered");
    }
    // Reached only by a value outside the enumerators above; the cell then stays empty.
    return {};
}

QString VerdictText(practice::Verdict verdict)
{
    switch (verdict) {
    case practice::Verdict::Right:
        return ProgressWindow::tr("right");
    case practice::Verdict::Wrong:
        return ProgressWindow::tr("wrong");
    case practice::Verdict::Unreadable:
        return ProgressWindow::tr("unreadable");
    }
    return {};
}

// The table takes ownership of each item and deletes the one it replaces. The row has to exist
// already, so both callers set the row count first.
void SetRow(QTableWidget& table, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        table.setItem(row, column, new QTableWidgetItem(cells[column]));
}

} // namespace

ProgressWindow* ProgressWindow::Open(PracticeJournal& journal, QWidget& owner)
{
    // One window for each owner: only its direct children are searched. A window found here keeps
    // the journal it was built with, and `journal` is used only when a new one is made.
    auto* window = owner.findChild<ProgressWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new ProgressWindow(journal, &owner);
        // Closing deletes the window, so a pointer from Open is good only until then, and the next
        // call builds a new one.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Runs for a window already open as well, and before it is shown, so that old numbers are not
    // painted first.
    window->Refresh();
    window->show();
    window->raise();
    window->activateWindow();
    window->chProgress->setFocus(Qt::ActiveWindowFocusReason);
    return window;
}

ProgressWindow::ProgressWindow(PracticeJournal& journal, QWidget* owner) : TForm(owner), journal_(journal)
{
    // A widget with a parent is otherwise drawn inside it. As a Qt::Window it stands alone, yet
    // the owner still deletes it.
    if (owner)
        setWindowFlags(Qt::Window);
    // Only the pointers live in this local object; the widgets belong to the window, so the
    // members copied below stay valid after it is gone.
    Ui::ProgressWindow layout;
    layout.setupUi(this);
    cbSkill = layout.cbSkill;
    rbDays = layout.rbDays;
    rbWeeks = layout.rbWeeks;
    chProgress = layout.chProgress;
    laSummary = layout.laSummary;
    tbPeriods = layout.tbPeriods;
    tbLevels = layout.tbLevels;
    btExport = layout.btExport;
    btDelete = layout.btDelete;
    btClose = layout.btClose;

    tbPeriods->setColumnCount(4);
    tbPeriods->setHorizontalHeaderLabels({tr("Period"), tr("Right"), tr("Wrong"), tr("Mastery")});
    tbPeriods->verticalHeader()->hide();
    tbPeriods->horizontalHeader()->setStretchLastSection(true);
    tbLevels->setColumnCount(3);
    tbLevels->setHorizontalHeaderLabels({tr("Skill"), tr("Level"), tr("Mastery")});
    tbLevels->verticalHeader()->hide();
    tbLevels->horizontalHeader()->setStretchLastSection(true);
    // Filled before the signals are connected: the first item added to an empty combo box changes
    // its current index, which would already run ShowPeriods. The constructor shows no progress
    // itself; that waits for Refresh.
    FillSkills();
    connect(cbSkill, &QComboBox::currentIndexChanged, this, [this] { ShowPeriods(); });
    // ShowPeriods reads only rbDays, and toggled comes both when it is set and when it is cleared,
    // so rbWeeks needs no connection.
    connect(rbDays, &QRadioButton::toggled, this, [this] { ShowPeriods(); });
}

void ProgressWindow::FillSkills()
{
    // The empty data stands for all skills; Chosen and ShowPeriods test for it.
    cbSkill->addItem(tr("All skills"), QString());
    // Each item shows the skill's name but carries its id, which Chosen compares with the tallies,
    // so the choice does not depend on the language shown.
    for (const practice::SkillFamily* family : practice::PracticeFamilies())
        for (const practice::PracticeSkill* skill : family->Skills())
            cbSkill->addItem(PracticeText::SkillName(skill->Id()), QString::fromUtf8(skill->Id()));
}

void ProgressWindow::Refresh()
{
    // Dropped before ShowPeriods runs, which would otherwise draw from the old tallies.
    daily_.reset();
    weekly_.reset();
    // What event compares with later to see whether the journal has grown or shrunk.
    shownAttempts_ = journal_.Attempts().size();
    ShowPeriods();
    ShowLevels();
    btExport->setEnabled(!journal_.Attempts().empty());
    btDelete->setEnabled(!journal_.Attempts().empty());
}

// Works the tallies out on the first request for a period and hands out the cached ones after
// that. The reference lasts only until Refresh resets the cache; Chosen copies what it needs.
const std::vector<PeriodTally>& ProgressWindow::Tallies(Period period)
{
    std::optional<std::vector<PeriodTally>>& tallies = period == Period::Daily ? daily_ : weekly_;
    if (!tallies)
        tallies = progress::TallyByPeriod(journal_.Attempts(), period);
    return *tallies;
}

std::vector<PeriodTally> ProgressWindow::Chosen(Period period)
{
    const std::vector<PeriodTally>& all = Tallies(period);
    const std::string skill = cbSkill->currentData().toString().toStdString();
    if (skill.empty())
        return progress::AllSkillsByPeriod(all);
    // Keeps the order of the tallies, and stays empty when none is of this skill.
    std::vector<PeriodTally> one;
    for (const PeriodTally& tally : all)
        if (tally.skill == skill)
            one.push_back(tally);
    return one;
}

void ProgressWindow::ShowPeriods()
{
    const bool days = rbDays->isChecked();
    const Period period = days ? Period::Daily : Period::Weekly;
    const Day today = journal_.Today();
    const bool allSkills = cbSkill->currentData().toString().isEmpty();
    // Cut to 14 days or 12 weeks, counted back from today.
    const std::vector<PeriodTally> shown = progress::LastPeriods(Chosen(period), today, period, days ? kDays : kWeeks);

    QList<ChartBar> bars;
    // Set before the loop, because SetRow can fill only rows that exist.
    tbPeriods->setRowCount(static_cast<int>(shown.size()));
    // The newest period first in the table, where the keyboard arrives.
    int row = static_cast<int>(shown.size());
    // The periods come oldest first, as the chart wants its bars, while the table is filled from
    // its last row upwards: of 14 periods the first goes to row 13 and the last to row 0.
    for (const PeriodTally& tally : shown) {
        const std::chrono::year_month_day date = DateOf(tally.start);
        // Short labels for under the bars: 2 January is 2 among days, the week from 4 January is
        // 01-04.
        bars.append({days ? DecimalText(static_cast<unsigned>(date.day()))
                          : TwoDigits(static_cast<unsigned>(date.month())) + u'-'
                             + TwoDigits(static_cast<unsigned>(date.day())),
                     tally.right, tally.wrong});
        //: A week in the table of progress: %1 its Monday, such as 2027-01-04.
        const QString name = days ? DateText(tally.start) : tr("week from %1").arg(DateText(tally.start));
        SetRow(*tbPeriods, --row,
               {name, DecimalText(tally.right), DecimalText(tally.wrong),
                allSkills ? QString() : MasteryText(tally.mastery)});
    }
    // No one level stands for all skills.
    tbPeriods->setColumnHidden(3, allSkills);
    tbPeriods->resizeColumnsToContents();
    chProgress->SetBars(bars);

    // In words: the last seven days, then each level begun of the skills shown.
    int right = 0;
    int wrong = 0;
    // By day even while the chart shows weeks, so switching between the two leaves these sums as
    // they are. It fills the daily cache too if that is still empty.
    for (const PeriodTally& tally : progress::LastPeriods(Chosen(Period::Daily), today, Period::Daily, kSummaryDays)) {
        right += tally.right;
        wrong += tally.wrong;
    }
    //: The chart's summary, said by screen readers too: %1 answers right, %2 wrong in the last seven days.
    QStringList parts{tr("Last 7 days, %1 right, %2 wrong").arg(DecimalText(right), DecimalText(wrong))};
    const std::string skill = cbSkill->currentData().toString().toStdString();
    for (const progress::SkillLevelMastery& level : journal_.Book().Levels())
        if (skill.empty() || level.skill == skill)
            //: A level in the summary: %1 the skill, %2 its level, %3 how well it is known, such as "secure".
            parts << tr("%1 level %2 %3")
                         .arg(PracticeText::SkillName(level.skill), DecimalText(level.level),
                              MasteryText(level.mastery));
    // Sentences, not a colon or semicolon: speech-dispatcher would say those as "colon" and "semi".
    const QString summary = parts.join(QStringLiteral(". ")) + u'.';
    laSummary->setText(summary);
    chProgress->setAccessibleDescription(summary);
    tbPeriods->setAccessibleDescription(summary);
}

void ProgressWindow::ShowLevels()
{
    // The levels depend on neither the skill nor the period chosen, so only Refresh calls this and
    // the controls do not.
    const std::vector<progress::SkillLevelMastery> levels = journal_.Book().Levels();
    tbLevels->setRowCount(static_cast<int>(levels.size()));
    int row = 0;
    for (const progress::SkillLevelMastery& level : levels)
        SetRow(*tbLevels, row++,
               {PracticeText::SkillName(level.skill), DecimalText(level.level), MasteryText(level.mastery)});
    tbLevels->resizeColumnsToContents();
}

std::optional<SafeFile::Error> ProgressWindow::ExportTo(const QString& path)
{
    // Read from the journal at this moment rather than from the attempts shown: the question, the
    // typed text, its reading and the time taken are in the entries only.
    auto entries = journal_.Entries();
    // Turned into the same error type that writing gives, so that the caller has one kind of
    // failure to report. Nothing has been written at `path` by then.
    if (auto* error = std::get_if<journal::JournalError>(&entries))
        return SafeFile::Error{SafeFile::Error::Step::Open, QString::fromStdString(error->detail)};
    // Twelve headings, matched to the cells below by position alone; a column added, removed or
    // moved here needs the same change there.
    const QStringList headings{tr("Time (UTC)"), tr("Day"),   tr("Skill"),   tr("Level"),
                               tr("Exercise"),   tr("Typed"), tr("Read as"), tr("Verdict"),
                               tr("Slip"),       tr("Hints"), tr("Review"),  tr("Milliseconds")};
    QList<QStringList> rows;
    for (const journal::JournalEntry& entry : std::get<std::vector<journal::JournalEntry>>(entries)) {
        const progress::Attempt& attempt = entry.attempt;
        // The day is the one saved with the attempt, not worked out from the UTC time beside it.
        // The slip's cell is empty when the attempt has none.
        rows.append({TimeText(attempt.at.unixSeconds), DateText(attempt.at.day), PracticeText::SkillName(attempt.skill),
                     DecimalText(attempt.level), QString::fromStdString(entry.question),
                     CsvTextField(QString::fromStdString(entry.typed)), QString::fromStdString(entry.read),
                     VerdictText(attempt.verdict), attempt.slip ? PracticeText::SlipText(*attempt.slip) : QString(),
                     DecimalText(attempt.hintsUsed), attempt.inReview ? tr("yes") : tr("no"),
                     DecimalText(entry.answerMillis)});
    }
    return WriteFileSafely(path, ReviewCsv(headings, rows));
}

void ProgressWindow::btExportClick()
{
    QFileDialog dialog(this, tr("Export the journal"), QStringLiteral("velmora-journal.csv"), tr("CSV files (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Before the dialog asks whether to replace a file, so that it asks of the name written.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Cancelled: the journal is not read and no file is touched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const std::optional<SafeFile::Error> failure = ExportTo(path);
    if (!failure)
        return;
    //: %1 the file's path, %2 the system's reason, such as "No space left on device".
    QMessageBox::warning(
        this, tr("Not exported"),
        tr("The journal could not be written to %1: %2.").arg(QDir::toNativeSeparators(path), failure->reason));
}

void ProgressWindow::btDeleteClick()
{
    const QMessageBox::StandardButton answer = MessageDlg(
        tr("Delete the journal"),
        tr("Delete every saved answer of this profile? Its progress starts again from nothing, and this "
           "cannot be undone."),
        mtConfirmation, mbOK | mbCancel, 0, mbCancel);
    // Any answer but OK keeps the journal.
    if (answer != mbOK)
        return;
    // On failure the method returns before Refresh and the signal, so nobody is told of a deletion
    // that did not happen.
    if (const std::optional<journal::JournalError> error = journal_.Delete()) {
        // SQLite's words where it gave any, else the one line that names the file and the problem.
        const std::string why = error->detail.empty() ? journal::ErrorLine(*error) : error->detail;
        QMessageBox::warning(this, tr("Not deleted"),
                             tr("The journal could not be deleted: %1.").arg(QString::fromStdString(why)));
        return;
    }
    // Before the signal, so that its receivers find this window already up to date.
    Refresh();
    emit JournalDeleted();
    // Refresh switches btDelete off once no attempts are left, and a disabled button cannot keep
    // the keyboard, so it goes to a fixed place.
    chProgress->setFocus(Qt::OtherFocusReason);
}

bool ProgressWindow::event(QEvent* event)
{
    // Only the number of attempts is compared, which is cheap enough for each activation; Refresh
    // then stores the new number.
    if (event->type() == QEvent::WindowActivate && journal_.Attempts().size() != shownAttempts_)
        Refresh();
    // Passed on in either case, since the base class handles the activation and all other events.
    return TForm::event(event);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape together with a modifier goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TForm::keyPressEvent(event);
}

} // namespace velmora
