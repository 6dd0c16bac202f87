#include "dorvane_u1.h"

#include "controls.h"
#include "operation.h"

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QString>

#include <algorithm>
#include <utility>

namespace velmora {

TForm1* Form1 = nullptr;

namespace {

// The platform's keys for ending a program. Where the platform names none, as on Windows and on
// Qt's offscreen platform, Ctrl+Q, which programs there take too.
QKeySequence QuitKeys()
{
    const QKeySequence quit(QKeySequence::Quit);
    return quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit;
}

// Makes `keys` a key of the window that runs `press` on `control`, and names it in the control's
// tooltip `tip` as the platform writes it. A key held down presses once. The key is the window's,
// not the control's: a disabled control's own shortcut would let its key through to the answer,
// which would type the letter.
template <class Control, class Press>
void BindKey(const QKeySequence& keys, Control* control, const QString& tip, Press press)
{
    auto* shortcut = new QShortcut(keys, Form1);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, control, press);
    control->setToolTip(tip.arg(keys.toString(QKeySequence::NativeText)));
}

// The key that toggles `operation`'s box, and the box's tooltip that names it.
std::pair<QKeySequence, QString> BoxKey(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return {QKeySequence(Qt::ALT | Qt::Key_A), TForm1::tr("Practise additions (%1)")};
    case Operation::Subtraction:
        return {QKeySequence(Qt::ALT | Qt::Key_S), TForm1::tr("Practise subtractions (%1)")};
    case Operation::Multiplication:
        return {QKeySequence(Qt::ALT | Qt::Key_M), TForm1::tr("Practise multiplications (%1)")};
    case Operation::Division:
        return {QKeySequence(Qt::ALT | Qt::Key_D), TForm1::tr("Practise divisions (%1)")};
    }
    return {};
}

} // namespace

void ResetAll(std::int32_t& QuestionCount, std::int32_t& CorrectCount)
{
    Form1->edOperation->setText(QString());
    Form1->edQuestion->setText(QString());
    Form1->edAnswer->setText(QString());
    Form1->edEvaluation->setText(QString());
    SetFontColor(Form1->edEvaluation, clDefault);
    for (const OperationFacts& facts : kOperations)
        Form1->Box(facts.operation)->setEnabled(true);
    Form1->btStart->setText(TForm1::tr("Start"));
    Form1->btReset->setEnabled(false);
    Form1->btSolve->setEnabled(false);
    QuestionCount = 0;
    CorrectCount = 0;
}

void GetOperators(std::int32_t& OpCount, OperatorSlots& Ops)
{
    OperationChoice ticked{};
    for (const OperationFacts& facts : kOperations)
        ticked[IndexOf(facts.operation)] = Form1->Box(facts.operation)->isChecked();
    Ops = SlotsOf(ticked, OpCount);
}

void SetOperators(const OperatorSlots& Ops)
{
    for (const OperationFacts& facts : kOperations)
        Form1->Box(facts.operation)->setChecked(std::find(Ops.begin(), Ops.end(), facts.symbol) != Ops.end());
}

void BindShortcuts()
{
    // A box toggles at once and keeps the focus where it is; animateClick would give the box the
    // focus, and Space would then toggle it instead of pressing Start.
    for (const OperationFacts& facts : kOperations) {
        const auto [keys, tip] = BoxKey(facts.operation);
        BindKey(keys, Form1->Box(facts.operation), tip, &QCheckBox::click);
    }
    // A button shows itself pressed for a moment, as under a shortcut of its own.
    BindKey(QKeySequence(Qt::ALT | Qt::Key_E), Form1->btReset, TForm1::tr("Show the score and start afresh (%1)"),
            &TButton::animateClick);
    BindKey(QuitKeys(), Form1->btQuit, TForm1::tr("End the program (%1)"), &TButton::animateClick);
    // As a label's mnemonic does for its field: the cursor goes in, the text is selected.
    BindKey(QKeySequence(Qt::ALT | Qt::Key_R), Form1->edAnswer,
            TForm1::tr("Type the result as a+bi or a-bi; Return solves it (%1)"),
            [] { Form1->edAnswer->setFocus(Qt::ShortcutFocusReason); });
    // The working behind a verdict answers the question help's key stands for; the program opens
    // it where it puts the windows together.
    BindKey(QKeySequence(Qt::Key_F1), Form1->edEvaluation,
            TForm1::tr("The verdict; the working behind it opens in a window of its own (%1)"),
            [] { emit Form1->WorkingAsked(); });
}

} // namespace velmora
