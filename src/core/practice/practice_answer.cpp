#include "practice_answer.h"

#include "number_reading.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace velmora::practice {

namespace {

constexpr char32_t kInvalid = 0xFFFD;

// Brackets nest no deeper than anyone types them, which also bounds the reader's recursion.
constexpr int kDeepestBrackets = 16;

struct Character {
    char32_t code;
    std::string_view bytes; // as typed; U+FFFD's bytes for an invalid sequence
};

// Decodes strict UTF-8; an invalid or overlong sequence, a surrogate or a code beyond
// U+10FFFF is one invalid character per byte.
std::vector<Character> Decoded(std::string_view text)
{
    std::vector<Character> characters;
    characters.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        }
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            valid = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        valid = valid && !(length == 3 && code < 0x800) && !(length == 4 && (code < 0x10000 || code > 0x10FFFF))
            && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            characters.push_back({kInvalid, "\uFFFD"});
            ++at;
            continue;
        }
        characters.push_back({code, text.substr(at, length)});
        at += length;
    }
    return characters;
}

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x202F; }

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool IsSign(char32_t c) { return c == '+' || c == '-' || c == 0x2212; }

bool IsOtherUnit(char32_t c) { return c == 'j' || c == 'J' || c == 'I'; }

// Raised inside the reader and caught at its edge.
struct Failure {
    ReadError error;
};

// What a term or a bracketed number contributes: either part, or both.
struct Parts {
    std::optional<AnswerPart> re;
    std::optional<AnswerPart> im;
};

AnswerPart Negated(const AnswerPart& part)
{
    AnswerPart negated = part;
    negated.exactValue = -part.exactValue;
    negated.decimal = -part.decimal;
    return negated;
}

AnswerPart Exact(const ExactReal& value) { return {true, value, value.ToDouble()}; }

AnswerPart Decimal(double value) { return {false, {}, value}; }

class Reader {
public:
    explicit Reader(std::string_view text) : characters_(Decoded(text)) {}

    std::vector<AnswerNumber> Answer()
    {
        SkipBlanks();
        if (AtEnd())
            Fail(ReadProblem::EmptyAnswer);
        std::vector<AnswerNumber> numbers;
        for (;;) {
            SkipBlanks();
            if (AtEnd() || Peek() == ';')
                Fail(ReadProblem::EmptyItem);
            const Parts parts = Number();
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
    bool AtEnd() const { return at_ >= characters_.size(); }
    char32_t Peek() const { return AtEnd() ? 0 : characters_[at_].code; }

    [[noreturn]] void FailAt(ReadProblem problem, std::size_t at) const
    {
        Failure failure;
        failure.error.problem = problem;
        failure.error.position = at + 1;
        if (at < characters_.size())
            failure.error.character = std::string(characters_[at].bytes);
        throw failure;
    }

    [[noreturn]] void Fail(ReadProblem problem) const { FailAt(problem, at_); }

    // What was expected at a character that is not it: a number, unless a letter stands
    // where the unit would.
    [[noreturn]] void FailExpecting(ReadProblem expected) const
    {
        if (AtEnd())
            Fail(expected);
        if (IsOtherUnit(Peek()))
            Fail(ReadProblem::ImaginaryUnitIsI);
        if (Peek() == ')')
            Fail(ReadProblem::UnbalancedBracket);
        Fail(IsSign(Peek()) || Peek() == ';' ? ReadProblem::MissingNumber : ReadProblem::UnexpectedCharacter);
    }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek()))
            ++at_;
    }

    bool TakeWord(std::string_view word)
    {
        for (std::size_t k = 0; k < word.size(); ++k)
            if (at_ + k >= characters_.size() || characters_[at_ + k].code != static_cast<unsigned char>(word[k]))
                return false;
        at_ += word.size();
        return true;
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
            if (!first && !IsSign(Peek()))
                return number;
            const Parts term = Term();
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
                const AnswerPart root = Magnitude();
                return {std::nullopt, root};
            }
            return {std::nullopt, Exact(1)};
        }
        Parts value;
        if (Peek() == '(') {
            const std::size_t open = at_;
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
        if (Peek() == '*' || Peek() == 0xB7 || Peek() == 0xD7) {
            ++at_;
            SkipBlanks();
            if (Peek() != 'i')
                FailExpecting(ReadProblem::MissingNumber);
        }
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

    struct Digits {
        std::size_t start;
        std::string text; // ASCII digits, with "." for the point or comma
        bool hasPoint = false;
    };

    std::optional<Digits> DigitRun()
    {
        Digits digits{at_, {}, false};
        while (!AtEnd()) {
            const char32_t c = Peek();
            if (IsDigit(c)) {
                digits.text.push_back(static_cast<char>(c));
            } else if ((c == '.' || c == ',') && !digits.hasPoint) {
                digits.hasPoint = true;
                digits.text.push_back('.');
            } else {
                break;
            }
            ++at_;
        }
        if (digits.text.empty())
            return std::nullopt;
        if (digits.text == ".")
            FailAt(ReadProblem::MissingNumber, digits.start);
        return digits;
    }

    std::int64_t WholeValue(const Digits& digits) const
    {
        std::int64_t value = 0;
        const char* end = digits.text.data() + digits.text.size();
        const auto read = std::from_chars(digits.text.data(), end, value);
        if (read.ec != std::errc() || read.ptr != end)
            FailAt(ReadProblem::NumberTooLarge, digits.start);
        return value;
    }

    double DecimalValue(const Digits& digits) const
    {
        const std::optional<double> value = ReadWrittenNumber(digits.text);
        if (!value)
            FailAt(ReadProblem::NumberTooLarge, digits.start);
        return *value;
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
            if (denominator->hasPoint || (coefficient && coefficient->hasPoint))
                FailAt(ReadProblem::DecimalInFraction, bar);
        }

        if (coefficient && coefficient->hasPoint) {
            const double value = DecimalValue(*coefficient);
            return Decimal(radicand ? value * ExactReal::Surd(1, *radicand).ToDouble() : value);
        }
        const Rational whole = coefficient ? Rational(WholeValue(*coefficient)) : Rational(1);
        Rational scale = whole;
        if (denominator) {
            const std::int64_t below = WholeValue(*denominator);
            if (below == 0)
                FailAt(ReadProblem::DivisionByZero, denominator->start);
            scale = Rational(whole.Numerator(), below);
        }
        try {
            return Exact(radicand ? ExactReal::Surd(scale, *radicand) : ExactReal(scale));
        } catch (const ExactOverflow&) {
            FailAt(ReadProblem::NumberTooLarge, coefficient ? coefficient->start : bar);
        }
    }

    std::vector<Character> characters_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

} // namespace

PracticeReading ReadPracticeAnswer(std::string_view text)
{
    PracticeReading reading;
    try {
        Reader reader(text);
        reading.numbers = reader.Answer();
    } catch (const Failure& failure) {
        reading.numbers.clear();
        reading.error = failure.error;
    }
    return reading;
}

} // namespace velmora::practice
