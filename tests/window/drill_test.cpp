/*
 * Drives the drill window with simulated clicks and keys, then compares its controls, colours,
 * focus and counters with expected values. The expected exercises come from running the same
 * generator with the same seed, so a test can predict what the window will ask before it asks.
 * That works only while the window's draws start at the seed, which is why init() seeds after
 * opening the window and ExercisesFrom seeds again when it has finished. The tests share the open
 * window through Form1 and the one random source, and init() and cleanup() renew both the window
 * and the seeding around each data row.
 */
#include "application_test_main.h"
#include "complex.h"
#include "dorvane_u1.h"
#include "drill_window.h"
#include "messagedlg.h"
#include "question.h"
#include "random_source.h"
#include "tapplication.h"
#include "tcolor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <cstdint>
#include <vector>

using namespace velmora;
using namespace drill;

namespace {

// The quotient row depends on this value: the first division exercise drawn from it must have a
// result that rounding changes. Another seed can therefore fail that test although the window
// works.
constexpr std::uint32_t kSeed = 20261222;
// Same order as OperatorBoxes() and as the window's own slots. It serves as the prediction for
// tests that leave the four boxes ticked.
constexpr OperatorSlots kAllOperators{'+', '-', 'x', ':'};

// Start covers both a new window and one that was reset. Answered means that the exercise on
// screen has been judged, and QuestionShown that it has not.
enum class Phase { Start, QuestionShown, Answered };
// Right and Wrong make the test build the expected text itself, because it depends on the
// solution. For None and Evaluation the text in the data row stands as it is.
enum class Verdict { None, Right, Wrong, Evaluation };

// The exercises that the next `count` draws from `seed` give for the operator set; the random
// source is seeded with `seed` again afterwards, so that the window draws the same ones.
std::vector<Exercise> ExercisesFrom(std::uint32_t seed, std::int32_t opCount, const OperatorSlots& ops, qsizetype count)
{
    SeedRandom(seed);
    std::vector<Exercise> exercises;
    // The nth exercise can be had only by drawing those before it, since each draw moves the
    // random source on. A count of 0 gives an empty list.
    for (qsizetype i = 0; i < count; ++i)
        exercises.push_back(GenerateQuestion(opCount, ops));
    SeedRandom(seed);
    return exercises;
}

// In slot order, which callers rely on when they index the list. The pointers are read from Form1
// on each call, as every test row works on a window of its own.
QList<QCheckBox*> OperatorBoxes()
{
    return {Form1->cbAddition, Form1->cbSubtraction, Form1->cbMultiplication, Form1->cbDivision};
}

// A click toggles, so boxes that are already clear are skipped. With all four ticked beforehand,
// the last click lands on the division box, from where one Tab leads to Start.
void UntickAll()
{
    for (QCheckBox* box : OperatorBoxes())
        if (box->isChecked())
            Click(box);
}

// Sends the key to whichever control has the focus rather than to a named one, so a test using it
// also depends on the window having placed the focus correctly. Some control must have the focus
// when it is called.
void PressAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Adds to whatever the field holds, so it suits an empty field, as after Start. RetypeAnswer
// replaces an earlier answer.
void TypeAnswer(const QString& text)
{
    Click(Form1->edAnswer);
    QTest::keyClicks(Form1->edAnswer, text);
}

void RetypeAnswer(const QString& text)
{
    Click(Form1->edAnswer);
    // Selecting everything makes the first typed character replace the old answer. Without it the
    // new text would be inserted into the old one.
    QTest::keyClick(Form1->edAnswer, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Form1->edAnswer, text);
}

// Everything the window shows, a line for each control, and the drill's counters.
QStringList Describe()
{
    QStringList lines;
    // Direct children only, so that helper widgets inside a control do not get lines of their own.
    for (QWidget* control : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString line = control->objectName();
        line += control->isEnabled() ? QLatin1String(" enabled") : QLatin1String(" disabled");
        if (auto* label = qobject_cast<QLabel*>(control))
            line += QStringLiteral(" \"%1\"").arg(label->text());
        // A check box is an abstract button too, so it passes through here for its text and, being
        // checkable, for its tick.
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            line += QStringLiteral(" \"%1\"").arg(button->text());
            if (button->isCheckable())
                line += button->isChecked() ? QLatin1String(" ticked") : QLatin1String(" not ticked");
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            line += QStringLiteral(" \"%1\"").arg(edit->text());
        line += QStringLiteral(" on %1 in %2").arg(BackgroundColor(control).name(), TextColor(control).name());
        // The focus is part of the description. A caller comparing two descriptions must first put
        // the focus where the action in between will leave it, or they differ for that reason
        // alone.
        if (control->hasFocus())
            line += QLatin1String(" focused");
        lines << line;
    }
    lines << QStringLiteral("QuestionCount %1, CorrectCount %2").arg(Form1->QuestionCount).arg(Form1->CorrectCount);
    return lines;
}

} // namespace

