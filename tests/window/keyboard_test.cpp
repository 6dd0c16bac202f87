/*
 * Presses keys in the drill window and compares all that shows before and after. Reach brings a
 * fresh window to a state, Seen writes the window down as text lines, and Expected edits those
 * lines to what the key should leave. Lines that no effect touches must stay equal, so an unwanted
 * side effect fails the row too. Further tests tie the tooltips to the same keys, type plain
 * characters into the answer and hold a key down. A new window is opened for each row and deleted
 * after it.
 */
#include "application_test_main.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "random_source.h"
#include "tapplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <string_view>

using namespace velmora;
using namespace drill;

namespace {

// Where a drill stands when a key comes, and where the focus is: the program's own focus steps
// put it on Start and into the answer, Tab on Solve, and Alt+R or a click into the answer in any
// state. Every exercise shown has a wrong answer typed.
enum class State { Start, StartInAnswer, QuestionShown, QuestionShownOnSolve, FiveAsked, Answered, AnsweredInAnswer };

// What a key can do to the window.
enum class Effect { Nothing, Toggle, FocusAnswer, Solve, Reset, Evaluate, Quit };

// Exercise results lie within ±100, so this can never be a right answer.
const QString kWrongAnswer = QStringLiteral("999");

// Read from Form1 at each call, because each row has a new form with new boxes.
QList<QCheckBox*> OperatorBoxes()
{
    return {Form1->cbAddition, Form1->cbSubtraction, Form1->cbMultiplication, Form1->cbDivision};
}

// Expects the fresh window that init leaves, with no exercise asked. Each further step builds on
// the one before: AnsweredInAnswer, for example, asks one exercise, types 999, clicks Solve and
// then goes back into the answer.
void Reach(State state)
{
    int exercises = 1;
    if (state == State::Start || state == State::StartInAnswer)
        exercises = 0;
    else if (state == State::FiveAsked)
        exercises = 5;
    // For FiveAsked this clicks Start five times and never Solve, so the fifth question is still
    // open at the end.
    for (int i = 0; i < exercises; ++i) {
        Click(Form1->btStart);
        QTest::keyClicks(Form1->edAnswer, kWrongAnswer);
    }
    // Solving moves the focus to Start, which is why AnsweredInAnswer has to set it again below.
    if (state == State::Answered || state == State::AnsweredInAnswer)
        Click(Form1->btSolve);
    if (state == State::QuestionShownOnSolve)
        QTest::keyClick(Form1->edAnswer, Qt::Key_Tab);
    // The mouse reason matters: focus given by Tab or a shortcut selects the whole text of a line
    // edit. The next typed key would then replace 999 instead of following it.
    if (state == State::StartInAnswer || state == State::AnsweredInAnswer)
        Form1->edAnswer->setFocus(Qt::MouseFocusReason);
}

// Everything that a key could change, a line each.
QStringList Seen()
{
    // Each line begins with its own word and a blank, by which SetLine finds it again. A changed
    // wording here has to be changed in StartState and Expected as well.
    QStringList lines;
    for (QCheckBox* box : OperatorBoxes())
        lines << QStringLiteral("%1 %2 %3")
                     .arg(box->objectName(), box->isChecked() ? QLatin1String("ticked") : QLatin1String("unticked"),
                          box->isEnabled() ? QLatin1String("enabled") : QLatin1String("disabled"));
    // A button pressed by its key shows itself down for a moment, and acts when it comes up.
    QStringList down;
    for (QPushButton* button : {Form1->btStart, Form1->btSolve, Form1->btReset, Form1->btQuit})
        if (button->isDown())
            down << button->objectName();
    lines << QStringLiteral("down: %1").arg(down.join(QLatin1Char(' ')))
          << QStringLiteral("btStart \"%1\"").arg(Form1->btStart->text())
          << QStringLiteral("btSolve %1").arg(Form1->btSolve->isEnabled() ? "enabled" : "disabled")
          << QStringLiteral("btReset %1").arg(Form1->btReset->isEnabled() ? "enabled" : "disabled");
    for (QLineEdit* edit : {Form1->edOperation, Form1->edQuestion, Form1->edAnswer, Form1->edEvaluation})
        lines << QStringLiteral("%1 \"%2\"").arg(edit->objectName(), edit->text());
    // Shows whether a focus step has also selected the answer.
    lines << QStringLiteral("answer selected \"%1\"").arg(Form1->edAnswer->selectedText());
    // There is no focus widget once the window has closed; the line then reads "focus none".
    const QWidget* focused = QApplication::focusWidget();
    lines << QStringLiteral("focus %1").arg(focused ? focused->objectName() : QStringLiteral("none"))
          << QStringLiteral("asked %1, correct %2").arg(Form1->QuestionCount).arg(Form1->CorrectCount)
          << QStringLiteral("open %1").arg(Form1->isVisible() ? "yes" : "no");
    return lines;
}

// Replaces the line that begins with `start` followed by a blank.
void SetLine(QStringList& lines, const QString& start, const QString& rest)
{
    // If no line begins with `start`, the list stays as it is.
    for (QString& line : lines)
        if (line.startsWith(start + QLatin1Char(' ')))
            line = start + QLatin1Char(' ') + rest;
}

// What Reset and Evaluate have in common. It runs before the key is pressed, so the ticks are read
// from the live boxes while the rest is written as fixed text.
QStringList StartState(QStringList lines)
{
    // The boxes keep their ticks.
    for (QCheckBox* box : OperatorBoxes())
        SetLine(lines, box->objectName(),
                box->isChecked() ? QStringLiteral("ticked enabled") : QStringLiteral("unticked enabled"));
    SetLine(lines, QStringLiteral("btStart"), QStringLiteral("\"Start\""));
    SetLine(lines, QStringLiteral("btSolve"), QStringLiteral("disabled"));
    SetLine(lines, QStringLiteral("btReset"), QStringLiteral("disabled"));
    for (const char* edit : {"edOperation", "edQuestion", "edAnswer", "edEvaluation"})
        SetLine(lines, QLatin1String(edit), QStringLiteral("\"\""));
    SetLine(lines, QStringLiteral("answer"), QStringLiteral("selected \"\""));
    SetLine(lines, QStringLiteral("asked"), QStringLiteral("0, correct 0"));
    // Solve, disabled, hands the focus on to the next tab stop.
    if (lines.contains(QStringLiteral("focus btSolve")))
        SetLine(lines, QStringLiteral("focus"), QStringLiteral("btStart"));
    // Any other focus stays: with the cursor in the answer, a reset leaves it there.
    return lines;
}

// What the window shows after the key, from what it showed before.
QStringList Expected(QStringList lines, Effect effect, const QString& box)
{
    switch (effect) {
    case Effect::Nothing:
        break;
    // The form is hidden but not yet deleted, so its texts and counts can still be read and must
    // be unchanged.
    case Effect::Quit:
        SetLine(lines, QStringLiteral("focus"), QStringLiteral("none"));
        SetLine(lines, QStringLiteral("open"), QStringLiteral("no"));
        break;
    // The boxes are ticked in a fresh window, so a single toggle always unticks.
    case Effect::Toggle:
        SetLine(lines, box, QStringLiteral("unticked enabled"));
        break;
    // A shortcut selects the text as it moves the focus: "999" with a question shown, nothing in
    // the start state.
    case Effect::FocusAnswer:
        SetLine(lines, QStringLiteral("answer"), QStringLiteral("selected \"%1\"").arg(Form1->edAnswer->text()));
        SetLine(lines, QStringLiteral("focus"), QStringLiteral("edAnswer"));
        break;
    // The "asked" line is left alone: a question counts when it is shown, and the wrong answer
    // adds nothing to the correct ones.
    case Effect::Solve:
        SetLine(lines, QStringLiteral("btSolve"), QStringLiteral("disabled"));
        SetLine(lines, QStringLiteral("edEvaluation"),
                QStringLiteral("\"%1\"").arg(kWrongVerdict + RightAnswer(Form1->Solution)));
        SetLine(lines, QStringLiteral("focus"), QStringLiteral("btStart"));
        break;
    case Effect::Reset:
        lines = StartState(lines);
        break;
    // StartState comes first because it empties edEvaluation, where the result then has to stand.
    // Five questions with no right answer give 0 / 5 and 0%.
    case Effect::Evaluate:
        lines = StartState(lines);
        SetLine(lines, QStringLiteral("edEvaluation"), QStringLiteral("\"Correct answers = 0 / 5; Success = 0%\""));
        break;
    }
    return lines;
}

// The names are picked by the enumerator's number, so they must keep the order of State, and a new
// state needs a name at the same place.
QString StateName(State state)
{
    static const char* const names[] = {
        "start state", "start state, in the answer", "question shown", "question shown, on Solve", "five asked",
        "answered",    "answered, in the answer"};
    return QLatin1String(names[static_cast<int>(state)]);
}

} // namespace

