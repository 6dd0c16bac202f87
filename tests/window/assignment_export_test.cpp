/*
 * Follows one assignment from its file through the command line and on to the practice window,
 * Moodle XML, GIFT text or a PDF worksheet. The platform tests read the exported bytes back, turn
 * the numbers into an answer as a pupil would type it and let the exercise's own Check judge it.
 * That works only because AssignmentExercises gives the same exercises in the same order for the
 * same assignment, so question i can be held against exercise i. Wrong files and arguments are
 * checked by exit status and message. Qt Test uses one object for the whole run, so the scratch
 * folder is shared while the language is put back after each test.
 */
#include "assignment_text.h"
#include "command_line.h"
#include "platform_export.h"
#include "practice/assignment_file.h"
#include "practice/platform_answers.h"
#include "practice/practice_families.h"
#include "practice_text.h"
#include "practice_window.h"
#include "translations.h"
#include "worksheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

using namespace velmora;
using practice::PracticeExercise;

namespace {

// Every skill whose answers a platform's blanks can ask for, with as many exercises as it takes for the quadratic's and
// the square root's two answers, the divisions' fractions and the surds of the moduli to come up.
const char* const kEverySkill = "format = 1\n"
                                "title = Every skill / all levels: {#1}\n"
                                "seed = 2027\n"
                                "skills = cartesian.add:1, cartesian.subtract:2, cartesian.multiply:3, "
                                "cartesian.divide:3, cartesian.conjugate:1, cartesian.real-part:1, "
                                "cartesian.imaginary-part:2, cartesian.times-conjugate:1, cartesian.power-of-i:2, "
                                "cartesian.modulus:3, cartesian.square-root:2, cartesian.quadratic:3, "
                                "polar.to-cartesian:2\n"
                                "exercises = 65\n";

// Goes through the real reader, so the tests start from what a user's file would give. The caller
// gets a copy of its own and may shorten it or change its skills. It stops with qFatal because
// QVERIFY returns without a value and cannot stand in a function that returns one.
practice::Assignment EverySkill()
{
    const practice::AssignmentReading reading = practice::ReadAssignment(kEverySkill);
    if (!reading.assignment)
        qFatal("the test's own assignment does not read");
    return *reading.assignment;
}

// The number text comes from PlatformExport itself, so an answer typed in these tests is spelt by
// the exporter's rule and not by a second one kept here.
QString Decimal(double value) { return PlatformExport::NumberText(value); }

// A typed answer of decimals, in the order given: "re+imi; re+imi".
std::string Typed(const std::vector<std::pair<double, double>>& parts)
{
    QString text;
    for (const auto& [re, im] : parts) {
        if (!text.isEmpty())
            text += QStringLiteral("; ");
        // A negative imaginary part brings its minus in its own text, so a sign is put in only
        // otherwise: for (3, 4) a + goes between the parts, for (3, -4) nothing does. Without this
        // the two numbers of (3, 4) would run together.
        text += Decimal(re) + (im < 0 ? QString() : QStringLiteral("+")) + Decimal(im) + u'i';
    }
    return text.toStdString();
}

// The numbers one question of the XML takes, in the order its blanks stand.
struct XmlQuestion {
    QString type;
    // Parallel to the tolerances: the value at an index is accepted within the tolerance at the
    // same index. Both lists stay empty until the question's blanks or its answer have been read.
    std::vector<double> values;
    std::vector<double> tolerances;
};

// Reads the XML as a stream and keeps two things between tokens: the element last opened and
// whether an answer is open. The error text is written only when the parser fails, so the caller
// passes an empty string and tests it first; the questions gathered up to that point are returned
// even then.
std::vector<XmlQuestion> ReadMoodle(const QByteArray& bytes, QString& error)
{
    std::vector<XmlQuestion> questions;
    QXmlStreamReader xml(bytes);
    // A blank in the text of a cloze question. From "{1:NUMERICAL:=-2.5:0.0005}" the first group
    // takes -2.5 and the second 0.0005; only the value may have a minus.
    const QRegularExpression blank(QStringLiteral("\\{1:NUMERICAL:=([-0-9.]+):([0-9.]+)\\}"));
    QString element;
    bool inAnswer = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            element = xml.name().toString();
            // Stays true through the elements nested in an answer, so that the characters inside
            // its text and tolerance are still counted as the answer's. Only the closing answer
            // tag clears it.
            inAnswer = inAnswer || element == QLatin1String("answer");
            // The entry of type "category" asks nothing. If it were counted, each question after
            // it would be compared with the wrong exercise.
            if (element == QLatin1String("question") && xml.attributes().value("type") != QLatin1String("category"))
                questions.push_back({xml.attributes().value("type").toString(), {}, {}});
        } else if (xml.isEndElement()) {
            inAnswer = inAnswer && xml.name() != QLatin1String("answer");
        } else if (xml.isCDATA() && !questions.empty() && xml.text().contains(QLatin1String("NUMERICAL"))) {
            // One text can hold several blanks, and they are taken from left to right: four for an
            // exercise with two complex answers, as re, im, re, im. Pairs() relies on that order.
            for (const QRegularExpressionMatch& match : blank.globalMatch(xml.text().toString())) {
                questions.back().values.push_back(match.captured(1).toDouble());
                questions.back().tolerances.push_back(match.captured(2).toDouble());
            }
        } else if (xml.isCharacters() && inAnswer && !xml.isWhitespace()) {
            // A numerical question's <answer>: its <text> and its <tolerance>.
            (element == QLatin1String("tolerance") ? questions.back().tolerances : questions.back().values)
                .push_back(xml.text().toDouble());
        }
    }
    // The loop also ends on malformed input, as atEnd() turns true after an error, so a broken
    // document shows itself only here.
    if (xml.hasError())
        error = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    return questions;
}

