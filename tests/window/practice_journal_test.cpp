/*
 * Drives a practice window with typed answers and button presses, then compares what it shows with
 * what its journal has kept. Most tests go through Open, which starts a seeded set on a journal,
 * and then answer exercise after exercise. The window works out levels, returns and reviews from
 * those answers, and the tests read them back from its labels and its skill tree. Tests with a
 * journal file also open that file again, so they prove what was stored and not just what was
 * remembered. A clock that stands still until told otherwise decides which day each answer belongs
 * to.
 */
#include "application_test_main.h"
#include "catalogue.h"
#include "journal.h"
#include "practice/assignment.h"
#include "practice/equivalence.h"
#include "practice/expression.h"
#include "practice/practice_families.h"
#include "practice_journal.h"
#include "practice_window.h"
#include "translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>

using namespace velmora;
using namespace velmora::practice;

namespace {

// Days pass only when a test says so.
class TestClock : public progress::Clock {
public:
    // Both fields come from the same day count, so they cannot disagree: day 20000 gives
    // 1,728,000,000 seconds. The LL makes the product 64 bits wide; in 32 bits it would overflow
    // from day 24856 on.
    progress::Instant Now() const override { return {86400LL * day_, day_}; }
    // The review test calls this after its journal and window exist, so they have to see the new
    // day through this same object. Tests that never change the day declare their clock const.
    void PassDays(int days) { day_ += days; }

private:
    progress::Day day_ = 20000;
};

// Through the window, as the desktop delivers a key, so that a button's mnemonic takes it.
void PressAlt(QWidget* window, Qt::Key key, const QString& text)
{
    // The event enters at the native window, where shortcuts are tried before the focused widget
    // gets the key. The window must have been shown first, because windowHandle() is null until
    // the native window exists.
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, key, Qt::AltModifier, text);
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, key, Qt::AltModifier, text);
}

// The answer of `slip` for the exercise, with decimals.
QString SlipAnswer(const PracticeExercise& exercise, SlipKind kind)
{
    // Takes the first slip of the wanted kind and only its first answer, so it suits exercises
    // with a single result.
    for (const PracticeSkill::SlipValue& slip : exercise.skill->Slips(exercise))
        if (slip.slip == kind) {
            char text[64];
            char* end = std::to_chars(text, text + sizeof text, slip.answers[0].re).ptr;
            // to_chars writes a minus but never a plus, so the sign between the parts is added
            // here: 3 and 4 give 3+4i, while 3 and -2 give 3-2i.
            if (slip.answers[0].im >= 0)
                *end++ = '+';
            end = std::to_chars(end, text + sizeof text, slip.answers[0].im).ptr;
            *end++ = 'i';
            // to_chars puts no terminating zero in the buffer, so the length has to be passed
            // along.
            return QString::fromLatin1(text, end - text);
        }
    // Empty means the exercise offers no slip of this kind. A caller has to check for that before
    // typing the text.
    return {};
}

// What a user would type to be right: every answer of the exercise, separated by semicolons. The
// typographic minus U+2212 is turned into the keyboard's hyphen, so the texts 2 and −3 are typed
// as 2;-3.
QString RightAnswer(const PracticeExercise& exercise)
{
    QStringList typed;
    for (const ExactComplex& answer : exercise.answers)
        typed << QString::fromStdString(TextOf(Cx(answer))).replace(QChar(0x2212), u'-');
    return typed.join(u';');
}

// Finds the tree row that carries the address of this very skill object, so a copy of a skill
// would not be found. Rows without such data read as 0 and never match. Returns null when the
// skill has no row.
QTreeWidgetItem* ItemOf(QTreeWidget* tree, const PracticeSkill& skill)
{
    for (QTreeWidgetItemIterator item(tree); *item; ++item)
        if ((*item)->data(0, Qt::UserRole).value<quintptr>() == reinterpret_cast<quintptr>(&skill))
            return *item;
    return nullptr;
}