// Test data columns need these types registered, and the macro works only at global scope, hence
// after the unnamed namespace.
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Effect)

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachKeyInEachState_data();
    void eachKeyInEachState();
    void tooltipsNameTheKeys_data();
    void tooltipsNameTheKeys();
    void answerKeysOnlyType_data();
    void answerKeysOnlyType();
    void aHeldKeyPressesOnce();
};

void KeyboardTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
}

void KeyboardTest::init()
{
    OpenWindow();
    // Seeding anew for each row gives it the same exercises, whichever rows ran before.
    SeedRandom(20261222);
}

// Runs after a failed row too, so no row inherits the window of another.
void KeyboardTest::cleanup() { CloseWindow(); }

// Crosses the seven states with the seven shortcuts, and adds Return and Enter for the four states
// whose focus is in the answer: 49 + 8 = 57 rows.
void KeyboardTest::eachKeyInEachState_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<QString>("box"); // that Toggle unticks

    const QKeySequence quit(Qt::CTRL | Qt::Key_Q);
    const QList<State> all{State::Start,     State::StartInAnswer, State::QuestionShown,   State::QuestionShownOnSolve,
                           State::FiveAsked, State::Answered,      State::AnsweredInAnswer};
    // The row name uses the portable spelling of the keys, as in "question shown: Alt+E", so it is
    // the same on each platform.
    const auto add = [](State state, const QKeySequence& keys, Effect effect, const QString& box = {}) {
        QTest::addRow("%s: %s", qPrintable(StateName(state)), qPrintable(keys.toString()))
            << state << keys << effect << box;
    };

    const QList<std::pair<QKeySequence, QString>> boxKeys{
        {QKeySequence(Qt::ALT | Qt::Key_A), "cbAddition"},
        {QKeySequence(Qt::ALT | Qt::Key_S), "cbSubtraction"},
        {QKeySequence(Qt::ALT | Qt::Key_M), "cbMultiplication"},
        {QKeySequence(Qt::ALT | Qt::Key_D), "cbDivision"},
    };
    for (const State state : all) {
        const bool start = state == State::Start || state == State::StartInAnswer;
        // Must agree with where Reach leaves the focus. FiveAsked counts as in the answer, because
        // a click on Start puts the focus there.
        const bool inAnswer = state != State::Start && state != State::QuestionShownOnSolve && state != State::Answered;
        // The boxes are locked while a drill runs; their keys then do nothing, not even type.
        for (const auto& [keys, box] : boxKeys)
            add(state, keys, start ? Effect::Toggle : Effect::Nothing, box);
        // The same key does both: after the fifth question it evaluates the drill, before that it
        // resets. In the start state the button is disabled and the key does nothing.
        const Effect evalReset = state == State::FiveAsked ? Effect::Evaluate : Effect::Reset;
        add(state, QKeySequence(Qt::ALT | Qt::Key_E), start ? Effect::Nothing : evalReset);
        add(state, quit, Effect::Quit);
        // With the focus already in the answer, the key must not even select the text.
        add(state, QKeySequence(Qt::ALT | Qt::Key_R), inAnswer ? Effect::Nothing : Effect::FocusAnswer);
        // Return and Enter at a button press it: the drill's own tests see to that.
        if (inAnswer) {
            // Return solves only an open question: there is none in the start state, and an
            // answered one has Solve disabled.
            const bool solves = state == State::QuestionShown || state == State::FiveAsked;
            add(state, QKeySequence(Qt::Key_Return), solves ? Effect::Solve : Effect::Nothing);
            // The keypad's Enter has a key code of its own, apart from Return.
            add(state, QKeySequence(Qt::KeypadModifier | Qt::Key_Enter), solves ? Effect::Solve : Effect::Nothing);
        }
    }
}

