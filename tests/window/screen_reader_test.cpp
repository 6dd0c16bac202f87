#include "announcer.h"
#include "application_test_main.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "random_source.h"
#include "spoken_drill.h"
#include "spoken_form.h"
#include "tapplication.h"
#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

using namespace velmora;
using namespace drill;

namespace {

// The evaluation after five unanswered exercises, as the status line's carrier says it.
const QString kSpokenScore = QStringLiteral("Correct answers 0 of 5, success 0 percent. Start begins a new drill.");
// The wrong verdict as said: its colon a pause, which no synthesiser names.
const QString kSpokenWrongVerdict = QStringLiteral("False! Correct solution is, ");

// What the window last said through its announcer, wherever the focus was; empty until then.
QString Announced() { return Form1->findChild<Announcer*>()->Message(); }

} // namespace

// What a screen reader learns from the window: the window's role, and the verdict or the
// evaluation as the description of the button that it speaks of when the focus goes there.
class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsAFrameOfFifteenControls();
    void focusedButtonRepeatsTheVerdictOrEvaluation_data();
    void focusedButtonRepeatsTheVerdictOrEvaluation();
    void answerFieldDescribesTheExerciseInWords();
    void tokensAreSaidInTheWindowsLanguage_data();
    void tokensAreSaidInTheWindowsLanguage();
    void announcedWhereNoFocusChangeSaysIt_data();
    void announcedWhereNoFocusChangeSaysIt();

private:
    // Runs the actions of a data row: "start", "solve" and "reset" click the button; "right"
    // and "wrong" type an answer; "focus NAME" gives the control the focus; the other actions
    // are keys, sent to the focused control.
    static void Perform(const QStringList& actions, Complex& solution);
};

void ScreenReaderTest::Perform(const QStringList& actions, Complex& solution)
{
    for (const QString& action : actions) {
        if (action == QLatin1String("start")) {
            Click(Form1->btStart);
            solution = Form1->Solution;
        } else if (action == QLatin1String("solve")) {
            Click(Form1->btSolve);
        } else if (action == QLatin1String("reset")) {
            Click(Form1->btReset);
        } else if (action == QLatin1String("right") || action == QLatin1String("wrong")) {
            const bool right = action == QLatin1String("right");
            QTest::keyClicks(Form1->edAnswer, right ? RightAnswer(solution) : WrongAnswer(solution));
        } else if (action.startsWith(QLatin1String("focus "))) {
            Form1->findChild<QWidget*>(action.mid(6))->setFocus();
        } else {
            QTest::keySequence(QApplication::focusWidget(), QKeySequence::fromString(action));
        }
    }
}

void ScreenReaderTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
}

void ScreenReaderTest::init()
{
    OpenWindow();
    SeedRandom(20261222);
}

void ScreenReaderTest::cleanup() { CloseWindow(); }

void ScreenReaderTest::windowIsAFrameOfFifteenControls()
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1);
    // The role that AT-SPI reports as a frame; a plain widget would be a client area, a filler.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Velmora"));
    QCOMPARE(window->childCount(), 15);
    for (int i = 0; i < window->childCount(); ++i)
        QCOMPARE(window->child(i)->parent()->object(), Form1);
    // The controls keep the roles that Qt gives their classes.
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->btStart)->role(), QAccessible::Button);
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->cbAddition)->role(), QAccessible::CheckBox);
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->edAnswer)->role(), QAccessible::EditableText);
}

