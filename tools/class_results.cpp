// Writes the results files of a class that did an assignment, as the program writes one for
// each pupil who finishes it: each pupil's answers drawn from a generator seeded by the pupil's
// place in the list, each checked by the exercise's own checker, so that every run writes the
// same files. For the README's picture of the class review and for tests that need a class
// without its pupils at the keyboard:
//   class_results ASSIGNMENT FOLDER NAME...

#include "practice/assignment.h"
#include "practice/assignment_file.h"
#include "practice/assignment_results.h"
#include "practice/practice_skill.h"
#include "progress/given_text.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using namespace velmora::practice;

// `value` as a pupil types it, with the program's point.
std::string Typed(const Complex& value)
{
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, value.re).ptr;
    if (value.im >= 0)
        *end++ = '+';
    end = std::to_chars(end, text + sizeof text, value.im).ptr;
    *end++ = 'i';
    return {text, end};
}

std::string TypedAll(const std::vector<Complex>& values)
{
    std::string text;
    for (const Complex& value : values)
        text += (text.empty() ? "" : "; ") + Typed(value);
    return text;
}

std::string Slug(const std::string& text)
{
    std::string slug;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            slug += c;
        else if (c >= 'A' && c <= 'Z')
            slug += static_cast<char>(c - 'A' + 'a');
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug.empty() ? "x" : slug;
}

ResultRow Answer(const PracticeExercise& exercise, std::mt19937& random)
{
    ResultRow row;
    row.skill = std::string(exercise.skill->Id());
    row.level = exercise.level;
    row.given = progress::GivenText(exercise.given);
    row.exercise = exercise.text;
    row.millis = 5'000 + static_cast<std::int64_t>(random() % 90'000);
    const auto draw = static_cast<unsigned>(random() % 10);
    std::vector<Complex> right;
    for (const ExactComplex& answer : exercise.answers)
        right.push_back(ToComplex(answer));
    const std::vector<PracticeSkill::SlipValue> slips = exercise.skill->Slips(exercise);
    if (draw == 0) {
        row.verdict = ResultVerdict::Skipped;
        return row;
    }
    if (draw <= 6)
        row.typed = TypedAll(right);
    else if (draw <= 8 && !slips.empty())
        row.typed = TypedAll(slips[random() % slips.size()].answers);
    else
        row.typed = "0";
    row.hints = draw == 6 ? 1 : 0;
    const CheckResult check = exercise.Check(row.typed);
    row.verdict = check.verdict == Verdict::Right ? ResultVerdict::Right
        : check.verdict == Verdict::Wrong         ? ResultVerdict::Wrong
                                                  : ResultVerdict::Unreadable;
    row.slip = check.slip;
    row.read = row.verdict == ResultVerdict::Unreadable ? "" : row.typed;
    return row;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("usage: class_results ASSIGNMENT FOLDER NAME...\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const AssignmentReading reading = ReadAssignment(bytes);
    if (!in || reading.error) {
        std::fprintf(stderr, "class_results: %s is not an assignment\n", argv[1]);
        return 1;
    }
    const Assignment& assignment = *reading.assignment;
    const std::vector<PracticeExercise> exercises = AssignmentExercises(assignment);
    for (int pupil = 3; pupil < argc; ++pupil) {
        std::mt19937 random(static_cast<std::uint32_t>(pupil));
        AssignmentResults results;
        results.pupil = argv[pupil];
        results.finished = "2027-01-04T10:" + std::to_string(10 + pupil) + ":00+01:00";
        results.title = assignment.title;
        results.assignmentChecksum = Sha256Text(bytes);
        results.seed = assignment.seed;
        results.timeLimitMinutes = assignment.timeLimitMinutes;
        for (const PracticeExercise& exercise : exercises)
            results.rows.push_back(Answer(exercise, random));
        const std::string path = std::string(argv[2]) + "/" + Slug(assignment.title) + "-" + Slug(results.pupil)
            + "-20270104-10" + std::to_string(10 + pupil) + "00.velmora-results";
        std::ofstream out(path, std::ios::binary);
        out << WriteResults(results);
        if (!out.flush()) {
            std::fprintf(stderr, "class_results: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
