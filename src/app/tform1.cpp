/*
 * Turns clicks in the drill window into calls on the drill model and paints what the model
 * answers. Each handler lets the drill change first, copies its state into the public fields
 * through ShowDrill or resets the window, and then writes the texts, colours and enabled states.
 * History is told of each step for the working window, and SpokenDrill puts exercises, wrong
 * verdicts and evaluations into words. The layout must be loaded before FormCreate, and FormCreate
 * must run before any button handler.
 */
#include "tform1.h"

#include "complex.h"
#include "controls.h"
#include "decimal_text.h"
#include "dorvane_u1.h"
#include "drill.h"
#include "messagedlg.h"
#include "operation.h"
#include "random_source.h"
#include "spoken_drill.h"
#include "ui_tform1.h"

#include <optional>
#include <string>

namespace velmora {

namespace {

// Looks the speaker up among the form's direct children instead of keeping a member. FormCreate
// must have created it, as the result is dereferenced unchecked.
SpokenDrill& Speech(TForm1& form) { return *form.findChild<SpokenDrill*>(QString(), Qt::FindDirectChildrenOnly); }

TColor ScoreColor(ScoreBand band)
{
    switch (band) {
    case ScoreBand::Low:
        return clRed;
    case ScoreBand::Middle:
        return clYellow;
    case ScoreBand::High:
        return clLime;
    }
    return clDefault;
}

} // namespace

// The layout struct is a local that only carries pointers; the widgets belong to the form and
// outlive it. A control not copied here stays null in the form.
void TForm1::LoadStoredLayout(TForm1& form)
{
    Ui::TForm1 layout;
    layout.setupUi(&form);
    form.StaticText1 = layout.StaticText1;
    form.StaticText2 = layout.StaticText2;
    form.Label1 = layout.Label1;
    form.cbAddition = layout.cbAddition;
    form.cbSubtraction = layout.cbSubtraction;
    form.cbMultiplication = layout.cbMultiplication;
    form.cbDivision = layout.cbDivision;
    form.edOperation = layout.edOperation;
    form.edQuestion = layout.edQuestion;
    form.edAnswer = layout.edAnswer;
    form.edEvaluation = layout.edEvaluation;
    form.btStart = layout.btStart;
    form.btSolve = layout.btSolve;
    form.btReset = layout.btReset;
    form.btQuit = layout.btQuit;
}

// Callers use the result unchecked, so each operation in kOperations needs a case here.
QCheckBox* TForm1::Box(Operation operation) const
{
    switch (operation) {
    case Operation::Addition:
        return cbAddition;
    case Operation::Subtraction:
        return cbSubtraction;
    case Operation::Multiplication:
        return cbMultiplication;
    case Operation::Division:
        return cbDivision;
    }
    return nullptr;
}

void TForm1::ShowDrill()
{
    OpCount = drill_.OperatorCount();
    Ops = drill_.Operators();
    QuestionCount = drill_.Asked();
    CorrectCount = drill_.Correct();
    Question = drill_.Question();
    Solution = drill_.Solution();
}

void TForm1::FormCreate()
{
    ResetAll(QuestionCount, CorrectCount);
    // Applied after the reset, so that the requested boxes are set on top of the start state.
    if (startOptions.operators)
        SetOperators(*startOptions.operators);
    if (startOptions.seed)
        SeedRandom(*startOptions.seed);
    else
        SeedRandom();
    BindShortcuts();
    // The exercise, the verdict and the evaluation are heard in words, wherever the focus is.
    new SpokenDrill(*this);
}

void TForm1::btStartClick()
{
    // Read before StartOrNext, which sets the drill running. The boxes are read and locked on the
    // first click alone, so Next keeps drawing from the same operators.
    const bool first = !drill_.Running();
    if (first) {
        GetOperators(OpCount, Ops);
        drill_.Choose(OpCount, Ops);
    }
    // With no operator to draw from, the click ends here: no exercise is drawn and the boxes stay
    // enabled for another choice.
    if (!drill_.CanDraw()) {
        MessageDlg(tr("Invalid selection"), tr("You must choose at least 1 operator!"), mtError, mbOK, 0);
        return;
    }
    const DrillRecord& record = drill_.StartOrNext();
    ShowDrill();

    edEvaluation->setText(QString());
    SetColor(edEvaluation, clDefault);
    SetFontColor(edEvaluation, clDefault);
    if (first) {
        for (const OperationFacts& facts : kOperations)
            Box(facts.operation)->setEnabled(false);
        btStart->setText(tr("Next"));
    }
    History.Shown();
    //: Comes before the exercise's number, as in "Operation 3"; keep the blank at its end.
    edOperation->setText(tr("Operation ") + DecimalText(record.number));
    edQuestion->setText(QString::fromStdString(Question) + QStringLiteral(" = ?"));
    // Set before the focus moves, because the description is heard as the focus arrives.
    Speech(*this).ExerciseShown(record.number, Question);
    // The focus first: a screen reader that hears of the cleared text before the focus arrives
    // takes the field for focused already and says nothing of it.
    SetFocus(edAnswer);
    edAnswer->setText(QString());
    edEvaluation->setText(QString());
    btSolve->setEnabled(true);
    btReset->setEnabled(true);
}

void TForm1::btSolveClick()
{
    const std::string answer = edAnswer->text().toStdString();
    const bool right = drill_.Solve(answer);
    ShowDrill();
    if (right) {
        SetFontColor(edEvaluation, clLime);
        edEvaluation->setText(tr("Your solution is correct!"));
    } else {
        SetFontColor(edEvaluation, clRed);
        const std::string solution = ComplexToString(Solution);
        //: The correct result follows, such as "-2.5+0.333i"; keep the blank at the end.
        edEvaluation->setText(tr("False! Correct solution is: ") + QString::fromStdString(solution));
        Speech(*this).WrongVerdictShown(solution);
    }
    // Disabled until the next exercise, so one exercise cannot be solved twice by clicking.
    btSolve->setEnabled(false);
    btReset->setEnabled(true);
    SetFocus(btStart);
    History.Solved();
}

void TForm1::btResetClick()
{
    // The score is held by value, so it can still be shown after the reset. It is empty when there
    // is nothing to evaluate.
    const std::optional<Score> score = drill_.Evaluate();
    ResetAll(QuestionCount, CorrectCount);
    History.Ended();
    if (!score) {
        Speech(*this).StartedAfresh();
        return;
    }

    // The band colours the background; lime and red text belong to verdicts, so the text returns
    // to its default colour below.
    SetColor(edEvaluation, ScoreColor(score->band));
    //: %1 answers right out of %2 exercises, %3 the percentage right.
    edEvaluation->setText(
        tr("Correct answers = %1 / %2; Success = %3%")
            .arg(DecimalText(score->correct), DecimalText(score->asked), DecimalText(score->percent)));
    SetFontColor(edEvaluation, clDefault);
    Speech(*this).Evaluated(*score);
}

void TForm1::ButtonQuitClick() { close(); }

} // namespace velmora
