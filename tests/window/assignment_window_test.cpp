/*
 * Takes an assignment through the practice window as a pupil does, by typing and pressing Return,
 * and checks what the window says and which results file it leaves. Open() sets the results folder
 * before it starts the assignment; with a folder set, a name is asked for first, so GiveName() has
 * to come before DoTheSet(). Folders that refuse the file show that the results are kept and sent
 * later. Files are read back with ReadResults, so a damaged one fails. Each test has its own home
 * folder, since the remembered name and the kept results would otherwise pass on to the next test.
 */
#include "announcer.h"
#include "application_test_main.h"
#include "command_line.h"
#include "practice/assignment_file.h"
#include "practice/assignment_results.h"
#include "practice/expression.h"
#include "practice/practice_families.h"
#include "practice_journal.h"
#include "practice_window.h"
#include "pupil_name_dialog.h"
#include "results_delivery.h"
#include "scratch_folder.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <string>

using namespace velmora;
using namespace velmora::practice;

namespace {

// Two exercises from a fixed seed, so the tests can draw the same ones again with
// AssignmentExercises and compare. The feedback is set after reading, which lets one text serve
// both policies; the title and the time limit are likewise changed by the tests that need others.
Assignment Homework(FeedbackPolicy feedback)
{
    const AssignmentReading reading = ReadAssignment("format = 1\ntitle = Week 3\nseed = 2027\n"
                                                     "skills = cartesian.multiply:1, cartesian.modulus:1\n"
                                                     "exercises = 2\n");
    if (!reading.assignment)
        qFatal("the test's own assignment does not read");
    Assignment assignment = *reading.assignment;
    assignment.feedback = feedback;
    return assignment;
}

// The exercise's answers as someone who got them right types them on a plain keyboard, exactly.
QString RightAnswer(const PracticeExercise& exercise)
{
    QStringList typed;
    // TextOf can write the true minus (U+2212) and the root sign (U+221A). Neither is in Latin-1,
    // which is all that keyClicks can type, so they become "-" and "sqrt", which the answer box
    // reads as well.
    for (const ExactComplex& answer : exercise.answers)
        typed << QString::fromStdString(TextOf(Cx(answer)))
                     .replace(QChar(0x2212), u'-')
                     .replace(QChar(0x221A), QStringLiteral("sqrt"));
    return typed.join(u';');
}

// Asks through the accessibility interface, as a screen reader does, so a test can tell what is
// heard apart from what is shown.
QString Description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// The key goes to whatever has the focus, not to a control chosen by the test, so a focus left in
// the wrong place shows up as a failure. Something must have the focus already, which is why the
// tests wait for it first.
void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

enum class Typed { Right, Wrong, Unreadable };

// Has the form of a checksum, a prefix and 64 digits, but belongs to no file. The window is only
// expected to pass it on unchanged into the results.
const std::string kChecksum = "sha256:" + std::string(64, 'a');

// The results files in `folder`, by name.
QStringList ResultsFiles(const QString& folder)
{
    // Takes only names with the results ending, and QDir leaves hidden files out unless asked for
    // them. A test that wants to see whatever else was left uses the scratch folder's Names()
    // instead.
    return QDir(folder).entryList({QStringLiteral("*.velmora-results")}, QDir::Files, QDir::Name);
}

// Gives nothing both when the file cannot be opened and when its contents do not read as results,
// so one check at the caller covers either case.
std::optional<AssignmentResults> ReadBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return ReadResults(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).results;
}

// How a folder fails to take the results.
enum class Unwritable { IsAFile, UnderAFile, ReadOnly, Full };

} // namespace

class AssignmentWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkSaysAsMuchAsTheFeedbackAllows_data();
    void checkSaysAsMuchAsTheFeedbackAllows();
    void commandLineFindsTheResultsFolderAndTheFilesChecksum_data();
    void commandLineFindsTheResultsFolderAndTheFilesChecksum();
    void resultsFileHoldsTheSetAsItWent();
    void nameIsAskedAtTheStartAndOfferedNextTime();
    void timeCountsFromTheNameOn();
    void fileIsNamedAfterTheTitleThePupilAndTheSecond_data();
    void fileIsNamedAfterTheTitleThePupilAndTheSecond();
    void pupilsOfOneNameAtOneSecondGetFilesOfTheirOwn();
    void resultsTheFolderRefusesAreKeptAndWrittenLater_data();
    void resultsTheFolderRefusesAreKeptAndWrittenLater();
    void writerKilledMidWriteLeavesNoPartialFile();