// Needed for these enums to serve as test data columns. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(Verdict)

class DrillTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these by name: initTestCase runs once before the first test, init and cleanup
    // run around every data row.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot with the same name without that ending,
    // so the two must be renamed together.
    void windowShowsEachState_data();
    void windowShowsEachState();
    void startReadsTheOperatorsInFixedOrder_data();
    void startReadsTheOperatorsInFixedOrder();
    void startWithoutOperatorOnlySaysSo_data();
    void startWithoutOperatorOnlySaysSo();
    void solveJudgesEachExerciseOnce_data();
    void solveJudgesEachExerciseOnce();
    void wrongVerdictShowsTheRoundedSolutionThatTypedBackIsRight_data();
    void wrongVerdictShowsTheRoundedSolutionThatTypedBackIsRight();
    void ticksSurviveResetAndTheNextDrillCountsFromOne();
    void evalResetScoresFromFiveExercisesOn_data();
    void evalResetScoresFromFiveExercisesOn();
};

void DrillTest::initTestCase()
{
    RequireDerivedFormResource = true;
    Application->Initialize();
}

void DrillTest::init()
{
    OpenWindow();
    // Seeding comes after opening, so that a draw made while the window opens could not shift the
    // exercises the test predicts.
    SeedRandom(kSeed);
}

void DrillTest::cleanup()
{
    // The handler set by startWithoutOperatorOnlySaysSo captures that function's locals by
    // reference, and they are gone by now. Dropping it here also covers a test that returned early
    // on a failed comparison.
    SetMessageDlgAnswer({});
    CloseWindow();
}

void DrillTest::windowShowsEachState_data()
{
    // "start" clicks Start or Next, "solve" Solve, "reset" Eval/Reset; "right" and "wrong" click
    // into the answer and type one; the keys go to the focused control.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<Phase>("phase");
    // Reset sets this back to 0 while "drawn" keeps counting. Five starts, a reset and one more
    // start give number 1 but drawn 6.
    QTest::addColumn<int>("number"); // of the exercise on screen, and QuestionCount
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("drawn"); // exercises drawn since the seed, over resets
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("evaluation");
    QTest::addColumn<TColor>("background");

    // Five exercises, none answered: just enough for Eval/Reset to score, with 0 correct.
    const QStringList five{"start", "start", "start", "start", "start"};
    QTest::newRow("start state: as created")
        << QStringList{} << Phase::Start << 0 << 0 << 0 << Verdict::None << "" << clDefault;
    QTest::newRow("question shown: first Start")
        << QStringList{"start"} << Phase::QuestionShown << 1 << 0 << 1 << Verdict::None << "" << clDefault;
    // Passes only if Start has the focus in a newly opened window, since nothing is clicked first.
    QTest::newRow("question shown: Start pressed by Space")
        << QStringList{"space"} << Phase::QuestionShown << 1 << 0 << 1 << Verdict::None << "" << clDefault;
    QTest::newRow("answered: right") << QStringList{"start", "right", "solve"} << Phase::Answered << 1 << 1 << 1
                                     << Verdict::Right << "" << clDefault;
    QTest::newRow("answered: wrong") << QStringList{"start", "wrong", "solve"} << Phase::Answered << 1 << 0 << 1
                                     << Verdict::Wrong << "" << clDefault;
    QTest::newRow("answered: Tab from the answer to Solve, Return")
        << QStringList{"start", "right", "tab", "return"} << Phase::Answered << 1 << 1 << 1 << Verdict::Right << ""
        << clDefault;
    QTest::newRow("answered: Tab from the answer to Solve, keypad Enter")
        << QStringList{"start", "wrong", "tab", "enter"} << Phase::Answered << 1 << 0 << 1 << Verdict::Wrong << ""
        << clDefault;
    QTest::newRow("question shown: Next after a verdict")
        << QStringList{"start", "wrong", "solve", "start"} << Phase::QuestionShown << 2 << 0 << 2 << Verdict::None << ""
        << clDefault;
    QTest::newRow("question shown: Space on Next, focused by the verdict")
        << QStringList{"start", "right", "solve", "space"} << Phase::QuestionShown << 2 << 1 << 2 << Verdict::None << ""
        << clDefault;
    QTest::newRow("question shown: Next without solving counts the skipped")
        << QStringList{"start", "start", "start"} << Phase::QuestionShown << 3 << 0 << 3 << Verdict::None << ""
        << clDefault;
    // The second answer is typed but not solved, so this row also shows that a reset empties the
    // answer field.
    QTest::newRow("start state: Eval/Reset after fewer than five, an answer typed")
        << QStringList{"start", "right", "solve", "start", "wrong", "reset"} << Phase::Start << 0 << 0 << 2
        << Verdict::None << "" << clDefault;
    QTest::newRow("start state: Eval/Reset after five")
        << five + QStringList{"reset"} << Phase::Start << 0 << 0 << 5 << Verdict::Evaluation
        << "Correct answers = 0 / 5; Success = 0%" << clRed;
    QTest::newRow("question shown: Start after an evaluation clears it")
        << five + QStringList{"reset", "start"} << Phase::QuestionShown << 1 << 0 << 6 << Verdict::None << ""
        << clDefault;
}

