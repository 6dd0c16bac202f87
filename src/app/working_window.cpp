#include "working_window.h"

#include "answer_reading.h"
#include "decimal_text.h"
#include "drill_history.h"
#include "feedback.h"
#include "frame_placement.h"
#include "practice/practice_set.h"
#include "practice_text.h"
#include "practice_window.h"
#include "review_cell.h"
#include "review_csv.h"
#include "safe_file.h"
#include "slip.h"
#include "spoken_drill.h"
#include "spoken_form.h"
#include "ui_working_window.h"
#include "working.h"
#include "working_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace velmora {

namespace {

enum Column { kNumber, kExercise, kAnswer, kCorrect, kVerdict, kSlip, kColumns };

const auto kCatchUp = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

WorkingWindow* WorkingWindow::Open(const DrillHistory& history, QWidget& drill)
{
    auto* working = drill.findChild<WorkingWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!working)
        working = new WorkingWindow(history, drill);

    QWidget* focus = QApplication::focusWidget();
    working->returnFocus_ = focus && focus->window() == &drill ? focus : drill.focusWidget();
    if (!working->isVisible()) {
        working->FillStaleRows();
        working->FollowLastExercise();
        // Beside the drill window, its frame as large as the drill window's is around it.
        const QMargins margins(drill.geometry().left() - drill.frameGeometry().left(),
                               drill.geometry().top() - drill.frameGeometry().top(),
                               drill.frameGeometry().right() - drill.geometry().right(),
                               drill.frameGeometry().bottom() - drill.geometry().bottom());
        const QScreen* screen = drill.screen();
        const QRect available = screen->availableGeometry();
        const int room = std::max(available.right() - drill.frameGeometry().right(),
                                  drill.frameGeometry().left() - available.left())
            - margins.left() - margins.right();
        working->FitToContents(QSize(room, available.height() - margins.top() - margins.bottom()));
        working->move(
            FramePositionBeside(drill.frameGeometry(), working->size().grownBy(margins), screen->availableGeometry()));
        working->show();
    }
    working->raise();
    working->activateWindow();
    working->txWorking->setFocus(Qt::ActiveWindowFocusReason);
    return working;
}

WorkingWindow::WorkingWindow(const DrillHistory& history, QWidget& drill)
    : TForm(&drill), history_(history), drill_(drill)
{
    Ui::WorkingWindow layout;
    layout.setupUi(this);
    laExercise = layout.laExercise;
    txWorking = layout.txWorking;
    plPlane = layout.plPlane;
    laReview = layout.laReview;
    tbReview = layout.tbReview;
    btPractice = layout.btPractice;
    btSave = layout.btSave;
    btClose = layout.btClose;
    workingName_ = txWorking->accessibleName();
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    tbReview->SetHeadings(
        {tr("No."), tr("Exercise"), tr("Your answer, as read"), tr("Correct result"), tr("Verdict"), tr("Slip")});
    connect(tbReview, &QTableWidget::currentCellChanged, this, [this](int row) {
        DescribeCurrentRow();
        if (row >= 0 && row != shown_)
            ShowExercise(row);
    });

    // A row changes only while its exercise is the last; the one before the last was left by
    // Next, and the first exercise begins a new drill.
    connect(&history_, &DrillHistory::ExerciseShown, this, [this] {
        const auto rows = static_cast<int>(history_.Records().size());
        Changed(rows == 1 ? 0 : rows - 2);
    });
    connect(&history_, &DrillHistory::ExerciseSolved, this,
            [this] { Changed(static_cast<int>(history_.Records().size()) - 1); });
    connect(&history_, &DrillHistory::DrillEnded, this,
            [this] { Changed(static_cast<int>(history_.Records().size()) - 1); });
    drill_.installEventFilter(this);
}

void WorkingWindow::FitToContents(const QSize& room)
{
    // As large as its layout asks at the window's font, so that the plane and the review grow
    // with the font, and wide enough for the review's slips whole; all within `room`, beside the
    // drill window, but never narrower than it is.
    QSize wanted = size().expandedTo(sizeHint());
    const QMargins margins = layout()->contentsMargins();
    wanted.setWidth(std::max(wanted.width(), tbReview->WholeWidth() + margins.left() + margins.right()));
    resize(wanted.boundedTo(room).expandedTo(size()).boundedTo(wanted));
}

void WorkingWindow::Changed(int firstRow)
{
    firstStaleRow_ = std::min(firstStaleRow_, std::max(firstRow, 0));
    // Hidden, it waits for its next opening: the drill pays nothing for a window nobody sees.
    // Shown, it catches up once the drill window has painted what the drill changed: its update
    // requests are posted at low priority, and this one goes below them, so that the verdict
    // reaches the screen as soon as with no working window, and the changes of one pass of the
    // event loop are caught up at once.
    if (!isVisible() || catchUpPosted_)
        return;
    catchUpPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kCatchUp), Qt::LowEventPriority - 1);
}

