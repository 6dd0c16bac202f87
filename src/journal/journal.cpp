#include "journal.h"

#include "sqlite_statement.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace velmora::journal {
namespace {

// How long a writer waits for another window's transaction, and how often it then tries again.
constexpr int kBusyMillis = 5000;
constexpr int kBusyRetries = 3;
// Pauses between tries where SQLite refuses to wait, as long in all as the busy timeout.
constexpr int kBusyPauseMillis = 10;
constexpr int kBusyPauses = kBusyMillis / kBusyPauseMillis;

// The schema's steps: kMigrations[v] brings version v to v + 1, each run in one transaction
// with the new user_version, so that a journal is always at one version or the next.
constexpr std::array<std::string_view, kSchemaVersion> kMigrations{
    "CREATE TABLE answer("
    " id INTEGER PRIMARY KEY,"
    " at INTEGER NOT NULL, day INTEGER NOT NULL,"
    " skill TEXT NOT NULL, level INTEGER NOT NULL, given TEXT NOT NULL, question TEXT NOT NULL,"
    " typed BLOB NOT NULL, read TEXT NOT NULL,"
    " verdict INTEGER NOT NULL, slip INTEGER, hints INTEGER NOT NULL, millis INTEGER NOT NULL,"
    " in_review INTEGER NOT NULL)",
    "ALTER TABLE answer ADD COLUMN profile TEXT NOT NULL DEFAULT '';"
    "CREATE INDEX answer_by_profile ON answer(profile, id)",
};

bool IsFullErrno(int error) { return error == ENOSPC || error == EFBIG || error == EDQUOT; }
bool IsReadOnlyErrno(int error) { return error == EROFS || error == EACCES || error == EPERM; }

JournalError ErrorOf(sqlite3* db, int code, const std::filesystem::path& path)
{
    JournalError error;
    error.path = path.string();
    error.detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int system = db != nullptr ? sqlite3_system_errno(db) : 0;
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        error.problem = JournalProblem::Corrupt;
        break;
    case SQLITE_FULL:
        error.problem = JournalProblem::Full;
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        error.problem = JournalProblem::ReadOnly;
        break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        error.problem = IsFullErrno(system) ? JournalProblem::Full
            : IsReadOnlyErrno(system)       ? JournalProblem::ReadOnly
                                            : JournalProblem::Unavailable;
        break;
    default:
        error.problem = JournalProblem::Unavailable;
    }
    return error;
}

JournalError SystemError(JournalProblem problem, const std::filesystem::path& path, const std::error_code& code)
{
    return {problem, path.string(), code.message(), {}};
}

int Execute(sqlite3* db, std::string_view sql) { return SqliteStatement(db, sql).Step(); }

// Every statement of a constant text, such as a migration's, in turn.
int ExecuteAll(sqlite3* db, std::string_view sql)
{
    return sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

std::string WholeText(std::int64_t value)
{
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

bool Failed(int code) { return code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE; }
bool Busy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

int ResultCode(int code) { return code; }
int ResultCode(const std::variant<int, int>& result) { return result.index() == 1 ? std::get<1>(result) : SQLITE_OK; }

// The schema's version, or SQLite's code of the failure to read it.
std::variant<int, int> UserVersion(sqlite3* db)
{
    SqliteStatement statement(db, "PRAGMA user_version");
    const int code = statement.Step();
    if (code != SQLITE_ROW)
        return std::variant<int, int>(std::in_place_index<1>, code);
    return std::variant<int, int>(std::in_place_index<0>, static_cast<int>(statement.Integer(0)));
}

// Runs `step` again while it finds the database busy. SQLite calls its busy handler only where
// waiting can help; where two connections would wait for each other it reports SQLITE_BUSY at
// once (two windows switching a new journal to WAL together), and then a pause and a fresh try
// are the way out.
template <typename Step>
auto RetryBusy(Step step)
{
    auto result = step();
    for (int attempt = 0; attempt < kBusyPauses && Busy(ResultCode(result)); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kBusyPauseMillis));
        result = step();
    }
    return result;
}