void KeyboardTest::eachKeyInEachState()
{
    QFETCH(State, state);
    QFETCH(QKeySequence, keys);
    QFETCH(Effect, effect);
    QFETCH(QString, box);

    Reach(state);
    // The key goes to the widget with the focus, as it would from a real keyboard.
    QWidget* at = QApplication::focusWidget();
    QVERIFY(at);
    // Worked out before the key, as the effect may clear the answer and the solution that the
    // expected lines are built from.
    const QStringList expected = Expected(Seen(), effect, box);

    QTest::keySequence(at, keys);

    // A button pressed by its key acts a moment later, so the comparison is repeated until it
    // holds or times out. A button pressed by mistake shows at once in the "down:" line.
    QTRY_COMPARE(Seen(), expected);
}

void KeyboardTest::tooltipsNameTheKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeySequence>("keys");

    QTest::newRow("cbAddition") << "cbAddition" << QKeySequence(Qt::ALT | Qt::Key_A);
    QTest::newRow("cbSubtraction") << "cbSubtraction" << QKeySequence(Qt::ALT | Qt::Key_S);
    QTest::newRow("cbMultiplication") << "cbMultiplication" << QKeySequence(Qt::ALT | Qt::Key_M);
    QTest::newRow("cbDivision") << "cbDivision" << QKeySequence(Qt::ALT | Qt::Key_D);
    QTest::newRow("btReset") << "btReset" << QKeySequence(Qt::ALT | Qt::Key_E);
    QTest::newRow("btQuit") << "btQuit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("edAnswer") << "edAnswer" << QKeySequence(Qt::ALT | Qt::Key_R);
    // Tab's buttons need no key of their own. Without a tooltip, their accessible description is
    // empty until a verdict fills it.
    QTest::newRow("btStart") << "btStart" << QKeySequence();
    QTest::newRow("btSolve") << "btSolve" << QKeySequence();
}

