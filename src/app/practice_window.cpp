/*
 * Runs practice from the choice of skills to the summary of a finished set. StartSet, StartReview
 * and StartAssignment each replace set_ and call ShowExercise; btCheckClick passes a readable
 * answer on to ShowChecked, and btNextClick goes to the next exercise or to ShowSummary. Chosen
 * levels live in levels_, keyed by skill, and feed both the list's texts and the choices a set is
 * made from. The journal is optional: with one, checked answers are recorded and the list shows
 * mastery beside the level. LoadStoredLayout has to run before the methods that touch widgets,
 * because the constructor makes none. Much of the order between setting texts and moving the focus
 * exists for screen readers.
 */
#include "practice_window.h"

#include "announcer.h"
#include "decimal_text.h"
#include "practice/expression.h"
#include "practice/practice_families.h"
#include "practice_journal.h"
#include "practice_plane.h"
#include "practice_text.h"
#include "progress_window.h"
#include "spoken_status.h"
#include "ui_practice_window.h"
#include "working_text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <cstdio>
#include <utility>

namespace velmora {

namespace {

using namespace practice;

// Holds a skill's address on column 0 of its row; the unit's and the families' rows carry nothing
// under this role.
constexpr int kSkillRole = Qt::UserRole;

// Null for a null item and also for unit and family rows, since missing data converts to 0.
// Callers use that null to tell skill rows from the rest. The pointer is borrowed, so the skills
// must outlive the list.
const PracticeSkill* SkillOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<const PracticeSkill*>(item->data(0, kSkillRole).value<quintptr>()) : nullptr;
}

// Looks a text up in another class's translation context, so that both windows share one
// translation. The text must match that context's source string exactly; otherwise translate gives
// back the untranslated text.
QString Shared(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// A static inside a function is made at its first use, so it can be set or read without depending
// on the start-up order of globals. It serves all windows of the process.
std::function<PracticeJournal*()>& OpenedJournal()
{
    static std::function<PracticeJournal*()> journal;
    return journal;
}

} // namespace

PracticeWindow::PracticeWindow() : TForm(nullptr) {}

// The layout object lives only for this call. Its widgets belong to the form's widget tree, so
// copying the pointers into the members is enough to keep using them.
void PracticeWindow::LoadStoredLayout(PracticeWindow& form)
{
    Ui::PracticeWindow layout;
    layout.setupUi(&form);
    form.tvSkills = layout.tvSkills;
    form.sbLevel = layout.sbLevel;
    form.btStart = layout.btStart;
    form.btReview = layout.btReview;
    form.btProgress = layout.btProgress;
    form.laProgress = layout.laProgress;
    form.laJournal = layout.laJournal;
    form.laExercise = layout.laExercise;
    form.laAsks = layout.laAsks;
    form.edAnswer = layout.edAnswer;
    form.btHint = layout.btHint;
    form.btCheck = layout.btCheck;
    form.btNext = layout.btNext;
    form.laHint = layout.laHint;
    form.edVerdict = layout.edVerdict;
    form.txWorking = layout.txWorking;
    form.plPlane = layout.plPlane;
    form.tbSummary = layout.tbSummary;

    form.announcer_ = new Announcer(&form);
    form.status_ = new SpokenStatus(form.edVerdict, form.announcer_);
    form.tbSummary->setColumnCount(6);
    form.tbSummary->setHorizontalHeaderLabels(
        {tr("Skill"), tr("Right"), tr("Right with a hint"), tr("Wrong"), tr("Skipped"), tr("Slips")});
    form.tbSummary->verticalHeader()->hide();
    form.tbSummary->horizontalHeader()->setStretchLastSection(true);
    // Filled before the signals are connected, so building the rows does not reach
    // CurrentItemChanged or LevelChanged.
    form.FillSkills();
    connect(form.tvSkills, &QTreeWidget::currentItemChanged, &form,
            [&form](QTreeWidgetItem* item) { form.CurrentItemChanged(item); });
    connect(form.sbLevel, &QSpinBox::valueChanged, &form, [&form](int level) { form.LevelChanged(level); });
    // Selected after the connection on purpose: this runs CurrentItemChanged, which disables the
    // level box because the unit's row has no skill.
    form.tvSkills->setCurrentItem(form.tvSkills->topLevelItem(0));
    form.btProgress->setEnabled(form.journal_ != nullptr);
}

// Keeps one practice window per owner: a later call finds the first window and replaces the set
// running in it. The owner's tree holds the window, and closing deletes it, so the returned
// pointer must not be kept past that.
PracticeWindow* PracticeWindow::OpenFor(const PracticeSkill& skill, QWidget& owner)
{
    auto* window = owner.findChild<PracticeWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new PracticeWindow();
        // The Qt::Window flag keeps it a window of its own although it now has a parent; without
        // the flag it would be drawn inside the owner.
        window->setParent(&owner, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        LoadStoredLayout(*window);
        // The function may never have been set, and calling an empty std::function throws.
        if (OpenedJournal())
            window->SetJournal(OpenedJournal()());
    }
    // Selecting the skill's row also brings the level box to that skill. In a reused window this
    // is the level chosen there earlier, in a new one it is 1.
    for (QTreeWidgetItemIterator item(window->tvSkills); *item; ++item)
        if (SkillOf(*item) == &skill)
            window->tvSkills->setCurrentItem(*item);
    window->StartSet({{&skill, window->LevelOf(&skill)}});
    window->show();
    window->raise();
    window->activateWindow();
    // ShowExercise has already asked for the focus, but for a new window that was before it was
    // shown and activated.
    window->edAnswer->setFocus(Qt::ActiveWindowFocusReason);
    return window;
}

// The function is called when OpenFor makes a new window, not here; windows already open keep the
// journal they have.
void PracticeWindow::SetOpenedJournal(std::function<PracticeJournal*()> journal)
{
    OpenedJournal() = std::move(journal);
}

// A fixed seed makes the sequence of NextSeed repeat from its start. Without this call the clock
// seeds it at the first use.
void PracticeWindow::SetSeed(std::uint32_t seed) { seeds_.emplace(seed); }

// Clearing deletes the rows but not the chosen levels, which are kept by skill in levels_ and
// shown again by ShowLevels.
void PracticeWindow::FillSkills()
{
    tvSkills->clear();
    // This row must stay the first at the top: LoadStoredLayout and StartWholeUnit reach it as
    // topLevelItem(0), and ChoicesOf finds all the skills beneath it.
    auto* unit = new QTreeWidgetItem(tvSkills, {tr("The whole unit")});
    for (const SkillFamily* family : PracticeFamilies()) {
        auto* familyItem = new QTreeWidgetItem(unit, {PracticeText::FamilyName(family->Id())});
        for (const PracticeSkill* skill : family->Skills()) {
            auto* item = new QTreeWidgetItem(familyItem);
            item->setData(0, kSkillRole, QVariant::fromValue(reinterpret_cast<quintptr>(skill)));
            item->setText(0, PracticeText::SkillName(skill->Id()));
        }
    }
    tvSkills->expandAll();
    // The level texts have to be in place before the widths are measured from them.
    ShowLevels();
    FitSkillList();
}

void PracticeWindow::FitSkillList()
{
    // Wide enough for every name and level, whatever the language and the font.
    tvSkills->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    int columns = 0;
    for (int column = 0; column < tvSkills->columnCount(); ++column) {
        tvSkills->resizeColumnToContents(column);
        columns += tvSkills->columnWidth(column);
    }
    // Room for the scroll bar is added even while none is shown, so that its appearing covers no
    // text. Columns of 180 and 90 with a frame of 1 and a bar of 16 give 270 + 2 + 16 = 288.
    tvSkills->setMinimumWidth(columns + tvSkills->frameWidth() * 2
                              + tvSkills->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Rewrites the level column of every skill's row. It has to run again whenever mastery may have
// changed: after a journal is set, an answer is recorded or the journal is deleted.
void PracticeWindow::ShowLevels()
{
    for (QTreeWidgetItemIterator item(tvSkills); *item; ++item)
        if (const PracticeSkill* skill = SkillOf(*item)) {
            (*item)->setText(1, LevelText(skill));
            //: A skill in the list as a screen reader says it: %1 its name, %2 its level, such as "2 of 4".
            (*item)->setData(0, Qt::AccessibleTextRole, tr("%1, level %2").arg((*item)->text(0), LevelText(skill)));
        }
}

// The journal is borrowed and must outlive its use here; null turns recording, Review and the
// progress window off. The widgets must exist already.
void PracticeWindow::SetJournal(PracticeJournal* journal)
{
    journal_ = journal;
    btReview->setEnabled(journal_ != nullptr);
    // The progress of this run alone (--no-journal) is in the list and the Review; there is no
    // journal to chart, export or delete.
    btProgress->setEnabled(journal_ != nullptr && !journal_->ThisRunOnly());
    ShowLevels();
    // The levels' mastery widens them.
    FitSkillList();
    ShowJournalProblem();
}

// Tells of one problem at most per window, since journalProblemShown_ is not set back here. It is
// asked both when a journal is set and after each recorded answer, so a failure that comes only
// with writing is noticed too.
void PracticeWindow::ShowJournalProblem()
{
    if (!journal_ || !journal_->Error() || journalProblemShown_)
        return;
    journalProblemShown_ = true;
    const journal::JournalError& error = *journal_->Error();
    std::fprintf(stderr, "%s\n", journal::ErrorLine(error).c_str());
    QString text;
    // There is no default, so a new kind of problem needs a case of its own; without it the label
    // would be shown empty.
    switch (error.problem) {
    case journal::JournalProblem::Corrupt:
        //: %1 the file the damaged journal was moved to.
        text = tr("Not saving: the journal was damaged and has been moved to %1.")
                   .arg(QString::fromStdString(error.setAside));
        break;
    case journal::JournalProblem::NewerSchema:
        text = tr("Not saving: the journal was written by a newer Velmora.");
        break;
    case journal::JournalProblem::ReadOnly:
        text = tr("Not saving: the journal may not be written.");
        break;
    case journal::JournalProblem::Full:
        text = tr("Not saving: the disk is full.");
        break;
    case journal::JournalProblem::Unavailable:
        text = tr("Not saving: the journal cannot be opened.");
        break;
    }
    laJournal->setText(text);
    laJournal->setVisible(true);
    announcer_->Announce(text);
}

// Levels count from 1, and a skill whose level was never changed has no entry and stands at 1.
int PracticeWindow::LevelOf(const PracticeSkill* skill) const { return levels_.value(skill, 1); }

// Gives "2 of 4" without a journal and "2 of 4, secure" with one. Mastery is asked for at the
// chosen level only, so another level of the same skill may show another word.
QString PracticeWindow::LevelText(const PracticeSkill* skill) const
{
    //: A skill's level: %1 the level chosen, %2 the highest the skill has.
    const QString level =
        tr("%1 of %2").arg(DecimalText(LevelOf(skill)), DecimalText(static_cast<std::int64_t>(skill->Levels().size())));
    if (!journal_)
        return level;
    QString mastery;
    switch (journal_->Mastery(skill->Id(), LevelOf(skill))) {
    case progress::MasteryLevel::NotStarted:
        mastery = tr("not started");
        break;
    case progress::MasteryLevel::Practised:
        mastery = tr("practised");
        break;
    case progress::MasteryLevel::Secure:
        mastery = tr("secure");
        break;
    case progress::MasteryLevel::Mastered:
        mastery = tr("mastered");
        break;
    }
    //: A skill's level and how well it is known there: %1 such as "2 of 4", %2 such as "secure".
    return tr("%1, %2").arg(level, mastery);
}

void PracticeWindow::CurrentItemChanged(QTreeWidgetItem* item)
{
    const PracticeSkill* skill = SkillOf(item);
    // Without the blocker, setMaximum could cut the old value and send it to LevelChanged, where
    // the new row is already current. Going from a skill at level 4 to an untouched one with 2
    // levels would store 2 for it instead of leaving it at 1.
    const QSignalBlocker quiet(sbLevel);
    sbLevel->setEnabled(skill != nullptr);
    // The maximum goes first, because setValue cuts its value to the range in force: a level of 4
    // set under an old maximum of 2 would show as 2.
    sbLevel->setMaximum(skill ? static_cast<int>(skill->Levels().size()) : 1);
    sbLevel->setValue(skill ? LevelOf(skill) : 1);
}

// Stores the level for the current row's skill and leaves the running set as it is; the new level
// counts from the next set started from the list.
void PracticeWindow::LevelChanged(int level)
{
    QTreeWidgetItem* item = tvSkills->currentItem();
    const PracticeSkill* skill = SkillOf(item);
    if (!skill)
        return;
    levels_[skill] = level;
    item->setText(1, LevelText(skill));
    item->setData(0, Qt::AccessibleTextRole, tr("%1, level %2").arg(item->text(0), LevelText(skill)));
}

// Walks the rows below depth first: a skill's row gives itself, a family's row its skills, the
// unit's row all of them in list order. A null item gives an empty list, which StartSet ignores.
std::vector<SkillChoice> PracticeWindow::ChoicesOf(QTreeWidgetItem* item) const
{
    std::vector<SkillChoice> choices;
    if (!item)
        return choices;
    if (const PracticeSkill* skill = SkillOf(item))
        choices.push_back({skill, LevelOf(skill)});
    for (int child = 0; child < item->childCount(); ++child) {
        const std::vector<SkillChoice> more = ChoicesOf(item->child(child));
        choices.insert(choices.end(), more.begin(), more.end());
    }
    return choices;
}

void PracticeWindow::StartWholeUnit()
{
    tvSkills->setCurrentItem(tvSkills->topLevelItem(0));
    StartSet(ChoicesOf(tvSkills->topLevelItem(0)));
}

void PracticeWindow::StartSet(std::vector<SkillChoice> choices)
{
    // With nothing chosen the running set stays as it is.
    if (choices.empty())
        return;
    set_ = std::make_unique<PracticeSet>(PracticeSet::WithReturns(std::move(choices), NextSeed()));
    // Ends the clock of an earlier assignment, which would otherwise cut this set short. It comes
    // before ShowExercise because ProgressText adds the time left whenever deadline_ is set.
    StopClock();
    tbSummary->hide();
    plPlane->show();
    ShowExercise();
}

// Returns false without a journal or with nothing due, and then set_, the clock and the exercise
// shown are untouched. The new set is held apart until it is known to exist.
bool PracticeWindow::StartReview()
{
    std::optional<PracticeSet> review;
    if (journal_)
        review = PracticeSet::Review(journal_->Review(kReviewLength), NextSeed());
    if (!review) {
        // Said where the keyboard is, and the set shown goes on.
        edVerdict->clear();
        edVerdict->setText(tr("Nothing is due for review today."));
        return false;
    }
    set_ = std::make_unique<PracticeSet>(std::move(*review));
    StopClock();
    tbSummary->hide();
    plPlane->show();
    ShowExercise();
    return true;
}

// Draws a fresh seed for each set from one generator, so sets started one after another differ
// while a run begun with SetSeed can be repeated.
std::uint32_t PracticeWindow::NextSeed()
{
    if (!seeds_)
        seeds_.emplace(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    return static_cast<std::uint32_t>((*seeds_)());
}

// Uses the assignment's own seed rather than NextSeed, so it neither depends on earlier sets nor
// disturbs their sequence. The time limit only decides whether there is a clock; how long it runs
// comes from timeLeft.
void PracticeWindow::StartAssignment(const practice::Assignment& assignment, std::chrono::milliseconds timeLeft)
{
    std::vector<SkillChoice> choices;
    for (const practice::AssignedSkill& assigned : assignment.skills)
        choices.push_back({assigned.skill, assigned.level});
    set_ = std::make_unique<PracticeSet>(std::move(choices), assignment.seed, assignment.exercises);
    setWindowTitle(QString::fromStdString(assignment.title));
    StopClock();
    if (assignment.timeLimitMinutes) {
        // Set before ShowExercise, so that the first progress line already shows the time.
        deadline_.emplace(timeLeft);
        // The two timers are made once and used again by later assignments; connecting them each
        // time would run their handlers more than once per timeout.
        if (!clock_) {
            clock_ = new QTimer(this);
            connect(clock_, &QTimer::timeout, this, [this] {
                // ProgressText reads the current exercise, so a tick must not reach it once the
                // set is finished.
                if (set_ && !set_->Finished())
                    laProgress->setText(ProgressText());
            });
            timeUp_ = new QTimer(this);
            timeUp_->setSingleShot(true);
            connect(timeUp_, &QTimer::timeout, this, &PracticeWindow::TimeIsUp);
        }
        clock_->start(std::chrono::seconds(1));
        timeUp_->start(timeLeft);
    }
    tbSummary->hide();
    plPlane->show();
    ShowExercise();
}

// Resetting the deadline also takes the time off the progress line. The timers stay for the next
// assignment, and as they are made together, testing clock_ covers both; before any assignment
// this stops nothing.
void PracticeWindow::StopClock()
{
    deadline_.reset();
    if (clock_) {
        clock_->stop();
        timeUp_->stop();
    }
}

// Steps over whatever is left with Next. Text typed but not yet checked is not judged, and the
// summary then follows as at an ordinary end.
void PracticeWindow::TimeIsUp()
{
    if (!set_)
        return;
    while (!set_->Finished())
        set_->Next();
    ShowSummary();
}

// Builds a line such as "Review · Exercise 1 of 5 · name, level 2 · asked again · 12:05 left",
// where the first and the last two parts appear only when they apply. It needs a set that is not
// finished.
QString PracticeWindow::ProgressText() const
{
    const PracticeExercise& exercise = set_->Current();
    //: The progress of the set: %1 the exercise's number, %2 how many the set has.
    QString text = tr("Exercise %1 of %2").arg(DecimalText(set_->Index() + 1), DecimalText(set_->Length()))
        + QStringLiteral(" · ")
        + tr("%1, level %2")
              .arg(PracticeText::SkillName(exercise.skill->Id()),
                   DecimalText(static_cast<std::int64_t>(exercise.level)));
    if (set_->InReview())
        //: The progress line of a mixed Review set begins so, before "Exercise 1 of 5".
        text = tr("Review") + QStringLiteral(" · ") + text;
    if (set_->CurrentAskedAgain())
        //: On the progress line: the exercise is one missed before, shown again with the same numbers.
        text += QStringLiteral(" · ") + tr("asked again");
    if (deadline_) {
        // Rounded up, so that 0:00 shows only once the time is up.
        const std::int64_t seconds = (deadline_->remainingTime() + 999) / 1000;
        // With 724,001 ms left, seconds is 725, which gives 12 and 5, and the added zero makes it
        // 12:05. One last millisecond still shows 0:01.
        const QString clock = DecimalText(seconds / 60) + u':' + (seconds % 60 < 10 ? QStringLiteral("0") : QString())
            + DecimalText(seconds % 60);
        //: The time an assignment has left, as minutes:seconds, such as 12:05.
        text += QStringLiteral(" · ") + tr("%1 left").arg(clock);
    }
    return text;
}

void PracticeWindow::btStartClick() { StartSet(ChoicesOf(tvSkills->currentItem())); }

void PracticeWindow::btReviewClick() { StartReview(); }

void PracticeWindow::btProgressClick()
{
    if (!journal_ || journal_->ThisRunOnly())
        return;
    ProgressWindow* progress = ProgressWindow::Open(*journal_, *this);
    // ShowLevels drops the mastery that went with the deleted journal. If Open gives back a window
    // connected earlier, UniqueConnection prevents a second connection; it works for member
    // functions, not for lambdas.
    connect(progress, &ProgressWindow::JournalDeleted, this, &PracticeWindow::ShowLevels, Qt::UniqueConnection);
}

// Sets every control back for a fresh exercise, undoing what ShowChecked or ShowSummary locked.
// set_ must exist and not be finished.
void PracticeWindow::ShowExercise()
{
    const PracticeExercise& exercise = set_->Current();
    laProgress->setText(ProgressText());
    laExercise->setText(QString::fromStdString(exercise.text));
    // Starts the time that ShowChecked gives to the journal; it runs on through hints and
    // unreadable attempts.
    shown_.start();
    laExercise->setAccessibleName(PracticeText::Words(exercise.spoken));
    // What is asked beyond the question (the unit, the range, the form) stands under it.
    laAsks->setText(PracticeText::AsksText(exercise.asks));
    laAsks->setAccessibleName(PracticeText::SpokenAsksText(exercise.asks));
    laAsks->setVisible(!exercise.asks.empty());
    // The keyboard goes to the answer before its old text goes: Orca 43 takes a caret move in
    // the control that has the focus by the time it looks for the focus itself, silently, and
    // would not read the new exercise.
    DescribeAnswer();
    // Enabled before setFocus, because a disabled field does not take the focus and ShowSummary
    // leaves it disabled.
    edAnswer->setEnabled(true);
    edAnswer->setReadOnly(false);
    edAnswer->setFocus(Qt::OtherFocusReason);
    edAnswer->clear();
    laHint->clear();
    edVerdict->clear();
    btHint->setEnabled(true);
    btCheck->setEnabled(true);
    btNext->setEnabled(true);
    const QStringList waiting{
        tr("Type your answer and press Return. The working shows here once it is checked."),
        tr("Several answers stand between semicolons, in any order. A part written exactly, as a whole number, a "
           "fraction such as 2/3 or a root such as 2√5, is right when it equals the answer's part exactly; a part "
           "written with decimals is right when it equals it rounded to three decimals.")};
    ShowWorkingText(waiting, waiting);
    plPlane->SetPoints({});
}

// Builds the whole description anew from the set's state, so it is called for a new exercise and
// again after each hint. The hints are added in the order they were given.
void PracticeWindow::DescribeAnswer()
{
    const PracticeExercise& exercise = set_->Current();
    //: Said as the cursor goes into the answer: %1 the exercise's number, %2 how many the set
    //: has, %3 the exercise in words.
    QString words = tr("Exercise %1 of %2: %3")
                        .arg(DecimalText(set_->Index() + 1), DecimalText(set_->Length()),
                             PracticeText::Words(exercise.spoken));
    if (set_->CurrentAskedAgain())
        words += QStringLiteral(", ") + tr("asked again");
    if (!exercise.asks.empty())
        words += QStringLiteral(". ") + PracticeText::SpokenAsksText(exercise.asks);
    if (set_->HintsShown() >= 1)
        words += QLatin1Char(' ') + tr("Hint: %1").arg(PracticeText::SpokenMethodText(exercise.hints.method));
    if (set_->HintsShown() >= 2)
        words += QLatin1Char(' ') + tr("First step: %1").arg(PracticeText::Words(SpokenOf(*exercise.hints.firstStep)));
    edAnswer->setAccessibleDescription(words);
}

// ShowHint returns how many hints are now shown. With two available, the first press goes from 0
// to 1 and leaves the button enabled; the second goes from 1 to 2 and disables it.
void PracticeWindow::btHintClick()
{
    if (!set_ || set_->Finished() || set_->CurrentChecked())
        return;
    const int before = set_->HintsShown();
    const int shown = set_->ShowHint();
    const PracticeExercise& exercise = set_->Current();
    QStringList lines{tr("Hint: %1").arg(PracticeText::MethodText(exercise.hints.method))};
    if (shown >= 2)
        //: The second hint: %1 the exercise's first step, as mathematics.
        lines << tr("First step: %1").arg(QString::fromStdString(TextOf(*exercise.hints.firstStep)));
    laHint->setText(lines.join(QLatin1Char('\n')));
    btHint->setEnabled(shown < set_->HintCount());
    // Updated before the focus moves below, since the description is what is heard on arrival.
    DescribeAnswer();
    // The count did not grow, so there is no new hint to say.
    if (shown == before)
        return;
    // The new hint is heard where the keyboard goes back to the answer: as its description
    // on arrival, or announced when it was there already.
    if (edAnswer->hasFocus()) {
        // Only the newest hint is announced, although the label and the description hold both.
        const QString hint = shown >= 2
            ? tr("First step: %1").arg(PracticeText::Words(SpokenOf(*exercise.hints.firstStep)))
            : tr("Hint: %1").arg(PracticeText::SpokenMethodText(exercise.hints.method));
        announcer_->Announce(hint);
    } else {
        edAnswer->setFocus(Qt::OtherFocusReason);
    }
}

// The guard lets an exercise be judged once, so the journal gets one record of it. An unreadable
// answer returns before ShowChecked: nothing is recorded, and the field and the buttons stay open
// for another try.
void PracticeWindow::btCheckClick()
{
    if (!set_ || set_->Finished() || set_->CurrentChecked())
        return;
    const CheckResult result = set_->Check(edAnswer->text().toStdString());
    if (result.verdict == Verdict::Unreadable) {
        // The answer stays to be mended; the refusal is heard there.
        edAnswer->setFocus(Qt::OtherFocusReason);
        // Cleared first, so that the same message given twice running is still a change of text.
        edVerdict->clear();
        edVerdict->setText(PracticeText::ReadErrorText(*result.reading.error));
        return;
    }
    ShowChecked(result);
}

// Takes a Right or Wrong result while the set still stands at that exercise; only Next moves it
// on.
void PracticeWindow::ShowChecked(const CheckResult& result)
{
    const PracticeExercise& exercise = set_->Current();
    const std::string typed = edAnswer->text().toStdString();
    const bool right = result.verdict == Verdict::Right;
    const bool hinted = set_->HintsShown() > 0;
    if (journal_) {
        // Recorded before ShowLevels, which reads mastery back from the journal, and before
        // ShowJournalProblem, which shows a failure to write.
        journal_->Record(exercise, typed, result, set_->HintsShown(), shown_.elapsed(), set_->InReview());
        ShowLevels();
        ShowJournalProblem();
    }

    QString verdict;
    QString spoken;
    if (right) {
        verdict = hinted ? tr("Right, with a hint.") : tr("Right.");
        spoken = verdict;
    } else {
        //: %1 the exercise's answer or answers, exactly.
        verdict = tr("Wrong. The answer is %1.").arg(PracticeText::AnswersText(exercise));
        spoken = tr("Wrong. The answer is %1.").arg(PracticeText::SpokenAnswers(exercise));
    }
    // The slip shows first in the working below, and is heard with the verdict.
    const QString slip = result.slip ? PracticeText::SlipText(*result.slip) : QString();
    if (!slip.isEmpty())
        spoken += QLatin1Char(' ') + slip;

    // The two lists tell the same in signs and in words. Both must begin with the same line, since
    // ShowWorkingText leaves the first spoken one out of the description; blank lines go only into
    // the shown text.
    QStringList lines;
    QStringList words;
    const QString answerLine = right ? Shared("velmora::WorkingWindow", "Your answer %1 is right.")
                                     : Shared("velmora::WorkingWindow", "Your answer %1 is wrong.");
    lines << answerLine.arg(QuotedAnswer(typed));
    words << answerLine.arg(QuotedAnswer(typed));
    if (!slip.isEmpty()) {
        lines << slip;
        words << slip;
    }
    lines << QString() << Shared("velmora::WorkingWindow", "How it was read:");
    words << Shared("velmora::WorkingWindow", "How it was read:");
    // A family that reads forms of its own says how it read them; a Cartesian reading, part by part.
    if (result.readAs) {
        lines << QString::fromStdString(TextOf(*result.readAs));
        words << PracticeText::Words(SpokenOf(*result.readAs));
    } else {
        for (const AnswerNumber& number : result.reading.numbers) {
            lines << PracticeText::ReadingText(number);
            words << PracticeText::Words(PracticeText::SpokenReading(number));
        }
    }
    // Starts from the exercise's own figure and adds one point for each number read, so an answer
    // of two numbers adds two. The decimal parts serve as coordinates, however the number was
    // typed.
    PlaneFigure figure = exercise.skill->Plane(exercise);
    for (const AnswerNumber& number : result.reading.numbers)
        figure = WithTypedAnswer(std::move(figure), {number.re.decimal, number.im.decimal});
    ShowPracticeFigure(*plPlane, figure);
    const PracticeWorking working = exercise.Working();
    lines << QString() << Shared("velmora::WorkingWindow", "Steps:") << PracticeText::WorkingLines(working);
    words << Shared("velmora::WorkingWindow", "Steps:") << PracticeText::SpokenWorkingLines(working);
    ShowWorkingText(lines, words);

    // Next takes the keyboard first, so that it carries the verdict to a screen reader.
    btNext->setFocus(Qt::OtherFocusReason);
    // Locked only now that Next has the focus: Qt moves the focus away from a control that is
    // disabled while holding it, to whichever comes next.
    edAnswer->setReadOnly(true);
    btHint->setEnabled(false);
    btCheck->setEnabled(false);
    edVerdict->clear();
    edVerdict->setText(verdict);
    // setText leaves the cursor at the end, which would scroll a long verdict past its beginning.
    edVerdict->setCursorPosition(0);
    status_->SetSpokenText(spoken);
}

// Works on an unchecked exercise too, which then counts as skipped.
void PracticeWindow::btNextClick()
{
    if (!set_ || set_->Finished())
        return;
    set_->Next();
    if (set_->Finished())
        ShowSummary();
    else
        ShowExercise();
}

// Reached from Next and from TimeIsUp, always with a finished set. set_ is kept, and its being
// finished is what the hint, check and next handlers test before they act.
void PracticeWindow::ShowSummary()
{
    StopClock();
    //: The end of a set: %1 how many exercises it had.
    laProgress->setText(tr("The set is finished: %1 exercises.").arg(DecimalText(set_->Length())));
    laExercise->setText(tr("Summary"));
    laExercise->setAccessibleName(tr("Summary"));
    laAsks->hide();
    laHint->clear();
    edAnswer->clear();
    edAnswer->setAccessibleDescription(QString());
    edAnswer->setEnabled(false);
    btHint->setEnabled(false);
    btCheck->setEnabled(false);
    btNext->setEnabled(false);

    const std::vector<SkillSummary> summary = set_->Summary();
    tbSummary->setRowCount(0);
    QStringList spokenRows;
    int right = 0;
    for (const SkillSummary& row : summary) {
        // Skills that had no exercise in the set get no row. With 2 right, 1 right with a hint and
        // 1 wrong, count is 4 and 3 go into the total, as an answer with a hint is right there.
        const int count = row.right + row.rightWithHint + row.wrong + row.skipped;
        if (count == 0)
            continue;
        right += row.right + row.rightWithHint;
        QStringList slips;
        for (const auto& [slip, times] : row.slips)
            slips << tr("%1 (%2 times)").arg(PracticeText::SlipText(slip), DecimalText(times));
        const QString name = PracticeText::SkillName(row.skill->Id());
        // The order must match the six header labels set in LoadStoredLayout.
        const QString cells[] = {name,
                                 DecimalText(row.right),
                                 DecimalText(row.rightWithHint),
                                 DecimalText(row.wrong),
                                 DecimalText(row.skipped),
                                 slips.join(QLatin1Char(' '))};
        const int at = tbSummary->rowCount();
        tbSummary->insertRow(at);
        for (int column = 0; column < 6; ++column)
            tbSummary->setItem(at, column, new QTableWidgetItem(cells[column]));
        //: A skill's line of the summary said aloud: %1 the skill, %2 right, %3 right with a hint,
        //: %4 wrong, %5 skipped.
        spokenRows << tr("%1: %2 right, %3 right with a hint, %4 wrong, %5 skipped.")
                          .arg(name, DecimalText(row.right), DecimalText(row.rightWithHint), DecimalText(row.wrong),
                               DecimalText(row.skipped))
                + (slips.isEmpty() ? QString() : QLatin1Char(' ') + slips.join(QLatin1Char(' ')));
    }
    tbSummary->resizeColumnsToContents();
    tbSummary->setAccessibleDescription(spokenRows.join(QLatin1Char(' ')));
    plPlane->hide();
    tbSummary->show();

    QStringList review{tr("Review of the set:")};
    QStringList spokenReview{tr("Review of the set:")};
    int number = 0;
    // Every outcome gets a numbered line, skipped ones included; those have no result, so it is
    // tested before the verdict is read.
    for (const ExerciseOutcome& outcome : set_->Outcomes()) {
        ++number;
        QString how;
        if (!outcome.result)
            how = tr("skipped");
        else if (outcome.result->verdict == Verdict::Right)
            how = outcome.hintsUsed > 0 ? tr("right, with a hint") : tr("right");
        else
            how = tr("wrong, the answer is %1").arg(PracticeText::AnswersText(outcome.exercise));
        //: A line of the review: %1 the exercise's number, %2 the exercise, %3 the answer as
        //: typed, %4 how it went.
        review << tr("%1. %2 — your answer %3: %4")
                      .arg(DecimalText(number), QString::fromStdString(outcome.exercise.text),
                           QuotedAnswer(outcome.typed), how);
        // The same words serve for both lists except after a wrong answer, where the reference
        // answer has to be in words instead of signs.
        QString spokenHow = how;
        if (outcome.result && outcome.result->verdict == Verdict::Wrong)
            spokenHow = tr("wrong, the answer is %1").arg(PracticeText::SpokenAnswers(outcome.exercise));
        spokenReview << tr("%1. %2 — your answer %3: %4")
                            .arg(DecimalText(number), PracticeText::Words(outcome.exercise.spoken),
                                 QuotedAnswer(outcome.typed), spokenHow);
    }
    ShowWorkingText(review, spokenReview);

    // The summary is heard on Practise, where the keyboard goes for another set.
    btStart->setFocus(Qt::OtherFocusReason);
    //: The end of a set: %1 answers right out of %2 exercises.
    const QString total = tr("%1 of %2 right.").arg(DecimalText(right), DecimalText(set_->Length()));
    edVerdict->clear();
    edVerdict->setText(total);
    // The field shows the total alone, while the voice also gets each skill's line.
    status_->SetSpokenText(total + QLatin1Char(' ') + spokenRows.join(QLatin1Char(' ')));
}

void PracticeWindow::ShowWorkingText(const QStringList& lines, const QStringList& spoken)
{
    // setPlainText puts the caret at the start, so the line at the caret is the first one, which
    // the description below therefore omits.
    txWorking->setPlainText(lines.join(QLatin1Char('\n')));
    // As in the Working window: Orca 43 reads the line at the caret of a text that gains the
    // focus and then its description, so the description holds the rest, in words.
    QStringList rest = spoken.mid(1);
    // Blank entries would only leave double spaces in the joined description.
    rest.removeAll(QString());
    txWorking->setAccessibleDescription(rest.join(QLatin1Char(' ')));
}

void PracticeWindow::keyPressEvent(QKeyEvent* event)
{
    // Opened beside another window, Escape closes it as it closes the Working window.
    if (parentWidget() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // A window from OpenFor is deleted once closed, so the event goes no further. Without a
        // parent, Escape takes the ordinary way through TForm.
        close();
        return;
    }
    TForm::keyPressEvent(event);
}

} // namespace velmora