// Runs `work` in one BEGIN IMMEDIATE transaction, trying again while another connection
// holds the write lock past the busy timeout. The result is SQLite's code of the first failure.
template <typename Work>
int InTransaction(sqlite3* db, Work work)
{
    int code = SQLITE_BUSY;
    for (int attempt = 0; attempt <= kBusyRetries && Busy(code); ++attempt) {
        code = RetryBusy([db]() { return Execute(db, "BEGIN IMMEDIATE"); });
        if (Failed(code))
            continue;
        code = work();
        if (!Failed(code))
            code = Execute(db, "COMMIT");
        if (Failed(code))
            Execute(db, "ROLLBACK");
    }
    return Failed(code) ? code : SQLITE_OK;
}

std::string DateStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Moves `from` to `to` only if nothing is there: link() refuses to replace a file.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

// Moves a corrupt journal and its WAL files aside under a dated name no file has yet.
std::string SetAside(const std::filesystem::path& path)
{
    const std::string base = path.string() + ".corrupt-" + DateStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string aside = base;
        if (n > 1)
            aside += "-" + WholeText(n);
        if (std::filesystem::exists(aside + "-wal") || std::filesystem::exists(aside + "-shm"))
            continue;
        if (MoveWithoutReplacing(path, aside)) {
            for (const char* suffix : {"-wal", "-shm"})
                if (std::filesystem::exists(path.string() + suffix))
                    MoveWithoutReplacing(path.string() + suffix, aside + suffix);
            return aside;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace

std::filesystem::path DefaultJournalPath()
{
    std::filesystem::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute())
        data = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr)
        data = std::filesystem::path(home) / ".local" / "share";
    return data / "velmora" / "journal.sqlite";
}

void Journal::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Journal::Journal(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}
Journal::Journal(Journal&&) noexcept = default;
Journal& Journal::operator=(Journal&&) noexcept = default;
Journal::~Journal() = default;

