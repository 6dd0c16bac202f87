#pragma once

#include "journal_entry.h"
#include "journal_error.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace velmora::journal {

// The schema this program writes, kept in PRAGMA user_version. 1: the answers; 2: profiles.
inline constexpr int kSchemaVersion = 2;

// $XDG_DATA_HOME/velmora/journal.sqlite, or ~/.local/share/velmora/journal.sqlite where
// XDG_DATA_HOME is unset, empty or not absolute.
std::filesystem::path DefaultJournalPath();

// The journal of checked Practice exercises, one SQLite file in WAL mode. Every write is one
// transaction, so an entry whose Append returned is on disk whatever happens to the process
// next; a writer that finds another window writing waits for it (busy timeout) and tries
// again. Values are always bound, never written into SQL. Not for use from two threads at once.
// Damage found at any time closes the journal and moves the file aside, as Open does; every
// call after a failure returns JournalProblem::Unavailable.
class Journal {
public:
    // Opens the journal at `path`, making it (and its folder) when missing and bringing an
    // older schema up to kSchemaVersion. On failure the file is left as it was, except that a
    // corrupt one is moved aside to "<path>.corrupt-YYYYMMDD-HHMMSS" (never over another).
    static std::variant<Journal, JournalError> Open(const std::filesystem::path& path);

    Journal(Journal&&) noexcept;
    Journal& operator=(Journal&&) noexcept;
    ~Journal();

    // Stores the entry and returns its id.
    std::variant<std::int64_t, JournalError> Append(const JournalEntry& entry);
    // The profile's entries in the order appended.
    std::variant<std::vector<JournalEntry>, JournalError> Entries(std::string_view profile);
    // The profile's attempts alone, in the order made: what the progress rules are folded
    // from, read without the texts shown again.
    std::variant<std::vector<progress::Attempt>, JournalError> Attempts(std::string_view profile);
    // Every profile with an entry, sorted.
    std::variant<std::vector<std::string>, JournalError> Profiles();
    // Deletes the profile's entries; the whole journal's with std::nullopt.
    std::optional<JournalError> Delete(std::optional<std::string_view> profile);

    const std::filesystem::path& Path() const { return path_; }

private:
    Journal(std::filesystem::path path, sqlite3* db);
    // The error for SQLite's `code`; for damage, after closing and moving the file aside.
    JournalError Failure(int code);

    std::filesystem::path path_;
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

} // namespace velmora::journal