private:
    // Without a results folder no name is asked for and the answer box can be used at once; with
    // one, GiveName() has to follow.
    void Open(const Assignment& assignment, const QString& resultsFolder = {});
    // The name dialog answered with `name`, as the pupil types it and presses Return.
    void GiveName(const QString& name);
    // The set done: the first exercise right, the rest refused once and then passed over.
    void DoTheSet();

    // Members are destroyed from the last one declared to the first, which would remove the home
    // folder under a living window. cleanup() therefore resets the window itself first.
    std::unique_ptr<PracticeWindow> window_;
    std::unique_ptr<QTemporaryDir> home_;
};

void AssignmentWindowTest::init()
{
    InstallTranslations(QStringLiteral(":/i18n/velmora"), {});
    // The pupil's own folders and settings, fresh for each test.
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // Set before any window exists, because data and settings are looked for below these folders
    // on Linux. The kept results and the remembered name then land in home_ and disappear with it.
    qputenv("XDG_DATA_HOME", home_->filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home_->filePath(QStringLiteral("config")).toUtf8());
}

void AssignmentWindowTest::cleanup()
{
    // The window goes first, while the folders it may still write to are there.
    window_.reset();
    home_.reset();
}

void AssignmentWindowTest::GiveName(const QString& name)
{
    PupilNameDialog* dialog = nullptr;
    // The assignment inside the condition is repeated at each try, so dialog ends up pointing at
    // the one that appeared. The dialog need not be there as soon as Open() returns, hence the
    // waiting.
    QTRY_VERIFY((dialog = window_->findChild<PupilNameDialog*>()) && dialog->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), dialog->edName);
    // The box may already hold the remembered name. Selecting it lets insert() replace it;
    // otherwise "Ann B." would be added to "Ann".
    dialog->edName->selectAll();
    // As an input method gives it: keyClicks takes Latin-1 alone.
    dialog->edName->insert(name);
    PressKey(Qt::Key_Return);
    // Waits until the dialog is no longer a child of the window, then for the focus to come back
    // to the answer box, since the keys a test presses next go to the focused control.
    QTRY_VERIFY(!window_->findChild<PupilNameDialog*>());
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
}

void AssignmentWindowTest::DoTheSet()
{
    // Expects an untouched set with the focus in the answer box. The first Return checks the
    // answer and moves the focus to Next, so the second Return presses Next.
    QTest::keyClicks(window_->edAnswer, RightAnswer(window_->Set()->Current()));
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    while (!window_->Set()->Finished()) {
        QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
        // "3+4j" is refused because of its j, which leaves the exercise unchecked and the focus in
        // the answer box. Return would only check it again, so Next is called directly to pass the
        // exercise over with the refused text still on record.
        QTest::keyClicks(window_->edAnswer, QStringLiteral("3+4j"));
        PressKey(Qt::Key_Return);
        window_->btNextClick();
    }
}

