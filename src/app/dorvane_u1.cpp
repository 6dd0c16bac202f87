#include "dorvane_u1.h"

#include "controls.h"

#include <QString>

#include <utility>

namespace velmora {

TForm1* Form1 = nullptr;

void ResetAll(std::int32_t& QuestionCount, std::int32_t& CorrectCount)
{
    Form1->edOperation->setText(QString());
    Form1->edQuestion->setText(QString());
    Form1->edAnswer->setText(QString());
    Form1->edEvaluation->setText(QString());
    SetFontColor(Form1->edEvaluation, clDefault);
    Form1->cbAddition->setEnabled(true);
    Form1->cbSubtraction->setEnabled(true);
    Form1->cbMultiplication->setEnabled(true);
    Form1->cbDivision->setEnabled(true);
    Form1->btStart->setText(TForm1::tr("Start"));
    Form1->btReset->setEnabled(false);
    Form1->btSolve->setEnabled(false);
    QuestionCount = 0;
    CorrectCount = 0;
}

void GetOperators(std::int32_t& OpCount, OperatorSlots& Ops)
{
    OpCount = 0;
    Ops.fill(' ');
    const std::pair<const QCheckBox*, char> boxes[] = {
        {Form1->cbAddition, '+'},
        {Form1->cbSubtraction, '-'},
        {Form1->cbMultiplication, 'x'},
        {Form1->cbDivision, ':'},
    };
    for (const auto& [box, op] : boxes) {
        if (box->isChecked()) {
            ++OpCount;
            Ops[static_cast<std::size_t>(OpCount - 1)] = op;
        }
    }
}

} // namespace velmora
