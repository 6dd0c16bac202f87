#include "working_window.h"

#include "answer_reading.h"
#include "decimal_text.h"
#include "drill_history.h"
#include "feedback.h"
#include "frame_placement.h"
#include "practice/practice_set.h"
#include "practice_text.h"
#include "practice_window.h"
#include "review_csv.h"
#include "safe_file.h"
#include "slip.h"
#include "ui_working_window.h"
#include "working.h"
#include "working_text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace velmora {

namespace {

enum Column { kNumber, kExercise, kAnswer, kCorrect, kVerdict, kSlip, kColumns };

} // namespace

WorkingWindow* WorkingWindow::Open(const DrillHistory& history, QWidget& drill)
{
    auto* working = drill.findChild<WorkingWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!working)
        working = new WorkingWindow(history, drill);

    QWidget* focus = QApplication::focusWidget();
    working->returnFocus_ = focus && focus->window() == &drill ? focus : drill.focusWidget();
    if (!working->isVisible()) {
        working->FollowLastExercise();
        // Beside the drill window, its frame as large as the drill window's is around it.
        const QMargins margins(drill.geometry().left() - drill.frameGeometry().left(),
                               drill.geometry().top() - drill.frameGeometry().top(),
                               drill.frameGeometry().right() - drill.geometry().right(),
                               drill.frameGeometry().bottom() - drill.geometry().bottom());
        const QScreen* screen = drill.screen();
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
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    tbReview->setColumnCount(kColumns);
    tbReview->setHorizontalHeaderLabels(
        {tr("No."), tr("Exercise"), tr("Your answer, as read"), tr("Correct result"), tr("Verdict"), tr("Slip")});
    tbReview->resizeColumnsToContents();
    connect(tbReview, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row != shown_)
            ShowExercise(row);
    });

    connect(&history_, &DrillHistory::ExerciseShown, this, [this] {
        FillReview();
        FollowLastExercise();
    });
    connect(&history_, &DrillHistory::ExerciseSolved, this, [this] {
        FillRow(tbReview->rowCount() - 1);
        FollowLastExercise();
    });
    connect(&history_, &DrillHistory::DrillEnded, this, [this] {
        if (tbReview->rowCount() > 0)
            FillRow(tbReview->rowCount() - 1);
        FollowLastExercise();
    });
    drill_.installEventFilter(this);
    FillReview();
}

void WorkingWindow::FillReview()
{
    const auto rows = static_cast<int>(history_.Records().size());
    if (rows < tbReview->rowCount())
        tbReview->setRowCount(0);
    const int filled = tbReview->rowCount();
    tbReview->setRowCount(rows);
    // A row changes only while its exercise is the last; the one before the last was left by Next.
    for (int row = filled > 0 ? filled - 1 : 0; row < rows; ++row)
        FillRow(row);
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
            if (feedback.slip)
                slip = SlipSentence(*feedback.slip, feedback.working);
        }
    }
    const QString cells[kColumns] = {
        DecimalText(record.number), QString::fromStdString(record.exercise.question), answer, correct, verdict, slip};
    // A column grows to the new cells alone: measuring every row at each Solve would make the
    // drill wait longer the longer it runs.
    QHeaderView* header = tbReview->horizontalHeader();
    const int padding = 2 * tbReview->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tbReview) + 8;
    for (int column = 0; column < kColumns; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        tbReview->setItem(row, column, item);
        header->resizeSection(
            column,
            std::max(header->sectionSize(column), tbReview->fontMetrics().horizontalAdvance(cells[column]) + padding));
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
}

void WorkingWindow::ShowExercise(int index)
{
    shown_ = index;
    const auto& records = history_.Records();
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
        shown_ = -1;
        btPractice->setEnabled(false);
        laExercise->setText(tr("No exercise yet"));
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
    if (feedback.reading) {
        const AnswerReading& reading = *feedback.reading;
        //: %1 the answer as typed.
        lines << (reading.right ? tr("Your answer %1 is right.") : tr("Your answer %1 is wrong."))
                     .arg(QuotedAnswer(*record.answer));
        // The slip first, as it is what the answer most needs said.
        if (feedback.slip)
            lines << SlipSentence(*feedback.slip, working);
        lines << QString() << tr("How it was read:") << ReadingLines(reading);
        points << PlanePoint{tr("result"), working.result, PlanePoint::Mark::Result};
        if (reading.re.kind != PartKind::NotANumber && reading.im.kind != PartKind::NotANumber)
            points << PlanePoint{tr("your answer"), {reading.re.value, reading.im.value}, PlanePoint::Mark::Answer};
    } else {
        lines << tr("You moved on without solving it.");
        points << PlanePoint{tr("result"), working.result, PlanePoint::Mark::Result};
    }
    lines << QString() << tr("Steps:") << StepLines(working);
    ShowWorkingText(lines);
    plPlane->SetPoints(points);
}

void WorkingWindow::ShowWorkingText(const QStringList& lines)
{
    txWorking->setPlainText(lines.join(QLatin1Char('\n')));
    // Orca 43, given the focus in a text, speaks its name, the line at the caret and then its
    // accessible description, nothing more: the first line alone of the working would be heard
    // as F1 opens the window, without the slip, the reading and the steps below it. The lines
    // after the first are its description, so that opening the window reads the whole working
    // and nothing twice. Joined by blanks, as a braille display shows a description on one line
    // and Orca's log writes an utterance on one line.
    QStringList rest = lines.mid(1);
    rest.removeAll(QString());
    txWorking->setAccessibleDescription(rest.join(QLatin1Char(' ')));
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
    const bool active = isActiveWindow();
    TForm::closeEvent(event);
    if (active && drill_.isVisible()) {
        drill_.activateWindow();
        if (returnFocus_)
            returnFocus_->setFocus(Qt::OtherFocusReason);
    }
}

bool WorkingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &drill_ && event->type() == QEvent::Close)
        close();
    return TForm::eventFilter(watched, event);
}

} // namespace velmora