// The key of a caption's mnemonic, in lower case; empty when it has none.
QString MnemonicOf(const QString& caption)
{
    // A doubled ampersand stands for a literal one and is stepped over as a pair. In "Save &&
    // &Next" the search finds position 5, skips to 7, then finds position 8 and returns n. An
    // ampersand at the very end marks nothing and ends the loop.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at + 2))
        if (caption[at + 1] != u'&')
            return caption.mid(at + 1, 1).toLower();
    return {};
}

// The description assistive tools get for the control, asked through Qt's accessibility interface
// and not read from a property of the widget.
QString Description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// Opens the journal file afresh, apart from any journal the test still holds. A file that cannot
// be opened or read gives an empty list, which then fails the caller's check of the size.
std::vector<journal::JournalEntry> Saved(const std::string& path)
{
    auto opened = journal::Journal::Open(path);
    if (!std::holds_alternative<journal::Journal>(opened))
        return {};
    auto entries = std::get<journal::Journal>(opened).Entries("");
    if (!std::holds_alternative<std::vector<journal::JournalEntry>>(entries))
        return {};
    return std::get<std::vector<journal::JournalEntry>>(entries);
}

// Binary mode keeps line-end translation out of the comparison. A file that cannot be opened reads
// as empty.
std::string FileBytes(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// Qt Test runs each private slot as a test, once for every row its _data slot adds, with init and
// cleanup around each row. No window or language therefore carries over from one row to the next.
class PracticeJournalTest : public QObject {
    Q_OBJECT

private slots:
    // An empty language list leaves the captions in English, which is what the texts compared
    // below are written in.
    void init() { InstallTranslations(QStringLiteral(":/i18n/velmora"), {}); }
    void cleanup()
    {
        // The window goes before the translations change, so it never has to react to the switch.
        window_.reset();
        InstallTranslations(QStringLiteral(":/i18n/velmora"), {});
    }

    void checkedExercisesAreSavedAndTheLevelShows_data();
    void checkedExercisesAreSavedAndTheLevelShows();
    void aJournalThatCannotSaveIsSaidAndPracticeGoesOn();
    void eachProfileHasItsOwnProgress();
    void aMissedExerciseComesBackAfterThreeOthers_data();
    void aMissedExerciseComesBackAfterThreeOthers();
    void aSlipBringsAnExerciseThatShowsIt();
    void aReviewOnALaterDayAsksWhatIsDueAndMasters();
    void anAssignmentIsTheSameWhateverIsMissed();
    void practiceOpenedBesideAnotherWindowSaves();
    void reviewHasAKeyOfItsOwnInEveryLanguage_data();
    void reviewHasAKeyOfItsOwnInEveryLanguage();

private:
    void Open(PracticeJournal& journal, const char* skill = "cartesian.multiply", int level = 1);
    // Answers the current exercise: R right, H right after a hint, W wrong; then goes on.
    void Answer(QChar how);
    QString LevelShown(const char* skill) const;
    // The window made by Open. It stays empty in the test that has PracticeWindow open its own
    // window.
    std::unique_ptr<PracticeWindow> window_;
};

// The journal and the seed are set before StartSet, so the very first exercise is already dealt
// from the seed and its answer is recorded. A QVERIFY that fails in here returns from this helper
// only, not from the test that called it.
void PracticeJournalTest::Open(PracticeJournal& journal, const char* skill, int level)
{
    window_ = std::make_unique<PracticeWindow>();
    PracticeWindow::LoadStoredLayout(*window_);
    window_->SetJournal(&journal);
    // A fixed seed deals the same exercises on each run. Tests rely on that when they expect
    // neighbouring exercises to differ, or a certain slip to be possible.
    window_->SetSeed(7);
    window_->StartSet({{FindPracticeSkill(skill), level}});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void PracticeJournalTest::checkedExercisesAreSavedAndTheLevelShows_data()
{
    QTest::addColumn<QString>("answers"); // R right, W wrong, in turn
    QTest::addColumn<QString>("level");

    // Three right in a row make a level secure, and a miss sets the run back: RRW ends with a run
    // of 0, WRRR with a run of 3. No row is long enough for a missed exercise to be asked again,
    // so each answer meets a new one.
    QTest::newRow("nothing checked yet") << QString() << QStringLiteral("not started");
    QTest::newRow("one right") << QStringLiteral("R") << QStringLiteral("practised");
    QTest::newRow("three right in a row") << QStringLiteral("RRR") << QStringLiteral("secure");
    QTest::newRow("a miss ends the run") << QStringLiteral("RRW") << QStringLiteral("practised");
    QTest::newRow("and a new run starts") << QStringLiteral("WRRR") << QStringLiteral("secure");
}

void PracticeJournalTest::checkedExercisesAreSavedAndTheLevelShows()
{
    QFETCH(QString, answers);
    QFETCH(QString, level);
    QTemporaryDir folder;
    // The velmora folder does not exist yet inside the temporary one, so the journal has to create
    // it as well as the file.
    const std::string path = folder.filePath(QStringLiteral("velmora/journal.sqlite")).toStdString();
    const TestClock clock;
    {
        // The block ends the journal's life before the file is opened again below, so what is
        // found there cannot come from memory.
        PracticeJournal journal(path, std::string(), clock);
        QVERIFY(!journal.Error());
        Open(journal);
        for (const QChar answer : answers) {
            QTest::keyClicks(window_->edAnswer,
                             answer == u'R' ? RightAnswer(window_->Set()->Current()) : QStringLiteral("12345"));
            QTest::keyClick(window_->edAnswer, Qt::Key_Return);
            window_->btNextClick();
        }
        // The number of levels is asked of the skill, so adding a level to it does not break the
        // expected text.
        const PracticeSkill& multiply = *FindPracticeSkill("cartesian.multiply");
        QTreeWidgetItem* item = ItemOf(window_->tvSkills, multiply);
        QVERIFY(item);
        const QString levels = QStringLiteral("1 of %1, ").arg(multiply.Levels().size());
        QCOMPARE(item->text(1), levels + level);
        // A screen reader hears the level with the skill's name.
        QVERIFY2(item->data(0, Qt::AccessibleTextRole).toString().endsWith(level),
                 qPrintable(item->data(0, Qt::AccessibleTextRole).toString()));
        QVERIFY(!window_->laJournal->isVisible());
        window_.reset();
    }

    // What the window saved is in the file, and the next start finds the same level.
    auto reopened = journal::Journal::Open(path);
    QVERIFY(std::holds_alternative<journal::Journal>(reopened));
    auto entries = std::get<journal::Journal>(reopened).Entries("");
    const auto& saved = std::get<std::vector<journal::JournalEntry>>(entries);
    // With no answers the file must still open and hold no entries; the loop below then does
    // nothing.
    QCOMPARE(saved.size(), static_cast<std::size_t>(answers.size()));
    for (qsizetype n = 0; n < answers.size(); ++n) {
        QCOMPARE(saved[static_cast<std::size_t>(n)].attempt.skill, std::string("cartesian.multiply"));
        QCOMPARE(saved[static_cast<std::size_t>(n)].attempt.verdict,
                 answers[n] == u'R' ? Verdict::Right : Verdict::Wrong);
    }
    PracticeJournal again(path, std::string(), clock);
    // A journal newly built on the file has to work the level out from the stored answers alone.
    QCOMPARE(again.Mastery("cartesian.multiply", 1),
             level == QStringLiteral("secure")          ? progress::MasteryLevel::Secure
                 : level == QStringLiteral("practised") ? progress::MasteryLevel::Practised
                                                        : progress::MasteryLevel::NotStarted);
}

void PracticeJournalTest::aJournalThatCannotSaveIsSaidAndPracticeGoesOn()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("journal.sqlite"));
    {
        // 4096 bytes of x are no database. The stream is a temporary, so it is flushed and closed
        // before the journal opens the file.
        std::ofstream(path.toStdString(), std::ios::binary) << std::string(4096, 'x');
    }
    const TestClock clock;
    PracticeJournal journal(path.toStdString(), std::string(), clock);
    QVERIFY(journal.Error());
    QCOMPARE(journal.Error()->problem, journal::JournalProblem::Corrupt);
    const std::string aside = journal.Error()->setAside;
    Open(journal);
    QVERIFY(window_->laJournal->isVisible());
    QCOMPARE(window_->laJournal->text(),
             QStringLiteral("Not saving: the journal was damaged and has been moved to %1.")
                 .arg(QString::fromStdString(aside)));
    // The damaged file is moved with its content untouched, so whatever it held can still be
    // looked at.
    QCOMPARE(FileBytes(QString::fromStdString(aside)), std::string(4096, 'x'));

    // Practice goes on: the check is made and the level counts this session's answers.
    QTest::keyClicks(window_->edAnswer, RightAnswer(window_->Set()->Current()));
    QTest::keyClick(window_->edAnswer, Qt::Key_Return);
    QVERIFY(window_->Set()->CurrentChecked());
    QVERIFY(ItemOf(window_->tvSkills, *FindPracticeSkill("cartesian.multiply"))->text(1).endsWith(u"practised"));
    // Looked at after an answer was checked, when a journal that still tried to save would have
    // created the file again.
    QVERIFY2(!QFile::exists(path), "nothing is written in its place");
}

