// A class's results read and reviewed: 30 pupils' files of the longest assignment, 100
// exercises each, should be read, checked and reviewed in well under 100 ms, so that the Class
// review window opens on a folder at once; one file with a mebibyte pasted into an answer in
// well under 50 ms.
#include "practice/assignment.h"
#include "practice/assignment_results.h"
#include "practice/class_review.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::practice;

AssignmentResults Pupil(int pupil, std::size_t typedLength)
{
    AssignmentResults results;
    results.pupil = "Pupil " + std::to_string(pupil);
    results.finished = "2027-01-04T10:15:00+01:00";
    results.title = "Week 3: products, moduli and equations";
    results.assignmentChecksum = Sha256Text("week 3");
    results.seed = 20270104;
    for (int i = 0; i < kMostAssignedExercises; ++i) {
        ResultRow row;
        row.skill = "cartesian.multiply";
        row.level = 2;
        row.given = "7,3;-4,-4";
        row.exercise = "(7 + 3i)(−4 − 4i)";
        row.typed = std::string(i == 0 ? typedLength : 8, 'x');
        row.read = "-16+40i";
        row.verdict = (i + pupil) % 3 == 0 ? ResultVerdict::Right : ResultVerdict::Wrong;
        row.slip = row.verdict == ResultVerdict::Wrong ? std::optional(SlipKind::ISquaredAsPlusOne) : std::nullopt;
        row.millis = 12'345;
        results.rows.push_back(row);
    }
    return results;
}

void ReviewThirtyPupils(benchmark::State& state)
{
    std::vector<ResultsFile> files;
    for (int pupil = 0; pupil < 30; ++pupil)
        files.push_back({"p" + std::to_string(pupil) + ".velmora-results", WriteResults(Pupil(pupil, 8))});
    for (auto _ : state) {
        const ClassReview review = ReviewClass(files, std::nullopt);
        benchmark::DoNotOptimize(review.pupils.size());
    }
}
BENCHMARK(ReviewThirtyPupils)->Unit(benchmark::kMillisecond);

void ReadAMebibytePaste(benchmark::State& state)
{
    const std::string file = WriteResults(Pupil(0, 1 << 20));
    for (auto _ : state) {
        const ResultsReading reading = ReadResults(file);
        benchmark::DoNotOptimize(reading.results->rows.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(ReadAMebibytePaste)->Unit(benchmark::kMillisecond);

void WriteAMebibytePaste(benchmark::State& state)
{
    const AssignmentResults results = Pupil(0, 1 << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteResults(results).size());
}
BENCHMARK(WriteAMebibytePaste)->Unit(benchmark::kMillisecond);

} // namespace