void DrillTest::windowShowsEachState()
{
    QFETCH(QStringList, actions);
    QFETCH(Phase, phase);
    QFETCH(int, number);
    QFETCH(int, correct);
    QFETCH(int, drawn);
    QFETCH(Verdict, verdict);
    QFETCH(QString, evaluation);
    QFETCH(TColor, background);

    // Must come before the actions, because it seeds the source again and the window has to draw
    // from that same point. No row touches the operator boxes, so all four operators take part.
    const std::vector<Exercise> exercises = ExercisesFrom(kSeed, 4, kAllOperators, drawn);
    // Keeps the last answer typed. It is compared only in the Answered phase; in the others the
    // field is expected to be empty.
    QString typed;
    // Answers are worked out from Form1->Solution at the moment of typing, as each Start replaces
    // the solution.
    for (const QString& action : actions) {
        if (action == QLatin1String("start"))
            Click(Form1->btStart);
        else if (action == QLatin1String("solve"))
            Click(Form1->btSolve);
        else if (action == QLatin1String("reset"))
            Click(Form1->btReset);
        else if (action == QLatin1String("right") || action == QLatin1String("wrong"))
            TypeAnswer(typed = action == QLatin1String("right") ? RightAnswer(Form1->Solution)
                                                                : WrongAnswer(Form1->Solution));
        else if (action == QLatin1String("space"))
            PressAtFocus(Qt::Key_Space);
        else if (action == QLatin1String("return"))
            PressAtFocus(Qt::Key_Return);
        else if (action == QLatin1String("enter"))
            PressAtFocus(Qt::Key_Enter, Qt::KeypadModifier);
        else if (action == QLatin1String("tab"))
            PressAtFocus(Qt::Key_Tab);
    }

    // The boxes can be changed only between drills, so the operators stay fixed while one runs.
    // They keep their ticks in every row because no action clicks them.
    for (QCheckBox* box : OperatorBoxes()) {
        QCOMPARE(box->isEnabled(), phase == Phase::Start);
        QVERIFY(box->isChecked());
    }
    QCOMPARE(Form1->btStart->text(), phase == Phase::Start ? QStringLiteral("Start") : QStringLiteral("Next"));
    QVERIFY(Form1->btStart->isEnabled());
    QCOMPARE(Form1->btSolve->isEnabled(), phase == Phase::QuestionShown);
    QCOMPARE(Form1->btReset->isEnabled(), phase != Phase::Start);
    QVERIFY(Form1->btQuit->isEnabled());
    QCOMPARE(Form1->QuestionCount, number);
    QCOMPARE(Form1->CorrectCount, correct);

    if (phase == Phase::Start) {
        QCOMPARE(Form1->edOperation->text(), QString());
        QCOMPARE(Form1->edQuestion->text(), QString());
    } else {
        // At least one exercise has been drawn outside the start state, so the index is valid.
        // After five starts, a reset and a start it is 5, the sixth draw, while the caption reads
        // "Operation 1".
        const Exercise& current = exercises.at(static_cast<std::size_t>(drawn - 1));
        QCOMPARE(Form1->edOperation->text(), QStringLiteral("Operation %1").arg(number));
        QCOMPARE(Form1->Question, current.question);
        QCOMPARE(Form1->edQuestion->text(), QString::fromStdString(current.question) + QStringLiteral(" = ?"));
        if (verdict == Verdict::Wrong)
            evaluation = kWrongVerdict + RightAnswer(current.solution);
    }
    QCOMPARE(Form1->edAnswer->text(), phase == Phase::Answered ? typed : QString());

    if (verdict == Verdict::Right)
        evaluation = kRightVerdict;
    // A verdict colours the text and leaves the background at its default; an evaluation does the
    // opposite. Evaluation therefore falls through to clDefault here.
    const TColor textColor = verdict == Verdict::Right ? clLime : verdict == Verdict::Wrong ? clRed : clDefault;
    QCOMPARE(Form1->edEvaluation->text(), evaluation);
    QCOMPARE(TextColor(Form1->edEvaluation), ShownText(Form1->edEvaluation, textColor));
    QCOMPARE(BackgroundColor(Form1->edEvaluation), ShownBackground(Form1->edEvaluation, background));

    // In the start state the program leaves the focus where it was.
    if (phase == Phase::QuestionShown)
        QCOMPARE(QApplication::focusWidget(), Form1->edAnswer);
    // The verdict moves the focus to the button now reading Next, which is what lets the row with
    // Space after solving go on to exercise 2.
    if (phase == Phase::Answered)
        QCOMPARE(QApplication::focusWidget(), Form1->btStart);
}