bool WorkingWindow::event(QEvent* event)
{
    if (event->type() != kCatchUp)
        return TForm::event(event);
    catchUpPosted_ = false;
    // Closed in the meantime, it waits for its next opening, which catches up.
    if (isVisible() && firstStaleRow_ != kNoStaleRow) {
        FillStaleRows();
        FollowLastExercise();
    }
    return true;
}

void WorkingWindow::FillStaleRows()
{
    const auto rows = static_cast<int>(history_.Records().size());
    tbReview->setRowCount(std::min(firstStaleRow_, rows));
    tbReview->setRowCount(rows);
    for (int row = firstStaleRow_; row < rows; ++row)
        FillRow(row);
    firstStaleRow_ = kNoStaleRow;
}

void WorkingWindow::FillRow(int row)
{
    const auto index = static_cast<std::size_t>(row);
    const DrillRecord& record = history_.Records().at(index);
    const bool open = history_.IsOpen(index);
    QString answer, correct, verdict, slip;
    if (open) {
        correct = tr("still open");
        verdict = tr("open");
    } else {
        const Feedback feedback = FeedbackOf(record.exercise, record.answer);
        correct = ComplexText(feedback.working.rounded);
        verdict = tr("skipped");
        if (feedback.reading) {
            answer = ComplexText(AnswerToThreeDecimals(*feedback.reading));
            verdict = feedback.reading->right ? tr("right") : tr("wrong");
            // Each slip that gives the answer, as each reading of it is true.
            QStringList slips;
            for (const Slip found : feedback.slips)
                slips << SlipSentence(found, feedback.working);
            slip = slips.join(QLatin1Char(' '));
        }
    }
    const QString cells[kColumns] = {
        DecimalText(record.number), QString::fromStdString(record.exercise.question), answer, correct, verdict, slip};
    // A column grows to the new cells alone: measuring every row at each Solve would make the
    // drill wait longer the longer it runs.
    const int padding = 2 * tbReview->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tbReview) + 8;
    for (int column = 0; column < kColumns; ++column) {
        tbReview->setItem(row, column, new ReviewCell(cells[column]));
        tbReview->Widen(column, tbReview->fontMetrics().horizontalAdvance(cells[column]) + padding);
    }
}

