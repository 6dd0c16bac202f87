// Practice's answer reader. The first byte chooses between two uses of the rest:
// - even: the rest describes a list of answers (each part absent, a fraction, a surd k√n/q
//   or a decimal, with a sign), which is written in one of the accepted forms (either part
//   first, brackets round the number or round a magnitude, blanks, a point or a comma,
//   "√" or "sqrt", "−" or "-"), and the reader must give back exactly the values worked out
//   here on their own: the fraction reduced and the surd square-free by this file's own
//   arithmetic, the decimal as std::from_chars reads it with a point;
// - odd: the rest is the typed text itself. Whatever it is, the reader gives numbers or an
//   error, never both; an error's position lies within the text or just past it, with its
//   character (one code point) exactly when it lies within; and numbers whose parts were
//   all exact read back the same from the program's own text of them.
#include "fuzz_input.h"
#include "practice/expression.h"
#include "practice/practice_answer.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velmora::fuzz;
using namespace velmora::practice;

// A part as described: sign·whole/denominator·√radicand, or a decimal with its digits.
struct PartPlan {
    enum Kind { Absent, Fraction, Surd, Decimal } kind = Absent;
    bool negative = false;
    std::int64_t whole = 0;
    std::int64_t denominator = 1;
    std::int64_t radicand = 1;
    std::string integerDigits;
    std::string fractionDigits;
};

PartPlan PlanPart(Bytes& bytes)
{
    PartPlan part;
    part.kind = static_cast<PartPlan::Kind>(bytes.Below(4));
    part.negative = bytes.Below(2) == 1;
    part.whole = static_cast<std::int64_t>((bytes.Take() << 2) | bytes.Below(4));
    part.denominator = bytes.Below(3) == 0 ? 1 + static_cast<std::int64_t>(bytes.Below(99)) : 1;
    part.radicand = 1 + static_cast<std::int64_t>((bytes.Take() << 4) | bytes.Below(16));
    part.integerDigits = std::to_string(bytes.Below(10000));
    const std::uint32_t fraction = bytes.Below(7);
    for (std::uint32_t k = 0; k < fraction; ++k)
        part.fractionDigits.push_back(static_cast<char>('0' + bytes.Below(10)));
    if (part.fractionDigits.empty())
        part.fractionDigits = "0";
    return part;
}

// The magnitude's text, unsigned.
std::string Magnitude(const PartPlan& part, Bytes& bytes)
{
    switch (part.kind) {
    case PartPlan::Fraction: {
        std::string text = std::to_string(part.whole);
        if (part.denominator != 1)
            text += (bytes.Below(2) ? " / " : "/") + std::to_string(part.denominator);
        return text;
    }
    case PartPlan::Surd: {
        std::string text = part.whole == 1 && bytes.Below(2) ? "" : std::to_string(part.whole);
        text += bytes.Below(2) ? "\u221a" : "sqrt";
        text += bytes.Below(2) ? "(" + std::to_string(part.radicand) + ")" : std::to_string(part.radicand);
        if (part.denominator != 1)
            text += "/" + std::to_string(part.denominator);
        return text;
    }
    case PartPlan::Decimal:
        return part.integerDigits + (bytes.Below(2) ? "," : ".") + part.fractionDigits;
    case PartPlan::Absent:
        break;
    }
    return {};
}

std::string Sign(bool negative, Bytes& bytes)
{
    if (!negative)
        return "+";
    return bytes.Below(2) ? "-" : "\u2212";
}

// A signed term: the sign, then the magnitude bare or bracketed, then "i" for an imaginary one.
std::string Term(const PartPlan& part, bool imaginary, bool first, Bytes& bytes)
{
    std::string text;
    const std::string magnitude = Magnitude(part, bytes);
    if (part.negative || !first)
        text += Sign(part.negative, bytes);
    if (bytes.Below(3) == 0)
        text += " ";
    if (bytes.Below(4) == 0)
        text += "(" + magnitude + ")";
    else
        text += magnitude;
    if (imaginary)
        text += part.kind == PartPlan::Surd && bytes.Below(2) ? " i" : "i";
    return text;
}