void DrillTest::startReadsTheOperatorsInFixedOrder_data()
{
    QTest::addColumn<QStringList>("ticked"); // in this order, after all four were unticked
    QTest::addColumn<QByteArray>("ops");

    QTest::newRow("all four, ticked from the last")
        << QStringList{"cbDivision", "cbMultiplication", "cbSubtraction", "cbAddition"} << QByteArray("+-x:");
    // Chosen operators move up to the front in fixed order and blanks fill the rest: ticking
    // division, then addition gives '+', ':', ' ', ' '.
    QTest::newRow("division, then addition") << QStringList{"cbDivision", "cbAddition"} << QByteArray("+:  ");
    QTest::newRow("multiplication, then subtraction")
        << QStringList{"cbMultiplication", "cbSubtraction"} << QByteArray("-x  ");
    QTest::newRow("all but addition, from the last")
        << QStringList{"cbDivision", "cbMultiplication", "cbSubtraction"} << QByteArray("-x: ");
    QTest::newRow("division alone") << QStringList{"cbDivision"} << QByteArray(":   ");
}

void DrillTest::startReadsTheOperatorsInFixedOrder()
{
    QFETCH(QStringList, ticked);
    QFETCH(QByteArray, ops);

    UntickAll();
    // The names in the data rows are Qt object names, so they must match those of the controls on
    // the form.
    for (const QString& name : ticked)
        Click(Form1->findChild<QCheckBox*>(name));
    const OperatorSlots chosen{ops.at(0), ops.at(1), ops.at(2), ops.at(3)};
    const auto opCount = static_cast<std::int32_t>(ticked.size());
    // Predicted before the click on Start, which then draws the same exercise from the renewed
    // seed.
    const Exercise expected = ExercisesFrom(kSeed, opCount, chosen, 1).front();

    Click(Form1->btStart);

    QCOMPARE(Form1->OpCount, opCount);
    QCOMPARE(Form1->Ops, chosen);
    // The exercise's operator is drawn by its slot, so the order decides which one comes.
    QCOMPARE(Form1->Question, expected.question);
    QCOMPARE(Form1->edQuestion->text(), QString::fromStdString(expected.question) + QStringLiteral(" = ?"));
}

