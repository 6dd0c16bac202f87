// Arbitrary bytes as a typed answer. Besides surviving any input under the sanitizers:
// - the check judges right an answer equal to its own reading, exactly when both parts
//   have a three-decimal value, and leaves the Solution rounded, as the rule worked out on
//   the integers behind the doubles says (exact_rules.h);
// - the part by part reading gives the check's values and verdict, and a slip is named
//   only for a wrong answer whose parts were read as numbers;
// - a number reads as std::from_chars reads it wherever both accept the text and it has at
//   most 19 significant digits, and the quick way reads as the general one everywhere;
// - a number of any length reads as the reading rule worked out on its decimal digits says,
//   both the text's own numbers and texts made from them to lie at a midpoint between two
//   doubles, cut or rounded at 17 to 24 significant digits, where the 19-digit cut, the 20th
//   digit and the digits after it decide which double is nearest;
// - the three-decimal rounding of every part read, and of typed halves of a thousandth, is
//   the rule's;
// - the tidying gives what its eight steps give done one by one by plain find-and-replace;
// - the tidied text, and so the verdict, stays the same when any "." and "," trade places,
//   when spaces go in anywhere, or when bytes of code 32 or lower go on either end: all of
//   them vanish before any step looks for "+0i", "-i" and the like. (A tab inside does not:
//   only the space is removed within the text.)
#include "answer.h"
#include "answer_reading.h"
#include "exact_rules.h"
#include "number_reading.h"
#include "number_reading_paths.h"
#include "question.h"
#include "slip.h"
#include "three_decimal_rounding.h"
#include "working.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr std::size_t kLargestInput = std::size_t{1} << 20;
// The variants take six more tidyings; beyond this length, which already reaches the tidying's
// heap buffer, they would slow the fuzzer down more than they find.
constexpr std::size_t kLargestVariedInput = 512;

double RoundedOrSame(double x) { return velmora::fuzz::RoundToThreeDecimalsByRule(x).value_or(x); }

bool SameOrBothNan(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void CheckRounding(double x)
{
    const std::optional<double> rounded = velmora::RoundedToThreeDecimals(x);
    const std::optional<double> expected = velmora::fuzz::RoundToThreeDecimalsByRule(x);
    if (rounded.has_value() != expected.has_value() || (rounded && !SameBits(*rounded, *expected)))
        std::abort();
}

void CheckReading(std::string_view text)
{
    const double value = velmora::ReadNumber(text);
    if (!SameBits(value, velmora::fuzz::ReadNumberByRule(text)))
        std::abort();
    if (!SameBits(value, velmora::ReadNumberGeneral(text)))
        std::abort();
    if (const std::optional<double> quick = velmora::ReadShortDecimal(text); quick && !SameBits(*quick, value))
        std::abort();

    if (text.size() > velmora::kLongestNumberText)
        return;
    std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '+' || negative))
        rest.remove_prefix(1);
    // Names are left out: from_chars also takes "infinity" and NaN payloads.
    if (rest.empty() || !(IsDigit(rest.front()) || rest.front() == '.'))
        return;
    int significant = 0;
    bool leading = true;
    for (const char c : rest.substr(0, rest.find_first_of("eE"))) {
        leading = leading && (c == '0' || c == '.');
        significant += !leading && IsDigit(c);
    }
    double reference = 0.0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), reference);
    if (significant > 19 || error != std::errc() || end != rest.data() + rest.size())
        return;
    if (!SameBits(value, negative ? -reference : reference))
        std::abort();
}

// Each stretch of the tidied answer that starts at its beginning or at a sign and ends
// before the next sign or "i": the numbers an answer is made of.
void CheckNumbersIn(std::string_view normalised)
{
    std::size_t start = 0;
    for (std::size_t i = 1; i <= normalised.size(); ++i) {
        if (i < normalised.size() && normalised[i] != '+' && normalised[i] != '-' && normalised[i] != 'i')
            continue;
        CheckReading(normalised.substr(start, i - start));
        start = i < normalised.size() && normalised[i] == 'i' ? i + 1 : i;
    }
}

// Every occurrence left to right, without overlaps, not searching what went in.
std::string ReplacedAll(const std::string& text, std::string_view pattern, std::string_view replacement)
{
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + pattern.size();
    }
    result.append(text, from);
    return result;
}

