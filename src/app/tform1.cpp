#include "tform1.h"

#include "dorvane_u1.h"
#include "random_source.h"
#include "ui_tform1.h"

namespace velmora {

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
    SeedRandom();
}

void TForm1::btStartClick() {}

void TForm1::btSolveClick() {}

void TForm1::btResetClick() {}

void TForm1::ButtonQuitClick()
{
    close();
}

} // namespace velmora