void DrillTest::startWithoutOperatorOnlySaysSo_data()
{
    QTest::addColumn<int>("exercisesBefore"); // then Eval/Reset, when there were any
    QTest::addColumn<QString>("evaluation");
    QTest::addColumn<TColor>("background");

    QTest::newRow("fresh window") << 0 << "" << clDefault;
    QTest::newRow("after a drill too short to score") << 2 << "" << clDefault;
    // A successful Start clears the evaluation, but a refused one must leave both its text and its
    // red background.
    QTest::newRow("an evaluation stays with its colours") << 5 << "Correct answers = 0 / 5; Success = 0%" << clRed;
}

void DrillTest::startWithoutOperatorOnlySaysSo()
{
    QFETCH(int, exercisesBefore);
    QFETCH(QString, evaluation);
    QFETCH(TColor, background);

    for (int i = 0; i < exercisesBefore; ++i)
        Click(Form1->btStart);
    if (exercisesBefore > 0)
        Click(Form1->btReset);
    // Only possible after the reset, because the boxes are disabled while a drill runs.
    UntickAll();
    // Back on Start by the keyboard, where the click on it leaves the focus.
    PressAtFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->btStart);
    // Taken once the focus is on Start, so the click below should change nothing in it.
    const QStringList before = Describe();

    // The handler only records what it sees and the checks follow the click. QCOMPARE leaves the
    // enclosing function with a plain return, which a lambda that has to return a button cannot
    // do. The counter would reveal a second dialog.
    int shown = 0;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    // Has to be in place before the click, since it answers the dialog that the click brings up.
    SetMessageDlgAnswer([&](QMessageBox& box) {
        ++shown;
        caption = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        buttonCount = box.buttons().size();
        return QMessageBox::Ok;
    });

    Click(Form1->btStart);

    QCOMPARE(shown, 1);
    QCOMPARE(caption, QStringLiteral("Invalid selection"));
    QCOMPARE(text, QStringLiteral("You must choose at least 1 operator!"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // standardButtons() does not report custom buttons, so the count shows that OK is the only
    // one.
    QCOMPARE(buttonCount, 1);

    // The description includes QuestionCount and CorrectCount, so this also shows that a refused
    // start counts no exercise.
    QCOMPARE(Describe(), before);
    QCOMPARE(Form1->edEvaluation->text(), evaluation);
    QCOMPARE(BackgroundColor(Form1->edEvaluation), ShownBackground(Form1->edEvaluation, background));
    // Nothing of an earlier choice remains: in the rows with 2 or 5 exercises before, all four
    // operators had been in use, yet the count is 0 and the slots are blank.
    QCOMPARE(Form1->OpCount, 0);
    QCOMPARE(Form1->Ops, (OperatorSlots{' ', ' ', ' ', ' '}));
}

void DrillTest::solveJudgesEachExerciseOnce_data()
{
    QTest::addColumn<bool>("firstRight");
    QTest::newRow("right, then a wrong one typed over it") << true;
    QTest::newRow("wrong, then the right one typed over it") << false;
}

void DrillTest::solveJudgesEachExerciseOnce()
{
    QFETCH(bool, firstRight);

    Click(Form1->btStart);
    // Kept for both answers, so that the second is made from the same solution as the first.
    const Complex exact = Form1->Solution;
    TypeAnswer(firstRight ? RightAnswer(exact) : WrongAnswer(exact));
    Click(Form1->btSolve);

    QVERIFY(!Form1->btSolve->isEnabled());
    // Worked out once and compared again after the second attempt, since the first verdict has to
    // stand.
    const QString verdict = firstRight ? kRightVerdict : kWrongVerdict + RightAnswer(exact);
    const QColor verdictColor = ShownText(Form1->edEvaluation, firstRight ? clLime : clRed);
    QCOMPARE(Form1->edEvaluation->text(), verdict);
    QCOMPARE(TextColor(Form1->edEvaluation), verdictColor);
    QCOMPARE(Form1->CorrectCount, firstRight ? 1 : 0);

    const QString retyped = firstRight ? WrongAnswer(exact) : RightAnswer(exact);
    RetypeAnswer(retyped);
    // Solve is disabled by now, so this click must have no effect. The answer field still takes
    // text, which is why the retyped answer shows while the verdict and the count stay.
    Click(Form1->btSolve);

    QCOMPARE(Form1->edAnswer->text(), retyped);
    QVERIFY(!Form1->btSolve->isEnabled());
    QCOMPARE(Form1->edEvaluation->text(), verdict);
    QCOMPARE(TextColor(Form1->edEvaluation), verdictColor);
    QCOMPARE(Form1->QuestionCount, 1);
    // Still the result of the first attempt: a wrong answer typed later does not take the point
    // away, and a right one does not earn it.
    QCOMPARE(Form1->CorrectCount, firstRight ? 1 : 0);
}

void DrillTest::wrongVerdictShowsTheRoundedSolutionThatTypedBackIsRight_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<char>("op");
    QTest::addColumn<bool>("inexact"); // the exact result has more than three decimals

    QTest::newRow("sum") << "cbAddition" << '+' << false;
    QTest::newRow("difference") << "cbSubtraction" << '-' << false;
    QTest::newRow("product") << "cbMultiplication" << 'x' << false;
    QTest::newRow("quotient, shown rounded") << "cbDivision" << ':' << true;
}