std::string NormalisedStepByStep(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    std::string step(text.substr(first, last - first));
    step = ReplacedAll(step, ",", ".");
    step = ReplacedAll(step, " ", "");
    if (step.starts_with("0+"))
        step.erase(0, 1);
    if (step.starts_with("0-"))
        step.erase(0, 1);
    step = ReplacedAll(step, "+0i", "");
    step = ReplacedAll(step, "-0i", "");
    step = ReplacedAll(step, "+i", "+1i");
    step = ReplacedAll(step, "-i", "-1i");
    return step;
}

// Decides where the variants change the text, the same way for the same input.
class Choices {
public:
    explicit Choices(std::string_view text)
    {
        for (const char c : text)
            state_ = (state_ ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    }
    std::uint64_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }

private:
    std::uint64_t state_ = 0xcbf29ce484222325u;
};

// The midpoint between a finite magnitude and the next double up (past the largest one, the
// point from which a reading overflows), in long double, which holds it exactly, as its first
// 30 significant digits and the power of ten of the first.
struct Midpoint {
    std::string digits;
    int exponent = 0;
};

Midpoint MidpointAbove(double magnitude)
{
    const double next = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    const long double midpoint = std::isinf(next)
        ? magnitude + (magnitude - std::nextafter(magnitude, 0.0)) / 2.0L
        : (static_cast<long double>(magnitude) + static_cast<long double>(next)) / 2.0L;
    std::array<char, 64> text;
    const char* const end =
        std::to_chars(text.data(), text.data() + text.size(), midpoint, std::chars_format::scientific, 29).ptr;
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    const std::size_t letter = written.find('e');
    Midpoint result;
    result.digits = std::string(1, written[0]) + std::string(written.substr(2, letter - 2));
    std::from_chars(written.data() + letter + (written[letter + 1] == '+' ? 2 : 1), end, result.exponent);
    return result;
}

// A number text near the midpoint above |x|: its first 17 to 24 significant digits, the last
// of them maybe replaced, then maybe a 5 or a run of zeros, either maybe ended by a 1 (a tie
// at the cut, or one broken far behind it); written in scientific or plain notation or as a
// whole number with an exponent, maybe after zeros, a sign and spaces.
std::string TextNearMidpoint(double x, Choices& choices)
{
    const double magnitude = std::isfinite(x) ? std::fabs(x) : std::numeric_limits<double>::max();
    const Midpoint midpoint = MidpointAbove(magnitude);
    std::string digits = midpoint.digits.substr(0, 17 + choices.Next() % 8);
    if (choices.Next() % 2 == 0)
        digits.back() = static_cast<char>('0' + choices.Next() % 10);
    const std::uint64_t tail = choices.Next();
    if (tail % 3 == 0)
        digits += '5';
    digits.append(tail / 3 % 4 == 0 ? tail / 12 % 200 : 0, '0');
    if (tail / 2400 % 2 == 0)
        digits += '1';

    std::string text(choices.Next() % 3, ' ');
    if (choices.Next() % 2 == 0)
        text += '-';
    text.append(choices.Next() % 4 == 0 ? 1 + choices.Next() % 3 : 0, '0');
    const int exponent = midpoint.exponent;
    const int lastExponent = exponent - static_cast<int>(digits.size()) + 1;
    switch (choices.Next() % 3) {
    case 0:
        text += digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
        break;
    case 1:
        text += digits + "E" + (lastExponent >= 0 ? "+" : "") + std::to_string(lastExponent);
        break;
    default:
        if (exponent < -40 || exponent > 40)
            text += digits + "e" + std::to_string(lastExponent);
        else if (exponent < 0)
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        else if (static_cast<std::size_t>(exponent) + 1 < digits.size())
            text += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "."
                + digits.substr(static_cast<std::size_t>(exponent) + 1);
        else
            text += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    }
    return text;
}

// A half thousandth as typed: a whole number of thousandths, then a 5, sometimes negative.
std::string TypedHalfThousandth(Choices& choices)
{
    const std::uint64_t scale = choices.Next() % 4 == 0 ? std::uint64_t{1} << 53 : 2'000'000;
    const std::uint64_t thousandths = choices.Next() % scale;
    std::string text = choices.Next() % 2 == 0 ? "-" : "";
    std::string whole = std::to_string(thousandths);
    whole.insert(0, whole.size() < 4 ? 4 - whole.size() : 0, '0');
    return text + whole.substr(0, whole.size() - 3) + "." + whole.substr(whole.size() - 3) + "5";
}