std::variant<Journal, JournalError> Journal::Open(const std::filesystem::path& path)
{
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    if (code)
        return SystemError(IsReadOnlyErrno(code.value()) ? JournalProblem::ReadOnly : JournalProblem::Unavailable, path,
                           code);
    const bool exists = std::filesystem::exists(path, code);
    // Root passes every permission check, but not a read-only mount; SQLite would open such a
    // file read-only without a word, so the test is made here.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        return SystemError(JournalProblem::ReadOnly, path, std::error_code(errno, std::generic_category()));
    if (::access(path.parent_path().c_str(), W_OK) != 0)
        return SystemError(IsFullErrno(errno) ? JournalProblem::Full : JournalProblem::ReadOnly, path,
                           std::error_code(errno, std::generic_category()));

    sqlite3* raw = nullptr;
    // One thread uses a journal (see the class), so SQLite's own locks between threads are left out.
    const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOFOLLOW
        | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK)
        return ErrorOf(db.get(), opened, path);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyMillis);

    const auto fail = [&](int failure) -> JournalError {
        JournalError error = ErrorOf(db.get(), failure, path);
        if (error.problem == JournalProblem::Corrupt) {
            db.reset();
            error.setAside = SetAside(path);
        }
        return error;
    };

    // The version is read before anything is written, so that a newer journal stays as it is.
    const auto version = RetryBusy([&]() { return UserVersion(db.get()); });
    if (version.index() == 1)
        return fail(std::get<1>(version));
    if (std::get<0>(version) > kSchemaVersion)
        return JournalError{JournalProblem::NewerSchema,
                            path.string(),
                            "schema " + WholeText(std::get<0>(version)) + ", this program writes up to "
                                + WholeText(kSchemaVersion),
                            {}};

    std::string mode;
    const int walled = RetryBusy([&]() {
        SqliteStatement wal(db.get(), "PRAGMA journal_mode=WAL");
        const int stepped = wal.Step();
        mode = wal.Bytes(0);
        return stepped;
    });
    if (walled != SQLITE_ROW)
        return fail(walled);
    if (mode != "wal")
        return JournalError{JournalProblem::Unavailable, path.string(), "WAL mode refused: " + mode, {}};
    // In WAL mode a commit is in the WAL file when it returns, so it outlives the process being
    // killed; NORMAL leaves the disk's flush to the checkpoints, which keeps a commit well under
    // a millisecond (FULL took 3 ms on an ordinary disk). Only a power cut could lose the last
    // few answers, and never the journal's integrity.
    if (const int set = RetryBusy([&]() { return Execute(db.get(), "PRAGMA synchronous=NORMAL"); }); Failed(set))
        return fail(set);

    bool newer = false;
    const int migrated = InTransaction(db.get(), [&]() {
        // Read again inside the lock: another window may have just migrated it.
        const auto current = UserVersion(db.get());
        if (current.index() == 1)
            return std::get<1>(current);
        const int from = std::get<0>(current);
        if (from > kSchemaVersion) {
            newer = true;
            return static_cast<int>(SQLITE_OK);
        }
        for (int v = from; v < kSchemaVersion; ++v) {
            if (const int step = ExecuteAll(db.get(), kMigrations[static_cast<std::size_t>(v)]); Failed(step))
                return step;
        }
        if (from == kSchemaVersion)
            return static_cast<int>(SQLITE_OK);
        return Execute(db.get(), "PRAGMA user_version=" + WholeText(kSchemaVersion));
    });
    if (Failed(migrated))
        return fail(migrated);
    if (newer)
        return JournalError{JournalProblem::NewerSchema, path.string(), "made newer while being opened", {}};
    return Journal(path, db.release());
}

JournalError Journal::Failure(int code)
{
    JournalError error = ErrorOf(db_.get(), code, path_);
    if (error.problem == JournalProblem::Corrupt) {
        db_.reset();
        error.setAside = SetAside(path_);
    }
    return error;
}

std::variant<std::int64_t, JournalError> Journal::Append(const JournalEntry& entry)
{
    if (!db_)
        return JournalError{JournalProblem::Unavailable, path_.string(), "closed after an error", {}};
    std::int64_t id = 0;
    const int code = InTransaction(db_.get(), [&]() {
        SqliteStatement insert(db_.get(),
                               "INSERT INTO answer(at, day, skill, level, given, question, typed, read, verdict, slip,"
                               " hints, millis, in_review, profile) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10,"
                               " ?11, ?12, ?13, ?14)");
        if (Failed(insert.Prepared()))
            return insert.Prepared();
        const progress::Attempt& a = entry.attempt;
        insert.Bind(1, a.at.unixSeconds);
        insert.Bind(2, a.at.day);
        insert.BindText(3, a.skill);
        insert.Bind(4, a.level);
        insert.BindText(5, a.given);
        insert.BindText(6, entry.question);
        insert.BindBytes(7, entry.typed);
        insert.BindText(8, entry.read);
        insert.Bind(9, static_cast<std::int64_t>(a.verdict));
        if (a.slip)
            insert.Bind(10, static_cast<std::int64_t>(*a.slip));
        else
            insert.BindNull(10);
        insert.Bind(11, a.hintsUsed);
        insert.Bind(12, entry.answerMillis);
        insert.Bind(13, a.inReview ? 1 : 0);
        insert.BindText(14, entry.profile);
        const int stepped = insert.Step();
        id = sqlite3_last_insert_rowid(db_.get());
        return stepped;
    });
    if (Failed(code))
        return Failure(code);
    return id;
}