void AssignmentWindowTest::Open(const Assignment& assignment, const QString& resultsFolder)
{
    // An earlier window, if there is one, is destroyed only once the new one has been made. Tests
    // that stand for a later start of the program reset it themselves first.
    window_ = std::make_unique<PracticeWindow>();
    PracticeWindow::LoadStoredLayout(*window_);
    if (!resultsFolder.isEmpty())
        window_->WriteResultsTo(resultsFolder, kChecksum);
    // An assignment without a limit passes 0 minutes, which here means no clock and not a time
    // that is already up.
    window_->StartAssignment(assignment, std::chrono::minutes(assignment.timeLimitMinutes.value_or(0)));
    window_->show();
    // Without an active window QApplication::focusWidget() is null, and the key presses and focus
    // checks that follow would have nothing to work on.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void AssignmentWindowTest::checkSaysAsMuchAsTheFeedbackAllows_data()
{
    QTest::addColumn<int>("feedback");
    QTest::addColumn<int>("typed");
    using F = FeedbackPolicy;
    QTest::newRow("each: a right answer is called right") << int(F::AfterEach) << int(Typed::Right);
    QTest::newRow("each: a wrong one is called wrong, with the answer") << int(F::AfterEach) << int(Typed::Wrong);
    QTest::newRow("end: a right answer is only taken") << int(F::AtEnd) << int(Typed::Right);
    QTest::newRow("end: a wrong one is only taken, no answer, no slip") << int(F::AtEnd) << int(Typed::Wrong);
    // Refusing what cannot be read says nothing of rightness, so it stays under either policy.
    QTest::newRow("each: an unreadable answer is refused") << int(F::AfterEach) << int(Typed::Unreadable);
    QTest::newRow("end: an unreadable answer is refused too") << int(F::AtEnd) << int(Typed::Unreadable);
}

// Under "end" nothing shown or heard tells how an answer went until the summary, which then
// tells all of it.
void AssignmentWindowTest::checkSaysAsMuchAsTheFeedbackAllows()
{
    QFETCH(int, feedback);
    QFETCH(int, typed);
    const bool atEnd = FeedbackPolicy(feedback) == FeedbackPolicy::AtEnd;
    const progress::SystemClock clock;
    // The window keeps a pointer to this journal, which is local to the test while the window is a
    // member. The window is therefore reset before each normal return, or it would outlive what it
    // points to.
    PracticeJournal journal(home_->filePath(QStringLiteral("journal.sqlite")).toStdString(), std::string(), clock);
    Open(Homework(FeedbackPolicy(feedback)));
    window_->SetJournal(&journal);
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    // The first skill's line in the tree at the level the assignment sets: how well it is known there.
    QTreeWidgetItem* skillItem = nullptr;
    for (QTreeWidgetItemIterator item(window_->tvSkills); *item; ++item)
        if ((*item)->text(0) == QStringLiteral("Multiplication"))
            skillItem = *item;
    QVERIFY(skillItem);
    // Kept to compare with later: under "end" this text must stay the same until the set is over,
    // because a change in it would tell how the answer went.
    const QString before = skillItem->text(1);
    const PracticeExercise exercise = window_->Set()->Current();
    const QString right = RightAnswer(exercise);
    // No product of the level's small factors comes to a thousand.
    QVERIFY(right != QStringLiteral("1000"));
    // The wrong answer has to be one that reads well, or it would be refused instead of judged;
    // the third text is one that cannot be read at all.
    const QString text = Typed(typed) == Typed::Right ? right
        : Typed(typed) == Typed::Wrong                ? QStringLiteral("1000")
                                                      : QStringLiteral("3+4j");
    QTest::keyClicks(window_->edAnswer, text);
    PressKey(Qt::Key_Return);

    if (Typed(typed) == Typed::Unreadable) {
        // Positions count from 1, so the j of "3+4j" is at 4. The text is the same under both
        // policies.
        QCOMPARE(window_->edVerdict->text(), QStringLiteral("'j' at position 4: write the imaginary unit as i."));
        // A refused answer does not use up the exercise: it is still unchecked and the focus stays
        // in the box, ready for another try.
        QVERIFY(!window_->Set()->CurrentChecked());
        QCOMPARE(QApplication::focusWidget(), window_->edAnswer);
        window_.reset();
        return;
    }
    QVERIFY(window_->Set()->CurrentChecked());
    QCOMPARE(QApplication::focusWidget(), window_->btNext);
    const QString shown = window_->edVerdict->text() + u'\n' + window_->txWorking->toPlainText();
    const QString heard = Description(window_->btNext) + u' ' + Description(window_->txWorking);
    // Left in TextOf's own signs, unlike the typed form, since it is compared with what the window
    // displays.
    const QString answer = QString::fromStdString(TextOf(Cx(exercise.answers[0])));
    if (atEnd) {
        QCOMPARE(window_->edVerdict->text(), QStringLiteral("Answer taken. How it went shows at the end."));
        // These words are looked for in any case and in both texts, because a description read
        // aloud could give away what the verdict line holds back.
        for (const QString& told : {QStringLiteral("right"), QStringLiteral("wrong"), QStringLiteral("Steps:"),
                                    QStringLiteral("The answer is")}) {
            QVERIFY2(!shown.contains(told, Qt::CaseInsensitive), qPrintable(shown));
            QVERIFY2(!heard.contains(told, Qt::CaseInsensitive), qPrintable(heard));
        }
        // A point drawn on the plane would show the answer as surely as words do.
        QVERIFY(window_->plPlane->Points().isEmpty());
        // Nor does the skill's mastery move on before the end.
        QCOMPARE(skillItem->text(1), before);
    } else {
        QCOMPARE(window_->edVerdict->text(),
                 Typed(typed) == Typed::Right ? QStringLiteral("Right.")
                                              : QStringLiteral("Wrong. The answer is %1.").arg(answer));
        QVERIFY(shown.contains(QStringLiteral("Steps:")));
        QVERIFY(!window_->plPlane->Points().isEmpty());
    }

    // Next goes on; at the end the review says how each went under either policy.
    PressKey(Qt::Key_Return);
    QCOMPARE(window_->Set()->Index(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), window_->edAnswer);
    // The second exercise is passed over unanswered, so the review has one line for each kind: the
    // answer typed above and one that was skipped.
    window_->btNextClick();
    QVERIFY(window_->Set()->Finished());
    const QStringList review = window_->txWorking->toPlainText().split(u'\n');
    QCOMPARE(review.value(0), QStringLiteral("Review of the set:"));
    const QString first = review.value(1);
    QVERIFY2(Typed(typed) == Typed::Right ? first.endsWith(QStringLiteral(": right"))
                                          : first.endsWith(QStringLiteral(": wrong, the answer is ") + answer),
             qPrintable(first));
    QVERIFY2(review.value(2).endsWith(QStringLiteral(": skipped")), qPrintable(review.value(2)));
    QCOMPARE(window_->edVerdict->text(), QStringLiteral("%1 of 2 right.").arg(Typed(typed) == Typed::Right ? 1 : 0));
    // Asked only after a right answer. With the check under "end" above, this shows that the
    // mastery is held back until the set is over and then counted, not lost.
    if (Typed(typed) == Typed::Right)
        QVERIFY2(skillItem->text(1) != before, qPrintable(before));
    window_.reset();
}

void AssignmentWindowTest::commandLineFindsTheResultsFolderAndTheFilesChecksum_data()
{
    QTest::addColumn<QString>("line");
    // Relative to the assignment's folder "week3" in the scratch folder; "" for the default.
    QTest::addColumn<QString>("folder");
    QTest::newRow("none: the pupil's own") << QString() << QString();
    QTest::newRow("relative, beside the file")
        << QStringLiteral("results = answers") << QStringLiteral("week3/answers");
    // From week3 the ".." leads to the scratch folder, then come "class 3b" and a "." that falls
    // away, leaving "class 3b/results". The paths are compared as text, so the folder has to
    // arrive already tidied.
    QTest::newRow("relative, up and across")
        << QStringLiteral("results = ../class 3b/./results") << QStringLiteral("class 3b/results");
    QTest::newRow("absolute, as written")
        << QStringLiteral("results = /srv/class 3b") << QStringLiteral("/srv/class 3b");
}

// Wherever velmora is started from, a relative folder is the assignment file's; the checksum is
// that of the file's bytes, comments and all, as the core's own SHA-256 gives it.
void AssignmentWindowTest::commandLineFindsTheResultsFolderAndTheFilesChecksum()
{
    QFETCH(QString, line);
    QFETCH(QString, folder);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("week3")));
    const QString path = scratch.filePath(QStringLiteral("week3/homework.velmora"));
    // The first line is a note and a row without a folder ends in an empty line. Neither changes
    // the assignment, but both are bytes of the file and count in the checksum.
    const QByteArray bytes = "# notes count too\nformat = 1\ntitle = Week 3\nseed = 5\nskills = cartesian.add:1\n"
                             "exercises = 2\n"
        + line.toUtf8() + '\n';
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const CommandLineResult result = ParseCommandLine({"velmora", "--assignment", path});
    QVERIFY2(!result.exitStatus, qPrintable(result.errors));
    // Three cases: no line gives the default folder, a path that starts with "/" stays as it is,
    // and anything else is taken from the scratch folder, where the table has already worked in
    // the step from week3.
    const QString expected = folder.isEmpty() ? ResultsDelivery::DefaultFolder()
        : folder.startsWith(u'/')             ? folder
                                              : scratch.filePath(folder);
    QCOMPARE(result.options.assignmentResults, expected);
    QVERIFY(result.options.assignmentResults.startsWith(u'/'));
    // Worked out with Qt's SHA-256, so the program's own hash is held against a second
    // implementation before it is compared with itself below.
    const std::string checksum = "sha256:"
        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
    QCOMPARE(result.options.assignmentChecksum, checksum);
    QCOMPARE(result.options.assignmentChecksum, Sha256Text(std::string_view(bytes.constData(), bytes.size())));
}

