/*
 * Turns an expression tree into two parallel outputs: Unicode text and a list of tokens for a
 * voice. Writer walks the tree and appends to both as it goes, so one bracketing decision serves
 * the text and the speech. Two questions settle the brackets: how tightly an operand holds
 * together (TightnessOf) and whether it would open with a minus (LeadsWithMinus). The small
 * functions near the end build nodes; TextOf and SpokenOf each run a fresh Writer over a tree and
 * keep one of its two outputs.
 */
#include "expression.h"

#include "three_decimal_rounding.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace velmora::practice {

namespace {

constexpr std::string_view kMinus = "\u2212";

// Takes a value without a sign: Superscript and Subscript turn each character into a digit by its
// distance from '0', which a '-' would break.
std::string Digits(std::int64_t magnitude)
{
    // The largest 64-bit value has 19 digits, so 24 characters suffice and the error code is not
    // read. to_chars writes no terminator, so the string is cut at the returned end.
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    return std::string(digits.data(), end);
}

std::string Superscript(std::int64_t n)
{
    // A table is needed because superscript 1, 2 and 3 lie in a different Unicode block from the
    // other digits, so no arithmetic on the last byte reaches them all. -12 becomes "⁻¹²".
    static constexpr std::array<std::string_view, 10> kDigits{"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                              "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string text = n < 0 ? "\u207b" : "";
    for (const char c : Digits(n < 0 ? -n : n))
        text += kDigits[static_cast<std::size_t>(c - '0')];
    return text;
}

std::string Subscript(int n)
{
    // The subscript digits U+2080 to U+2089 differ only in their last UTF-8 byte.
    std::string text;
    for (const char c : Digits(n)) {
        text += "\u2080";
        // The "₀" just appended is moved on by the digit's value, so 12 gives "₁₂". This holds for
        // digits only, hence n must not be negative.
        text.back() = static_cast<char>(text.back() + (c - '0'));
    }
    return text;
}

// The magnitude of a real number in its exact form.
std::string MagnitudeText(const ExactReal& value)
{
    // The value is its rational coefficient times the root of its radicand. The sign is dropped
    // here and has to be written by the caller.
    const Rational& q = value.Coefficient();
    const std::int64_t numerator = q.Numerator() < 0 ? -q.Numerator() : q.Numerator();
    std::string text;
    // A coefficient numerator of 1 is left out before a root but not in a plain number: √3/2 has
    // coefficient 1/2 and gives "√3/2", while 1/2 gives "1/2". The denominator follows the root,
    // as in "3√2/4".
    if (value.IsRational())
        text = Digits(numerator);
    else
        text = (numerator == 1 ? "" : Digits(numerator)) + "\u221a" + Digits(value.Radicand());
    if (!q.IsWhole())
        text += "/" + Digits(q.Denominator());
    return text;
}

// Ignores the sign: -3 passes, while 3/4 and √2 do not.
bool IsWholeMagnitude(const ExactReal& value) { return value.IsRational() && value.Coefficient().IsWhole(); }

// True for 1 and for -1 alike, so a caller that cares about the sign must handle it separately.
bool IsOne(const ExactReal& value) { return value == ExactReal(1) || value == ExactReal(-1); }

// How tightly a form holds together: an operand looser than its place needs is bracketed.
enum Tightness : int {
    kList = 0,
    kEquation = 1,
    kSum = 2,
    kProduct = 3, // products, quotients, a leading minus
    // The gap below this value matters: WriteProduct asks later factors for kProduct + 1, a level
    // that a product fails and a power meets.
    kPower = 5,
    kAtom = 6,
};

int TightnessOfReal(const ExactReal& value)
{
    // A minus, a denominator or a coefficient before a root makes the written number as loose as a
    // product: -3, 3/4 and 2√2 do, 5 and √2 stay atoms.
    if (value.Sign() < 0 || !value.Coefficient().IsWhole())
        return kProduct;
    if (!value.IsRational() && value.Coefficient() != Rational(1))
        return kProduct;
    return kAtom;
}

int TightnessOf(const Expr& expr)
{
    switch (expr.kind) {
    case ExprKind::Number:
        return TightnessOfReal(expr.value.re);
    case ExprKind::ComplexNumber:
        // With both parts present the form reads as a sum, 1 + 2i. A lone imaginary part is a
        // product, 2i or −i, except that exactly i is an atom.
        if (!expr.value.re.IsZero() && !expr.value.im.IsZero())
            return kSum;
        if (!expr.value.im.IsZero())
            return expr.value.im == ExactReal(1) ? kAtom : kProduct;
        return TightnessOfReal(expr.value.re);
    case ExprKind::List:
        return kList;
    case ExprKind::Equals:
        return kEquation;
    case ExprKind::PlusMinus:
        return expr.operands.size() == 1 ? kProduct : kSum;
    case ExprKind::Sum:
    case ExprKind::Difference:
        return kSum;
    case ExprKind::Product:
    case ExprKind::Quotient:
    case ExprKind::Negate:
        return kProduct;
    case ExprKind::Power:
        return kPower;
    case ExprKind::Angle:
        // 2π counts as an atom here, whereas π/3 and −2π are as loose as a product.
        return expr.value.re.Sign() < 0 || !expr.value.re.Coefficient().IsWhole() ? kProduct : kAtom;
    case ExprKind::Decimal:
        return !expr.name.empty() && expr.name.front() == '-' ? kProduct : kAtom;
    case ExprKind::Polar:
    case ExprKind::Cis:
    case ExprKind::Trigonometric:
    case ExprKind::Exponential:
        return kProduct;
    default:
        // These forms carry their own delimiters or are single symbols. Degrees lands here even
        // when negative, so tightness alone does not bracket −60° and callers also ask
        // LeadsWithMinus.
        return kAtom;
    }
}

// A form written with a leading minus, which a sum writes as its operator instead.
bool LeadsWithMinus(const Expr& expr)
{
    switch (expr.kind) {
    case ExprKind::Number:
    case ExprKind::Angle:
        return expr.value.re.Sign() < 0;
    case ExprKind::Degrees:
        return expr.operands.empty() ? expr.value.re.Sign() < 0 : LeadsWithMinus(expr.operands.front());
    case ExprKind::Decimal:
        return !expr.name.empty() && expr.name.front() == '-';
    case ExprKind::ComplexNumber:
        // Holds for a purely imaginary number only. -1 + 2i also starts with a minus but answers
        // false, since taking that minus out would have to change the second sign too; its sum
        // tightness gets it bracketed instead.
        return expr.value.re.IsZero() && expr.value.im.Sign() < 0;
    case ExprKind::Negate:
        return true;
    case ExprKind::Product:
        // The first factor decides, recursively, because it is what gets written first: (-2)·z
        // leads with a minus, z·(-2) does not.
        return !expr.operands.empty() && LeadsWithMinus(expr.operands.front());
    default:
        return false;
    }
}

// The same form without its leading minus.
Expr WithoutMinus(const Expr& expr)
{
    // Call this only when LeadsWithMinus is true. It does not check again: a Number 5 would come
    // back as -5, and a Decimal would lose its first digit.
    switch (expr.kind) {
    case ExprKind::Number:
    case ExprKind::ComplexNumber:
    case ExprKind::Angle: {
        Expr positive = expr;
        positive.value = -expr.value;
        return positive;
    }
    case ExprKind::Degrees: {
        Expr positive = expr;
        if (expr.operands.empty())
            positive.value = -expr.value;
        else
            positive.operands.front() = WithoutMinus(expr.operands.front());
        return positive;
    }
    case ExprKind::Decimal: {
        Expr positive = expr;
        positive.name.erase(0, 1);
        return positive;
    }
    case ExprKind::Negate:
        // The operand may itself lead with a minus, so callers pass the result through Operand or
        // another check: x + (−(−3)) becomes x − (−3).
        return expr.operands.front();
    case ExprKind::Product: {
        Expr positive = expr;
        positive.operands.front() = WithoutMinus(expr.operands.front());
        return positive;
    }
    default:
        return expr;
    }
}

// A factor that follows its coefficient without a "·": 2i, 3z, (1 + i)z, 2√3, (3 + i)(2 − i).
bool JoinsWithoutDot(const Expr& left, const Expr& right, bool rightBracketed)
{
    // A bracketed number keeps its dot: 5·(−7).
    if (rightBracketed)
        return right.kind != ExprKind::Number;
    // From here on the right factor is written without brackets. A number or a power of a number
    // needs the dot, since 2·3² without it would read as 23²; 2z² does not.
    switch (right.kind) {
    case ExprKind::ImaginaryUnit:
    case ExprKind::Variable:
    case ExprKind::SquareRoot:
        return true;
    case ExprKind::Power:
        return right.operands.front().kind == ExprKind::Variable
            || right.operands.front().kind == ExprKind::ImaginaryUnit;
    default:
        return left.kind == ExprKind::Brackets && right.kind == ExprKind::Brackets;
    }
}

bool IsSimpleNumber(const Expr& expr)
{
    // Accepts either sign. WriteQuotient uses it to tell a spoken fraction from a general
    // division.
    return expr.kind == ExprKind::Number && expr.value.re.IsRational() && expr.value.re.Coefficient().IsWhole();
}

// Writes text and tokens side by side, so that both follow one bracketing.
class Writer {
public:
    std::string text;
    std::vector<PracticeToken> tokens;

    void Write(const Expr& expr)
    {
        switch (expr.kind) {
        case ExprKind::Number:
            WriteReal(expr.value.re);
            break;
        case ExprKind::ComplexNumber:
            WriteComplex(expr.value);
            break;
        case ExprKind::ImaginaryUnit:
            text += "i";
            Token(PracticeTokenKind::ImaginaryUnit);
            break;
        case ExprKind::Variable:
            text += expr.name;
            if (expr.subscript > 0)
                text += Subscript(expr.subscript);
            // The token holds the name and the subscript as plain ASCII digits, while the text has
            // the subscript characters. An empty second string means no subscript.
            tokens.push_back(
                {PracticeTokenKind::Variable, expr.name, expr.subscript > 0 ? Digits(expr.subscript) : ""});
            break;
        case ExprKind::Negate:
            text += kMinus;
            Token(PracticeTokenKind::Minus);
            // The operand is not in first place, so one that leads with a minus is bracketed, as
            // in −(−3), and so is a sum.
            Operand(expr.operands.front(), kProduct);
            break;
        case ExprKind::Sum:
            WriteSum(expr);
            break;
        case ExprKind::PlusMinus:
            if (expr.operands.size() == 1) {
                text += "\u00b1";
                Token(PracticeTokenKind::PlusOrMinus);
                Operand(expr.operands.front(), kProduct);
                break;
            }
            // With two operands ± is laid out just like a difference; only the sign and its token
            // differ, which is why the kind is tested again below.
            [[fallthrough]];
        case ExprKind::Difference:
            // The left side may be a sum or start with a minus without brackets, but the right
            // side needs product tightness. So (a − b) − c is written a − b − c, while a − (b − c)
            // keeps its brackets.
            Operand(expr.operands[0], kSum, true);
            text += expr.kind == ExprKind::Difference ? std::string(" ") + std::string(kMinus) + " " : " \u00b1 ";
            Token(expr.kind == ExprKind::Difference ? PracticeTokenKind::Minus : PracticeTokenKind::PlusOrMinus);
            Operand(expr.operands[1], kProduct);
            break;
        case ExprKind::Product:
            WriteProduct(expr);
            break;
        case ExprKind::Quotient:
            WriteQuotient(expr);
            break;
        case ExprKind::Power:
            WritePower(expr);
            break;
        case ExprKind::SquareRoot:
            text += "\u221a";
            Token(PracticeTokenKind::SquareRootOf);
            // Anything looser than an atom is bracketed, because the root sign has no bar to show
            // its extent: √5, but √(3² + 4²) and √(3²).
            Operand(expr.operands.front(), kAtom);
            break;
        case ExprKind::Modulus:
            text += "|";
            Token(PracticeTokenKind::ModulusOf);
            // The bars already enclose the operand, so it is written without a bracket test. In
            // speech the two pauses do the work of the bars.
            Pause();
            Write(expr.operands.front());
            Pause();
            text += "|";
            break;
        case ExprKind::Conjugate:
            if (expr.operands.front().kind == ExprKind::Variable) {
                const Expr& variable = expr.operands.front();
                Token(PracticeTokenKind::ConjugateOf);
                // A combining mark attaches to the character before it, so the macron has to come
                // right after the name and ahead of the subscript.
                text += variable.name + "\u0304";
                if (variable.subscript > 0)
                    text += Subscript(variable.subscript);
                tokens.push_back({PracticeTokenKind::Variable, variable.name,
                                  variable.subscript > 0 ? Digits(variable.subscript) : ""});
            } else {
                Named("conj", PracticeTokenKind::ConjugateOf, expr.operands.front());
            }
            break;
        case ExprKind::Pi:
            text += "\u03c0";
            Token(PracticeTokenKind::Pi);
            break;
        case ExprKind::EulerE:
            text += "e";
            Token(PracticeTokenKind::EulerE);
            break;
        case ExprKind::Cosine:
            Named("cos", PracticeTokenKind::CosineOf, expr.operands.front());
            break;
        case ExprKind::Sine:
            Named("sin", PracticeTokenKind::SineOf, expr.operands.front());
            break;
        case ExprKind::Argument:
            Named("arg", PracticeTokenKind::ArgumentOf, expr.operands.front());
            break;
        case ExprKind::RealPart:
            Named("Re", PracticeTokenKind::RealPartOf, expr.operands.front());
            break;
        case ExprKind::ImaginaryPart:
            Named("Im", PracticeTokenKind::ImaginaryPartOf, expr.operands.front());
            break;
        case ExprKind::Equals:
            // Asking for one level above an equation brackets an equation nested in another, yet
            // leaves sums bare.
            Joined(expr, " = ", PracticeTokenKind::Equals, kEquation + 1);
            break;
        case ExprKind::List:
            // Equations pass unbracketed as items; only a list within a list gets brackets.
            Joined(expr, "; ", PracticeTokenKind::NextItem, kList + 1);
            break;
        case ExprKind::Brackets:
            Bracketed(expr.operands.front());
            break;
        case ExprKind::Angle:
            WriteAngle(expr.value.re.Coefficient());
            break;
        case ExprKind::Degrees:
            if (expr.operands.empty())
                WriteReal(expr.value.re);
            else
                Write(expr.operands.front());
            text += "\u00b0";
            Token(PracticeTokenKind::Degrees);
            break;
        case ExprKind::Decimal:
            WriteDecimal(expr.name);
            break;
        case ExprKind::Polar:
            // This notation shows its modulus even when it is 1, so 1∠π/3 is written in full.
            Modulus(expr.operands[0], true);
            text += "\u2220";
            Token(PracticeTokenKind::AngleSign);
            Write(expr.operands[1]);
            break;
        case ExprKind::Cis:
            // The space separates a written modulus from the name: "2 cis π/3", but "cis π/3" when
            // the modulus is 1.
            if (Modulus(expr.operands[0]))
                text += " ";
            text += "cis";
            Token(PracticeTokenKind::Cis);
            TrigonometricAngle(expr.operands[1]);
            break;
        case ExprKind::Trigonometric:
            WriteTrigonometric(expr);
            break;
        case ExprKind::Exponential:
            Modulus(expr.operands[0]);
            // e^(−iπ/3) rather than e^(i−π/3).
            if (LeadsWithMinus(expr.operands[1])) {
                // The minus moves in front of i, so only the rest of the angle may follow: -2π/3
                // gives e^(−i2π/3).
                text += "e^(" + std::string(kMinus) + "i";
                Token(PracticeTokenKind::ExponentialOfI);
                Token(PracticeTokenKind::Minus);
                Write(WithoutMinus(expr.operands[1]));
            } else {
                text += "e^(i";
                Token(PracticeTokenKind::ExponentialOfI);
                Write(expr.operands[1]);
            }
            text += ")";
            // The text closes its bracket here; the pause tells a listener that the exponent has
            // ended. No pause follows the opening, because the ExponentialOfI token leads straight
            // into the angle.
            Pause();
            break;
        case ExprKind::Arctangent:
            Named("arctan", PracticeTokenKind::ArctangentOf, expr.operands.front());
            break;
        case ExprKind::NthRoot:
            // The subscript field serves as the root's index: 3 gives "³√" in the text and a
            // RootOf token holding "3".
            text += Superscript(expr.subscript) + "\u221a";
            tokens.push_back({PracticeTokenKind::RootOf, Digits(expr.subscript), {}});
            Operand(expr.operands.front(), kAtom);
            break;
        }
    }

private:
    void Token(PracticeTokenKind kind) { tokens.push_back({kind, {}, {}}); }

    // A polar form's modulus, left out when it is exactly 1 unless `always`; whether it was
    // written. A fraction is bracketed: (3/4)∠π/12.
    bool Modulus(const Expr& modulus, bool always = false)
    {
        if (!always && modulus.kind == ExprKind::Number && modulus.value.re == ExactReal(1))
            return false;
        // For a number the test is on the coefficient alone, so 2√3 goes bare and √3/2 is
        // bracketed. Any form other than a Number or a Decimal gets brackets too.
        if ((modulus.kind == ExprKind::Number && modulus.value.re.Coefficient().IsWhole())
            || modulus.kind == ExprKind::Decimal)
            Write(modulus);
        else
            Bracketed(modulus);
        return true;
    }

    void WriteAngle(const Rational& q)
    {
        // Zero has to be handled first, otherwise it would come out as 0π.
        if (q.IsZero()) {
            text += "0";
            NumberToken(0);
            return;
        }
        if (q.Sign() < 0) {
            text += kMinus;
            Token(PracticeTokenKind::Minus);
        }
        const std::int64_t numerator = q.Numerator() < 0 ? -q.Numerator() : q.Numerator();
        // A numerator of 1 is silent in both outputs: 1/3 gives π/3, while -2/3 gives −2π/3 with
        // the tokens Minus, 2, Pi, Over, 3.
        if (numerator != 1) {
            text += Digits(numerator);
            NumberToken(numerator);
        }
        text += "\u03c0";
        Token(PracticeTokenKind::Pi);
        if (!q.IsWhole()) {
            text += "/" + Digits(q.Denominator());
            Token(PracticeTokenKind::Over);
            NumberToken(q.Denominator());
        }
    }

    void WriteDecimal(std::string_view digits)
    {
        // The name holds an ASCII '-', which is replaced by the minus character used everywhere
        // else in the text and by a token of its own.
        if (!digits.empty() && digits.front() == '-') {
            text += kMinus;
            Token(PracticeTokenKind::Minus);
            digits.remove_prefix(1);
        }
        text += digits;
        const std::size_t point = digits.find('.');
        // Whole digits and decimals travel separately: "53.13" gives "53" and "13". Without a
        // point, substr with npos takes the whole string and the second part stays empty.
        tokens.push_back({PracticeTokenKind::Number, std::string(digits.substr(0, point)),
                          point == std::string_view::npos ? std::string() : std::string(digits.substr(point + 1))});
    }

    // An angle after cos, sin or cis, bracketed when it leads with a minus.
    void TrigonometricAngle(const Expr& angle)
    {
        // The bracket replaces the space as separator: "cos π/3" but "cos(−π/3)".
        if (LeadsWithMinus(angle)) {
            Bracketed(angle);
        } else {
            text += " ";
            Write(angle);
        }
    }

    void WriteTrigonometric(const Expr& expr)
    {
        const bool hasModulus = Modulus(expr.operands[0]);
        // The sum needs brackets only when a modulus multiplies it: 2(cos π/3 + i sin π/3), but
        // cos π/3 + i sin π/3 for modulus 1.
        if (hasModulus) {
            text += "(";
            Pause();
        }
        text += "cos";
        Token(PracticeTokenKind::CosineOf);
        TrigonometricAngle(expr.operands[1]);
        text += " + i sin";
        Token(PracticeTokenKind::Plus);
        Token(PracticeTokenKind::ImaginaryUnit);
        Token(PracticeTokenKind::SineOf);
        TrigonometricAngle(expr.operands[1]);
        if (hasModulus) {
            Pause();
            text += ")";
        }
    }

    // The digits carry no sign; a negative value needs a Minus token pushed before this one.
    void NumberToken(std::int64_t magnitude) { tokens.push_back({PracticeTokenKind::Number, Digits(magnitude), {}}); }

    // Never two pauses in a row, and none at the very start.
    void Pause()
    {
        if (!tokens.empty() && tokens.back().kind != PracticeTokenKind::Pause)
            Token(PracticeTokenKind::Pause);
    }

    // Brackets have no token of their own, so in speech a bracketed group is marked only by the
    // pauses around it.
    void Bracketed(const Expr& expr)
    {
        text += "(";
        Pause();
        Write(expr);
        Pause();
        text += ")";
    }

    // A sign may lead an operand in first place only.
    void Operand(const Expr& expr, int needed, bool first = false)
    {
        // Tightness alone would miss this case: in 5 − (−7) the -7 is as tight as the kProduct
        // asked for, and only its leading minus calls for brackets.
        const bool minusInside = !first && LeadsWithMinus(expr);
        if (TightnessOf(expr) < needed || minusInside)
            Bracketed(expr);
        else
            Write(expr);
    }

    // Always brackets its operand, even an atom: "cos(x)". The polar forms use TrigonometricAngle
    // instead.
    void Named(std::string_view name, PracticeTokenKind kind, const Expr& operand)
    {
        text += name;
        Token(kind);
        Bracketed(operand);
    }

    void Joined(const Expr& expr, std::string_view separator, PracticeTokenKind kind, int needed)
    {
        for (std::size_t k = 0; k < expr.operands.size(); ++k) {
            if (k > 0) {
                text += separator;
                Pause();
                Token(kind);
                Pause();
            }
            // Each item counts as being in first place, since it opens a new statement or side: x
            // = −3 needs no brackets.
            Operand(expr.operands[k], needed, true);
        }
    }

    // Must follow the same cases as MagnitudeText, or the voice would say something other than the
    // text shows. For 3√2/4 the tokens are 3, SquareRootOf, 2, Over, 4.
    void WriteMagnitudeTokens(const ExactReal& value)
    {
        const Rational& q = value.Coefficient();
        const std::int64_t numerator = q.Numerator() < 0 ? -q.Numerator() : q.Numerator();
        if (value.IsRational()) {
            NumberToken(numerator);
        } else {
            if (numerator != 1)
                NumberToken(numerator);
            Token(PracticeTokenKind::SquareRootOf);
            NumberToken(value.Radicand());
        }
        if (!q.IsWhole()) {
            Token(PracticeTokenKind::Over);
            NumberToken(q.Denominator());
        }
    }

    void WriteReal(const ExactReal& value)
    {
        if (value.Sign() < 0) {
            text += kMinus;
            Token(PracticeTokenKind::Minus);
        }
        text += MagnitudeText(value);
        WriteMagnitudeTokens(value);
    }

    void WriteComplex(const ExactComplex& z)
    {
        const bool hasRe = !z.re.IsZero();
        // A zero real part is left out unless the whole number is 0, which still has to produce
        // "0".
        if (hasRe || z.im.IsZero())
            WriteReal(z.re);
        if (z.im.IsZero())
            return;
        if (z.im.Sign() < 0) {
            // After a real part the minus is an operator with spaces, 1 − 2i; alone it is a sign
            // set close to what follows, −2i.
            text += hasRe ? std::string(" ") + std::string(kMinus) + " " : std::string(kMinus);
            Token(PracticeTokenKind::Minus);
        } else if (hasRe) {
            text += " + ";
            Token(PracticeTokenKind::Plus);
        }
        const ExactReal magnitude = z.im.Sign() < 0 ? -z.im : z.im;
        // A coefficient of 1 is dropped, so the result is i and not 1i. Its sign has been written
        // already.
        if (!IsOne(magnitude)) {
            // Fractions and roots are bracketed so that the i clearly stands outside them: 1 +
            // (3/4)i and (√2)i, but 2i.
            const bool bracket = !IsWholeMagnitude(magnitude);
            text += bracket ? "(" + MagnitudeText(magnitude) + ")" : MagnitudeText(magnitude);
            WriteMagnitudeTokens(magnitude);
        }
        text += "i";
        Token(PracticeTokenKind::ImaginaryUnit);
    }

    void WriteSum(const Expr& expr)
    {
        for (std::size_t k = 0; k < expr.operands.size(); ++k) {
            const Expr& term = expr.operands[k];
            if (k == 0) {
                // A first term with both parts is held to a stricter level, so that (1 + 2i) + (3
                // − i) shows two numbers rather than one run of terms. Any other first term may be
                // a sum itself.
                Operand(term, term.kind == ExprKind::ComplexNumber ? kSum + 1 : kSum, true);
                continue;
            }
            // The term's minus becomes the operator: x + (−3) is written x − 3. The stripped term
            // still goes through Operand, which brackets it if it is a sum or has a second minus.
            if (LeadsWithMinus(term)) {
                text += " " + std::string(kMinus) + " ";
                Token(PracticeTokenKind::Minus);
                Operand(WithoutMinus(term), kProduct);
            } else {
                text += " + ";
                Token(PracticeTokenKind::Plus);
                Operand(term, kProduct);
            }
        }
    }

    void WriteProduct(const Expr& expr)
    {
        for (std::size_t k = 0; k < expr.operands.size(); ++k) {
            const Expr& factor = expr.operands[k];
            // The first factor may itself be a product or a fraction; a later one must be tighter,
            // so 2·(3/4) keeps its brackets. The minus test catches what tightness calls an atom,
            // such as −60°.
            const bool bracketed = TightnessOf(factor) < kProduct + (k > 0 ? 1 : 0)
                || (k > 0 && LeadsWithMinus(factor));
            if (k > 0) {
                if (JoinsWithoutDot(expr.operands[k - 1], factor, bracketed)) {
                    // Plain juxtaposition like 2z is spoken without a word for the product. Next
                    // to a bracketed group Times is needed, as a listener cannot hear the
                    // brackets.
                    if (bracketed || expr.operands[k - 1].kind == ExprKind::Brackets) {
                        Pause();
                        Token(PracticeTokenKind::Times);
                    }
                } else {
                    text += "\u00b7";
                    Pause();
                    Token(PracticeTokenKind::Times);
                    Pause();
                }
            }
            if (bracketed)
                Bracketed(factor);
            else
                Write(factor);
        }
    }

    void WriteQuotient(const Expr& expr)
    {
        const Expr& numerator = expr.operands[0];
        const Expr& denominator = expr.operands[1];
        // Two whole numbers are read as a fraction, with Over and no pauses. Any other quotient is
        // read as DividedBy with a pause on each side.
        const bool fraction = IsSimpleNumber(numerator) && IsSimpleNumber(denominator);
        // A rational number goes bare, as in −3/4, although its own tightness would have it
        // bracketed. Other numerators need at least a power: z²/2, but (2z)/3.
        if (numerator.kind == ExprKind::Number && numerator.value.re.IsRational())
            Write(numerator);
        else
            Operand(numerator, kPower, true);
        text += "/";
        if (!fraction)
            Pause();
        Token(fraction ? PracticeTokenKind::Over : PracticeTokenKind::DividedBy);
        if (!fraction)
            Pause();
        // Everything after the slash must clearly belong to the denominator, so even a power is
        // bracketed: 1/(z²).
        Operand(denominator, IsSimpleNumber(denominator) ? kProduct : kAtom);
    }

    void WritePower(const Expr& expr)
    {
        const Expr& base = expr.operands[0];
        const Expr& exponent = expr.operands[1];
        // A superscript binds only to what stands directly before it, so anything below an atom is
        // bracketed: z² and 5², but (−3)², (2√2)² and (z²)³.
        if (TightnessOf(base) < kAtom || LeadsWithMinus(base))
            Bracketed(base);
        else
            Write(base);
        // Only whole exponents have superscript characters here; others, such as 1/2, take the
        // form z^(1/2).
        if (exponent.kind == ExprKind::Number && IsWholeMagnitude(exponent.value.re)) {
            const std::int64_t n = exponent.value.re.Coefficient().Numerator();
            text += Superscript(n);
            // 2 has its own token. Any other whole exponent is spelled out: i⁻⁷ gives ToThePower,
            // Minus, 7 after the base.
            if (n == 2) {
                Token(PracticeTokenKind::Squared);
            } else {
                Token(PracticeTokenKind::ToThePower);
                if (n < 0)
                    Token(PracticeTokenKind::Minus);
                NumberToken(n < 0 ? -n : n);
            }
            return;
        }
        text += "^";
        Token(PracticeTokenKind::ToThePower);
        Bracketed(exponent);
    }
};

} // namespace

// The braces follow the field order of Expr: kind, value, name, subscript, operands. Reordering
// the struct would affect all of these functions.
Expr Num(const ExactReal& value) { return {ExprKind::Number, {value, {}}, {}, 0, {}}; }

Expr Num(std::int64_t whole) { return Num(ExactReal(whole)); }

Expr Cx(const ExactComplex& value) { return {ExprKind::ComplexNumber, value, {}, 0, {}}; }

Expr I() { return {ExprKind::ImaginaryUnit, {}, {}, 0, {}}; }

Expr Var(std::string name, int subscript) { return {ExprKind::Variable, {}, std::move(name), subscript, {}}; }

// Does not check the operand count against the kind, so the caller must supply what Writer reads,
// such as two for a Quotient. The subscript stays 0, so a NthRoot needs its index set afterwards.
Expr Op(ExprKind kind, std::vector<Expr> operands) { return {kind, {}, {}, 0, std::move(operands)}; }

// Stores q alone; the factor π is implied by the kind and added when written.
Expr PiTimes(const Rational& q) { return {ExprKind::Angle, {ExactReal(q), {}}, {}, 0, {}}; }

Expr DegreesOf(const Rational& degrees) { return {ExprKind::Degrees, {ExactReal(degrees), {}}, {}, 0, {}}; }

Expr DecimalOf(double x)
{
    // Three decimals of a value within Practice's range always exist; 0 stands for none.
    const double rounded = RoundedToThreeDecimals(x).value_or(0.0);
    std::array<char, 32> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), rounded, std::chars_format::fixed, 3).ptr;
    // Fixed format with three decimals always prints a point, so the loop stops there at the
    // latest and never eats whole digits: 100.000 becomes "100." and then "100".
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    std::string text(digits.data(), end);
    // A negative zero prints as "-0.000". Its sign has to go, because LeadsWithMinus judges a
    // Decimal by its first character.
    if (text == "-0")
        text = "0";
    return {ExprKind::Decimal, {}, std::move(text), 0, {}};
}

std::string TextOf(const Expr& expr)
{
    Writer writer;
    writer.Write(expr);
    return writer.text;
}

std::vector<PracticeToken> SpokenOf(const Expr& expr)
{
    Writer writer;
    writer.Write(expr);
    // A closing bracket, bar or exponent leaves a pause at the end, which has nothing to separate.
    // Pause itself already prevents one at the start.
    while (!writer.tokens.empty() && writer.tokens.back().kind == PracticeTokenKind::Pause)
        writer.tokens.pop_back();
    return writer.tokens;
}

// Wraps the value in a Number node, so the result matches what TextOf writes for the same number
// inside an expression.
std::string TextOfReal(const ExactReal& value)
{
    Writer writer;
    writer.Write(Num(value));
    return writer.text;
}

} // namespace velmora::practice
