#pragma once

#include "argand_plane.h"
#include "drill_history.h"
#include "review_table.h"
#include "safe_file.h"
#include "spoken_text_edit.h"
#include "tbutton.h"
#include "tform.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextEdit>

#include <limits>
#include <optional>

class QCloseEvent;
class QEvent;
class QKeyEvent;

namespace velmora {

// The companion window Working: the working behind the drill's verdicts. Above, one exercise:
// how the answer was read, the steps with the exercise's numbers, the slip where one is known,
// and the complex plane; below, the review of the drill, one row an exercise. While the drill
// window shows an exercise that is still open to be solved, its result and steps are not shown.
//
// It follows the drill without taking the keyboard focus, in the event loop's pass after the
// drill window has painted the change: after Start or Next it shows the exercise, still open; after Solve the exercise
// with its working; after Eval/Reset the review, its last row current. A row made current shows its exercise above.
// Escape, Close or the title bar close it; More exercises opens Practice with the shown exercise's skill; closed while
// active, it gives the keyboard back to the drill window's control that had it when it opened.
// Closed, it is only hidden, its native window kept, and follows the drill no more until it is
// opened again, when it catches up at once. It closes for good with the drill window, whose
// child it is. `history` is the drill window's, and outlives it.
class WorkingWindow : public TForm {
    Q_OBJECT

public:
    // The drill window's working window, made at the first call: shown up to date beside the
    // drill window inside the screen, in front, active and with the keyboard in it, so that a screen reader
    // reads it.
    static WorkingWindow* Open(const DrillHistory& history, QWidget& drill);

    WorkingWindow(const DrillHistory& history, QWidget& drill);

    // Shows the drill's exercise at `index` of its history above the review, -1 none.
    void ShowExercise(int index);

    // Writes the review as CSV to `path`, whole or not at all (WriteFileSafely): nothing, or why
    // the file was not written.
    std::optional<SafeFile::Error> SaveReview(const QString& path) const;

    QLabel* laExercise = nullptr;
    SpokenTextEdit* txWorking = nullptr;
    ArgandPlane* plPlane = nullptr;
    QLabel* laReview = nullptr;
    ReviewTable* tbReview = nullptr;
    TButton* btPractice = nullptr;
    TButton* btSave = nullptr;
    TButton* btClose = nullptr;

public slots:
    // Asks for a file with a file dialog and saves the review there, a name without a suffix
    // taking ".csv"; nothing is written unless the user names one, and a file that cannot be
    // written is left as it was and the user told why.
    void btSaveClick();
    // Opens Practice with a set of the skill of the exercise shown: its operation's.
    void btPracticeClick();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The rows from `firstRow` on no longer show their exercises; filled in a later pass of the
    // event loop while the window shows, else when it is next opened.
    void Changed(int firstRow);
    void FillStaleRows();
    void FitToContents(const QSize& room);
    void FillRow(int row);
    void FollowLastExercise();
    void DescribeCurrentRow();
    // The working's lines in txWorking, each in words for a screen reader, and the slip, where
    // one is named, as its description.
    void ShowWorkingText(const QStringList& lines, const QString& slip = QString());

    const DrillHistory& history_;
    QWidget& drill_;
    QPointer<QWidget> returnFocus_;
    int shown_ = -1;
    // The working's name in the stored layout, for when no exercise is shown.
    QString workingName_;
    static constexpr int kNoStaleRow = std::numeric_limits<int>::max();
    int firstStaleRow_ = 0;
    bool drillClosing_ = false;
    bool catchUpPosted_ = false;
};

} // namespace velmora