// The pairs (re, im) of the values of one question, for a cloze's blanks or a real alone.
std::vector<std::pair<double, double>> Pairs(const std::vector<double>& values, bool real)
{
    std::vector<std::pair<double, double>> pairs;
    // A question for one real number has a single value, which becomes a pair with imaginary part
    // 0. The list must not be empty, as front() is read unchecked; both callers make sure of one
    // value first.
    if (real)
        return {{values.front(), 0.0}};
    // Adding to i, rather than taking one from the unsigned size, keeps the bound right for an
    // empty list. The values 1, 2, 3, 4 become (1, 2) and (3, 4); a last value without a partner
    // is left out.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        pairs.emplace_back(values[i], values[i + 1]);
    return pairs;
}

// The texts the PDF's pages hold, by pdftotext.
QString PdfText(const QByteArray& pdf, QTemporaryDir& scratch)
{
    // One path serves each data row, as opening it for writing cuts off the earlier sheet. Any
    // failure below gives an empty string, which the caller has to test before it looks for
    // anything in the text.
    const QString path = scratch.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    // Closed before the tool starts, since bytes still in QFile's buffer would be absent from the
    // file that pdftotext opens.
    file.close();
    QProcess pdftotext;
    // The last "-" sends the text to standard output, and the encoding is named so that fromUtf8
    // below reads what the tool wrote whatever the locale is.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // waitForFinished is false both when the process could not start and when it runs longer than
    // a minute, so either ends here along with an exit code other than 0.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Without blanks, as a long line may wrap where the text has none ("/" ends a line), and with
// compatibility forms as their letters: the font joins "ff" into one ligature, which pdftotext
// gives back as it is. Both sides of a comparison go through it.
QString Squeezed(const QString& text)
{
    // Normalising has to come first: it also turns a no-break space into a plain one, and \s
    // matches ASCII blanks alone here. The form feeds at page ends are blanks too, so a text that
    // runs over a page break stays in one piece.
    return text.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(QStringLiteral("\\s+")));
}

} // namespace

// Qt Test finds the private slots by their names: a slot ending in _data fills the table that its
// namesake is run over, once per row, and cleanup() follows each run. A new test must therefore be
// a private slot, and a new table must carry the exact name of its test.
class AssignmentExportTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void exampleReadsAsTheReadmeSays();
    void assignmentAloneOpensPractice();
    void practiceShowsTheAssignmentAndItsTimeLeft();
    void practiceEndsTheSetWhenTheTimeIsUp();
    void badFileIsOneLineNamingFileLineAndField_data();
    void badFileIsOneLineNamingFileLineAndField();
    void commandLineRefusesHalfAnExport_data();
    void commandLineRefusesHalfAnExport();
    void errorLineSpeaksTheDesktopsLanguage();
    void moodleXmlIsWellFormedAndEveryAnswerIsRight();
    void platformToleranceDiffersOnlyHalfwayToTheNextThousandth();
    void giftHoldsOneQuestionEachNumberEscaped();
    void worksheetHoldsEveryExerciseAndItsKey_data();
    void worksheetHoldsEveryExerciseAndItsKey();

