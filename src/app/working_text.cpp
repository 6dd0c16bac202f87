#include "working_text.h"

#include "decimal_text.h"
#include "operation.h"
#include "spoken_drill.h"
#include "spoken_working.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>
#include <variant>

namespace velmora {

namespace {

// The sentences are the Working window's and are translated as its own texts are.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(velmora::WorkingWindow)
};

// The operation's symbol between blanks, as an exercise writes it.
QString Spaced(Operation operation)
{
    return QStringLiteral(" ") + QLatin1Char(SymbolOf(operation)) + QLatin1Char(' ');
}

QString Bracketed(const Complex& value) { return QLatin1Char('(') + ComplexText(value) + QLatin1Char(')'); }

// A whole number that stands after another term as a power, or alone: negative ones bracketed.
QString BracketedIfNegative(double value)
{
    return value < 0 ? QLatin1Char('(') + NumberText(value) + QLatin1Char(')') : NumberText(value);
}

// One term of a sum as written in a step: its coefficient, then "i" or "i²"; a coefficient of
// magnitude 1 before an i is left out, as the drill writes "-i". After the first term the
// sign stands between blanks.
QString Term(double coefficient, int power, bool first)
{
    QString text;
    const double magnitude = std::fabs(coefficient);
    if (!first)
        text = coefficient < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    else if (coefficient < 0)
        text = QStringLiteral("-");
    if (power == 0 || magnitude != 1)
        text += NumberText(magnitude);
    if (power == 1)
        text += QLatin1Char('i');
    else if (power == 2)
        text += QStringLiteral("i²");
    return text;
}

QString Terms(std::initializer_list<std::pair<double, int>> terms)
{
    QString text;
    bool first = true;
    for (const auto& [coefficient, power] : terms) {
        text += Term(coefficient, power, first);
        first = false;
    }
    return text;
}

QString FractionText(const Fraction& fraction)
{
    if (fraction.denominator == 1)
        return DecimalText(fraction.numerator);
    return DecimalText(fraction.numerator) + QLatin1Char('/') + DecimalText(fraction.denominator);
}

// (p + qi)(r + si) = first + outer i + inner i + last i² = first + lastAsReal + (outer + inner)i
QString ProductTerms(const ProductWorking& product)
{
    return Terms({{product.first, 0}, {product.outer, 1}, {product.inner, 1}, {product.last, 2}})
        + QStringLiteral(" = ") + Terms({{product.first, 0}, {product.lastAsReal, 0}, {product.im, 1}});
}

QString PartLine(const QString& name, const ReadPart& part, double correct)
{
    const QString verdict = part.matches ? Texts::tr("Right.") : Texts::tr("Wrong.");
    const QString correctText = NumberText(correct);
    switch (part.kind) {
    case PartKind::NotANumber:
        //: %1 "Real part" or "Imaginary part", %2 the correct part, %3 "Right." or "Wrong."
        return Texts::tr("%1: not a number, read as 0; the correct part is %2. %3").arg(name, correctText, verdict);
    case PartKind::Absent:
        //: %1 "Real part" or "Imaginary part", %2 the correct part, %3 "Right." or "Wrong."
        return Texts::tr("%1: nothing written, read as 0; the correct part is %2. %3").arg(name, correctText, verdict);
    case PartKind::Number:
        break;
    }
    if (!part.rounded)
        //: %1 "Real part" or "Imaginary part", %2 the number read, %3 the correct part, %4 "Wrong."
        return Texts::tr("%1: read as %2, which has no value to three decimals; the correct part is %3. %4")
            .arg(name, NumberText(part.value), correctText, verdict);
    //: %1 "Real part" or "Imaginary part", %2 the number read, %3 it to three decimals, %4 the
    //: correct part to three decimals, %5 "Right." or "Wrong."
    return Texts::tr("%1: read as %2, which is %3 to three decimals; the correct part is %4. %5")
        .arg(name, NumberText(part.value), NumberText(*part.rounded), correctText, verdict);
}

} // namespace

QString QuotedAnswer(const std::string& answer)
{
    constexpr qsizetype kLongest = 40;
    const QString text = QString::fromStdString(answer);
    if (text.size() <= kLongest)
        return text;
    const qsizetype kept = text.at(kLongest - 1).isHighSurrogate() ? kLongest - 1 : kLongest;
    return text.left(kept) + QStringLiteral("…");
}

QString NumberText(double value) { return ComplexText({value, 0.0}); }

QString ComplexText(const Complex& value) { return QString::fromStdString(ComplexToString(value)); }

QString SpokenLine(const QString& line) { return SpokenDrill::Words(SpokenWorkingLine(line.toStdString())); }

QStringList ReadingLines(const AnswerReading& reading)
{
    return {PartLine(Texts::tr("Real part"), reading.re, reading.correct.re),
            PartLine(Texts::tr("Imaginary part"), reading.im, reading.correct.im)};
}