// The value worked out here: {numerator, denominator, radicand} of the reduced surd.
struct ExactExpectation {
    std::int64_t numerator;
    std::int64_t denominator;
    std::int64_t radicand;
};

ExactExpectation Expected(const PartPlan& part)
{
    if (part.kind == PartPlan::Absent)
        return {0, 1, 1};
    std::int64_t numerator = part.whole;
    std::int64_t radicand = part.kind == PartPlan::Surd ? part.radicand : 1;
    for (std::int64_t f = 2; f * f <= radicand; ++f) {
        while (radicand % (f * f) == 0) {
            radicand /= f * f;
            numerator *= f;
        }
    }
    if (numerator == 0)
        return {0, 1, 1};
    const std::int64_t g = Gcd(numerator, part.denominator);
    return {(part.negative ? -numerator : numerator) / g, part.denominator / g, radicand};
}

void CheckPart(const AnswerPart& read, const PartPlan& part)
{
    if (part.kind == PartPlan::Decimal) {
        const std::string text = part.integerDigits + "." + part.fractionDigits;
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        Require(!read.exact && read.decimal == (part.negative ? -value : value));
        return;
    }
    const ExactExpectation expected = Expected(part);
    Require(read.exact);
    Require(read.exactValue.Coefficient().Numerator() == expected.numerator);
    Require(read.exactValue.Coefficient().Denominator() == expected.denominator);
    Require(read.exactValue.Radicand() == expected.radicand);
}

void Described(Bytes& bytes)
{
    const std::uint32_t count = 1 + bytes.Below(3);
    std::vector<std::pair<PartPlan, PartPlan>> plans;
    std::string text;
    for (std::uint32_t n = 0; n < count; ++n) {
        PartPlan re = PlanPart(bytes);
        PartPlan im = PlanPart(bytes);
        if (re.kind == PartPlan::Absent && im.kind == PartPlan::Absent)
            re = PartPlan{PartPlan::Fraction, false, 0, 1, 1, {}, {}};
        const bool imaginaryFirst = bytes.Below(2) == 1;
        const PartPlan& first = imaginaryFirst ? im : re;
        const PartPlan& second = imaginaryFirst ? re : im;
        std::string number;
        if (first.kind != PartPlan::Absent)
            number += Term(first, imaginaryFirst, true, bytes);
        if (second.kind != PartPlan::Absent)
            number += Term(second, !imaginaryFirst, number.empty(), bytes);
        if (bytes.Below(3) == 0)
            number = "(" + number + ")";
        if (n > 0)
            text += bytes.Below(2) ? " ; " : ";";
        text += number;
        plans.emplace_back(re, im);
    }
    const PracticeReading reading = ReadPracticeAnswer(text);
    Require(!reading.error && reading.numbers.size() == plans.size());
    for (std::size_t n = 0; n < plans.size(); ++n) {
        CheckPart(reading.numbers[n].re, plans[n].first);
        CheckPart(reading.numbers[n].im, plans[n].second);
    }
}

std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        at += length;
    }
    return count;
}

void Typed(std::string_view text)
{
    const PracticeReading reading = ReadPracticeAnswer(text);
    if (reading.error) {
        Require(reading.numbers.empty());
        // Counted leniently (an invalid byte may count as more than one here), so only bounds.
        Require(reading.error->position >= 1 && reading.error->position <= text.size() + 1);
        Require(reading.error->character.size() <= 4);
        Require(CodePoints(reading.error->character) <= 1);
        return;
    }
    Require(!reading.numbers.empty());
    for (const AnswerNumber& number : reading.numbers) {
        if (!number.re.exact || !number.im.exact)
            continue;
        const PracticeReading again = ReadPracticeAnswer(TextOf(Cx({number.re.exactValue, number.im.exactValue})));
        Require(!again.error && again.numbers.size() == 1 && again.numbers[0] == number);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        Bytes bytes(data + 1, size - 1);
        Described(bytes);
    } else {
        Typed(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    }
    return 0;
}