void ScreenReaderTest::focusedButtonRepeatsTheVerdictOrEvaluation_data()
{
    // "start", "solve" and "reset" click the button; "right" and "wrong" type an answer; the
    // other actions are keys, sent to the focused control.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("carrier"); // the one button that describes itself, or none
    QTest::addColumn<QString>("evaluation");

    const QStringList five{"start", "start", "start", "start", "start"};
    const QString score = QStringLiteral("Correct answers = 0 / 5; Success = 0%");
    QTest::newRow("nothing shown yet") << QStringList{} << ""
                                       << "";
    QTest::newRow("wrong, by a click on Solve") << QStringList{"start", "wrong", "solve"} << "btStart"
                                                << "wrong";
    QTest::newRow("right, by Return in the answer") << QStringList{"start", "right", "Return"} << "btStart"
                                                    << "right";
    QTest::newRow("wrong, by Tab to Solve and Space") << QStringList{"start", "wrong", "Tab", "Space"} << "btStart"
                                                      << "wrong";
    QTest::newRow("the verdict stays while the focus goes away and back")
        << QStringList{"start", "wrong", "solve", "Alt+R", "Tab"} << "btStart"
        << "wrong";
    QTest::newRow("Next clears it") << QStringList{"start", "wrong", "solve", "Space"} << ""
                                    << "";
    QTest::newRow("Eval/Reset before five clears it") << QStringList{"start", "wrong", "solve", "reset"} << ""
                                                      << "";
    QTest::newRow("evaluation, by a click on Eval/Reset") << five + QStringList{"reset"} << "btStart" << score;
    QTest::newRow("evaluation, by Alt+E on Solve") << five + QStringList{"Tab", "Alt+E"} << "btStart" << score;
    QTest::newRow("evaluation, by Alt+E in the answer: no button has the focus")
        << five + QStringList{"Alt+E"} << "" << score;
    QTest::newRow("evaluation, by Alt+E in the answer: then Tab to Start")
        << five + QStringList{"Alt+E", "Tab"} << "btStart" << score;
    QTest::newRow("Start clears the evaluation") << five + QStringList{"reset", "start"} << ""
                                                 << "";
}

void ScreenReaderTest::focusedButtonRepeatsTheVerdictOrEvaluation()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, carrier);
    QFETCH(QString, evaluation);

    Complex solution;
    Perform(actions, solution);
    // What the carrier says: the verdict with the solution in words, the evaluation in words.
    QString spoken = evaluation.isEmpty() ? QString() : kSpokenScore;
    if (evaluation == QLatin1String("right")) {
        evaluation = kRightVerdict;
        spoken = kRightVerdict;
    } else if (evaluation == QLatin1String("wrong")) {
        evaluation = kWrongVerdict + RightAnswer(solution);
        spoken = kSpokenWrongVerdict + SpokenDrill::Words(SpokenNumber(RightAnswer(solution).toStdString()));
    }
    // Eval/Reset presses itself for a moment before it acts.
    QTRY_COMPARE(Form1->edEvaluation->text(), evaluation);

    for (QPushButton* button : Form1->findChildren<QPushButton*>()) {
        const QString expected = button->objectName() == carrier ? spoken : QString();
        QCOMPARE(button->accessibleDescription(), expected);
    }
    if (!carrier.isEmpty()) {
        // A screen reader speaks of the focused button, and hears this description with it.
        QCOMPARE(QApplication::focusWidget()->objectName(), carrier);
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Description),
                 spoken);
    }
}

void ScreenReaderTest::answerFieldDescribesTheExerciseInWords()
{
    const QString tip = Form1->edAnswer->toolTip();
    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(Form1->edAnswer);
    QCOMPARE(answer->text(QAccessible::Description), tip);

    for (int number = 1; number <= 2; ++number) {
        Click(Form1->btStart);
        // A screen reader hears the description as the focus arrives, so it is there by then.
        QCOMPARE(QApplication::focusWidget(), Form1->edAnswer);
        const QString described = answer->text(QAccessible::Description);
        const QString prefix = QStringLiteral("Exercise %1, ").arg(number);
        QVERIFY2(described.startsWith(prefix), qPrintable(described));
        QCOMPARE(described.mid(prefix.size()), SpokenDrill::Words(SpokenExercise(Form1->Question)));
        // No sign is left for a speech synthesiser to read its own way.
        for (const QChar sign : QStringLiteral("()+-x:="))
            QVERIFY2(!described.mid(prefix.size()).contains(sign), qPrintable(described));
        QVERIFY2(!described.contains(QLatin1Char(':')), qPrintable(described));
    }

    // Back in the start state the field describes itself by its tooltip again.
    Click(Form1->btReset);
    QTRY_COMPARE(Form1->edQuestion->text(), QString());
    QCOMPARE(answer->text(QAccessible::Description), tip);
}