// The file read back is the set as the pupil did it, exercise by exercise.
void AssignmentWindowTest::resultsFileHoldsTheSetAsItWent()
{
    ScratchFolder folder(ScratchFolder::State::Writable, {});
    QVERIFY2(folder.Skip().isEmpty(), qPrintable(folder.Skip()));
    Assignment assignment = Homework(FeedbackPolicy::AtEnd);
    // A colon, a slash and letters beyond ASCII in one title: the file's name has to turn the
    // signs into hyphens, while the title inside the file must come back unchanged.
    assignment.title = "Week 3: Ünïcödé / products";
    assignment.timeLimitMinutes = 25;
    Open(assignment, folder.Path());
    GiveName(QStringLiteral("Anna Łukasz-Müller"));
    // Drawn anew from the same assignment, not taken from the window, so the rows are compared
    // with what the seed stands for.
    const std::vector<PracticeExercise> exercises = AssignmentExercises(assignment);
    DoTheSet();

    const QStringList files = ResultsFiles(folder.Path());
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].startsWith(QStringLiteral("week-3-ünïcödé-products-anna-łukasz-müller-")), qPrintable(files[0]));
    // Nothing else is left beside it: no temporary file.
    QCOMPARE(folder.Names(), files);
    const std::optional<AssignmentResults> read = ReadBack(folder.FilePath(files[0]));
    QVERIFY(read);
    QCOMPARE(read->pupil, std::string("Anna Łukasz-Müller"));
    QCOMPARE(read->title, assignment.title);
    QCOMPARE(read->assignmentChecksum, kChecksum);
    QCOMPARE(read->seed, assignment.seed);
    QCOMPARE(read->timeLimitMinutes, std::optional<int>(25));
    // The first ten characters of the finishing time are its date. "2027-01-04" without hyphens is
    // "20270104", the form used in the file's name, so name and contents must agree on the day.
    QVERIFY(files[0].contains(QString::fromStdString(read->finished).left(10).remove(u'-')));
    QCOMPARE(read->rows.size(), exercises.size());
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const ResultRow& row = read->rows[i];
        QCOMPARE(row.skill, std::string(exercises[i].skill->Id()));
        QCOMPARE(row.level, exercises[i].level);
        QCOMPARE(row.exercise, exercises[i].text);
        QVERIFY(row.millis >= 0);
        if (i == 0) {
            QCOMPARE(row.verdict, ResultVerdict::Right);
            // What was typed is stored letter for letter, "sqrt" and all, beside the reading that
            // was made of it.
            QCOMPARE(row.typed, RightAnswer(exercises[i]).toStdString());
            QVERIFY(!row.read.empty());
        } else {
            // Refused and never mended: what was typed stays, read as nothing.
            QCOMPARE(row.verdict, ResultVerdict::Unreadable);
            QCOMPARE(row.typed, std::string("3+4j"));
            QVERIFY(row.read.empty());
        }
    }
    QCOMPARE(window_->laResults->text(),
             QStringLiteral("Your results are written to %1.").arg(folder.FilePath(files[0])));
    // There may be no button at all, so the pointer is tested before its visibility. Either absent
    // or hidden will do when nothing is left to send.
    QVERIFY(!window_->btRetry || !window_->btRetry->isVisible());
}