QStringList StepLines(const Working& working)
{
    const QString z1 = Bracketed(working.z1);
    const QString z2 = Bracketed(working.z2);
    QStringList lines;
    if (const auto* parts = std::get_if<PartwiseWorking>(&working.steps)) {
        const QString op = Spaced(working.op);
        const auto part = [&op](const PartStep& step) {
            return NumberText(step.left) + op + BracketedIfNegative(step.right) + QStringLiteral(" = ")
                + NumberText(step.result);
        };
        //: The real parts of both operands added or subtracted, such as "3 + (-2) = 1".
        lines << Texts::tr("Real parts: %1").arg(part(parts->re));
        //: The imaginary parts of both operands added or subtracted, such as "-1 + 5 = 4".
        lines << Texts::tr("Imaginary parts: %1").arg(part(parts->im));
        lines << z1 + op + z2 + QStringLiteral(" = ") + ComplexText(working.result);
    } else if (const auto* product = std::get_if<ProductWorking>(&working.steps)) {
        // Up to the terms as multiplied out: the next line takes i² as -1.
        lines << z1 + z2 + QStringLiteral(" = ")
                + Terms({{product->first, 0}, {product->outer, 1}, {product->inner, 1}, {product->last, 2}});
        //: %1 the product's terms with i² written as -1, such as "-6 + 5 + 17i".
        lines << Texts::tr("Since i² = -1: %1")
                     .arg(Terms({{product->first, 0}, {product->lastAsReal, 0}, {product->im, 1}}));
        lines << QStringLiteral("= ") + ComplexText(working.result);
    } else if (const auto* quotient = std::get_if<QuotientWorking>(&working.steps)) {
        const QString conjugate = Bracketed(quotient->conjugate);
        //: %1 the divisor's conjugate, such as "(-19-13i)".
        lines << Texts::tr("Multiply both by the divisor's conjugate %1:").arg(conjugate);
        lines << z1 + Spaced(working.op) + z2 + QStringLiteral(" = ") + z1 + conjugate + QStringLiteral(" / (") + z2
                + conjugate + QLatin1Char(')');
        lines << z1 + conjugate + QStringLiteral(" = ") + ProductTerms(quotient->numerator) + QStringLiteral(" = ")
                + ComplexText({quotient->numerator.re, quotient->numerator.im});
        //: %1 the divisor's real part squared plus its imaginary part squared, such as
        //: "(-19)² + 13² = 361 + 169 = 530".
        lines << Texts::tr("The divisor's c² + d²: %1")
                     .arg(BracketedIfNegative(working.z2.re) + QStringLiteral("² + ")
                          + BracketedIfNegative(working.z2.im) + QStringLiteral("² = ") + NumberText(quotient->cSquared)
                          + QStringLiteral(" + ") + NumberText(quotient->dSquared) + QStringLiteral(" = ")
                          + NumberText(quotient->divisorNorm));
        const QString norm = NumberText(quotient->divisorNorm);
        const Fraction& im = quotient->im;
        // A whole imaginary part is a term as any other, "- 3i"; only a fraction is bracketed.
        const QString imaginary = im.denominator == 1
            ? Term(static_cast<double>(im.numerator), 1, false)
            : (im.numerator < 0 ? QStringLiteral(" - (") : QStringLiteral(" + ("))
                + FractionText({im.numerator < 0 ? -im.numerator : im.numerator, im.denominator})
                + QStringLiteral(")i");
        //: %1 the quotient as exact fractions in lowest terms, such as
        //: "(-400-190i) / 530 = -40/53 - (19/53)i".
        lines << Texts::tr("As exact fractions: %1")
                     .arg(QLatin1Char('(') + ComplexText({quotient->numerator.re, quotient->numerator.im})
                          + QStringLiteral(") / ") + norm + QStringLiteral(" = ") + FractionText(quotient->re)
                          + imaginary);
    }
    //: %1 the result rounded to three decimals, as the verdict shows it.
    lines << Texts::tr("To three decimals: %1").arg(ComplexText(working.rounded));
    return lines;
}

QString SlipSentence(Slip slip, const Working& working)
{
    switch (slip) {
    case Slip::SubtrahendImaginarySignKept:
        return Texts::tr("Your answer keeps the sign of the subtracted imaginary part: subtract both parts.");
    case Slip::ISquaredAsPlusOne:
        return Texts::tr("Your answer takes i² as +1, but i² = -1.");
    case Slip::DivisorISquaredAsPlusOne:
        //: %1 the divisor's c² - d², such as "-8".
        return Texts::tr("Your answer takes i² as +1 in the divisor's c² + d² too, which makes it c² - d² = %1.")
            .arg(NumberText((working.z2.re * working.z2.re) - (working.z2.im * working.z2.im)));
    case Slip::PairwiseProduct:
        return Texts::tr(
            "Your answer multiplies the parts pairwise, but each part of one factor multiplies both parts of the "
            "other.");
    case Slip::ConjugateProductNotDivided: {
        const auto* quotient = std::get_if<QuotientWorking>(&working.steps);
        //: %1 the divisor's c² + d², such as "530".
        return Texts::tr("Your answer is the product with the conjugate, not yet divided by c² + d² = %1.")
            .arg(quotient ? NumberText(quotient->divisorNorm) : QString());
    }
    case Slip::DivisorConjugateNotTaken:
        //: %1 the divisor, such as "(-19+13i)", %2 its conjugate, such as "(-19-13i)".
        return Texts::tr("Your answer multiplies by the divisor %1 where its conjugate %2 belongs.")
            .arg(Bracketed(working.z2), Bracketed({working.z2.re, -working.z2.im}));
    case Slip::PairwiseQuotient:
        return Texts::tr("Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.");
    case Slip::ConjugateOfResult:
        return Texts::tr("Your answer is the conjugate of the result: its imaginary part has the wrong sign.");
    case Slip::PartsSwapped:
        return Texts::tr("Your answer has the real and the imaginary part swapped.");
    case Slip::HalfRoundedAwayFromZero:
        return Texts::tr(
            "Your answer rounds a half in the fourth decimal away from zero, as at school, but halves go to the even "
            "digit.");
    }
    return {};
}

} // namespace velmora
