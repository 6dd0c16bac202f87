#pragma once

#include "argand_plane.h"
#include "practice/assignment.h"
#include "practice/practice_set.h"
#include "tbutton.h"
#include "tform.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QKeyEvent;
class QTreeWidgetItem;

namespace velmora {

class Announcer;
class PracticeJournal;
class SpokenStatus;

// The Practice window: sets of exercises of the skills every registered family offers, one
// at a time, each checked with its working shown, and the set's summary at its end.
//
// On the left the skills, one tree: the whole unit, its families and their skills, each
// skill with the level chosen for it (Level changes the current skill's); Practise starts a
// set of the current item's skills. On the right the progress of the set, the exercise as
// mathematics, the answer, Hint, Check and Next, the hints shown, the verdict and below it
// the working of the checked exercise as the Working window shows the drill's: how the
// answer was read, the slip, the steps and the plane. At the end of a set the summary per
// skill and the review of its exercises take their place.
//
// The keyboard goes to the answer whenever an exercise appears; Return there checks it; a
// check that reads the answer gives the keyboard to Next, so that Return or Space go on. An
// answer that cannot be read is refused with what is wrong where, and stays to be mended.
// A screen reader hears the exercise, the hints, the verdict and the working in words, as
// the drill's (the exercise and hints as the answer's description, the verdict through
// SpokenStatus, the working as the working's description). With a journal (SetJournal) each
// checked exercise is saved and every skill shows its mastery at the level chosen, anew after
// each check; without one nothing is saved.
//
// A set of skills chosen brings missed exercises back as PracticeSet::WithReturns does,
// growing by them, and says of each on the progress line and in words that it is asked again;
// an assignment's set never does. Review starts a mixed set of what the journal has due today
// (at most kReviewLength exercises), or says that nothing is due and leaves the set shown as
// it was; without a journal it cannot be pressed.
class PracticeWindow : public TForm {
    Q_OBJECT

public:
    static constexpr std::size_t kReviewLength = practice::kSingleSkillSetLength;

    PracticeWindow();

    static void LoadStoredLayout(PracticeWindow& form);

    // A window of its own, in front and active, with a set of `skill` at level 1 begun; the
    // seed from the clock. `owner` keeps it and closes it with itself.
    static PracticeWindow* OpenFor(const practice::PracticeSkill& skill, QWidget& owner);
    // Where a window that OpenFor makes finds its journal, asked once a window is made; until
    // it is called such a window has none.
    static void SetOpenedJournal(std::function<PracticeJournal*()> journal);

    // Every set from now on is drawn from seeds that `seed` gives: the same seed, the same
    // sets. Until it is called the seeds come from the clock.
    void SetSeed(std::uint32_t seed);
    // Begins a set of `choices`, each at its level, and shows its first exercise.
    void StartSet(std::vector<practice::SkillChoice> choices);
    // Begins a set of the whole unit: one exercise of each skill at its level.
    void StartWholeUnit();
    // Begins today's Review from the journal; false, and a line saying so, when nothing is due.
    bool StartReview();
    // Begins the assignment's set: its exercises, as AssignmentExercises draws them, under its
    // title as the window's. With a time limit, the time left counts down beside the progress
    // from `timeLeft`, and when it is up the exercises not done are left as skipped and the
    // summary shows.
    void StartAssignment(const practice::Assignment& assignment, std::chrono::milliseconds timeLeft);

    const practice::PracticeSet* Set() const { return set_.get(); }

    // Saves each checked exercise in `journal` (kept by the caller, outliving the window) and
    // shows each skill's mastery; says in the window, and once on standard error, when the
    // journal cannot save.
    void SetJournal(PracticeJournal* journal);

    QTreeWidget* tvSkills = nullptr;
    QSpinBox* sbLevel = nullptr;
    TButton* btStart = nullptr;
    TButton* btReview = nullptr;
    TButton* btProgress = nullptr;
    QLabel* laProgress = nullptr;
    QLabel* laJournal = nullptr;
    QLabel* laExercise = nullptr;
    QLabel* laAsks = nullptr;
    QLineEdit* edAnswer = nullptr;
    TButton* btHint = nullptr;
    TButton* btCheck = nullptr;
    TButton* btNext = nullptr;
    QLabel* laHint = nullptr;
    QLineEdit* edVerdict = nullptr;
    QTextEdit* txWorking = nullptr;
    ArgandPlane* plPlane = nullptr;
    QTableWidget* tbSummary = nullptr;

public slots:
    void btHintClick();
    void btCheckClick();
    void btNextClick();
    void btStartClick();
    void btReviewClick();
    // Opens the progress window of the journal; without a journal the button is disabled.
    void btProgressClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillSkills();
    void FitSkillList();
    void CurrentItemChanged(QTreeWidgetItem* item);
    void LevelChanged(int level);
    std::vector<practice::SkillChoice> ChoicesOf(QTreeWidgetItem* item) const;
    int LevelOf(const practice::PracticeSkill* skill) const;
    QString LevelText(const practice::PracticeSkill* skill) const;
    void ShowLevels();
    void ShowJournalProblem();

    void ShowExercise();
    void ShowChecked(const practice::CheckResult& result);
    void ShowSummary();
    void ShowWorkingText(const QStringList& lines, const QStringList& spoken);
    // The exercise and the hints shown so far, in words, for the answer's description.
    void DescribeAnswer();

    // A seed for the next set, from SetSeed's or the clock's.
    std::uint32_t NextSeed();
    // The progress line: the exercise's number and, with a time limit, the time left.
    QString ProgressText() const;
    void StopClock();
    void TimeIsUp();

    std::optional<std::mt19937> seeds_;
    // The assignment's time limit, while its set runs.
    std::optional<QDeadlineTimer> deadline_;
    QTimer* clock_ = nullptr;
    QTimer* timeUp_ = nullptr;
    std::unique_ptr<practice::PracticeSet> set_;
    QHash<const practice::PracticeSkill*, int> levels_;
    Announcer* announcer_ = nullptr;
    SpokenStatus* status_ = nullptr;
    PracticeJournal* journal_ = nullptr;
    bool journalProblemShown_ = false;
    QElapsedTimer shown_; // since the current exercise appeared
};

} // namespace velmora
