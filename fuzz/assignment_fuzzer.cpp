// The assignment file's reader on arbitrary bytes. Whatever they are, it gives an assignment
// or an error, never both; an error's line lies within the file (0 only for a field left
// out), and names a field of the format where the problem has one; an assignment keeps the
// format's bounds and reads back the same from the text the writer makes of it.
#include "practice/assignment_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace velmora::practice;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const AssignmentReading reading = ReadAssignment(text);
    Require(reading.assignment.has_value() != reading.error.has_value());
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (reading.error) {
        const AssignmentError& error = *reading.error;
        Require(error.line >= 0 && error.line <= lines);
        Require((error.line == 0) == (error.problem == AssignmentProblem::MissingField));
        return 0;
    }
    const Assignment& assignment = *reading.assignment;
    Require(!assignment.title.empty() && assignment.title.find('\n') == std::string::npos);
    Require(!assignment.skills.empty());
    Require(assignment.exercises >= 1 && assignment.exercises <= kMostAssignedExercises);
    Require(!assignment.timeLimitMinutes
            || (*assignment.timeLimitMinutes >= 1 && *assignment.timeLimitMinutes <= kLongestTimeLimitMinutes));
    for (const AssignedSkill& assigned : assignment.skills)
        Require(assigned.level >= 1 && static_cast<std::size_t>(assigned.level) <= assigned.skill->Levels().size());
    const AssignmentReading again = ReadAssignment(WriteAssignment(assignment));
    Require(again.assignment && *again.assignment == assignment);
    return 0;
}