void DrillTest::wrongVerdictShowsTheRoundedSolutionThatTypedBackIsRight()
{
    QFETCH(QString, box);
    QFETCH(char, op);
    QFETCH(bool, inexact);

    UntickAll();
    Click(Form1->findChild<QCheckBox*>(box));
    // With one operator the count is 1 and only the first slot is filled, the form in which the
    // window stores a single ticked box.
    const Exercise exercise = ExercisesFrom(kSeed, 1, OperatorSlots{op, ' ', ' ', ' '}, 1).front();
    // Makes sure the quotient row tests rounding at all. If the unrounded and rounded texts were
    // the same, typing the shown solution back would prove nothing about it.
    if (inexact)
        QVERIFY(Text(exercise.solution) != RightAnswer(exercise.solution));
    const QString question = QString::fromStdString(exercise.question) + QStringLiteral(" = ?");

    Click(Form1->btStart);
    // Confirms that the window drew the predicted exercise, because the answer below is made from
    // the prediction and not from Form1->Solution.
    QCOMPARE(Form1->edQuestion->text(), question);
    TypeAnswer(WrongAnswer(exercise.solution));
    Click(Form1->btSolve);

    QCOMPARE(Form1->edEvaluation->text(), kWrongVerdict + RightAnswer(exercise.solution));
    QCOMPARE(TextColor(Form1->edEvaluation), ShownText(Form1->edEvaluation, clRed));
    QCOMPARE(BackgroundColor(Form1->edEvaluation), ShownBackground(Form1->edEvaluation, clDefault));
    QCOMPARE(Form1->CorrectCount, 0);

    // The same exercise once more, answered with the solution as the window wrote it.
    const QString shownSolution = Form1->edEvaluation->text().mid(kWrongVerdict.size());
    Click(Form1->btReset);
    // The first drill used up draws, so the source is set back to make the window ask the same
    // question. The tick survives the reset, so the operator is the same too.
    SeedRandom(kSeed);
    Click(Form1->btStart);
    QCOMPARE(Form1->edQuestion->text(), question);
    TypeAnswer(shownSolution);
    Click(Form1->btSolve);

    // For the quotient this means that the rounded value is accepted although it differs from the
    // exact one.
    QCOMPARE(Form1->edEvaluation->text(), kRightVerdict);
    QCOMPARE(TextColor(Form1->edEvaluation), ShownText(Form1->edEvaluation, clLime));
    QCOMPARE(Form1->CorrectCount, 1);
}

void DrillTest::ticksSurviveResetAndTheNextDrillCountsFromOne()
{
    // All four boxes start ticked, so these two clicks clear addition and division and leave
    // subtraction and multiplication.
    Click(Form1->cbAddition);
    Click(Form1->cbDivision);
    Click(Form1->btStart);
    Click(Form1->btStart);
    QCOMPARE(Form1->edOperation->text(), QStringLiteral("Operation 2"));

    Click(Form1->btReset);

    // In the order of OperatorBoxes(): addition, subtraction, multiplication, division.
    const QList<bool> ticks{false, true, true, false};
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        QCheckBox* box = OperatorBoxes().at(i);
        // Names the box in a failure message, as the line number is the same for all four passes.
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
        QCOMPARE(box->isChecked(), ticks.at(i));
    }

    Click(Form1->btStart);

    QCOMPARE(Form1->edOperation->text(), QStringLiteral("Operation 1"));
    QCOMPARE(Form1->QuestionCount, 1);
    QCOMPARE(Form1->OpCount, 2);
    // The slots are filled from the surviving ticks: '-' and 'x' move to the front although the
    // first box is clear.
    QCOMPARE(Form1->Ops, (OperatorSlots{'-', 'x', ' ', ' '}));
}