std::string WithPointsAndCommasTraded(std::string_view text, Choices& choices)
{
    std::string result(text);
    for (char& c : result)
        if ((c == '.' || c == ',') && choices.Next() % 2 == 0)
            c = c == '.' ? ',' : '.';
    return result;
}

std::string WithSpacesInserted(std::string_view text, Choices& choices)
{
    std::string result;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        result.append(choices.Next() % 4 == 0 ? 1 + choices.Next() % 3 : 0, ' ');
        if (i < text.size())
            result += text[i];
    }
    return result;
}

std::string WithBlanksAtTheEnds(std::string_view text, Choices& choices)
{
    std::string result;
    for (std::uint64_t n = choices.Next() % 4; n > 0; --n)
        result += static_cast<char>(choices.Next() % 33);
    result += text;
    for (std::uint64_t n = choices.Next() % 4; n > 0; --n)
        result += static_cast<char>(choices.Next() % 33);
    return result;
}

// Against the answer's own reading as the Solution, where `right` is the original verdict.
void CheckVariantJudgedAlike(const std::string& normalised, const velmora::Complex& reading, bool right,
                             const std::string& variant)
{
    if (velmora::NormalisedAnswer(variant) != normalised)
        std::abort();
    velmora::Complex solution = reading;
    if (velmora::CheckAnswer(variant, solution) != right)
        std::abort();
}

} // namespace

// The reading part by part against the answer's own reading as the Solution, and the slips
// against (19-3i) : (-19+13i).
void CheckPartByPartReading(std::string_view text, const velmora::Complex& reading, bool right)
{
    const velmora::AnswerReading parts = velmora::ReadAnswer(text, reading);
    if (parts.right != right || !SameBits(parts.re.value, reading.re) || !SameBits(parts.im.value, reading.im))
        std::abort();
    for (const velmora::ReadPart* part : {&parts.re, &parts.im})
        if (part->kind != velmora::PartKind::Number && part->value != 0)
            std::abort();

    velmora::Exercise exercise;
    exercise.op = velmora::Operation::Division;
    exercise.z1 = {19, -3};
    exercise.z2 = {-19, 13};
    exercise.solution = exercise.z1 / exercise.z2;
    const velmora::AnswerReading against = velmora::ReadAnswer(text, exercise.solution);
    if (velmora::ClassifySlip(velmora::WorkingOf(exercise), against)
        && (against.right || against.re.kind == velmora::PartKind::NotANumber
            || against.im.kind == velmora::PartKind::NotANumber))
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > kLargestInput)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CheckReading(text);
    static_cast<void>(velmora::StringToComplex(text));

    const std::string normalised = velmora::NormalisedAnswer(text);
    if (normalised != NormalisedStepByStep(text))
        std::abort();
    CheckNumbersIn(normalised);

    const velmora::Complex reading = velmora::StringToComplex(normalised);
    velmora::Complex solution = reading;
    const bool right = velmora::CheckAnswer(text, solution);
    const bool roundable = velmora::fuzz::RoundToThreeDecimalsByRule(reading.re).has_value()
        && velmora::fuzz::RoundToThreeDecimalsByRule(reading.im).has_value();
    if (right != roundable)
        std::abort();
    if (!SameOrBothNan(solution.re, RoundedOrSame(reading.re))
        || !SameOrBothNan(solution.im, RoundedOrSame(reading.im)))
        std::abort();
    CheckPartByPartReading(text, reading, right);

    CheckRounding(reading.re);
    CheckRounding(reading.im);

    if (size > kLargestVariedInput)
        return 0;
    Choices choices(text);
    CheckVariantJudgedAlike(normalised, reading, right, WithPointsAndCommasTraded(text, choices));
    CheckVariantJudgedAlike(normalised, reading, right, WithSpacesInserted(text, choices));
    CheckVariantJudgedAlike(normalised, reading, right, WithBlanksAtTheEnds(text, choices));
    for (const double x : {reading.re, reading.im, std::bit_cast<double>(choices.Next())})
        CheckReading(TextNearMidpoint(x, choices));
    CheckRounding(velmora::ReadNumber(TypedHalfThousandth(choices)));
    return 0;
}