private:
    // Lives as long as the test object and is removed with it. Files in it outlast the test that
    // wrote them, so a test that uses a name again has to truncate the file.
    QTemporaryDir scratch_;
};

// Runs after a failed test as well, so the German installed by errorLineSpeaksTheDesktopsLanguage
// cannot reach the English texts that other tests compare.
void AssignmentExportTest::cleanup() { InstallTranslations(QStringLiteral(":/i18n/velmora"), {}); }

void AssignmentExportTest::exampleReadsAsTheReadmeSays()
{
    // VELMORA_EXAMPLES_DIR is joined to the file name by the compiler, so the build has to define
    // it as a string literal. The values below belong to that file: changing its title, skills,
    // time limit, feedback or seed means changing these tests too.
    const QString example = QStringLiteral(VELMORA_EXAMPLES_DIR "/homework.velmora");
    const CommandLineResult result = ParseCommandLine(
        {"velmora", "--assignment", example, "--worksheet", "w.pdf", "--paper", "Letter"});
    QVERIFY2(!result.exitStatus, qPrintable(result.errors));
    QVERIFY(result.options.assignmentExport);
    // A reference into result, valid as long as result is; the check just above is what allows the
    // optional to be dereferenced.
    const AssignmentExport& run = *result.options.assignmentExport;
    QCOMPARE(run.worksheet, QStringLiteral("w.pdf"));
    QVERIFY(run.moodleXml.isEmpty() && run.gift.isEmpty());
    QCOMPARE(run.paper, Paper::Letter);
    QCOMPARE(run.assignment.title, std::string("Week 3: products, moduli and equations"));
    QCOMPARE(run.assignment.skills.size(), std::size_t{3});
    QCOMPARE(run.assignment.timeLimitMinutes, std::optional<int>(25));
    QCOMPARE(run.assignment.feedback, practice::FeedbackPolicy::AtEnd);
}

void AssignmentExportTest::assignmentAloneOpensPractice()
{
    const QString example = QStringLiteral(VELMORA_EXAMPLES_DIR "/homework.velmora");
    const CommandLineResult result = ParseCommandLine({"velmora", "--assignment", example});
    QVERIFY2(!result.exitStatus, qPrintable(result.errors));
    // With no output asked for, the same argument fills practiceAssignment and leaves
    // assignmentExport empty: the two tell practising from exporting.
    QVERIFY(!result.options.assignmentExport);
    QVERIFY(result.options.practiceAssignment);
    QCOMPARE(result.options.practiceAssignment->seed, 20270104u);
}

void AssignmentExportTest::practiceShowsTheAssignmentAndItsTimeLeft()
{
    practice::Assignment assignment = EverySkill();
    assignment.exercises = 4;
    assignment.timeLimitMinutes = 25;
    PracticeWindow window;
    PracticeWindow::LoadStoredLayout(window);
    // The time left is passed beside the assignment and need not equal its limit. Here it does, as
    // for a set begun just now; the next test passes less.
    window.StartAssignment(assignment, std::chrono::minutes(25));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString::fromStdString(assignment.title));
    const std::vector<PracticeExercise> exercises = practice::AssignmentExercises(assignment);
    for (int i = 0; i < assignment.exercises; ++i) {
        // The clock may move on between two exercises, so a slow machine can show anything from
        // 25:00 down to 24:00 and still pass.
        const QString progress = window.laProgress->text();
        QVERIFY2(progress.startsWith(QStringLiteral("Exercise %1 of 4 · ").arg(i + 1)), qPrintable(progress));
        // 25:00 at the start, and then less by the second.
        QVERIFY2(QRegularExpression(QStringLiteral(" · (25:00|24:[0-5][0-9]) left$")).match(progress).hasMatch(),
                 qPrintable(progress));
        QCOMPARE(window.laExercise->text(), QString::fromStdString(exercises[static_cast<std::size_t>(i)].text));
        // Called directly and with no answer typed, so the exercise is passed over. The fourth
        // call has no exercise to go on to and finishes the set, as the check after the loop
        // expects.
        window.btNextClick();
    }
    QVERIFY(window.Set()->Finished());
}