void KeyboardTest::tooltipsNameTheKeys()
{
    QFETCH(QString, control);
    QFETCH(QKeySequence, keys);

    const QString tip = Form1->findChild<QWidget*>(control)->toolTip();
    // A tooltip ends with its key in brackets, such as " (Alt+A)", in the spelling of the platform
    // the user sees. Without a key there must be no tooltip at all.
    if (keys.isEmpty())
        QCOMPARE(tip, QString());
    else
        QVERIFY2(tip.endsWith(QStringLiteral(" (%1)").arg(keys.toString(QKeySequence::NativeText))), qPrintable(tip));
}

void KeyboardTest::answerKeysOnlyType_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<char>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // The three states cover an answer before, during and after a question. With 16 plain and 13
    // keypad characters each, that makes 87 rows.
    for (const State state : {State::StartInAnswer, State::QuestionShown, State::AnsweredInAnswer}) {
        for (const char key : std::string_view("0123456789i+-,. "))
            QTest::addRow("%s: '%c'", qPrintable(StateName(state)), key) << state << key << Qt::KeyboardModifiers();
        // Keypad keys arrive with a modifier set, and must type just as the plain ones do.
        for (const char key : std::string_view("0123456789+-."))
            QTest::addRow("%s: keypad '%c'", qPrintable(StateName(state)), key)
                << state << key << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void KeyboardTest::answerKeysOnlyType()
{
    QFETCH(State, state);
    QFETCH(char, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    Reach(state);
    QCOMPARE(QApplication::focusWidget(), Form1->edAnswer);
    QStringList expected = Seen();
    // The cursor stands behind the typed text with nothing selected, so '7' turns 999 into 9997,
    // and an empty field into 7.
    SetLine(expected, QStringLiteral("edAnswer"), QStringLiteral("\"%1%2\"").arg(Form1->edAnswer->text()).arg(key));

    QTest::keyClick(Form1->edAnswer, key, modifiers);

    // Typing takes effect within the key click, so there is nothing to wait for.
    QCOMPARE(Seen(), expected);
}

void KeyboardTest::aHeldKeyPressesOnce()
{
    // A key held down sends its first press and then repeats: an even number of presses here.
    QWindow* window = Form1->windowHandle();
    // Sent at the window's level, since the key functions of QTest cannot mark a press as a
    // repeat. If each of the four presses toggled the box, it would end up ticked again; one
    // toggle leaves it unticked.
    for (const bool repeat : {false, true, true, true})
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), repeat);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));

    QVERIFY(!Form1->cbAddition->isChecked());
    // The box's key works from anywhere and leaves the focus on Start.
    QCOMPARE(QApplication::focusWidget(), Form1->btStart);
}

VELMORA_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
