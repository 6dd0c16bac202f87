#pragma once

#include "practice/assignment.h"
#include "practice/class_review.h"
#include "question.h"
#include "worksheet.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// An assignment written out for print or a learning platform, in place of any window: each
// path that is not empty gets its file.
struct AssignmentExport {
    QString path; // of the assignment, as given
    practice::Assignment assignment;
    QString worksheet; // PDF
    QString moodleXml;
    QString gift;
    Paper paper = Paper::A4;
};

// A class's results to review: the results files in `folder`, of `assignment` when one is given
// and otherwise of the assignment most of them are of.
struct ClassReviewStart {
    QString folder;
    std::optional<practice::AssignmentKey> assignment;
};

// How the window starts a run, as the command line asks. Left empty, it starts as it always has:
// the random source seeded from the tick count and all four operator boxes ticked.
struct StartOptions {
    // The random source's seed in place of the tick count: the same seed gives the same
    // exercises on every machine.
    std::optional<std::uint32_t> seed;
    // The operators whose boxes are ticked at start, as GetOperators would read them back: the
    // characters in the order "+", "-", "x", ":" in the first slots, blanks in the rest. The
    // other boxes start unticked.
    std::optional<OperatorSlots> operators;
    // Practice in place of the drill: its window alone, a set of the whole unit begun, drawn
    // from `seed` when one is given.
    bool practice = false;
    // Practice without its journal: nothing read, nothing written.
    bool noJournal = false;
    // The pupil whose progress Practice shows and saves; empty for the login's own.
    QString profile{};
    // An assignment to open in the Practice window, in place of the drill.
    std::optional<practice::Assignment> practiceAssignment = std::nullopt;
    // Where its results go, as its file names the folder, and the checksum of its file.
    QString assignmentResults{};
    std::string assignmentChecksum{};
    // Files to write and then end, without a display.
    std::optional<AssignmentExport> assignmentExport = std::nullopt;
    // The Class review window in place of any other.
    std::optional<ClassReviewStart> classReview = std::nullopt;
};

} // namespace velmora