void AssignmentExportTest::practiceEndsTheSetWhenTheTimeIsUp()
{
    practice::Assignment assignment = EverySkill();
    assignment.exercises = 5;
    assignment.timeLimitMinutes = 1;
    PracticeWindow window;
    PracticeWindow::LoadStoredLayout(window);
    // As an assignment begun a minute less 50 ms ago.
    window.StartAssignment(assignment, std::chrono::milliseconds(50));
    window.show();
    // The time left is rounded up to whole seconds: 50 ms show as 0:01, not as 0:00 while answers
    // are still taken.
    QVERIFY(window.laProgress->text().endsWith(QStringLiteral(" · 0:01 left")));
    // Passes over one exercise, so that the time runs out in the middle of the set with four
    // exercises still open.
    window.btNextClick();
    // Keeps the event loop running until the condition holds or the macro's own time limit is
    // over; a plain QVERIFY would look once, before the clock could end the set.
    QTRY_VERIFY(window.Set()->Finished());
    QCOMPARE(window.Set()->Outcomes().size(), std::size_t{5});
    // The exercises that were not reached have an outcome as well, which makes five. None has a
    // result, because no answer was checked.
    for (const practice::ExerciseOutcome& outcome : window.Set()->Outcomes())
        QVERIFY(!outcome.result);
    QVERIFY(window.tbSummary->isVisible());
    QVERIFY(!window.laProgress->text().contains(QStringLiteral("left")));

    // A set begun afterwards has no clock.
    window.StartWholeUnit();
    QVERIFY(!window.laProgress->text().contains(QStringLiteral("left")));
}

void AssignmentExportTest::badFileIsOneLineNamingFileLineAndField_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const QByteArray head = "format = 1\ntitle = t\nseed = 1\nexercises = 3\n";
    // The example of the format's documentation: a skill's level beyond its last.
    QTest::newRow("level")
        << head + "# a note\n\nskills = cartesian.add:1, cartesian.modulus:5\n"
        << ":7: 'skills': level 5 does not exist for skill cartesian.modulus, which has levels 1 to 3";
    // A field that is absent stands on no line, so the message goes from the file's name straight
    // to the field's.
    QTest::newRow("missing") << QByteArray("format = 1\n") << ": 'title': the field is missing";
    // The title is missing here too, yet the format is what is reported: a file of an unknown
    // format is not judged by the rules of format 1.
    QTest::newRow("later format") << QByteArray("format = 2\n")
                                  << ":1: 'format': format 2 is not known; this version of Velmora reads format 1";
    QTest::newRow("no =") << head + "skills\n"
                          << ":5: 'skills' is not of the form field = value";
    QTest::newRow("number") << head + "skills = cartesian.add:1\ntime-limit = 1h\n"
                            << ":6: 'time-limit': '1h' is not a whole number from 1 to 600";
}

void AssignmentExportTest::badFileIsOneLineNamingFileLineAndField()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    const QString path = scratch_.filePath(QStringLiteral("homework.velmora"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(file), file.size());
    out.close();
    const CommandLineResult result = ParseCommandLine(
        {"velmora", "--assignment", path, "--gift", scratch_.filePath(QStringLiteral("out.txt"))});
    QCOMPARE(result.exitStatus, std::optional<int>(2));
    // The whole of the error text is compared, so nothing may follow the one line. The messages in
    // the table begin with a colon because the path goes directly before them.
    QCOMPARE(result.errors, QStringLiteral("velmora: ") + path + message + u'\n');
    QVERIFY(result.output.isEmpty());
}

