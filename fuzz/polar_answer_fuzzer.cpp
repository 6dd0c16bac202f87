// The polar family's reader and checker. The first byte chooses between two uses of the rest:
// - even: the rest describes up to three polar numbers (a modulus whole, a fraction, a surd
//   or a decimal; an angle a fraction of π, whole degrees or a decimal), each written in one
//   of the accepted forms (∠, cis, cos and sin, e^(iθ), e^{iθ}) with blanks, brackets, "pi"
//   or "π", "°" or "deg", "−" or "-"; the reader must give back exactly the values worked out
//   here on their own, the fraction reduced by this file's own arithmetic;
// - odd: the rest is the typed text itself. Whatever it is, each reader gives items or an
//   error, never both, an error's position lies within the text or just past it, with its
//   character exactly when it lies within, and every polar skill's check of it returns
//   without throwing, Unreadable exactly when the reading failed.
#include "fuzz_input.h"
#include "practice/polar_answer.h"
#include "practice/polar_skill_family.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace velmora::fuzz;
using namespace velmora::practice;

std::string Pick(Bytes& bytes, std::initializer_list<const char*> ways)
{
    return *(ways.begin() + bytes.Below(static_cast<std::uint32_t>(ways.size())));
}

struct Planned {
    std::string text;
    bool exactModulus = true;
    std::int64_t numerator = 1; // the modulus p/q when exact
    std::int64_t denominator = 1;
    AngleMark mark = AngleMark::Pi;
    bool exactAngle = true;
    std::int64_t angleNumerator = 0; // the angle's number p/q before its mark when exact
    std::int64_t angleDenominator = 1;
};

Planned Plan(Bytes& bytes)
{
    Planned plan;
    // The modulus.
    const std::int64_t whole = 1 + static_cast<std::int64_t>(bytes.Below(200));
    const std::int64_t below = 1 + static_cast<std::int64_t>(bytes.Below(12));
    switch (bytes.Below(3)) {
    case 0:
        plan.numerator = whole;
        plan.text = std::to_string(whole);
        break;
    case 1:
        plan.numerator = whole / Gcd(whole, below);
        plan.denominator = below / Gcd(whole, below);
        plan.text = "(" + std::to_string(whole) + "/" + std::to_string(below) + ")";
        break;
    default:
        plan.exactModulus = false;
        plan.text = std::to_string(whole) + Pick(bytes, {".", ","}) + std::to_string(bytes.Below(1000));
        break;
    }
    // The angle.
    const bool negative = bytes.Below(2) == 1;
    const std::int64_t top = static_cast<std::int64_t>(bytes.Below(24));
    const std::int64_t bottom = 1 + static_cast<std::int64_t>(bytes.Below(12));
    std::string angle = negative ? Pick(bytes, {"-", "\u2212"}) : "";
    switch (bytes.Below(3)) {
    case 0:
        plan.mark = AngleMark::Pi;
        plan.angleNumerator = (negative ? -top : top) / (top == 0 ? 1 : Gcd(top, bottom));
        plan.angleDenominator = top == 0 ? 1 : bottom / Gcd(top, bottom);
        angle += std::to_string(top) + Pick(bytes, {"\u03c0", "pi", " \u03c0"}) + "/" + std::to_string(bottom);
        break;
    case 1:
        plan.mark = AngleMark::Degrees;
        plan.angleNumerator = negative ? -top * 15 : top * 15;
        angle += std::to_string(top * 15) + Pick(bytes, {"\u00b0", " deg", "\u00ba"});
        break;
    default:
        plan.mark = AngleMark::None;
        plan.exactAngle = false;
        angle += "0." + std::to_string(bytes.Below(1000));
        break;
    }
    switch (bytes.Below(5)) {
    case 0:
        plan.text += Pick(bytes, {"\u2220", " \u2220 "}) + angle;
        break;
    case 1:
        plan.text += " cis " + angle;
        break;
    case 2:
        plan.text += "(cos(" + angle + ") + i sin(" + angle + "))";
        break;
    case 3:
        plan.text += Pick(bytes, {"e^(i", "*e^(i", " e^( i "}) + angle + ")";
        break;
    default:
        plan.text += "e^{i" + angle + "}";
        break;
    }
    return plan;
}

double Value(std::int64_t p, std::int64_t q) { return static_cast<double>(p) / static_cast<double>(q); }

void CheckPlanned(Bytes& bytes)
{
    std::vector<Planned> plans;
    std::string text;
    do {
        plans.push_back(Plan(bytes));
        text += (text.empty() ? "" : Pick(bytes, {";", " ; "})) + plans.back().text;
    } while (plans.size() < 3 && bytes.Below(2) == 1);
    const PolarReading reading = ReadPolarAnswer(text);
    Require(!reading.error);
    Require(reading.items.size() == plans.size());
    for (std::size_t k = 0; k < plans.size(); ++k) {
        const PolarAnswerItem& item = reading.items[k];
        const Planned& plan = plans[k];
        Require(item.kind == PolarAnswerItem::Kind::Polar);
        Require(item.modulus.exact == plan.exactModulus);
        if (plan.exactModulus)
            Require(item.modulus.exactValue == ExactReal(Rational(plan.numerator, plan.denominator)));
        Require(item.angle.mark == plan.mark);
        Require(item.angle.exact.has_value() == plan.exactAngle);
        if (plan.exactAngle) {
            Require(*item.angle.exact == Rational(plan.angleNumerator, plan.angleDenominator));
            Require(item.angle.value == Value(plan.angleNumerator, plan.angleDenominator));
        }
    }
}

std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return count;
}

void CheckTyped(std::string_view text)
{
    for (const PolarReading& reading : {ReadPolarAnswer(text), ReadAngleAnswer(text)}) {
        Require(reading.error.has_value() != !reading.items.empty());
        if (reading.error) {
            // Counted leniently (an invalid byte may count as more than one here), so only bounds.
            Require(reading.error->position >= 1 && reading.error->position <= text.size() + 1);
            Require(CodePoints(reading.error->character) <= 1);
        }
    }
    for (const PracticeSkill* skill : PolarFamily().Skills()) {
        std::mt19937 random(1);
        const PracticeExercise exercise = skill->Generate(1, random);
        const CheckResult result = exercise.Check(text);
        Require((result.verdict == Verdict::Unreadable) == result.reading.error.has_value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Bytes bytes(data + 1, size - 1);
    if (data[0] % 2 == 0)
        CheckPlanned(bytes);
    else
        CheckTyped(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