void AssignmentWindowTest::nameIsAskedAtTheStartAndOfferedNextTime()
{
    ScratchFolder folder(ScratchFolder::State::Writable, {});
    QVERIFY2(folder.Skip().isEmpty(), qPrintable(folder.Skip()));
    // Holds only because init() gave this test fresh settings; a name remembered from another test
    // would fail here.
    QCOMPARE(PupilNameDialog::Remembered(), QString());
    Open(Homework(FeedbackPolicy::AfterEach), folder.Path());
    PupilNameDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = window_->findChild<PupilNameDialog*>()) && dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    // Named for a screen reader, and no results without a name: neither OK nor Escape.
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog->edName)->text(QAccessible::Name),
             QStringLiteral("Your name"));
    QPushButton* ok = dialog->buttons->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    // Blanks alone do not count as a name, so OK must stay off just as it does for an empty box.
    QTest::keyClicks(dialog->edName, QStringLiteral("   "));
    QVERIFY(!ok->isEnabled());
    PressKey(Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    // GiveName() replaces the blanks typed above. The name is remembered without the blanks around
    // it, "Ann", and the results line uses that form too.
    GiveName(QStringLiteral("  Ann  "));
    QCOMPARE(PupilNameDialog::Remembered(), QStringLiteral("Ann"));
    QCOMPARE(window_->laResults->text(),
             QStringLiteral("Your results, as Ann, go to %1 at the end.").arg(folder.Path()));
    // Remembered for the next assignment, and can be changed there.
    Open(Homework(FeedbackPolicy::AfterEach), folder.Path());
    QTRY_VERIFY((dialog = window_->findChild<PupilNameDialog*>()) && dialog->isVisible());
    QCOMPARE(dialog->edName->text(), QStringLiteral("Ann"));
    QVERIFY(dialog->buttons->button(QDialogButtonBox::Ok)->isEnabled());
    GiveName(QStringLiteral("Ann B."));
    QCOMPARE(PupilNameDialog::Remembered(), QStringLiteral("Ann B."));
    DoTheSet();
    const QStringList files = ResultsFiles(folder.Path());
    // The first set was left unfinished when its window was replaced, so it wrote nothing and only
    // the second set has a file.
    QCOMPARE(files.size(), 1);
    QVERIFY2(files[0].startsWith(QStringLiteral("week-3-ann-b-")), qPrintable(files[0]));
}