void AssignmentExportTest::commandLineRefusesHalfAnExport_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString half = QStringLiteral("velmora: --worksheet, --moodle-xml, --gift and --paper need --assignment.");
    QTest::newRow("a worksheet of nothing") << QStringList{"--worksheet", "a.pdf"} << half;
    QTest::newRow("a paper of nothing") << QStringList{"--paper", "a4"} << half;
    // The assignment "a" is a mere name, yet the first line speaks of the paper: a wrong paper is
    // reported ahead of a file that cannot be read.
    QTest::newRow("paper") << QStringList{"--assignment", "a", "--worksheet", "a.pdf", "--paper", "a5"}
                           << QStringLiteral("velmora: --paper takes a4 or letter, not 'a5'.");
    QTest::newRow("no file") << QStringList{"--assignment", "/nonexistent/a.velmora", "--gift", "a.txt"}
                             << QStringLiteral("velmora: /nonexistent/a.velmora: cannot read the file: No such file or "
                                               "directory");
    // A device that never ends is read no further than an assignment could be long.
    QTest::newRow("endless") << QStringList{"--assignment", "/dev/zero", "--gift", "a.txt"}
                             << QStringLiteral("velmora: /dev/zero: the file holds more than 1 MiB, far more than an "
                                               "assignment");
}

void AssignmentExportTest::commandLineRefusesHalfAnExport()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandLineResult result = ParseCommandLine(QStringList{"velmora"} + arguments);
    QCOMPARE(result.exitStatus, std::optional<int>(2));
    // Only the first line is compared here, so more text may follow it, unlike the errors about a
    // file's contents.
    QCOMPARE(result.errors.section(u'\n', 0, 0), message);
    QVERIFY(!result.options.assignmentExport);
}

void AssignmentExportTest::errorLineSpeaksTheDesktopsLanguage()
{
    QCOMPARE(InstallTranslations(QStringLiteral(":/i18n/velmora"), {QStringLiteral("de-DE")}), QStringLiteral("de"));
    // Built by hand, so the wording is tested without a file. The 7 comes out as the line after
    // the file name, while 1 and 3 are the bounds of the level that 5 lies outside.
    const practice::AssignmentError error{
        practice::AssignmentProblem::LevelOutOfRange, 7, "skills", "5", "cartesian.modulus", 1, 3};
    const QString line = AssignmentText::ErrorLine(QStringLiteral("hw.velmora"), error);
    // File, line and field stay as they are in any language, and only the sentence after them is
    // translated. The checks ask that the English words are gone and that the skill and the level
    // are still named, so the German wording can change freely.
    QVERIFY2(line.startsWith(QStringLiteral("hw.velmora:7: 'skills': ")), qPrintable(line));
    QVERIFY2(!line.contains(QStringLiteral("does not exist")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("cartesian.modulus")) && line.contains(u'5'), qPrintable(line));
}

void AssignmentExportTest::moodleXmlIsWellFormedAndEveryAnswerIsRight()
{
    const practice::Assignment assignment = EverySkill();
    const std::vector<PracticeExercise> exercises = practice::AssignmentExercises(assignment);
    const QByteArray xml = PlatformExport::MoodleXml(assignment, exercises);
    QString error;
    const std::vector<XmlQuestion> questions = ReadMoodle(xml, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(questions.size(), exercises.size());
    // Moodle splits a category path at each single slash, so the slash in the title is doubled to
    // stay part of one name. The braces and the # need no escape here, unlike in GIFT.
    QVERIFY(xml.contains("<text>$course$/Velmora/Every skill // all levels: {#1}</text>"));
    bool sawTwoAnswers = false;
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const PracticeExercise& exercise = exercises[i];
        QVERIFY(practice::PlatformCanAsk(exercise));
        const bool real = practice::AsksForOneReal(exercise);
        QCOMPARE(questions[i].type, real ? QStringLiteral("numerical") : QStringLiteral("cloze"));
        // A complex answer takes two blanks, one for each part, so a quadratic with two answers
        // has four. This check also makes the reading in Pairs() valid.
        QCOMPARE(questions[i].values.size(), real ? 1 : 2 * exercise.answers.size());
        for (double tolerance : questions[i].tolerances)
            QCOMPARE(tolerance, 0x1.0624dd2f1a9fcp-11); // 0.0005
        // Guards against a test that passes without having met the case: if another seed or skill
        // list brought no exercise with two answers, the check after the loop would fail.
        sawTwoAnswers = sawTwoAnswers || exercise.answers.size() == 2;
        const std::string typed = Typed(Pairs(questions[i].values, real));
        QVERIFY2(exercise.Check(typed).verdict == practice::Verdict::Right,
                 qPrintable(QString::fromStdString(exercise.text + " as " + typed)));
    }
    QVERIFY(sawTwoAnswers);
}

