#pragma once

#include "journal.h"
#include "practice/practice_exercise.h"
#include "progress/clock.h"
#include "progress/progress_book.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

// Practice's journal as the window uses it: the file opened once, the pupil's progress folded
// from it, and each checked exercise added to both. When the journal cannot be opened, or a
// write fails, Error() says why from then on and nothing more is written; the progress of the
// answers given since stays in memory.
class PracticeJournal {
public:
    PracticeJournal(const std::filesystem::path& path, std::string profile, const progress::Clock& clock);
    // The progress of this run only: nothing is read or written.
    explicit PracticeJournal(const progress::Clock& clock);
    // Made with the constructor above: there is no file to show, export or delete.
    bool ThisRunOnly() const { return thisRunOnly_; }

    // One checked exercise with a readable answer: `typed` as typed, the check's result;
    // `inReview` when it was asked in a mixed Review.
    void Record(const practice::PracticeExercise& exercise, std::string_view typed, const practice::CheckResult& result,
                int hintsUsed, std::int64_t answerMillis, bool inReview);

    progress::MasteryLevel Mastery(std::string_view skill, int level) const { return book_.Mastery(skill, level); }
    // Today's Review of at most `size` exercises (ProgressBook::Review), by the journal's clock.
    std::vector<progress::PlannedExercise> Review(std::size_t size) const
    {
        return book_.Review(clock_.Now().day, size);
    }
    const progress::ProgressBook& Book() const { return book_; }
    // Every attempt of the profile in the order made: those read at the start, then those
    // recorded since.
    const std::vector<progress::Attempt>& Attempts() const { return attempts_; }
    progress::Day Today() const { return clock_.Now().day; }

    // The profile's whole journal as stored, in the order appended.
    std::variant<std::vector<journal::JournalEntry>, journal::JournalError> Entries();
    // Deletes the profile's entries from the journal and forgets its progress; on failure
    // nothing is forgotten and Error() says why.
    std::optional<journal::JournalError> Delete();
    const std::optional<journal::JournalError>& Error() const { return error_; }

private:
    std::string profile_;
    const progress::Clock& clock_;
    std::optional<journal::Journal> journal_;
    std::optional<journal::JournalError> error_;
    std::vector<progress::Attempt> attempts_;
    progress::ProgressBook book_;
    bool thisRunOnly_ = false;
};

} // namespace velmora