void AssignmentWindowTest::fileIsNamedAfterTheTitleThePupilAndTheSecond_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("name");
    // A run of signs and blanks gives one hyphen, ": " as well as " / ", and signs at the end give
    // none, so "Moduli!" ends in "moduli". The apostrophe parts "o-neil" like any other sign.
    QTest::newRow("words and signs as hyphens, in lower case")
        << QStringLiteral("Week 3: Products / Moduli!") << QStringLiteral("Ann O'Neil")
        << QStringLiteral("week-3-products-moduli-ann-o-neil-20270104-091500");
    QTest::newRow("letters of any script kept") << QStringLiteral("Тиждень 3") << QStringLiteral("Łucja Müller-Ødegård")
                                                << QStringLiteral("тиждень-3-łucja-müller-ødegård-20270104-091500");
    // A Deseret letter takes two UTF-16 units; compatibility forms become their letters.
    QTest::newRow("letters beyond the first plane whole")
        << QStringLiteral("𐐀 𝐖eek") << QStringLiteral("Ann 😀 B") << QStringLiteral("𐐨-week-ann-b-20270104-091500");
    // Nothing in either text can stand in a name, so fixed words take their places. In particular
    // "../.." becomes "pupil" and cannot lead out of the results folder.
    QTest::newRow("nothing to name by") << QStringLiteral("???") << QStringLiteral("../..")
                                        << QStringLiteral("assignment-pupil-20270104-091500");
    // The first forty characters are "products-moduli-quadratic-equations-and-", of which the last
    // is a hyphen. It is dropped, or two hyphens would stand before the pupil's name.
    QTest::newRow("a long title cut at forty")
        << QStringLiteral("Products, moduli, quadratic equations and the polar form of every kind")
        << QStringLiteral("Ann") << QStringLiteral("products-moduli-quadratic-equations-and-ann-20270104-091500");
}

// A name that any file system takes, without a folder in it, that a teacher can sort by.
void AssignmentWindowTest::fileIsNamedAfterTheTitleThePupilAndTheSecond()
{
    QFETCH(QString, title);
    QFETCH(QString, pupil);
    QFETCH(QString, name);
    const QDateTime finished(QDate(2027, 1, 4), QTime(9, 15, 0));
    QCOMPARE(ResultsDelivery::BaseName(title.toStdString(), pupil, finished), name);
}

void AssignmentWindowTest::timeCountsFromTheNameOn()
{
    ScratchFolder folder(ScratchFolder::State::Writable, {});
    QVERIFY2(folder.Skip().isEmpty(), qPrintable(folder.Skip()));
    Assignment assignment = Homework(FeedbackPolicy::AfterEach);
    assignment.timeLimitMinutes = 1;
    Open(assignment, folder.Path());
    PupilNameDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = window_->findChild<PupilNameDialog*>()) && dialog->isVisible());
    // While the name is asked no time runs, and none is shown.
    QVERIFY2(!window_->laProgress->text().contains(QStringLiteral(" left")), qPrintable(window_->laProgress->text()));
    GiveName(QStringLiteral("Ann"));
    // If the clock had started with the dialog, the time spent on the name would already be
    // missing from the full minute.
    QVERIFY2(window_->laProgress->text().endsWith(QStringLiteral(" · 1:00 left")),
             qPrintable(window_->laProgress->text()));
    QVERIFY(!window_->Set()->Finished());
}

