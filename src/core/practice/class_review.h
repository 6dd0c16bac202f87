#pragma once

#include "assignment_results.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::practice {

// One file of a class folder, as found there.
struct ResultsFile {
    std::string name;                 // as the teacher knows it: the file's name
    std::optional<std::string> bytes; // empty when the file could not be read
};

// What identifies an assignment in its results: the title and seed a pupil saw, and the
// checksum of the very file that was handed out.
struct AssignmentKey {
    std::string title;
    std::uint32_t seed = 0;
    std::string checksum; // "sha256:..."

    friend bool operator==(const AssignmentKey&, const AssignmentKey&) = default;
};

// Why a file takes no part in the review.
enum class SetAsideReason {
    NotReadable,       // the file could not be read at all
    Damaged,           // ReadResults refused it; damage says why
    OtherAssignment,   // another title or seed
    ChangedAssignment, // the same title and seed from a file that has since changed
    Copy,              // the same bytes as `sameAs`, which is taken in its place
    SameAttempt,       // the same pupil finishing at the same moment as in `sameAs`, which is taken
    EarlierAttempt,    // the same pupil finished again later, in `sameAs`, which is taken
};

struct SetAsideFile {
    std::string name;
    SetAsideReason reason = SetAsideReason::Damaged;
    std::optional<ResultsError> damage; // for Damaged
    std::string sameAs;                 // the file taken in its place, for the last three reasons
    std::optional<AssignmentKey> key;   // the assignment it belongs to, once read

    friend bool operator==(const SetAsideFile&, const SetAsideFile&) = default;
};

struct PupilReview {
    std::string pupil;
    std::string file;
    std::string finished;
    int exercises = 0; // rows in the pupil's file
    int right = 0;     // right, with or without a hint
    int rightWithoutHint = 0;
    int wrong = 0; // wrong or unreadable
    int skipped = 0;
    int hints = 0;
    std::int64_t millis = 0; // all exercises' time together
    int slips = 0;           // wrong answers that a known slip gives
    std::vector<ResultRow> rows;
};

struct ExerciseReview {
    int number = 1; // 1-based, in the assignment's order
    std::string skill;
    int level = 1;
    std::string exercise; // as the first pupil in name order saw it (the seed gives all the same)
    int pupils = 0;       // who have this exercise in their file
    int right = 0;
    int wrong = 0; // wrong or unreadable
    int skipped = 0;
};

struct SlipReview {
    SlipKind slip = SlipKind::ISquaredAsPlusOne;
    int pupils = 0; // who made it at least once
    int times = 0;  // across the class
};

struct ClassReview {
    std::optional<AssignmentKey> assignment; // none when no file could be taken
    std::vector<PupilReview> pupils;         // by pupil name
    std::vector<ExerciseReview> exercises;   // in the assignment's order
    std::vector<SlipReview> slips;           // most pupils first, then in SlipKind's order
    std::vector<SetAsideFile> setAside;      // in file name order
};

// The results of one assignment across a class. The assignment is `chosen` when given;
// otherwise the one with most readable files, and among as many the first by title, then seed,
// then checksum. Of that assignment's byte-identical files the one with the shortest name (the
// first by name among as short) stands for them all, the others set aside as copies, and
// each pupil (the name exactly as typed) is taken once: the attempt finished last, the first by
// name among as late. Every file not taken is set aside with its reason, so that nothing is
// mixed in silently or lost without a word.
ClassReview ReviewClass(const std::vector<ResultsFile>& files, const std::optional<AssignmentKey>& chosen);

// The seconds since 1970-01-01T00:00:00Z of a `finished` time as ReadResults takes it.
std::int64_t FinishedSeconds(std::string_view finished);

} // namespace velmora::practice