// Three right answers make the level secure for Ann. Another name sees none of it, and neither
// does the empty name, which counts as a profile of its own.
void PracticeJournalTest::eachProfileHasItsOwnProgress()
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("journal.sqlite")).toStdString();
    const TestClock clock;
    {
        PracticeJournal ann(path, "Ann", clock);
        Open(ann);
        for (int n = 0; n < 3; ++n) {
            QTest::keyClicks(window_->edAnswer, RightAnswer(window_->Set()->Current()));
            QTest::keyClick(window_->edAnswer, Qt::Key_Return);
            window_->btNextClick();
        }
        // The window holds a pointer to the journal, so it has to go before the block ends and
        // takes the journal with it.
        window_.reset();
    }
    QCOMPARE(PracticeJournal(path, "Ann", clock).Mastery("cartesian.multiply", 1), progress::MasteryLevel::Secure);
    QCOMPARE(PracticeJournal(path, "Ben", clock).Mastery("cartesian.multiply", 1), progress::MasteryLevel::NotStarted);
    QCOMPARE(PracticeJournal(path, "", clock).Mastery("cartesian.multiply", 1), progress::MasteryLevel::NotStarted);
}

// The hint has to come before the check, or it would not count against the answer. keyClicks adds
// to what the field already holds, so this must start on an unchecked exercise with an empty
// field. It ends on the next exercise, or on the summary after the last.
void PracticeJournalTest::Answer(QChar how)
{
    if (how == u'H')
        window_->btHintClick();
    QTest::keyClicks(window_->edAnswer, how == u'W' ? QStringLiteral("12345") : RightAnswer(window_->Set()->Current()));
    QTest::keyClick(window_->edAnswer, Qt::Key_Return);
    QVERIFY(window_->Set()->CurrentChecked());
    window_->btNextClick();
}