void AssignmentWindowTest::pupilsOfOneNameAtOneSecondGetFilesOfTheirOwn()
{
    ScratchFolder folder(ScratchFolder::State::Writable, {});
    QVERIFY2(folder.Skip().isEmpty(), qPrintable(folder.Skip()));
    const QDateTime second(QDate(2027, 1, 4), QTime(10, 15, 0));
    // Title, pupil and second are all equal, so the base name is the same for the three writes
    // below and only a number behind it can keep them apart.
    const QString base = ResultsDelivery::BaseName("Week 3", QStringLiteral("Ann"), second);
    QCOMPARE(base, QStringLiteral("week-3-ann-20270104-101500"));
    QStringList written;
    for (const char* pupil : {"first", "second", "third"}) {
        // The delivery tells the path that was really used, which can differ from the base name it
        // was given, and an empty reason stands for success.
        const ResultsDelivery::Delivery delivery = ResultsDelivery::Write(folder.Path(), base, pupil);
        QVERIFY2(delivery.reason.isEmpty(), qPrintable(delivery.reason));
        written << QFileInfo(delivery.path).fileName();
    }
    QCOMPARE(written,
             (QStringList{base + QStringLiteral(".velmora-results"), base + QStringLiteral("-2.velmora-results"),
                          base + QStringLiteral("-3.velmora-results")}));
    // Each pupil's bytes under their own name: none written over another.
    QCOMPARE(folder.Content(written[0]), std::optional<QByteArray>("first"));
    QCOMPARE(folder.Content(written[1]), std::optional<QByteArray>("second"));
    QCOMPARE(folder.Content(written[2]), std::optional<QByteArray>("third"));
    // Counts whatever is in the folder, so a temporary file left by one of the writes would be
    // noticed.
    QCOMPARE(folder.Names().size(), 3);
}

void AssignmentWindowTest::resultsTheFolderRefusesAreKeptAndWrittenLater_data()
{
    QTest::addColumn<int>("how");
    // A file in the folder's place stops root as well as anyone.
    QTest::newRow("the folder's path is a file") << int(Unwritable::IsAFile);
    QTest::newRow("a missing folder that cannot be made") << int(Unwritable::UnderAFile);
    QTest::newRow("a read-only folder") << int(Unwritable::ReadOnly);
    QTest::newRow("a full disk") << int(Unwritable::Full);
}

// Never lost: said in the window and on stderr, kept, and written by Try again or at the next
// start once the folder takes it.
void AssignmentWindowTest::resultsTheFolderRefusesAreKeptAndWrittenLater()
{
    QFETCH(int, how);
    const Unwritable unwritable = Unwritable(how);
    QTemporaryDir outer;
    QVERIFY(outer.isValid());
    // Declared out here so that the folder outlives the branch that makes it; the window writes to
    // it much later. It stays null in the two cases that need only a file.
    std::unique_ptr<ScratchFolder> scratch;
    QString folder;
    // In the first case this file is itself taken for the results folder; in the second the folder
    // would lie inside it, and nothing can be made below a file.
    const QString blocker = outer.filePath(QStringLiteral("class"));
    if (unwritable == Unwritable::IsAFile || unwritable == Unwritable::UnderAFile) {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        folder = unwritable == Unwritable::IsAFile ? blocker : blocker + QStringLiteral("/results");
    } else {
        scratch = std::make_unique<ScratchFolder>(unwritable == Unwritable::Full ? ScratchFolder::State::Full
                                                                                 : ScratchFolder::State::ReadOnly,
                                                  QMap<QString, QByteArray>{});
        // Where such a folder cannot be set up, Skip() tells why and the row is skipped, as
        // nothing has been shown about the window.
        if (!scratch->Skip().isEmpty())
            QSKIP(qPrintable(scratch->Skip()));
        folder = scratch->Path();
    }
    Open(Homework(FeedbackPolicy::AfterEach), folder);
    GiveName(QStringLiteral("Ann"));
    DoTheSet();
    // The system's reason stands between this beginning and the ending checked below. Its wording
    // is not compared, as it differs from case to case.
    QVERIFY2(
        window_->laResults->text().startsWith(QStringLiteral("Your results cannot be written to %1: ").arg(folder)),
        qPrintable(window_->laResults->text()));
    QVERIFY2(window_->laResults->text().endsWith(QStringLiteral("They are kept on this computer and written there the "
                                                                "next time Velmora starts an assignment, or with Try "
                                                                "again.")),
             qPrintable(window_->laResults->text()));
    QVERIFY(window_->btRetry && window_->btRetry->isVisible());
    const QStringList kept = QDir(ResultsDelivery::PendingFolder()).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    // Nothing left in the folder, not even a part of the file.
    if (scratch) {
        QStringList left = scratch->Names();
        // Taken off the list first, since the question is only what the failed delivery left
        // behind.
        left.removeAll(QStringLiteral(".filler"));
        QCOMPARE(left, QStringList());
    }

    // Try again while the folder still refuses: still kept, still offered.
    window_->btRetryClick();
    QVERIFY(window_->btRetry && window_->btRetry->isVisible());
    // The same single name as before: trying again must neither lose what is kept nor store it a
    // second time.
    QCOMPARE(QDir(ResultsDelivery::PendingFolder()).entryList(QDir::Files), kept);

    if (scratch)
        return; // the scratch folder stays as it is made; the later start is tried with a file below
    if (unwritable == Unwritable::IsAFile) {
        // A later start sends what was kept.
        QVERIFY(QFile::remove(blocker));
        // Closing the window and opening another stands for a new start of the program. The home
        // folder stays the same, so what was kept is still found; the results folder, its blocker
        // now gone, has to be made.
        window_.reset();
        Open(Homework(FeedbackPolicy::AfterEach), folder);
    } else {
        // A later start that the folder still refuses says so and offers Try again, which
        // sends them once it takes them.
        window_.reset();
        Open(Homework(FeedbackPolicy::AfterEach), folder);
        QVERIFY2(
            window_->laResults->text().startsWith(QStringLiteral("Your results cannot be written to %1: ").arg(folder)),
            qPrintable(window_->laResults->text()));
        QVERIFY(window_->btRetry && window_->btRetry->isVisible());
        // The failed start has not touched what was kept: still one file under the same name,
        // ready for Try again once the blocker is removed.
        QCOMPARE(QDir(ResultsDelivery::PendingFolder()).entryList(QDir::Files), kept);
        QVERIFY(QFile::remove(blocker));
        window_->btRetryClick();
    }
    const QStringList files = ResultsFiles(folder);
    QCOMPARE(files.size(), 1);
    const std::optional<AssignmentResults> read = ReadBack(QDir(folder).filePath(files[0]));
    QVERIFY(read);
    // The new window has not been given a name, so the file can only come from the set that was
    // done before.
    QCOMPARE(read->pupil, std::string("Ann"));
    QCOMPARE(read->rows.size(), std::size_t{2});
    // The kept copy goes once the results are delivered; if it stayed, the next start would send
    // the same set again.
    QVERIFY(QDir(ResultsDelivery::PendingFolder()).entryList(QDir::Files).isEmpty());
    QCOMPARE(window_->laResults->text(),
             QStringLiteral("Your results are written to %1.").arg(QDir(folder).filePath(files[0])));
    QVERIFY(!window_->btRetry || !window_->btRetry->isVisible());
}

