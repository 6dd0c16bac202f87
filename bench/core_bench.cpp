// Exercise generation and the text form, each beside the library calls it is built from:
// compare GenerateQuestion("x") with DrawsAndDigitsOfAProduct, and ComplexToString of a
// quotient with TwoToCharsScientific17. ExplainWrongQuotient is what a wrong answer to a
// quotient costs the core beyond the check: its working and its slip.
#include "answer_reading.h"
#include "complex.h"
#include "feedback.h"
#include "question.h"
#include "random_source.h"
#include "slip.h"
#include "working.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

void GenerateQuestionFor(benchmark::State& state, std::int32_t count, OperatorSlots ops)
{
    SeedRandom(12345);
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateQuestion(count, ops));
}
BENCHMARK_CAPTURE(GenerateQuestionFor, sum, 1, {'+', ' ', ' ', ' '});
BENCHMARK_CAPTURE(GenerateQuestionFor, difference, 1, {'-', ' ', ' ', ' '});
BENCHMARK_CAPTURE(GenerateQuestionFor, product, 1, {'x', ' ', ' ', ' '});
BENCHMARK_CAPTURE(GenerateQuestionFor, quotient, 1, {':', ' ', ' ', ' '});
BENCHMARK_CAPTURE(GenerateQuestionFor, all_four, 4, {'+', '-', 'x', ':'});

// The draws a product exercise takes on average and the digits of its four whole-number
// operand parts, and nothing else: one operator draw, then 2,560,000 / 404,560 attempts of
// eight draws each (about 51.6 draws in all), then four integer std::to_chars calls.
void DrawsAndDigitsOfAProduct(benchmark::State& state)
{
    constexpr std::array<std::int32_t, 2> kSigns{+1, -1};
    constexpr double kAttempts = 2560000.0 / 404560.0;
    SeedRandom(12345);
    double owed = 0;
    std::array<char, 16> text{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(RandomBelow(1));
        owed += kAttempts;
        std::array<std::int32_t, 4> operandParts{};
        for (; owed >= 1; owed -= 1)
            for (std::int32_t& part : operandParts) {
                // A sign table as the generator has, so that no branch on the random sign slows the floor.
                const std::int32_t sign = kSigns[static_cast<std::size_t>(RandomBelow(2))];
                part = sign * (RandomBelow(20) + 1);
            }
        for (const std::int32_t part : operandParts) {
            benchmark::DoNotOptimize(std::to_chars(text.data(), text.data() + text.size(), part).ptr);
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(DrawsAndDigitsOfAProduct);

std::vector<Complex> QuotientResults()
{
    SeedRandom(777);
    std::vector<Complex> results;
    for (int i = 0; i < 4096; ++i)
        results.push_back(GenerateQuestion(1, {':', ' ', ' ', ' '}).solution);
    return results;
}

void ComplexToStringOfQuotients(benchmark::State& state)
{
    const std::vector<Complex> results = QuotientResults();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComplexToString(results[next]));
        next = (next + 1) % results.size();
    }
}
BENCHMARK(ComplexToStringOfQuotients);

// The two 17-significant-digit expansions under a quotient's text (its real part and the
// magnitude of its imaginary part): the library work ComplexToString cannot avoid.
void TwoToCharsScientific17(benchmark::State& state)
{
    const std::vector<Complex> results = QuotientResults();
    std::array<char, 32> text{};
    std::size_t next = 0;
    for (auto _ : state) {
        for (const double part : {results[next].re, std::fabs(results[next].im)}) {
            const auto written = std::to_chars(text.data(), text.data() + text.size(), part,
                                               std::chars_format::scientific, 16);
            benchmark::DoNotOptimize(written.ptr);
            benchmark::ClobberMemory();
        }
        next = (next + 1) % results.size();
    }
}
BENCHMARK(TwoToCharsScientific17);

// Each quotient answered with its parts swapped, which the classifier tries next to last.
void ExplainWrongQuotient(benchmark::State& state)
{
    SeedRandom(777);
    std::vector<std::pair<Exercise, std::string>> answered;
    for (int i = 0; i < 1024; ++i) {
        Exercise exercise = GenerateQuestion(1, {':', ' ', ' ', ' '});
        std::string typed = ComplexToString({exercise.solution.im, exercise.solution.re});
        answered.emplace_back(std::move(exercise), std::move(typed));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [exercise, typed] = answered[next];
        benchmark::DoNotOptimize(FeedbackOf(exercise, typed));
        next = (next + 1) % answered.size();
    }
}
BENCHMARK(ExplainWrongQuotient);

} // namespace
} // namespace velmora