// Needs a skill that exists and has a row in the tree, since both lookups are dereferenced.
QString PracticeJournalTest::LevelShown(const char* skill) const
{
    return ItemOf(window_->tvSkills, *FindPracticeSkill(skill))->text(1);
}

// A right answer after a hint has to bring the exercise back just as a wrong one does.
void PracticeJournalTest::aMissedExerciseComesBackAfterThreeOthers_data()
{
    QTest::addColumn<QChar>("miss");
    QTest::newRow("wrong") << QChar(u'W');
    QTest::newRow("right only with a hint") << QChar(u'H');
}

// The miss is place 1, the three others are places 2 to 4, and the return is place 5. The total
// stays at 10 until the return is actually asked, and then becomes 11.
void PracticeJournalTest::aMissedExerciseComesBackAfterThreeOthers()
{
    QFETCH(QChar, miss);
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("journal.sqlite")).toStdString();
    const TestClock clock;
    PracticeJournal journal(path, std::string(), clock);
    Open(journal);
    const QString missed = window_->laExercise->text();
    Answer(miss);
    for (int number = 2; number <= 4; ++number) {
        QVERIFY(window_->laExercise->text() != missed);
        QCOMPARE(window_->laProgress->text().section(QStringLiteral(" · "), 0, 0),
                 QStringLiteral("Exercise %1 of 10").arg(number));
        QVERIFY(!window_->laProgress->text().contains(QStringLiteral("asked again")));
        Answer(u'R');
    }
    // Back with the same numbers, in a place of its own: the set has grown by it, and says so.
    QCOMPARE(window_->laExercise->text(), missed);
    QVERIFY2(window_->laProgress->text().startsWith(QStringLiteral("Exercise 5 of 11 · ")),
             qPrintable(window_->laProgress->text()));
    QVERIFY2(window_->laProgress->text().endsWith(QStringLiteral(" · asked again")),
             qPrintable(window_->laProgress->text()));
    QVERIFY2(Description(window_->edAnswer).startsWith(QStringLiteral("Exercise 5 of 11: ")),
             qPrintable(Description(window_->edAnswer)));
    QVERIFY2(Description(window_->edAnswer).contains(QStringLiteral(", asked again")),
             qPrintable(Description(window_->edAnswer)));
    // One right answer settles the return, so the place after it holds a different exercise.
    Answer(u'R');
    QVERIFY(window_->laExercise->text() != missed);
    // The journal is still open here, so each answer must have reached the file when it was given,
    // not when the journal closes. Entry 0 is the miss and entry 4 its return.
    const std::vector<journal::JournalEntry> saved = Saved(path);
    QCOMPARE(saved.size(), std::size_t{5});
    QCOMPARE(saved[4].attempt.given, saved[0].attempt.given);
    QCOMPARE(saved[4].question, saved[0].question);
    QCOMPARE(saved[4].attempt.verdict, Verdict::Right);
}