void ScreenReaderTest::tokensAreSaidInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("exercise"); // an exercise, or a number alone
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");

    QTest::newRow("a difference") << "" << true << "(4-6i) - (-20-3i)"
                                  << "4 minus 6 i, minus, minus 20 minus 3 i";
    QTest::newRow("a product of bare units") << "" << true << "(3-i) x (i)"
                                             << "3 minus i, times, i";
    QTest::newRow("a quotient") << "" << true << "(1+i) : (2-3i)"
                                << "1 plus i, divided by, 2 minus 3 i";
    QTest::newRow("decimals digit by digit") << "" << false << "-2.5+0.333i"
                                             << "minus 2 point 5 plus 0 point 3 3 3 i";
    // German speech reads "5-i" as "5i": the minus must be a word.
    QTest::newRow("German: minus before a bare unit") << "de" << false << "5-i"
                                                      << "5 minus i";
    QTest::newRow("German: a negative real part") << "de" << false << "-10-i"
                                                  << "minus 10 minus i";
    QTest::newRow("German: a quotient") << "de" << true << "(1+i) : (2-3i)"
                                        << "1 plus i, geteilt durch, 2 minus 3 i";
    QTest::newRow("German: a product") << "de" << true << "(-3+14i) x (3-19i)"
                                       << "minus 3 plus 14 i, mal, 3 minus 19 i";
    QTest::newRow("German: a decimal comma in words") << "de" << false << "-0.05"
                                                      << "minus 0 Komma 0 5";
}

void ScreenReaderTest::tokensAreSaidInTheWindowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, exercise);
    QFETCH(QString, text);
    QFETCH(QString, words);

    const QString catalogue = QStringLiteral(":/i18n/velmora");
    QCOMPARE(InstallTranslations(catalogue, {language}), language);
    const std::string utf8 = text.toStdString();
    const QString said = SpokenDrill::Words(exercise ? SpokenExercise(utf8) : SpokenNumber(utf8));
    InstallTranslations(catalogue, {});
    QCOMPARE(said, words);
}

void ScreenReaderTest::announcedWhereNoFocusChangeSaysIt_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("announced"); // empty: nothing was announced

    const QStringList five{"start", "start", "start", "start", "start"};
    QTest::newRow("a verdict: the focus goes to Next, which says it") << QStringList{"start", "wrong", "Return"} << "";
    QTest::newRow("Alt+E in the answer: the focus stays there") << five + QStringList{"Alt+E"} << kSpokenScore;
    QTest::newRow("Alt+E on Next after a verdict: the focus stays on it")
        << five + QStringList{"wrong", "Return", "Alt+E"} << kSpokenScore;
    QTest::newRow("Alt+E on Solve: the focus goes to Start, which says it") << five + QStringList{"Tab", "Alt+E"} << "";
    QTest::newRow("Alt+E below five exercises")
        << QStringList{"start", "Alt+E"}
        << "Fewer than five exercises get no score, the drill starts afresh. Start begins a new drill.";
    QTest::newRow("an operator key unticks a box") << QStringList{"Alt+D"} << "Division, not checked";
    QTest::newRow("and ticks it again") << QStringList{"Alt+D", "Alt+D"} << "Division, checked";
    QTest::newRow("another box") << QStringList{"Alt+M"} << "Multiplication, not checked";
    QTest::newRow("a box with the focus says its own state") << QStringList{"focus cbDivision", "Alt+D"} << "";
}

void ScreenReaderTest::announcedWhereNoFocusChangeSaysIt()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, announced);

    Complex solution;
    Perform(actions, solution);
    // Eval/Reset presses itself for a moment; the announcement follows the handler that shows
    // the text.
    QTRY_VERIFY(!Form1->btReset->isDown());
    QCoreApplication::processEvents();
    QCOMPARE(Announced(), announced);
}

VELMORA_TEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