std::variant<std::vector<JournalEntry>, JournalError> Journal::Entries(std::string_view profile)
{
    if (!db_)
        return JournalError{JournalProblem::Unavailable, path_.string(), "closed after an error", {}};
    SqliteStatement select(db_.get(),
                           "SELECT id, at, day, skill, level, given, question, typed, read, verdict, slip, hints,"
                           " millis, in_review, profile FROM answer WHERE profile = ?1 ORDER BY id");
    select.BindText(1, profile);
    std::vector<JournalEntry> entries;
    int code = SQLITE_OK;
    while ((code = select.Step()) == SQLITE_ROW) {
        JournalEntry& e = entries.emplace_back();
        e.id = select.Integer(0);
        e.attempt.at = {select.Integer(1), static_cast<progress::Day>(select.Integer(2))};
        e.attempt.skill = select.Bytes(3);
        e.attempt.level = static_cast<int>(select.Integer(4));
        e.attempt.given = select.Bytes(5);
        e.question = select.Bytes(6);
        e.typed = select.Bytes(7);
        e.read = select.Bytes(8);
        e.attempt.verdict = static_cast<practice::Verdict>(select.Integer(9));
        if (!select.IsNull(10))
            e.attempt.slip = static_cast<practice::SlipKind>(select.Integer(10));
        e.attempt.hintsUsed = static_cast<int>(select.Integer(11));
        e.answerMillis = select.Integer(12);
        e.attempt.inReview = select.Integer(13) != 0;
        e.profile = select.Bytes(14);
    }
    if (code != SQLITE_DONE)
        return Failure(code);
    return entries;
}

std::variant<std::vector<progress::Attempt>, JournalError> Journal::Attempts(std::string_view profile)
{
    if (!db_)
        return JournalError{JournalProblem::Unavailable, path_.string(), "closed after an error", {}};
    SqliteStatement select(db_.get(),
                           "SELECT at, day, skill, level, given, verdict, slip, hints, in_review"
                           " FROM answer WHERE profile = ?1 ORDER BY id");
    select.BindText(1, profile);
    std::vector<progress::Attempt> attempts;
    int code = SQLITE_OK;
    while ((code = select.Step()) == SQLITE_ROW) {
        progress::Attempt& a = attempts.emplace_back();
        a.at = {select.Integer(0), static_cast<progress::Day>(select.Integer(1))};
        a.skill = select.Bytes(2);
        a.level = static_cast<int>(select.Integer(3));
        a.given = select.Bytes(4);
        a.verdict = static_cast<practice::Verdict>(select.Integer(5));
        if (!select.IsNull(6))
            a.slip = static_cast<practice::SlipKind>(select.Integer(6));
        a.hintsUsed = static_cast<int>(select.Integer(7));
        a.inReview = select.Integer(8) != 0;
    }
    if (code != SQLITE_DONE)
        return Failure(code);
    return attempts;
}

std::variant<std::vector<std::string>, JournalError> Journal::Profiles()
{
    if (!db_)
        return JournalError{JournalProblem::Unavailable, path_.string(), "closed after an error", {}};
    SqliteStatement select(db_.get(), "SELECT DISTINCT profile FROM answer ORDER BY profile");
    std::vector<std::string> profiles;
    int code = SQLITE_OK;
    while ((code = select.Step()) == SQLITE_ROW)
        profiles.push_back(select.Bytes(0));
    if (code != SQLITE_DONE)
        return Failure(code);
    return profiles;
}

std::optional<JournalError> Journal::Delete(std::optional<std::string_view> profile)
{
    if (!db_)
        return JournalError{JournalProblem::Unavailable, path_.string(), "closed after an error", {}};
    const int code = InTransaction(db_.get(), [&]() {
        if (!profile)
            return Execute(db_.get(), "DELETE FROM answer");
        SqliteStatement remove(db_.get(), "DELETE FROM answer WHERE profile = ?1");
        remove.BindText(1, *profile);
        return remove.Step();
    });
    if (Failed(code))
        return Failure(code);
    return std::nullopt;
}

} // namespace velmora::journal
