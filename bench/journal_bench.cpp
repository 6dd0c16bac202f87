// Practice's journal and progress: a checked answer committed to the journal (target under
// 2 ms, so that it may run on the window's thread), opening a journal of 100,000 answers and
// working out every level and the Review (target under 100 ms more than an empty one), and a
// year of answers tallied by day and by week for the chart.
#include "journal_answers.h"
#include "progress/period_tally.h"
#include "progress/progress_book.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using namespace velmora::bench;

// One answer checked and its entry committed: what Practice does on Return.
void BM_CheckAndCommit(benchmark::State& state)
{
    journal::Journal journal = OpenJournal(Folder() / "commit.sqlite");
    const practice::PracticeSkill& multiply = *practice::FindPracticeSkill("cartesian.multiply");
    const practice::PracticeExercise exercise = multiply.Build(2, {practice::Whole(3, 4), practice::Whole(1, -2)});
    const std::string given = progress::GivenText(exercise.given);
    for (auto _ : state) {
        const practice::CheckResult result = exercise.Check("-5-2i");
        journal::JournalEntry entry;
        entry.attempt = {{1'790'000'000, 20717}, "cartesian.multiply", 2, given, result.verdict, result.slip, 0, false};
        entry.question = exercise.text;
        entry.typed = "-5-2i";
        entry.read = "-5-2i";
        auto id = journal.Append(entry);
        if (std::holds_alternative<journal::JournalError>(id))
            state.SkipWithError("the journal refused the entry");
        benchmark::DoNotOptimize(id);
    }
}
BENCHMARK(BM_CheckAndCommit)->Unit(benchmark::kMillisecond);

// Opening the journal, reading the pupil's answers and folding them into every level and
// today's Review: the journal's share of Practice's start.
void BM_OpenAndWorkOutProgress(benchmark::State& state)
{
    const fs::path path = JournalWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        journal::Journal journal = OpenJournal(path);
        const auto attempts = journal.Attempts("");
        const progress::ProgressBook book(std::get<std::vector<progress::Attempt>>(attempts));
        benchmark::DoNotOptimize(book.Levels());
        benchmark::DoNotOptimize(book.Review(22500, 20));
    }
}
BENCHMARK(BM_OpenAndWorkOutProgress)->Arg(0)->Arg(100'000)->Unit(benchmark::kMillisecond);

// A year of answers, 40 a day, tallied by day and by week for the chart and its table.
void BM_TallyAYear(benchmark::State& state)
{
    const std::vector<progress::Attempt> year = Answers(365 * 40);
    for (auto _ : state) {
        benchmark::DoNotOptimize(progress::TallyByPeriod(year, progress::Period::Daily));
        benchmark::DoNotOptimize(progress::TallyByPeriod(year, progress::Period::Weekly));
    }
}
BENCHMARK(BM_TallyAYear)->Unit(benchmark::kMillisecond);

} // namespace
