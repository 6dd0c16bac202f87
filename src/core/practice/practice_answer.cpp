/*
 * Reads a typed list of complex numbers, separated by semicolons, into exact or decimal parts. The
 * text is decoded into characters and read by recursive descent: Answer splits the items, Number
 * joins signed terms, Term applies the sign, and Unsigned handles brackets and the unit, leaving
 * digits, roots and fractions to Magnitude. All share one position, which each method leaves just
 * past what it took. A failure at any depth is thrown as a ReaderFailure and turned into an error
 * by ReadPracticeAnswer.
 */
#include "practice_answer.h"

#include "reader_cursor.h"

#include <cstdint>
#include <utility>

namespace velmora::practice {

namespace {

// What a term or a bracketed number contributes: either part, or both.
struct Parts {
    // Empty means the part was not typed, which differs from a typed 0: in "0 + 3" the real part
    // is given twice and is refused.
    std::optional<AnswerPart> re;
    std::optional<AnswerPart> im;
};

AnswerPart Negated(const AnswerPart& part)
{
    // The exact value and the decimal change sign together, so they go on describing the same
    // number.
    AnswerPart negated = part;
    negated.exactValue = -part.exactValue;
    negated.decimal = -part.decimal;
    return negated;
}

AnswerPart Exact(const ExactReal& value) { return {true, value, value.ToDouble()}; }

// The exact value is left at its default here, so it means something only when the first field is
// true.
AnswerPart Decimal(double value) { return {false, {}, value}; }

class Reader : private ReaderCursor {
public:
    Reader(std::string_view text, const std::vector<Character>& characters)
        : ReaderCursor(text, characters, 0, characters.size())
    {
    }

    std::vector<AnswerNumber> Answer()
    {
        SkipBlanks();
        if (AtEnd())
            Fail(ReadProblem::EmptyAnswer);
        std::vector<AnswerNumber> numbers;
        for (;;) {
            SkipBlanks();
            // Catches a leading, doubled or trailing semicolon: after "1;" the loop comes back
            // here at the end of the text.
            if (AtEnd() || Peek() == ';')
                Fail(ReadProblem::EmptyItem);
            const Parts parts = Number();
            // A part that was not typed counts as an exact zero, so "2i" can match an exact
            // answer.
            numbers.push_back({parts.re.value_or(Exact(0)), parts.im.value_or(Exact(0))});
            SkipBlanks();
            if (AtEnd())
                return numbers;
            if (Peek() == ';') {
                ++at_;
                continue;
            }
            if (Peek() == ')')
                Fail(ReadProblem::UnbalancedBracket);
            Fail(IsOtherUnit(Peek()) ? ReadProblem::ImaginaryUnitIsI : ReadProblem::UnexpectedCharacter);
        }
    }

private:
    // What was expected at a character that is not it: a number, unless a letter stands
    // where the unit would.
    [[noreturn]] void FailExpecting(ReadProblem expected) const
    {
        // The end of the text is tested before any character is looked at, and it is the one case
        // that reports the caller's problem. Elsewhere the character found decides: in "2 + ;" the
        // semicolon gives MissingNumber.
        if (AtEnd())
            Fail(expected);
        if (IsOtherUnit(Peek()))
            Fail(ReadProblem::ImaginaryUnitIsI);
        if (Peek() == ')')
            Fail(ReadProblem::UnbalancedBracket);
        Fail(IsSign(Peek()) || Peek() == ';' ? ReadProblem::MissingNumber : ReadProblem::UnexpectedCharacter);
    }

    bool TakeRoot()
    {
        if (Peek() == 0x221A) {
            ++at_;
            return true;
        }
        return TakeWord("sqrt");
    }

    // One or more terms, each a sign or the start, joined without overlapping parts.
    Parts Number()
    {
        Parts number;
        bool first = true;
        for (;;) {
            SkipBlanks();
            const std::size_t start = at_;
            // Only the first term may lack a sign. Any other character ends the number and is left
            // in place, so a bracket or a semicolon is judged by the caller.
            if (!first && !IsSign(Peek()))
                return number;
            const Parts term = Term();
            // Sums are not worked out: "1 + 2 + i" fails at the second term, with the position
            // taken from its sign.
            if ((term.re && number.re) || (term.im && number.im))
                FailAt(ReadProblem::RepeatedPart, start);
            if (term.re)
                number.re = term.re;
            if (term.im)
                number.im = term.im;
            first = false;
        }
    }

    Parts Term()
    {
        bool negative = false;
        if (IsSign(Peek())) {
            // Every sign IsSign accepts other than '+' negates. One sign is taken per term, so the
            // second in "--2" is reported as a missing number.
            negative = Peek() != '+';
            ++at_;
            SkipBlanks();
        }
        Parts term = Unsigned();
        if (negative) {
            if (term.re)
                term.re = Negated(*term.re);
            if (term.im)
                term.im = Negated(*term.im);
        }
        return term;
    }