// A writer killed at any moment leaves, under a results file's name, a complete file or none.
void AssignmentWindowTest::writerKilledMidWriteLeavesNoPartialFile()
{
    ScratchFolder folder(ScratchFolder::State::Writable, {});
    QVERIFY2(folder.Skip().isEmpty(), qPrintable(folder.Skip()));
    int completed = 0;
    // The folder is the same for all eight rounds, so files and counts add up and a later writer
    // has to find free names beside those of the earlier ones.
    for (int round = 0; round < 8; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(VELMORA_RESULTS_WRITER), {folder.Path()});
        QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
        // Once it has written one, somewhere inside a later write: each takes a few
        // milliseconds, and a writer under a sanitizer takes long to start.
        QVERIFY(writer.waitForReadyRead(30000));
        // Waits from 0 to 59 ms, a new length in each round, so that the kills fall at different
        // points of a write.
        QTest::qWait(QRandomGenerator::global()->bounded(60));
        // On Unix this is SIGKILL, which the writer cannot catch, so it has no chance to tidy up.
        // Whatever keeps partial files away must already hold at that moment.
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // The writer prints one line for each file it has finished, so line ends are counted. A
        // line cut off by the kill has none and does not count.
        completed += static_cast<int>(writer.readAllStandardOutput().count('\n'));
    }
    // A round can end after a file has got its name and before its line is printed. That allows
    // one file more for each round, so at most eight above the count.
    const QStringList files = ResultsFiles(folder.Path());
    // Every file the writer said it had written is there, and perhaps the one it was at.
    QVERIFY2(files.size() >= completed && files.size() <= completed + 8,
             qPrintable(QStringLiteral("%1 files, %2 written").arg(files.size()).arg(completed)));
    // Without a completed file the loop below would have nothing to read and the test would pass
    // without showing anything.
    QVERIFY(completed > 0);
    for (const QString& name : files) {
        QFile file(folder.FilePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const ResultsReading reading = ReadResults(std::string_view(bytes.constData(), bytes.size()));
        // A file cut short would not read as results, so reading each one in full is the check for
        // completeness.
        QVERIFY2(reading.results, qPrintable(name));
    }
}

VELMORA_TEST_MAIN(AssignmentWindowTest)
#include "assignment_window_test.moc"