void DrillTest::evalResetScoresFromFiveExercisesOn_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("evaluation");
    QTest::addColumn<TColor>("background");

    // Below five exercises nothing is scored, even with every answer right. From five on, the rows
    // expect red at 40% and below, yellow at 50% to 59%, and lime from 60%.
    QTest::newRow("4 of 4: too few to score") << 4 << 4 << "" << clDefault;
    QTest::newRow("0 of 5: red") << 0 << 5 << "Correct answers = 0 / 5; Success = 0%" << clRed;
    QTest::newRow("2 of 5: 40%, red") << 2 << 5 << "Correct answers = 2 / 5; Success = 40%" << clRed;
    QTest::newRow("3 of 5: 60%, lime from there on") << 3 << 5 << "Correct answers = 3 / 5; Success = 60%" << clLime;
    QTest::newRow("4 of 5, the fifth unanswered but counted")
        << 4 << 5 << "Correct answers = 4 / 5; Success = 80%" << clLime;
    QTest::newRow("5 of 10: 50%, yellow from there on")
        << 5 << 10 << "Correct answers = 5 / 10; Success = 50%" << clYellow;
    // 29 * 100 / 49 is 59.18 and shows as 59, one below the 60 at which lime begins. The colour
    // would change if the share were rounded up.
    QTest::newRow("29 of 49: 59.18 truncated, still yellow")
        << 29 << 49 << "Correct answers = 29 / 49; Success = 59%" << clYellow;
    QTest::newRow("5 of 6: 83.3 truncated, not rounded up")
        << 5 << 6 << "Correct answers = 5 / 6; Success = 83%" << clLime;
}

void DrillTest::evalResetScoresFromFiveExercisesOn()
{
    QFETCH(int, correct);
    QFETCH(int, asked);
    QFETCH(QString, evaluation);
    QFETCH(TColor, background);

    // The right answers first; then every other one answered wrong and the rest skipped, the last
    // of them still on screen when Eval/Reset is pressed.
    for (int i = 0; i < asked; ++i) {
        // For 2 of 5, passes 0 and 1 are answered right, pass 2 is skipped (5 - 2 is odd), pass 3
        // is answered wrong (5 - 3 is even) and pass 4 is skipped. The last pass has a difference
        // of 1, so it is left open unless it belongs to the right answers.
        Click(Form1->btStart);
        const Complex exact = Form1->Solution;
        if (i < correct) {
            TypeAnswer(RightAnswer(exact));
            Click(Form1->btSolve);
        } else if ((asked - i) % 2 == 0) {
            TypeAnswer(WrongAnswer(exact));
            Click(Form1->btSolve);
        }
    }
    // Checked before the reset, which sets both counters to 0. It shows that skipped exercises
    // count as asked.
    QCOMPARE(Form1->QuestionCount, asked);
    QCOMPARE(Form1->CorrectCount, correct);

    Click(Form1->btReset);

    // In the 4 of 4 row the field still held the verdict on the last answer, so the empty text and
    // default colours show that a reset without a score clears it.
    QCOMPARE(Form1->edEvaluation->text(), evaluation);
    QCOMPARE(BackgroundColor(Form1->edEvaluation), ShownBackground(Form1->edEvaluation, background));
    QCOMPARE(TextColor(Form1->edEvaluation), ShownText(Form1->edEvaluation, clDefault));
    QCOMPARE(Form1->btStart->text(), QStringLiteral("Start"));
    QCOMPARE(Form1->QuestionCount, 0);
    QCOMPARE(Form1->CorrectCount, 0);
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file
// and not in a header.
VELMORA_TEST_MAIN(DrillTest)
#include "drill_test.moc"