    // A magnitude, a bracketed number, or the unit, with its "i" if any.
    Parts Unsigned()
    {
        if (Peek() == 'i') {
            ++at_;
            SkipBlanks();
            // i√3 is √3·i.
            if (Peek() == 0x221A || Peek() == 's') {
                // Magnitude also reads a denominator, so i√3/2 becomes (√3/2)·i.
                const AnswerPart root = Magnitude();
                return {std::nullopt, root};
            }
            return {std::nullopt, Exact(1)};
        }
        Parts value;
        if (Peek() == '(') {
            const std::size_t open = at_;
            // Each bracket leads back into Number, so this limit also bounds how deep the
            // recursion can go on a long run of "(".
            if (++depth_ > kDeepestBrackets)
                Fail(ReadProblem::UnexpectedCharacter);
            ++at_;
            SkipBlanks();
            if (AtEnd())
                FailAt(ReadProblem::UnbalancedBracket, open);
            if (Peek() == ')')
                Fail(ReadProblem::MissingNumber);
            value = Number();
            SkipBlanks();
            if (AtEnd())
                FailAt(ReadProblem::UnbalancedBracket, open);
            if (Peek() != ')')
                FailExpecting(ReadProblem::UnbalancedBracket);
            ++at_;
            --depth_;
        } else {
            value.re = Magnitude();
        }
        SkipBlanks();
        // Accepts *, · and ×, but only before the unit: "2*i" is read, while "2*3" is refused and
        // not multiplied.
        if (Peek() == '*' || Peek() == 0xB7 || Peek() == 0xD7) {
            ++at_;
            SkipBlanks();
            if (Peek() != 'i')
                FailExpecting(ReadProblem::MissingNumber);
        }
        // Serves plain magnitudes and brackets alike. For 3i there is no imaginary part to turn,
        // so the real part stays empty and another term may still supply it; (1 + 2i)i gives −2 +
        // i.
        if (Peek() == 'i') {
            ++at_;
            // (a + bi)·i = −b + ai.
            Parts turned;
            if (value.im)
                turned.re = Negated(*value.im);
            turned.im = value.re;
            return turned;
        }
        if (IsOtherUnit(Peek()))
            Fail(ReadProblem::ImaginaryUnitIsI);
        return value;
    }

    // A whole radicand, bare or in brackets, after √ or sqrt.
    std::int64_t Radicand()
    {
        SkipBlanks();
        const bool bracketed = Peek() == '(';
        const std::size_t open = at_;
        if (bracketed) {
            ++at_;
            SkipBlanks();
        }
        const std::optional<Digits> digits = DigitRun();
        if (!digits)
            FailExpecting(ReadProblem::MissingNumber);
        // The error points at the decimal point itself, not at the start of the digits.
        if (digits->hasPoint)
            FailAt(ReadProblem::UnexpectedCharacter, digits->start + digits->text.find('.'));
        const std::int64_t radicand = WholeValue(*digits);
        if (radicand > kLargestRadicand)
            FailAt(ReadProblem::NumberTooLarge, digits->start);
        if (bracketed) {
            SkipBlanks();
            if (AtEnd())
                FailAt(ReadProblem::UnbalancedBracket, open);
            if (Peek() != ')')
                FailExpecting(ReadProblem::UnbalancedBracket);
            ++at_;
        }
        return radicand;
    }

    // digits, [digits]√n, each with an optional "/ whole" after it.
    AnswerPart Magnitude()
    {
        const std::optional<Digits> coefficient = DigitRun();
        SkipBlanks();
        std::optional<std::int64_t> radicand;
        if (Peek() == 0x221A || Peek() == 's') {
            // The letter 's' only suggests a root; TakeRoot must find the whole word, so "2sin"
            // fails here.
            if (!TakeRoot())
                Fail(ReadProblem::UnexpectedCharacter);
            radicand = Radicand();
        } else if (!coefficient) {
            FailExpecting(ReadProblem::MissingNumber);
        }
        SkipBlanks();
        std::optional<Digits> denominator;
        std::size_t bar = 0;
        if (Peek() == '/') {
            bar = at_;
            ++at_;
            SkipBlanks();
            denominator = DigitRun();
            if (!denominator)
                FailExpecting(ReadProblem::MissingNumber);
            // Refuses both 1.5/2 and 1/2.5. The decimal branch below relies on this, as it pays no
            // attention to a denominator.
            if (denominator->hasPoint || (coefficient && coefficient->hasPoint))
                FailAt(ReadProblem::DecimalInFraction, bar);
        }

        // A decimal coefficient makes the whole part a decimal, root included: 1.5√2 is kept as
        // about 2.121, with no exact value.
        if (coefficient && coefficient->hasPoint) {
            const double value = DecimalValue(*coefficient);
            return Decimal(radicand ? value * ExactReal::Surd(1, *radicand).ToDouble() : value);
        }
        const Rational whole = coefficient ? Rational(WholeValue(*coefficient)) : Rational(1);
        Rational scale = whole;
        if (denominator) {
            const std::int64_t below = WholeValue(*denominator);
            // Tested before the fraction is formed, so a zero never reaches Rational as a
            // denominator.
            if (below == 0)
                FailAt(ReadProblem::DivisionByZero, denominator->start);
            // The denominator divides the coefficient and the root is applied afterwards: 3√2/6
            // has scale 1/2 and becomes √2/2. A root with no digits before it starts from 1.
            scale = Rational(whole.Numerator(), below);
        }
        try {
            return Exact(radicand ? ExactReal::Surd(scale, *radicand) : ExactReal(scale));
        } catch (const ExactOverflow&) {
            // An overflow while building the exact value is reported as a number too large to
            // read, like other reading errors, and does not escape as an ExactOverflow.
            FailAt(ReadProblem::NumberTooLarge, coefficient ? coefficient->start : bar);
        }
    }

    int depth_ = 0;
};

} // namespace

PracticeReading ReadPracticeAnswer(std::string_view text)
{
    PracticeReading reading;
    try {
        // Decoding is inside the try block, so a ReaderFailure it throws is reported in the same
        // way as one from the grammar.
        const std::vector<Character> characters = Decoded(text);
        Reader reader(text, characters);
        reading.numbers = reader.Answer();
    } catch (const ReaderFailure& failure) {
        // A failed reading carries an error and no numbers, even if the first items were readable.
        reading.numbers.clear();
        reading.error = failure.error;
    }
    return reading;
}

} // namespace velmora::practice