// This journal is built from the clock alone, without a path. The slip is typed as the answer,
// named in the working, and followed at once by an exercise of the same kind, with no three others
// in between.
void PracticeJournalTest::aSlipBringsAnExerciseThatShowsIt()
{
    const TestClock clock;
    PracticeJournal journal(clock);
    Open(journal, "cartesian.multiply", 2);
    const QString slipped = SlipAnswer(window_->Set()->Current(), SlipKind::ISquaredAsPlusOne);
    // Guards the choice of seed and level: if this exercise allowed no such slip, the test would
    // type nothing and prove nothing.
    QVERIFY(!slipped.isEmpty());
    QTest::keyClicks(window_->edAnswer, slipped);
    QTest::keyClick(window_->edAnswer, Qt::Key_Return);
    QVERIFY(window_->txWorking->toPlainText().contains(QStringLiteral("takes i² as +1")));
    window_->btNextClick();
    // The next one, an extra place in the set, is of the same skill and level, and on it the
    // slip's answer is plainly not the right one.
    const PracticeExercise& next = window_->Set()->Current();
    QCOMPARE(next.skill, FindPracticeSkill("cartesian.multiply"));
    QCOMPARE(next.level, 2);
    QVERIFY2(window_->laProgress->text().startsWith(QStringLiteral("Exercise 2 of 11 · ")),
             qPrintable(window_->laProgress->text()));
    // The exercise is asked directly, without typing into the window, just to turn the text into a
    // number. The slip and the true answer must still differ at three decimals, or the exercise
    // could not tell them apart.
    const CheckResult read = next.Check(SlipAnswer(next, SlipKind::ISquaredAsPlusOne).toStdString());
    QCOMPARE(read.reading.numbers.size(), std::size_t{1});
    QVERIFY2(!AgreesAtThreeDecimals(read.reading.numbers[0], ToComplex(next.answers[0])), next.text.c_str());
}

