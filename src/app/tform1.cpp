#include "tform1.h"

#include "answer.h"
#include "complex.h"
#include "controls.h"
#include "decimal_text.h"
#include "dorvane_u1.h"
#include "messagedlg.h"
#include "question.h"
#include "random_source.h"
#include "spoken_drill.h"
#include "ui_tform1.h"

#include <cstdint>
#include <utility>

namespace velmora {

namespace {

SpokenDrill& Speech(TForm1& form) { return *form.findChild<SpokenDrill*>(QString(), Qt::FindDirectChildrenOnly); }

} // namespace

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

void TForm1::FormCreate()
{
    ResetAll(QuestionCount, CorrectCount);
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
    // The caption is the drill's running flag: "Start" until the operator set is read. The
    // stored layout and ResetAll write it translated, so it is compared translated.
    const QString startCaption = tr("Start");
    if (btStart->text() == startCaption)
        GetOperators(OpCount, Ops);
    if (OpCount <= 0) {
        MessageDlg(tr("Invalid selection"), tr("You must choose at least 1 operator!"), mtError, mbOK, 0);
        return;
    }

    edEvaluation->setText(QString());
    SetColor(edEvaluation, clDefault);
    SetFontColor(edEvaluation, clDefault);
    if (btStart->text() == startCaption) {
        cbAddition->setEnabled(false);
        cbSubtraction->setEnabled(false);
        cbMultiplication->setEnabled(false);
        cbDivision->setEnabled(false);
        btStart->setText(tr("Next"));
    }
    ++QuestionCount;
    Exercise exercise = GenerateQuestion(OpCount, Ops);
    History.Shown(QuestionCount, exercise);
    Question = std::move(exercise.question);
    Solution = exercise.solution;
    //: Comes before the exercise's number, as in "Operation 3"; keep the blank at its end.
    edOperation->setText(tr("Operation ") + DecimalText(QuestionCount));
    edQuestion->setText(QString::fromStdString(Question) + QStringLiteral(" = ?"));
    Speech(*this).ExerciseShown(QuestionCount, Question);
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
    if (CheckAnswer(edAnswer->text().toStdString(), Solution)) {
        SetFontColor(edEvaluation, clLime);
        edEvaluation->setText(tr("Your solution is correct!"));
        ++CorrectCount;
    } else {
        SetFontColor(edEvaluation, clRed);
        const std::string solution = ComplexToString(Solution);
        //: The correct result follows, such as "-2.5+0.333i"; keep the blank at the end.
        edEvaluation->setText(tr("False! Correct solution is: ") + QString::fromStdString(solution));
        Speech(*this).WrongVerdictShown(solution);
    }
    btSolve->setEnabled(false);
    btReset->setEnabled(true);
    SetFocus(btStart);
    History.Solved(edAnswer->text().toStdString());
}

void TForm1::btResetClick()
{
    const std::int32_t asked = QuestionCount;
    const std::int32_t correct = CorrectCount;
    ResetAll(QuestionCount, CorrectCount);
    History.Ended();
    // Fewer exercises than this say too little to be scored.
    if (asked < 5) {
        Speech(*this).StartedAfresh();
        return;
    }

    const auto percent = static_cast<std::int32_t>(std::int64_t{correct} * 100 / asked);
    SetColor(edEvaluation, percent < 50 ? clRed : percent < 60 ? clYellow : clLime);
    //: %1 answers right out of %2 exercises, %3 the percentage right.
    edEvaluation->setText(tr("Correct answers = %1 / %2; Success = %3%")
                              .arg(DecimalText(correct), DecimalText(asked), DecimalText(percent)));
    SetFontColor(edEvaluation, clDefault);
    Speech(*this).Evaluated(correct, asked, percent);
}

void TForm1::ButtonQuitClick() { close(); }

} // namespace velmora
