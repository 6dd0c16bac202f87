#pragma once

// The assignment file, format 1: UTF-8 text, one "field = value" a line. Blanks around
// fields and values do not count; empty lines and lines whose first character other than a
// blank is "#" are skipped; a byte-order mark at the start and CR LF line ends are taken.
// Each field stands once:
//   format      = 1                                   (required: the version of this format)
//   title       = any text on one line                (required)
//   seed        = a whole number, 0 to 4294967295     (required)
//   skills      = id:level, id:level, ...             (required; ids as PracticeSkill::Id)
//   exercises   = a whole number, 1 to 100            (required)
//   time-limit  = minutes, 1 to 600                   (optional: none when left out)
//   feedback    = each | end                          (optional: each when left out)
//   results     = a folder, absolute or relative to   (optional: the pupil's own results
//                 the assignment file's folder         folder when left out)
// A file whose format is not 1 is refused before anything else in it is read.

#include "assignment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::practice {

inline constexpr int kAssignmentFormat = 1;

enum class AssignmentProblem {
    NotUtf8,          // the line holds bytes that are not UTF-8
    NotFieldAndValue, // a line without "="; value is the line
    UnknownField,     // value is the field as written
    RepeatedField,    // the field stood before
    MissingField,     // a required field is not in the file; line is 0
    UnknownFormat,    // value is the format as written
    NotWholeNumber,   // value is not a whole number from lowest to highest
    EmptyTitle,
    NotSkillAndLevel, // value, an item of the skills, is not "id:level"
    UnknownSkill,     // value is the id
    LevelOutOfRange,  // value is the level as written, skill the id; levels are lowest..highest
    RepeatedSkill,    // value is the id
    UnknownFeedback,  // value is not "each" or "end"
    EmptyResults,     // the results folder is given, but empty
};

struct AssignmentError {
    AssignmentProblem problem = AssignmentProblem::NotFieldAndValue;
    int line = 0;      // 1-based; 0 for the whole file
    std::string field; // the field's name as this format spells it, or as written
    std::string value; // the offending text, UTF-8 where the line is
    std::string skill;
    std::int64_t lowest = 0;
    std::int64_t highest = 0;

    friend bool operator==(const AssignmentError&, const AssignmentError&) = default;
};

struct AssignmentReading {
    std::optional<Assignment> assignment; // empty when error is set
    std::optional<AssignmentError> error; // the first problem found
};

// Reads `text` by the format above; the skills are looked up in PracticeFamilies(). Never
// throws other than std::bad_alloc.
AssignmentReading ReadAssignment(std::string_view text);

// The file that ReadAssignment reads back as `assignment`, fields in the order above.
std::string WriteAssignment(const Assignment& assignment);

} // namespace velmora::practice
