/*
 * Times the judging of a typed answer on short, typical inputs and on pasted text of up to 10 MiB.
 * The three short benchmarks take an index into one shared table, so rows with the same index and
 * label can be compared: the check, the part by part reading, and the bare number parsing under
 * both. The pasted runs grow the input instead and fit their times to a linear cost.
 */
#include "answer.h"
#include "answer_reading.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct TypicalAnswer {
    std::string_view typed;
    velmora::Complex solution;
    // The same two numbers already split and written as from_chars reads them.
    std::string_view re;
    std::string_view im;
};

const TypicalAnswer kTypicalAnswers[] = {
    {"84+51i", {84, 51}, "84", "51"},
    {"-0.755-0.358i", {-0.755, -0.358}, "-0.755", "-0.358"},
    {" 3 + 4 i ", {3, 4}, "3", "4"},
    {"2,5-i", {2.5, -1}, "2.5", "-1"},
};

void SetAnswerLabel(benchmark::State& state, const TypicalAnswer& answer)
{
    // The quotes make blanks at the ends of an answer visible, as in " 3 + 4 i ".
    state.SetLabel('"' + std::string(answer.typed) + '"');
}

void BM_CheckAnswer(benchmark::State& state)
{
    const TypicalAnswer& answer = kTypicalAnswers[state.range(0)];
    for (auto _ : state) {
        // CheckAnswer may write the rounded value back into its Solution, so each pass starts from
        // a fresh copy; otherwise later passes would judge against an already rounded one.
        velmora::Complex solution = answer.solution;
        benchmark::DoNotOptimize(velmora::CheckAnswer(answer.typed, solution));
        benchmark::DoNotOptimize(solution);
    }
    SetAnswerLabel(state, answer);
}
// DenseRange includes its upper end, hence the minus one: four rows give the indices 0 to 3.
BENCHMARK(BM_CheckAnswer)->DenseRange(0, std::size(kTypicalAnswers) - 1);

// The same reading told part by part, as the working of a verdict takes it.
void BM_ReadAnswer(benchmark::State& state)
{
    const TypicalAnswer& answer = kTypicalAnswers[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::ReadAnswer(answer.typed, answer.solution));
    SetAnswerLabel(state, answer);
}
BENCHMARK(BM_ReadAnswer)->DenseRange(0, std::size(kTypicalAnswers) - 1);

// The floor a reading could reach: the two parts read by the library, nothing else.
void BM_TwoFromChars(benchmark::State& state)
{
    const TypicalAnswer& answer = kTypicalAnswers[state.range(0)];
    for (auto _ : state) {
        double re = 0.0;
        double im = 0.0;
        std::from_chars(answer.re.data(), answer.re.data() + answer.re.size(), re);
        std::from_chars(answer.im.data(), answer.im.data() + answer.im.size(), im);
        benchmark::DoNotOptimize(re);
        benchmark::DoNotOptimize(im);
    }
    SetAnswerLabel(state, answer);
}
BENCHMARK(BM_TwoFromChars)->DenseRange(0, std::size(kTypicalAnswers) - 1);

// A pasted block of answer-like text, in which every tidying step finds work.
std::string PastedAnswer(std::size_t size)
{
    constexpr std::string_view kPiece = " 1,5 + i - 0i 0+0i -i\t";
    std::string text;
    // The loop can overshoot by up to one piece less a character, so the extra room avoids a
    // reallocation. For 1 MiB, 47,663 pieces of 22 characters make 1,048,586, and the resize cuts
    // the last 10.
    text.reserve(size + kPiece.size());
    while (text.size() < size)
        text += kPiece;
    text.resize(size);
    return text;
}

void BM_CheckAnswerPasted(benchmark::State& state)
{
    const std::string text = PastedAnswer(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        velmora::Complex solution{1.5, 1};
        benchmark::DoNotOptimize(velmora::CheckAnswer(text, solution));
    }
    state.SetComplexityN(state.range(0));
    // Bytes over all iterations, from which the library derives a throughput; the cast comes first
    // so that the product is computed in 64 bits.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
constexpr std::int64_t kMegabyte = 1 << 20;
BENCHMARK(BM_CheckAnswerPasted)
    ->Arg(1 * kMegabyte)
    ->Arg(2 * kMegabyte)
    ->Arg(4 * kMegabyte)
    ->Arg(8 * kMegabyte)
    ->Arg(10 * kMegabyte)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
