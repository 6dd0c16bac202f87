#include "application_test_main.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "random_source.h"
#include "tapplication.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

using namespace velmora;
using namespace drill;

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
};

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
        } else {
            QTest::keySequence(QApplication::focusWidget(), QKeySequence::fromString(action));
        }
    }
    if (evaluation == QLatin1String("right"))
        evaluation = kRightVerdict;
    else if (evaluation == QLatin1String("wrong"))
        evaluation = kWrongVerdict + RightAnswer(solution);
    // Eval/Reset presses itself for a moment before it acts.
    QTRY_COMPARE(Form1->edEvaluation->text(), evaluation);

    for (QPushButton* button : Form1->findChildren<QPushButton*>()) {
        const QString expected = button->objectName() == carrier ? evaluation : QString();
        QCOMPARE(button->accessibleDescription(), expected);
    }
    if (!carrier.isEmpty()) {
        // A screen reader speaks of the focused button, and hears this description with it.
        QCOMPARE(QApplication::focusWidget()->objectName(), carrier);
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Description),
                 evaluation);
    }
}

VELMORA_TEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