// Day one is a full set with one miss in it, and the next day is its review. The window stays open
// across the change of day, so what is due has to be worked out again when Review is pressed.
void PracticeJournalTest::aReviewOnALaterDayAsksWhatIsDueAndMasters()
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("journal.sqlite")).toStdString();
    TestClock clock;
    PracticeJournal journal(path, std::string(), clock);
    Open(journal);
    const QString levels = QStringLiteral("1 of %1, ").arg(FindPracticeSkill("cartesian.multiply")->Levels().size());
    QVERIFY(window_->btReview->isEnabled());
    const QString missed = window_->laExercise->text();
    Answer(u'W');
    for (int n = 0; n < 3; ++n)
        Answer(u'R');
    QCOMPARE(LevelShown("cartesian.multiply"), levels + QStringLiteral("secure"));
    // This runs through the return at place 5 as well, so the set ends after 11 answers. Getting
    // the return right on the same day does not take the exercise off the next day's review.
    while (!window_->Set()->Finished())
        Answer(u'R');

    // The same day nothing is due: said plainly, and the summary stays.
    window_->btReview->setFocus();
    // click() acts before it returns, so the verdict can be compared without waiting.
    window_->btReview->click();
    QCOMPARE(window_->edVerdict->text(), QStringLiteral("Nothing is due for review today."));
    QVERIFY(window_->Set()->Finished());
    QVERIFY(!window_->Set()->InReview());

    // The next day the Review holds the exercise missed, then a new one of the secure level.
    clock.PassDays(1);
    PressAlt(window_.get(), Qt::Key_R, QStringLiteral("r"));
    // A button pressed through its mnemonic clicks only after a short animation, so the result has
    // to be waited for.
    QTRY_VERIFY(window_->Set()->InReview());
    QCOMPARE(window_->Set()->Length(), 2);
    QVERIFY2(window_->laProgress->text().startsWith(QStringLiteral("Review · Exercise 1 of 2 · ")),
             qPrintable(window_->laProgress->text()));
    QCOMPARE(window_->laExercise->text(), missed);
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    Answer(u'R');
    // Held in a Review on a later day: mastered, shown at once and heard with the skill.
    QCOMPARE(LevelShown("cartesian.multiply"), levels + QStringLiteral("mastered"));
    QVERIFY(ItemOf(window_->tvSkills, *FindPracticeSkill("cartesian.multiply"))
                ->data(0, Qt::AccessibleTextRole)
                .toString()
                .endsWith(QStringLiteral("mastered")));
    QCOMPARE(window_->Set()->Current().skill, FindPracticeSkill("cartesian.multiply"));
    QVERIFY(window_->laExercise->text() != missed);
    Answer(u'R');
    QVERIFY(window_->Set()->Finished());

    const std::vector<journal::JournalEntry> saved = Saved(path);
    // Eleven in the first set, the return among them, and the two of the Review.
    QCOMPARE(saved.size(), std::size_t{13});
    // Entries 0 to 10 are the first set and 11 and 12 the review, so this checks both sides of the
    // border.
    QVERIFY(saved[11].attempt.inReview && saved[12].attempt.inReview && !saved[10].attempt.inReview);
    QCOMPARE(PracticeJournal(path, std::string(), clock).Mastery("cartesian.multiply", 1),
             progress::MasteryLevel::Mastered);
}

// In free practice each of these answers would bring an extra exercise. An assignment must ask its
// fixed list of 8 regardless, so that everyone who gets it has the same work.
void PracticeJournalTest::anAssignmentIsTheSameWhateverIsMissed()
{
    const Assignment assignment{
        "Week 1", 2027,         {{FindPracticeSkill("cartesian.multiply"), 2}, {FindPracticeSkill("cartesian.add"), 1}},
        8,        std::nullopt, FeedbackPolicy::AfterEach};
    const TestClock clock;
    PracticeJournal journal(clock);
    Open(journal);
    window_->StartAssignment(assignment, std::chrono::milliseconds(0));
    // The expected list is built apart from the window, which has to show the same texts in the
    // same order.
    for (const PracticeExercise& exercise : AssignmentExercises(assignment)) {
        QVERIFY(!window_->Set()->Finished());
        QCOMPARE(window_->laExercise->text(), QString::fromStdString(exercise.text));
        QCOMPARE(window_->Set()->Length(), assignment.exercises);
        // Every answer is a miss of one kind or the other: addition is answered wrong,
        // multiplication right after a hint.
        Answer(exercise.skill == FindPracticeSkill("cartesian.add") ? u'W' : u'H');
    }
    QVERIFY(window_->Set()->Finished());
    QCOMPARE(window_->Set()->Length(), assignment.exercises);
}

