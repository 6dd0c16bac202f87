#include "dorvane_u1.h"

#include "controls.h"
#include "working_window.h"

#include <QKeySequence>
#include <QObject>
#include <QShortcut>
#include <QString>

#include <algorithm>
#include <array>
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

// The operator boxes with their characters, in the order GetOperators reads them.
std::array<std::pair<QCheckBox*, char>, 4> OperatorBoxes()
{
    return {{
        {Form1->cbAddition, '+'},
        {Form1->cbSubtraction, '-'},
        {Form1->cbMultiplication, 'x'},
        {Form1->cbDivision, ':'},
    }};
}

} // namespace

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
    for (const auto& [box, op] : OperatorBoxes()) {
        if (box->isChecked()) {
            ++OpCount;
            Ops[static_cast<std::size_t>(OpCount - 1)] = op;
        }
    }
}

void SetOperators(const OperatorSlots& Ops)
{
    for (const auto& [box, op] : OperatorBoxes())
        box->setChecked(std::find(Ops.begin(), Ops.end(), op) != Ops.end());
}

void BindShortcuts()
{
    // A box toggles at once and keeps the focus where it is; animateClick would give the box the
    // focus, and Space would then toggle it instead of pressing Start.
    BindKey(QKeySequence(Qt::ALT | Qt::Key_A), Form1->cbAddition, TForm1::tr("Practise additions (%1)"),
            &QCheckBox::click);
    BindKey(QKeySequence(Qt::ALT | Qt::Key_S), Form1->cbSubtraction, TForm1::tr("Practise subtractions (%1)"),
            &QCheckBox::click);
    BindKey(QKeySequence(Qt::ALT | Qt::Key_M), Form1->cbMultiplication, TForm1::tr("Practise multiplications (%1)"),
            &QCheckBox::click);
    BindKey(QKeySequence(Qt::ALT | Qt::Key_D), Form1->cbDivision, TForm1::tr("Practise divisions (%1)"),
            &QCheckBox::click);
    // A button shows itself pressed for a moment, as under a shortcut of its own.
    BindKey(QKeySequence(Qt::ALT | Qt::Key_E), Form1->btReset, TForm1::tr("Show the score and start afresh (%1)"),
            &TButton::animateClick);
    BindKey(QuitKeys(), Form1->btQuit, TForm1::tr("End the program (%1)"), &TButton::animateClick);
    // As a label's mnemonic does for its field: the cursor goes in, the text is selected.
    BindKey(QKeySequence(Qt::ALT | Qt::Key_R), Form1->edAnswer,
            TForm1::tr("Type the result as a+bi or a-bi; Return solves it (%1)"),
            [] { Form1->edAnswer->setFocus(Qt::ShortcutFocusReason); });
    // The working behind a verdict answers the question help's key stands for; it is made at the
    // first press, so that the window's start does not grow.
    BindKey(QKeySequence(Qt::Key_F1), Form1->edEvaluation,
            TForm1::tr("The verdict; the working behind it opens in a window of its own (%1)"),
            [] { WorkingWindow::Open(*Form1); });
}

} // namespace velmora
