// The results file on arbitrary bytes, two ways. Read as a file, they give results or an
// error, never both; an error's line lies within the file; results read are written back as
// the very same bytes, so that no two files mean the same. Taken as what a pupil typed and
// named, they make results whose file reads back equal, every byte of the texts kept.
#include "fuzz_input.h"
#include "practice/assignment_results.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace velmora::practice;
using velmora::fuzz::Require;

void ReadAsAFile(std::string_view bytes)
{
    const ResultsReading reading = ReadResults(bytes);
    Require(reading.results.has_value() != reading.error.has_value());
    if (reading.error) {
        const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        Require(reading.error->line >= 0 && reading.error->line <= lines);
        return;
    }
    Require(WriteResults(*reading.results) == bytes);
}

// The bytes cut into a pupil's name, a title and typed answers at each NUL after the first.
void WriteAsTyped(std::string_view bytes)
{
    std::string_view rest = bytes;
    const auto next = [&rest] {
        const std::size_t cut = std::min(rest.find('\0'), rest.size());
        const std::string_view piece = rest.substr(0, cut);
        rest.remove_prefix(std::min(cut + 1, rest.size()));
        return std::string(piece);
    };
    AssignmentResults results;
    results.pupil = next();
    results.title = next();
    results.finished = "2027-01-04T10:15:00Z";
    results.assignmentChecksum = Sha256Text(bytes);
    results.seed = static_cast<std::uint32_t>(bytes.size());
    int n = 0;
    while (!rest.empty()) {
        ResultRow row;
        row.skill = "cartesian.add";
        row.typed = next();
        row.read = row.typed;
        row.exercise = results.title;
        row.verdict = static_cast<ResultVerdict>(n % 4);
        row.hints = n++;
        results.rows.push_back(row);
    }
    const ResultsReading reading = ReadResults(WriteResults(results));
    Require(reading.results && *reading.results == results);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        ReadAsAFile(bytes);
    else
        WriteAsTyped(bytes);
    return 0;
}