// The platform takes value ± tolerance, both ends too; Velmora rounds the decimal as read to
// three decimals, ties to the even thousandth. Inside the interval both take the answer and
// outside both refuse it; exactly at its ends Velmora refuses some that the platform takes.
void AssignmentExportTest::platformToleranceDiffersOnlyHalfwayToTheNextThousandth()
{
    const practice::Assignment assignment = EverySkill();
    int refusedEnds = 0;
    for (const PracticeExercise& exercise : practice::AssignmentExercises(assignment)) {
        std::vector<std::pair<double, double>> parts;
        for (const practice::PlatformAnswer& answer : practice::PlatformAnswers(exercise))
            parts.emplace_back(answer.re, answer.im);
        // Moves only the real part of the first answer and types the other parts as they are, so a
        // refusal can come from that one shift alone.
        const auto right = [&exercise, &parts](double by) {
            std::vector<std::pair<double, double>> moved = parts;
            moved.front().first += by;
            return exercise.Check(Typed(moved)).verdict == practice::Verdict::Right;
        };
        const QString asked = QString::fromStdString(exercise.text);
        // For a part of 2, typing 2.0004 rounds back to 2.000 and is right, while 2.0006 becomes
        // 2.001 and is refused. The platform's interval from 1.9995 to 2.0005 decides both the
        // same way.
        QVERIFY2(right(0.0004) && right(-0.0004), qPrintable(asked));
        QVERIFY2(!right(0.0006) && !right(-0.0006), qPrintable(asked));
        // Adds 0, 1 or 2 for an exercise. By the rule above, 2.000 loses neither end, as 1.9995
        // and 2.0005 both go to the even 2.000; 2.001 loses both, as 2.0005 goes to 2.000 and
        // 2.0015 to 2.002.
        refusedEnds += !right(0.0005) + !right(-0.0005);
    }
    // If no end were refused, the two judges would agree everywhere tried and the difference
    // described above would no longer exist.
    QVERIFY(refusedEnds > 0);
}

void AssignmentExportTest::giftHoldsOneQuestionEachNumberEscaped()
{
    const practice::Assignment assignment = EverySkill();
    const std::vector<PracticeExercise> exercises = practice::AssignmentExercises(assignment);
    const QString gift = QString::fromUtf8(PlatformExport::Gift(assignment, exercises));
    const QStringList paragraphs = gift.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QVERIFY(paragraphs.front().startsWith(QStringLiteral("// Velmora: ")));
    QVERIFY(paragraphs.front().contains(QStringLiteral("\n$CATEGORY: $course$/Velmora/")));
    // ::name:: text {#value:tolerance}, where name and text hold GIFT's characters escaped alone.
    const QRegularExpression question(
        QStringLiteral("^::((?:[^~=#{}:\\\\]|\\\\.)+):: ((?:[^~=#{}:\\\\\\n]|\\\\.)+) \\{#([-0-9.]+):0\\.0005\\}$"));
    // Paragraph 0 holds the comment and the category, so the questions start at 1. The index runs
    // on across exercises, because an exercise may take several paragraphs.
    std::size_t next = 1;
    for (const PracticeExercise& exercise : exercises) {
        const bool real = practice::AsksForOneReal(exercise);
        std::vector<double> values;
        // A question here asks for one number, so a complex answer becomes two questions, where
        // the XML has one question with two blanks. Two complex answers take four paragraphs.
        const std::size_t count = real ? 1 : 2 * exercise.answers.size();
        for (std::size_t k = 0; k < count; ++k, ++next) {
            QVERIFY(next < static_cast<std::size_t>(paragraphs.size()));
            const QRegularExpressionMatch match = question.match(paragraphs[static_cast<qsizetype>(next)]);
            QVERIFY2(match.hasMatch(), qPrintable(paragraphs[static_cast<qsizetype>(next)]));
            QVERIFY(match.captured(1).startsWith(QStringLiteral("Every skill / all levels\\: \\{\\#1\\}")));
            values.push_back(match.captured(3).toDouble());
        }
        const std::string typed = Typed(Pairs(values, real));
        QVERIFY2(exercise.Check(typed).verdict == practice::Verdict::Right,
                 qPrintable(QString::fromStdString(exercise.text + " as " + typed)));
    }
    // The index must end exactly behind the last paragraph, which shows that no question is left
    // over without an exercise.
    QCOMPARE(next, static_cast<std::size_t>(paragraphs.size()));
}