void WorkingWindow::FollowLastExercise()
{
    const auto last = static_cast<int>(history_.Records().size()) - 1;
    ShowExercise(last);
    if (last >= 0) {
        // Moving the current row moves no keyboard focus, and shows nothing twice.
        const QSignalBlocker quiet(tbReview);
        tbReview->setCurrentCell(last, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        tbReview->scrollToItem(tbReview->item(last, 0));
    }
    DescribeCurrentRow();
}

void WorkingWindow::DescribeCurrentRow()
{
    // Entering the table, a screen reader says its name, its size and its description: the
    // current row whole, each value after its column's name.
    const int row = tbReview->currentRow();
    if (row < 0) {
        tbReview->setAccessibleDescription(QString());
        return;
    }
    const QStringList headings = tbReview->Headings();
    QStringList said;
    for (int column = 0; column < kColumns; ++column) {
        const QTableWidgetItem* item = tbReview->item(row, column);
        if (item && !item->text().isEmpty())
            said << headings[column] + QLatin1Char(' ') + item->data(Qt::AccessibleTextRole).toString();
    }
    //: The review's current row said aloud: %1 its number, %2 the rows, %3 its cells, each after
    //: its column's name.
    tbReview->setAccessibleDescription(
        tr("Row %1 of %2. %3")
            .arg(DecimalText(row + 1), DecimalText(tbReview->rowCount()), said.join(QStringLiteral(", "))));
}

void WorkingWindow::ShowExercise(int index)
{
    shown_ = index;
    const auto& records = history_.Records();
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
        shown_ = -1;
        btPractice->setEnabled(false);
        laExercise->setText(tr("No exercise yet"));
        laExercise->setAccessibleName(QString());
        txWorking->setAccessibleName(workingName_);
        ShowWorkingText({tr("Press Start in the drill window. The working of each exercise shows here once you have "
                            "solved it or moved on.")});
        plPlane->SetPoints({});
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    const DrillRecord& record = records[at];
    const Exercise& exercise = record.exercise;
    btPractice->setEnabled(true);
    //: %1 how many exercises, %2 the skill's name in Practice, such as "Multiplication".
    btPractice->setToolTip(tr("Opens Practice with %1 exercises of %2.")
                               .arg(DecimalText(practice::kSingleSkillSetLength),
                                    PracticeText::SkillName(practice::DrillOperationSkill(exercise.op).Id())));
    //: %1 the exercise's number, %2 the exercise, such as "(3-i) x (-2+5i)".
    laExercise->setText(
        tr("Exercise %1: %2").arg(DecimalText(record.number), QString::fromStdString(exercise.question)));
    laExercise->setAccessibleName(SpokenLine(laExercise->text()));
    //: The working's name as a screen reader says it: %1 the exercise's number, %2 the exercise
    //: in words, such as "4 minus 6 i, times, 2 plus i".
    txWorking->setAccessibleName(
        tr("Working of exercise %1, %2")
            .arg(DecimalText(record.number), SpokenDrill::Words(SpokenExercise(exercise.question))));
    QList<PlanePoint> points{{QStringLiteral("z₁"), exercise.z1, PlanePoint::Mark::Operand},
                             {QStringLiteral("z₂"), exercise.z2, PlanePoint::Mark::Operand}};
    if (history_.IsOpen(at)) {
        ShowWorkingText({tr("This exercise is still open to be solved. Its result and its steps show here once you "
                            "have solved it or moved on.")});
        plPlane->SetPoints(points);
        return;
    }

    const Feedback feedback = FeedbackOf(exercise, record.answer);
    const Working& working = feedback.working;
    QStringList lines;
    QString slip;
    if (feedback.reading) {
        const AnswerReading& reading = *feedback.reading;
        //: %1 the answer as typed.
        lines << (reading.right ? tr("Your answer %1 is right.") : tr("Your answer %1 is wrong."))
                     .arg(QuotedAnswer(*record.answer));
        // The slip first, as it is what the answer most needs said.
        QStringList slips;
        for (const Slip found : feedback.slips)
            slips << SlipSentence(found, working);
        lines << slips;
        slip = slips.join(QLatin1Char(' '));
        lines << QString() << tr("How it was read:") << ReadingLines(reading);
        points << PlanePoint{tr("result"), working.result, PlanePoint::Mark::Result};
        if (reading.re.kind != PartKind::NotANumber && reading.im.kind != PartKind::NotANumber)
            points << PlanePoint{tr("your answer"), {reading.re.value, reading.im.value}, PlanePoint::Mark::Answer};
    } else {
        lines << tr("You moved on without solving it.");
        points << PlanePoint{tr("result"), working.result, PlanePoint::Mark::Result};
    }
    lines << QString() << tr("Steps:") << StepLines(working);
    ShowWorkingText(lines, slip);
    plPlane->SetPoints(points);
}

void WorkingWindow::ShowWorkingText(const QStringList& lines, const QString& slip)
{
    QStringList spoken;
    for (const QString& line : lines)
        spoken << SpokenLine(line);
    txWorking->SetLines(lines, spoken);
    // Orca 43, given the focus in a text, speaks its name, the line at the caret and then its
    // accessible description: F1 reads the exercise, the verdict on the first line and the slip,
    // and the steps follow line by line as the caret moves down, each heard apart.
    txWorking->setAccessibleDescription(slip.isEmpty() ? QString() : SpokenLine(slip));
}

std::optional<SafeFile::Error> WorkingWindow::SaveReview(const QString& path) const
{
    return WriteFileSafely(path, ReviewCsv(tbReview->Headings(), tbReview->Rows(false)));
}

void WorkingWindow::btSaveClick()
{
    QFileDialog dialog(this, tr("Save the review"), QStringLiteral("velmora-review.csv"), tr("CSV files (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Before the dialog asks whether to replace a file, so that it asks of the name written.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const std::optional<SafeFile::Error> failure = SaveReview(path);
    if (!failure)
        return;
    //: %1 the file's path, %2 the system's reason, such as "No space left on device".
    const QString why =
        tr("The review could not be written to %1: %2.").arg(QDir::toNativeSeparators(path), failure->reason);
    QMessageBox::warning(this, tr("Not saved"), why);
}

void WorkingWindow::btPracticeClick()
{
    const auto& records = history_.Records();
    if (shown_ < 0 || static_cast<std::size_t>(shown_) >= records.size())
        return;
    PracticeWindow::OpenFor(practice::DrillOperationSkill(records[static_cast<std::size_t>(shown_)].exercise.op),
                            drill_);
}

void WorkingWindow::keyPressEvent(QKeyEvent* event)
{
    // What a part of the window leaves of Escape closes it, as Escape closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TForm::keyPressEvent(event);
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    // An accepted close destroys the native window, and the next opening would make it anew and
    // wait for the window manager to frame it again; hidden, it comes back where it was at once.
    // With the drill window it goes for good.
    if (drillClosing_) {
        TForm::closeEvent(event);
        return;
    }
    event->ignore();
    const bool active = isActiveWindow();
    hide();
    if (active && drill_.isVisible()) {
        drill_.activateWindow();
        if (returnFocus_)
            returnFocus_->setFocus(Qt::OtherFocusReason);
    }
}

bool WorkingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &drill_ && event->type() == QEvent::Close) {
        const QScopedValueRollback closing(drillClosing_, true);
        close();
    }
    return TForm::eventFilter(watched, event);
}

} // namespace velmora