void PracticeJournalTest::practiceOpenedBesideAnotherWindowSaves()
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("journal.sqlite")).toStdString();
    const TestClock clock;
    PracticeJournal journal(path, std::string(), clock);
    // OpenFor takes no journal, so the window it opens gets one through this function. The lambda
    // refers to a local journal and must not be left in place once the test ends.
    PracticeWindow::SetOpenedJournal([&journal] { return &journal; });
    {
        QWidget owner;
        owner.show();
        const PracticeSkill& divide = *FindPracticeSkill("cartesian.divide");
        PracticeWindow* window = PracticeWindow::OpenFor(divide, owner);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(window->btReview->isEnabled());
        QTest::keyClicks(window->edAnswer, RightAnswer(window->Set()->Current()));
        QTest::keyClick(window->edAnswer, Qt::Key_Return);
        QVERIFY(ItemOf(window->tvSkills, divide)->text(1).endsWith(QStringLiteral("practised")));
    }
    // The function is shared by all practice windows, so it is cleared while the journal it refers
    // to still exists.
    PracticeWindow::SetOpenedJournal({});
    const std::vector<journal::JournalEntry> saved = Saved(path);
    QCOMPARE(saved.size(), std::size_t{1});
    QCOMPARE(saved[0].attempt.skill, std::string("cartesian.divide"));
    QCOMPARE(saved[0].attempt.verdict, Verdict::Right);
}

void PracticeJournalTest::reviewHasAKeyOfItsOwnInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The empty language stands for the English source texts, which have no catalogue file. Every
    // catalogue adds a row, so a new translation is tested without a change here.
    QTest::newRow("en") << QString();
    for (const QString& path : catalogue::Files())
        QTest::newRow(qPrintable(catalogue::LanguageOf(path))) << catalogue::LanguageOf(path);
}

void PracticeJournalTest::reviewHasAKeyOfItsOwnInEveryLanguage()
{
    QFETCH(QString, language);
    // The language goes in before the window is built. The result names the language installed, so
    // a catalogue that fails to load fails the test instead of passing in English.
    if (!language.isEmpty())
        QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {language}), language);
    const TestClock clock;
    PracticeJournal journal(clock);
    Open(journal);
    QStringList keys;
    for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>())
        keys << MnemonicOf(button->text());
    // A label's mnemonic works only when it has a buddy to give the focus to, so the other labels
    // cannot clash.
    for (const QLabel* label : window_->findChildren<QLabel*>())
        if (label->buddy())
            keys << MnemonicOf(label->text());
    const QString key = MnemonicOf(window_->btReview->text());
    QVERIFY2(!key.isEmpty(), qPrintable(window_->btReview->text()));
    // Review is one of the buttons gathered above, so a count of 1 means it has the key to itself.
    // Captions without a mnemonic add empty strings, which never equal the key.
    QVERIFY2(keys.count(key) == 1, qPrintable(keys.join(u' ')));
    const QString name = window_->btReview->accessibleName();
    QVERIFY(!name.isEmpty());
    QVERIFY2(language.isEmpty() || name != QStringLiteral("Review the exercises that are due"), qPrintable(name));

    // Its key presses it: nothing is due yet, and the window says so in the language.
    const QString nothing = QCoreApplication::translate("velmora::PracticeWindow", "Nothing is due for review today.");
    // A text missing from the catalogue would come back in English, and the check below would then
    // pass without a translation.
    QVERIFY(language.isEmpty() || nothing != QStringLiteral("Nothing is due for review today."));
    // Qt's codes for letter keys are those of the capital letters, so r becomes R, which is
    // Qt::Key_R.
    PressAlt(window_.get(), Qt::Key(key.toUpper()[0].unicode()), key);
    QTRY_COMPARE(window_->edVerdict->text(), nothing);
    QVERIFY(!window_->Set()->InReview());
}

// The test class is declared in a .cpp file, so its moc code is included below, where the class is
// already known.
VELMORA_TEST_MAIN(PracticeJournalTest)
#include "practice_journal_test.moc"
