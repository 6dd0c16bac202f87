// A seed, an operator set and a number of exercises taken from the input bytes: bytes 0 to 3
// the seed (little-endian), byte 4 the set (bits 0 to 3 for "+", "-", "x", ":"; a byte
// without any of them stands for all four), byte 5 the count, 1 to 64. Every exercise drawn
// after seeding must keep the generator's rules, checked on its question text as the window
// shows it:
// - the text is "(z1) op (z2)", op one of the chosen operators, each operand whole parts
//   written as ComplexToString writes them, every part from 1 to 20 in magnitude;
// - the Solution is the exercise's arithmetic done again from the parts read back, by the
//   formulas written out here, bit for bit, and no part of it exceeds 100 in magnitude;
// - a quotient never divides an operand by itself.
// And the whole series is the one that the draws of a standard MT19937 under that seed make,
// operator first, then sign and magnitude of each part, attempt after attempt.
#include "complex.h"
#include "question.h"
#include "random_source.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::array<char, 4> kOperators{'+', '-', 'x', ':'};
constexpr int kLargestPart = 20;
constexpr double kResultBound = 100.0;

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameBits(const velmora::Complex& a, const velmora::Complex& b)
{
    return SameBits(a.re, b.re) && SameBits(a.im, b.im);
}

// A whole number of one to three digits without a leading zero at `at`; moves `at` past it.
std::optional<int> ReadWhole(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    int value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 3)
        value = value * 10 + (text[at++] - '0');
    if (at == start || text[start] == '0')
        return std::nullopt;
    return value;
}

// An operand as the generator writes it: [-]R then + or -, then I (left out when 1), then i.
velmora::Complex ReadOperand(std::string_view text)
{
    std::size_t at = 0;
    const bool negativeRe = at < text.size() && text[at] == '-';
    at += negativeRe ? 1 : 0;
    const std::optional<int> re = ReadWhole(text, at);
    if (!re || at >= text.size() || (text[at] != '+' && text[at] != '-'))
        std::abort();
    const bool negativeIm = text[at++] == '-';
    const std::optional<int> im = at + 1 < text.size() ? ReadWhole(text, at) : 1;
    if (!im || at + 1 != text.size() || text[at] != 'i')
        std::abort();
    const velmora::Complex z{static_cast<double>(negativeRe ? -*re : *re),
                             static_cast<double>(negativeIm ? -*im : *im)};
    for (const double part : {z.re, z.im})
        if (part == 0 || std::fabs(part) > kLargestPart)
            std::abort();
    if (velmora::ComplexToString(z) != text)
        std::abort();
    return z;
}

// Sum, difference, product, and the quotient by Smith's method, the branch on |c| > |d|.
velmora::Complex Arithmetic(char op, const velmora::Complex& z1, const velmora::Complex& z2)
{
    const double a = z1.re, b = z1.im, c = z2.re, d = z2.im;
    switch (op) {
    case '+':
        return {a + c, b + d};
    case '-':
        return {a - c, b - d};
    case 'x':
        return {(a * c) - (b * d), (b * c) + (a * d)};
    default:
        if (std::fabs(c) > std::fabs(d)) {
            const double t = d / c;
            const double den = c + (d * t);
            return {(a + (b * t)) / den, (b - (a * t)) / den};
        }
        const double t = c / d;
        const double den = d + (c * t);
        return {((a * t) + b) / den, ((b * t) - a) / den};
    }
}

void CheckExercise(const velmora::Exercise& exercise, std::string_view chosen)
{
    const std::string_view text = exercise.question;
    const std::size_t middle = text.find(") ");
    if (middle == std::string_view::npos || middle + 6 > text.size() || text.front() != '(' || text.back() != ')'
        || text.substr(middle + 3, 2) != " (")
        std::abort();
    const char op = text[middle + 2];
    if (chosen.find(op) == std::string_view::npos)
        std::abort();
    const velmora::Complex z1 = ReadOperand(text.substr(1, middle - 1));
    const velmora::Complex z2 = ReadOperand(text.substr(middle + 5, text.size() - middle - 6));
    if (op == ':' && z1.re == z2.re && z1.im == z2.im)
        std::abort();
    const velmora::Complex expected = Arithmetic(op, z1, z2);
    if (!SameBits(exercise.solution, expected) || !(std::fabs(expected.re) <= kResultBound)
        || !(std::fabs(expected.im) <= kResultBound))
        std::abort();
}

// The generator's draws made again on a generator of our own: RandomBelow(n) is the high
// half of a 32-bit output times n.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : generator_(seed) {}
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>((std::uint64_t{generator_()} * n) >> 32); }
    double Part()
    {
        const double sign = Below(2) == 0 ? 1.0 : -1.0;
        return sign * (Below(kLargestPart) + 1);
    }

private:
    std::mt19937 generator_;
};

// The question the rules make from the draws, written the way the generator's shape says.
std::string OperandText(const velmora::Complex& z)
{
    const auto whole = [](double part) { return std::to_string(static_cast<int>(std::fabs(part))); };
    return (z.re < 0 ? "-" : "") + whole(z.re) + (z.im < 0 ? "-" : "+") + (std::fabs(z.im) == 1 ? "" : whole(z.im))
        + "i";
}

std::string ExpectedQuestion(Draws& draws, std::string_view chosen)
{
    const char op = chosen[draws.Below(static_cast<std::uint32_t>(chosen.size()))];
    for (;;) {
        const velmora::Complex z1{draws.Part(), draws.Part()};
        const velmora::Complex z2{draws.Part(), draws.Part()};
        if (op == ':' && z1.re == z2.re && z1.im == z2.im)
            continue;
        const velmora::Complex result = Arithmetic(op, z1, z2);
        if (std::fabs(result.re) <= kResultBound && std::fabs(result.im) <= kResultBound)
            return "(" + OperandText(z1) + ") " + op + " (" + OperandText(z2) + ")";
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 6> bytes{};
    for (std::size_t i = 0; i < bytes.size() && i < size; ++i)
        bytes[i] = data[i];
    const std::uint32_t seed = bytes[0] | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16)
        | (std::uint32_t{bytes[3]} << 24);
    const unsigned set = (bytes[4] & 0xfu) == 0 ? 0xfu : bytes[4] & 0xfu;
    const int count = 1 + bytes[5] % 64;

    velmora::OperatorSlots slots{' ', ' ', ' ', ' '};
    std::string chosen;
    for (std::size_t i = 0; i < kOperators.size(); ++i)
        if ((set >> i) & 1u) {
            slots[chosen.size()] = kOperators[i];
            chosen += kOperators[i];
        }

    velmora::SeedRandom(seed);
    Draws draws(seed);
    for (int i = 0; i < count; ++i) {
        const velmora::Exercise exercise = velmora::GenerateQuestion(static_cast<std::int32_t>(chosen.size()), slots);
        CheckExercise(exercise, chosen);
        if (exercise.question != ExpectedQuestion(draws, chosen))
            std::abort();
    }
    return 0;
}
