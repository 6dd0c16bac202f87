/*
 * Keeps a pupil's attempts in memory and, while the journal is open, in its file too. The
 * constructor reads the stored attempts and folds them into the progress book; Record then adds to
 * the book, the list and the file. The first failure of the file stores the error and drops the
 * journal, and an empty journal_ is what stops later writes. The list and the book have to change
 * together, as both describe the same attempts.
 */
#include "practice_journal.h"

#include "complex.h"
#include "practice/expression.h"
#include "practice/practice_skill.h"
#include "progress/given_text.h"

#include <utility>
#include <variant>

namespace velmora {

// The clock is kept by reference, so it must outlive this object.
PracticeJournal::PracticeJournal(const std::filesystem::path& path, std::string profile, const progress::Clock& clock)
    : profile_(std::move(profile)), clock_(clock)
{
    auto opened = journal::Journal::Open(path);
    if (auto* error = std::get_if<journal::JournalError>(&opened)) {
        error_ = std::move(*error);
        return;
    }
    journal_.emplace(std::move(std::get<journal::Journal>(opened)));
    auto attempts = journal_->Attempts(profile_);
    if (auto* error = std::get_if<journal::JournalError>(&attempts)) {
        error_ = std::move(*error);
        // A journal whose attempts cannot be read is not written to either; the run starts with no
        // progress and the error set.
        journal_.reset();
        return;
    }
    attempts_ = std::move(std::get<std::vector<progress::Attempt>>(attempts));
    book_ = progress::ProgressBook(attempts_);
}

PracticeJournal::PracticeJournal(const progress::Clock& clock) : clock_(clock), thisRunOnly_(true) {}

// The exercise's skill must be set, as its id goes into the attempt.
void PracticeJournal::Record(const practice::PracticeExercise& exercise, std::string_view typed,
                             const practice::CheckResult& result, int hintsUsed, std::int64_t answerMillis,
                             bool inReview)
{
    journal::JournalEntry entry;
    entry.profile = profile_;
    entry.attempt = {clock_.Now(),   std::string(exercise.skill->Id()),
                     exercise.level, progress::GivenText(exercise.given),
                     result.verdict, result.slip,
                     hintsUsed,      inReview};
    entry.question = exercise.text;
    entry.typed = std::string(typed);
    // How it was read: a family's own form, or each number to seven decimals.
    if (result.readAs) {
        entry.read = practice::TextOf(*result.readAs);
    } else {
        for (const practice::AnswerNumber& number : result.reading.numbers)
            entry.read += (entry.read.empty() ? "" : "; ") + ComplexToString({number.re.decimal, number.im.decimal});
    }
    entry.answerMillis = answerMillis;
    // Memory is updated before the file, so an answer whose write fails still counts in this run's
    // progress.
    book_.Record(entry.attempt);
    attempts_.push_back(entry.attempt);
    if (!journal_)
        return;
    auto appended = journal_->Append(entry);
    if (auto* error = std::get_if<journal::JournalError>(&appended)) {
        error_ = std::move(*error);
        journal_.reset();
    }
}

std::variant<std::vector<journal::JournalEntry>, journal::JournalError> PracticeJournal::Entries()
{
    // A run without a file has no stored error, so it gets a default one.
    if (!journal_)
        return error_.value_or(journal::JournalError{});
    auto entries = journal_->Entries(profile_);
    if (auto* error = std::get_if<journal::JournalError>(&entries)) {
        // Copied, not moved, because the same variant is returned below.
        error_ = *error;
        journal_.reset();
    }
    return entries;
}

std::optional<journal::JournalError> PracticeJournal::Delete()
{
    if (!journal_)
        return error_.value_or(journal::JournalError{});
    // Returns before anything is cleared, so a failed deletion leaves list and book as they were.
    if (auto error = journal_->Delete(std::string_view(profile_))) {
        error_ = error;
        journal_.reset();
        return error;
    }
    attempts_.clear();
    book_ = progress::ProgressBook();
    return std::nullopt;
}

} // namespace velmora
