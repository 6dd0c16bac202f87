#include "spoken_drill.h"

#include "announcer.h"
#include "decimal_text.h"
#include "operation.h"
#include "spoken_status.h"
#include "spoken_working.h"
#include "tform1.h"

#include <QAccessible>

namespace velmora {

namespace {

// A control's name as a screen reader says it: its caption without the mnemonic's ampersand.
QString AccessibleName(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

SpokenDrill::SpokenDrill(TForm1& form)
    : QObject(&form), form_(form), announcer_(new Announcer(&form)),
      status_(new SpokenStatus(form.edEvaluation, announcer_))
{
    for (const OperationFacts& facts : kOperations) {
        QCheckBox* box = form.Box(facts.operation);
        connect(box, &QCheckBox::toggled, this, [this, box] { BoxToggled(box); });
    }
    // Without an exercise the answer field describes itself by its tooltip again.
    connect(form.edQuestion, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            form_.edAnswer->setAccessibleDescription(QString());
    });
}

QString SpokenDrill::LetterName(const std::string& letter)
{
    // The letters the working names numbers by; a voice of another script reads a Latin letter
    // in another language.
    if (letter == "c")
        //: The letter c of "c²", the square of the divisor's real part, said aloud.
        return tr("c");
    if (letter == "d")
        //: The letter d of "d²", the square of the divisor's imaginary part, said aloud.
        return tr("d");
    if (letter == "z")
        //: The letter z of the operands z₁ and z₂ on the complex plane, said aloud.
        return tr("z");
    return QString::fromStdString(letter);
}

QString SpokenDrill::Words(const std::vector<SpokenToken>& tokens)
{
    QString words;
    for (const SpokenToken& token : tokens) {
        if (token.kind == SpokenKind::Pause) {
            // One break where signs meet, none before the first word.
            if (!words.isEmpty() && !words.endsWith(QLatin1Char(',')))
                words += QLatin1Char(',');
            continue;
        }
        // Punctuation that follows a number stays with it, as written.
        const bool punctuation = token.kind == SpokenKind::Text
            && QString::fromStdString(token.whole).front().isPunct();
        if (!words.isEmpty() && !punctuation)
            words += QLatin1Char(' ');
        switch (token.kind) {
        case SpokenKind::Number:
            words += QString::fromStdString(token.whole);
            if (!token.fraction.empty()) {
                //: The decimal point of a number said aloud, as in "2 point 5"; the window
                //: writes numbers with a point in every language.
                words += QLatin1Char(' ') + tr("point");
                // Digit by digit, as decimals are read out.
                for (const char digit : token.fraction) {
                    words += QLatin1Char(' ');
                    words += QLatin1Char(digit);
                }
            }
            break;
        case SpokenKind::Plus:
            //: The sign and the operator "+" said aloud.
            words += tr("plus");
            break;
        case SpokenKind::Minus:
            //: The sign and the operator "-" said aloud.
            words += tr("minus");
            break;
        case SpokenKind::Times:
            //: The multiplication operator "x" said aloud.
            words += tr("times");
            break;
        case SpokenKind::DividedBy:
            //: The division operator ":" said aloud.
            words += tr("divided by");
            break;
        case SpokenKind::ImaginaryUnit:
            //: The imaginary unit "i" said aloud, as in "3 plus 4 i".
            words += tr("i");
            break;
        case SpokenKind::Squared:
            //: "²" said aloud after what it squares, as in "i squared" or "13 squared".
            words += tr("squared");
            break;
        case SpokenKind::Equals:
            //: "=" said aloud, as in "3 plus 2 equals 5".
            words += tr("equals");
            break;
        case SpokenKind::Over:
            //: A fraction's bar "/" said aloud, as in "40 over 53".
            words += tr("over");
            break;
        case SpokenKind::Text:
            words += QString::fromStdString(token.whole);
            break;
        case SpokenKind::Letter:
            words += LetterName(token.whole);
            break;
        case SpokenKind::Pause:
            break;
        }
    }
    return words;
}

void SpokenDrill::ExerciseShown(std::int32_t number, const std::string& question)
{
    //: Said as the cursor goes into the answer: %1 the exercise's number, %2 the exercise in
    //: words, such as "4 minus 6 i, times, 2 plus i".
    form_.edAnswer->setAccessibleDescription(
        tr("Exercise %1, %2").arg(DecimalText(number), Words(SpokenExercise(question))));
}

void SpokenDrill::WrongVerdictShown(const std::string& solution)
{
    const QString shown = form_.edEvaluation->text();
    const QString verdict = shown.left(shown.size() - static_cast<qsizetype>(solution.size()));
    // Its colon in words too: a synthesiser would say "colon".
    status_->SetSpokenText(Words(SpokenWorkingLine(verdict.toStdString())) + QLatin1Char(' ')
                           + Words(SpokenNumber(solution)));
}

void SpokenDrill::Evaluated(const Score& score)
{
    //: The evaluation said aloud: %1 answers right out of %2 exercises, %3 the percentage.
    status_->SetSpokenText(tr("Correct answers %1 of %2, success %3 percent.")
                               .arg(DecimalText(score.correct), DecimalText(score.asked), DecimalText(score.percent))
                           + QLatin1Char(' ') + NewDrillWords());
}

void SpokenDrill::StartedAfresh()
{
    //: Said when Eval/Reset ends a drill of fewer than five exercises, which gets no score.
    announcer_->Announce(tr("Fewer than five exercises get no score, the drill starts afresh.") + QLatin1Char(' ')
                         + NewDrillWords());
}

QString SpokenDrill::NewDrillWords() const
{
    //: %1 is the caption of the Start button.
    return tr("%1 begins a new drill.").arg(AccessibleName(form_.btStart));
}

void SpokenDrill::BoxToggled(QCheckBox* box)
{
    // A box that has the focus is heard by its own state change.
    if (box->hasFocus())
        return;
    const QString name = AccessibleName(box);
    if (box->isChecked()) {
        //: A ticked operator box said aloud: %1 is its name, such as "Division".
        announcer_->Announce(tr("%1, checked").arg(name));
    } else {
        //: An unticked operator box said aloud: %1 is its name, such as "Division".
        announcer_->Announce(tr("%1, not checked").arg(name));
    }
}

} // namespace velmora
