#pragma once

// The results file: what one pupil did with one assignment, format 1. UTF-8 text, one item a
// line, each line ending in LF, written and read by these functions alone:
//   velmora-results = 1                  the kind of file and its format, always the first line
//   pupil = NAME                         as the pupil typed it
//   finished = 2027-01-04T10:15:00+01:00 local date and time with its offset (or Z), to the second
//   title = TITLE                        the assignment's
//   assignment = sha256:HEX              SHA-256 of the assignment file's bytes, 64 lowercase digits
//   seed = 0..4294967295                 the assignment's
//   time-limit = 1..600                  minutes; the line only when the assignment has a limit
//   exercise = F<TAB>F<TAB>...           one line an exercise, in order: skill, level, given,
//                                        exercise, typed, read, verdict, slip, hints, millis
//   end = sha256:HEX                     SHA-256 of every byte before this line
// Each text value is escaped so that any bytes at all round-trip and the file stays valid
// UTF-8: "\\" for a backslash, "\t" "\n" "\r" for those controls and "\xHH" (two uppercase hex
// digits) for any other byte below 0x20, DEL, and every byte that is not part of well-formed
// UTF-8. A verdict is right, wrong, unreadable or skipped; a slip is its SlipId or "-" for none.
// A file is refused as not results when its first line is not of this kind, as newer when its
// format is above 1 (before anything else is read: a later format may change the rest), as cut
// short when it lacks the closing line, and as altered when the closing checksum does not match.
//
// The checksum is Nettle's SHA-256 (Debian's nettle-dev): a well-kept C library that the core
// can link without Qt, so that the file is checked in the same way wherever it is read.

#include "practice_kinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::practice {

inline constexpr int kResultsFormat = 1;

// How an exercise of an assignment ended.
enum class ResultVerdict {
    Right,
    Wrong,
    Unreadable, // an answer given but never read as a number
    Skipped,    // no answer: passed over, or the time ran out first
};

// One exercise as the pupil did it.
struct ResultRow {
    std::string skill;    // PracticeSkill::Id
    int level = 1;        // 1 and up
    std::string given;    // progress::GivenText of the exercise's given numbers
    std::string exercise; // the exercise as shown
    std::string typed;    // exactly as typed: any bytes, NUL too
    std::string read;     // the answer as read; empty when skipped
    ResultVerdict verdict = ResultVerdict::Skipped;
    std::optional<SlipKind> slip;
    int hints = 0;           // 0 and up
    std::int64_t millis = 0; // time taken, 0 and up

    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};

struct AssignmentResults {
    std::string pupil;
    std::string finished; // ISO 8601, e.g. "2027-01-04T10:15:00+01:00"
    std::string title;
    std::string assignmentChecksum; // "sha256:" and 64 lowercase hex digits
    std::uint32_t seed = 0;
    std::optional<int> timeLimitMinutes; // 1..600
    std::vector<ResultRow> rows;         // one an exercise of the assignment, in order

    friend bool operator==(const AssignmentResults&, const AssignmentResults&) = default;
};

enum class ResultsProblem {
    NotResults,    // the first line is not that of a results file
    NewerFormat,   // value is the format as written
    CutShort,      // the closing line is missing or incomplete
    ChecksumWrong, // the bytes are not those the closing line was written for
    Malformed,     // a line that this format never writes; value is the line
};

struct ResultsError {
    ResultsProblem problem = ResultsProblem::NotResults;
    int line = 0; // 1-based; 0 for the whole file
    std::string value;

    friend bool operator==(const ResultsError&, const ResultsError&) = default;
};

struct ResultsReading {
    std::optional<AssignmentResults> results; // empty when error is set
    std::optional<ResultsError> error;
};

// The file's bytes. Needs `results` as ReadResults could give it: finished, checksum and the
// numbers in the ranges above (anything else is written, and then read back as Malformed).
std::string WriteResults(const AssignmentResults& results);

// Reads a file written by WriteResults, and only such a file: results read are written back as
// the very same bytes. Never throws other than std::bad_alloc.
ResultsReading ReadResults(std::string_view bytes);

// "sha256:" and the lowercase hex digest of `bytes`: the form of the assignment's checksum.
std::string Sha256Text(std::string_view bytes);

// The slip's stable ASCII name in the file, such as "i-squared-as-plus-one", and back.
std::string_view SlipId(SlipKind slip);
std::optional<SlipKind> SlipFromId(std::string_view id);

// Every slip kind, in the enum's order.
const std::vector<SlipKind>& AllSlipKinds();

} // namespace velmora::practice