void AssignmentExportTest::worksheetHoldsEveryExerciseAndItsKey_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QSizeF>("points");
    // Sizes in points, 72 to the inch: Letter is 8.5 by 11 inches, so 612 by 792, and A4 is
    // rounded to whole points. The paper goes through the table as an int, a type that Qt Test can
    // store without registering it.
    QTest::newRow("A4") << static_cast<int>(Paper::A4) << QSizeF(595, 842);
    QTest::newRow("Letter") << static_cast<int>(Paper::Letter) << QSizeF(612, 792);
}

void AssignmentExportTest::worksheetHoldsEveryExerciseAndItsKey()
{
    QFETCH(int, paper);
    QFETCH(QSizeF, points);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Every skill of every family, angles and polar forms too, twice.
    practice::Assignment assignment = EverySkill();
    assignment.skills.clear();
    // Levels count from 1, so the number of a skill's levels is also its highest level. A skill
    // added to a family is taken into the worksheet test without a change here.
    for (const practice::SkillFamily* family : practice::PracticeFamilies())
        for (const practice::PracticeSkill* skill : family->Skills())
            assignment.skills.push_back({skill, static_cast<int>(skill->Levels().size())});
    assignment.exercises = static_cast<int>(2 * assignment.skills.size());
    assignment.timeLimitMinutes = 40;
    const std::vector<PracticeExercise> exercises = practice::AssignmentExercises(assignment);
    const QByteArray pdf = Worksheet::Pdf(assignment, exercises, static_cast<Paper>(paper));
    QVERIFY(pdf.startsWith("%PDF-"));
    const QRegularExpression box(
        QStringLiteral("/MediaBox \\[0 0 %1(\\.0+)? %2(\\.0+)?\\]").arg(points.width()).arg(points.height()));
    // A PDF is partly binary. Latin-1 gives one character for each byte, so the page size can be
    // searched for without any byte being lost in decoding.
    QVERIFY2(box.match(QString::fromLatin1(pdf)).hasMatch(), qPrintable(box.pattern()));

    const QString text = Squeezed(PdfText(pdf, scratch_));
    QVERIFY(!text.isEmpty());
    // The answer key begins where the exercises end: every exercise before it, every answer
    // and every working line after it.
    const qsizetype key = text.indexOf(QStringLiteral("Answerkey:"));
    // Must be above 0, not merely found: a key at the very start would leave no room for the
    // exercises before it.
    QVERIFY(key > 0);
    QVERIFY(text.contains(QStringLiteral("Timelimitinminutes:40")));
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const QString asked = Squeezed(QString::fromStdString(exercises[i].text));
        // Used in the failure messages alone, to tell which exercise is meant; the number itself
        // is not looked for in the sheet.
        const QString numbered = QString::number(i + 1) + QStringLiteral(". ");
        const qsizetype at = text.indexOf(asked);
        QVERIFY2(at >= 0 && at < key, qPrintable(numbered + asked));
        // Searching again from the key on asks for a second occurrence: the key repeats each
        // exercise beside its answer.
        QVERIFY2(text.indexOf(asked, key) > key, qPrintable(numbered + asked));
        QVERIFY2(text.indexOf(Squeezed(PracticeText::AnswersText(exercises[i])), key) > key,
                 qPrintable(numbered + PracticeText::AnswersText(exercises[i])));
        if (!exercises[i].asks.empty())
            QVERIFY2(text.indexOf(Squeezed(PracticeText::AsksText(exercises[i].asks))) < key,
                     qPrintable(numbered + PracticeText::AsksText(exercises[i].asks)));
        // The lines are looked for one at a time, so the sheet may put other text or a page break
        // between two of them.
        for (const QString& line : PracticeText::WorkingLines(exercises[i].Working()))
            QVERIFY2(text.indexOf(Squeezed(line), key) > key, qPrintable(numbered + line));
    }
}

// Makes the application object that the windows above need. The class stands in a .cpp file, so
// the code moc generates for it has to be included below, after the class is declared.
QTEST_MAIN(AssignmentExportTest)
#include "assignment_export_test.moc"
