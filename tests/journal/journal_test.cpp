/*
 * Drives the SQLite journal through opening, appending, reading, listing profiles and deleting,
 * then checks the file it leaves, partly with SQLite directly. Many tests open the journal in an
 * inner scope so that it closes before the file is inspected, damaged or reopened. Failures are
 * provoked with real means: overwritten pages, small or read-only disks, SIGKILL and two processes
 * writing at once. For the last two a helper program does the writing, and the numbers it prints
 * are compared with the entries found afterwards.
 */
#include "journal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmora::journal {
namespace {

namespace fs = std::filesystem;
using practice::SlipKind;
using practice::Verdict;

// A folder of its own for each test, removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp overwrites the six X's in place and returns the same buffer, so the pattern has
        // to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "velmora-journal-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // Tests declare the folder before any disk or journal inside it, so it is destroyed last,
    // after those have been unmounted and closed.
    ~TemporaryFolder()
    {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A small tmpfs of its own, for a disk that fills or turns read-only: only root may mount.
class SmallDisk {
public:
    // The folder is made first because a mount needs an existing mount point. When the mount fails
    // it stays an ordinary folder, so tests must ask Mounted() before relying on the size.
    SmallDisk(const fs::path& where, const char* size) : where_(where)
    {
        fs::create_directories(where_);
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", where_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        // MNT_DETACH takes the disk out of the tree even while a file on it is open, so the
        // enclosing folder can then be removed.
        if (mounted_)
            ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    // A remount keeps the files and changes only the settings: MS_RDONLY bars writing, while a
    // flag of 0 with a larger size gives a full disk room again.
    bool Remount(unsigned long flags, const char* options)
    {
        return ::mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT | flags, options) == 0;
    }

private:
    fs::path where_;
    bool mounted_ = false;
};

std::string Number(long long n)
{
    // The longest 64-bit value, -9223372036854775808, takes 20 characters. to_chars writes no
    // terminator, so the string is built from the start and end pointers.
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, n).ptr);
}

// Fills in every part of an answer, optional slip included, so that a column lost or swapped in
// storage shows when entries are compared. The id is not set here: Append returns it.
JournalEntry Entry(std::string typed, std::string profile = "")
{
    JournalEntry entry;
    entry.profile = std::move(profile);
    // The second and the day agree: 1,790,000,000 / 86,400 gives 20,717 whole days.
    entry.attempt = {{1'790'000'000, 20717},
                     "cartesian.divide",
                     3,
                     "19,-3;-19,13",
                     Verdict::Wrong,
                     SlipKind::ConjugateProductNotDivided,
                     1,
                     true};
    entry.question = "(19-3i) : (-19+13i)";
    entry.read = "-40/53-19/53i";
    entry.typed = std::move(typed);
    entry.answerMillis = 12'345;
    return entry;
}

// Throws because a gtest ASSERT can only be used in a function returning void; gtest reports the
// exception as a failure of the running test, with the journal's error line in it.
Journal OpenOrFail(const fs::path& path)
{
    auto opened = Journal::Open(path);
    if (auto* error = std::get_if<JournalError>(&opened))
        throw std::runtime_error(ErrorLine(*error));
    return std::move(std::get<Journal>(opened));
}

std::vector<JournalEntry> EntriesOrFail(Journal& journal, std::string_view profile = "")

{
    auto entries = journal.Entries(profile);
    if (auto* error = std::get_if<JournalError>(&entries))
        throw std::runtime_error(ErrorLine(*error));
    return std::get<std::vector<JournalEntry>>(std::move(entries));
}

// Lets a test read from a journal opened in the same expression. The named parameter is an lvalue,
// so the call inside reaches the overload above and does not recurse.
std::vector<JournalEntry> EntriesOrFail(Journal&& journal, std::string_view profile = "")
{
    return EntriesOrFail(journal, profile);
}

// Reads the main database file alone, not a WAL beside it. A file that cannot be opened gives an
// empty string.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// SQLite's own view of the file, without the journal's code: a statement's one value.
std::string Query(const fs::path& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Stays when the statement cannot be prepared or yields no row, so the caller's comparison
    // fails with a readable text. The one value must not be NULL, for which sqlite3_column_text
    // returns a null pointer.
    std::string value = "(no value)";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The text was copied above because its pointer dies with the statement, and sqlite3_close
    // refuses to close a connection that still has one open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// sqlite3_open creates the file when there is none, which is how tests build a journal by hand. A
// failed ASSERT here leaves only this function, not the test that called it.
void Write(const fs::path& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Each schema a journal was ever written in, as that version of the program made it, with
// the answers it held; opening brings it to the current schema with every answer kept.
struct MigrationCase {
    // SQL that builds the old file; an empty string means that no file is made at all.
    const char* schema;
    int answersBefore;
    const char* why;
};

class Migration : public testing::TestWithParam<MigrationCase> {};

TEST_P(Migration, BringsEveryEarlierSchemaUp)
{
    const MigrationCase& c = GetParam();
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "journal.sqlite";
    if (*c.schema != '\0')
        Write(path, c.schema);
    {
        Journal journal = OpenOrFail(path);
        const auto before = EntriesOrFail(journal);
        // Reading with the default empty profile shows where answers from before profiles end up.
        // The checks below index entries 0 and 1, so a case with answers needs at least two.
        ASSERT_EQ(static_cast<int>(before.size()), c.answersBefore) << c.why;
        if (!before.empty()) {
            EXPECT_EQ(before[0].typed, "4+2i") << c.why;
            // The stored slip 7 has to read back as PartsSwapped and the NULL of the second row as
            // no slip, which ties the enum's numbers to files already written.
            EXPECT_EQ(before[0].attempt.slip, SlipKind::PartsSwapped) << c.why;
            EXPECT_EQ(before[0].attempt.at.day, 20000) << c.why;
            EXPECT_EQ(before[1].attempt.slip, std::nullopt) << c.why;
        }
        // Version 1 has no profile column, so storing under a name proves that the table was
        // really upgraded and not merely read.
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(journal.Append(Entry("x", "Ann")))) << c.why;
    }
    EXPECT_EQ(Query(path, "PRAGMA user_version"), Number(kSchemaVersion)) << c.why;
    EXPECT_EQ(Query(path, "PRAGMA journal_mode"), "wal") << c.why;
    EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok") << c.why;
    // A second opening finds the upgraded file current, and Ann's profile holds just the new
    // entry, not the older answers.
    EXPECT_EQ(EntriesOrFail(OpenOrFail(path), "Ann").size(), 1u) << c.why;
}

// Leave this text alone when the current schema changes: it stands for existing files. Its day
// fits its time, as 1,728,000,000 / 86,400 = 20,000.
constexpr const char* kVersion1 =
    "CREATE TABLE answer(id INTEGER PRIMARY KEY, at INTEGER NOT NULL, day INTEGER NOT NULL,"
    " skill TEXT NOT NULL, level INTEGER NOT NULL, given TEXT NOT NULL, question TEXT NOT NULL,"
    " typed BLOB NOT NULL, read TEXT NOT NULL, verdict INTEGER NOT NULL, slip INTEGER,"
    " hints INTEGER NOT NULL, millis INTEGER NOT NULL, in_review INTEGER NOT NULL);"
    "INSERT INTO answer VALUES (1, 1728000000, 20000, 'cartesian.add', 1, '3,4;1,-2', '(3+4i) + (1-2i)', CAST('4+2i' "
    "AS BLOB), '4+2i', 1, 7, 0, 5000, 0);"
    "INSERT INTO answer VALUES (2, 1728000060, 20000, 'cartesian.add', 1, '3,4;1,-2', '(3+4i) + (1-2i)', CAST('2+4i' "
    "AS BLOB), '2+4i', 0, NULL, 0, 4000, 0);"
    "PRAGMA user_version=1;";

// When the schema version goes up, the version left behind needs a case of its own here.
INSTANTIATE_TEST_SUITE_P(Schemas, Migration,
                         testing::Values(MigrationCase{"", 0, "no file yet"},
                                         MigrationCase{"PRAGMA user_version=0;", 0, "an empty SQLite file: version 0"},
                                         MigrationCase{kVersion1, 2, "version 1: answers without profiles"}));

TEST(Journal, MakesItsFolderUnderTheDataHome)
{
    TemporaryFolder folder;
    // Two folder levels are missing, so opening has to create the whole chain and not just the
    // last one.
    const fs::path path = folder.Path() / "deep" / "velmora" / "journal.sqlite";
    Journal journal = OpenOrFail(path);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(journal.Path(), path);
}

struct PathCase {
    const char* xdg; // null: unset
    const char* home;
    const char* path;
    const char* why;
};

class DefaultPath : public testing::TestWithParam<PathCase> {};

TEST_P(DefaultPath, FollowsTheDataHome)
{
    const PathCase& c = GetParam();
    // Copied into a string because setenv may invalidate the pointer getenv returned. HOME is put
    // back at the end, since later tests share the environment.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (c.xdg)
        ::setenv("XDG_DATA_HOME", c.xdg, 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", c.home, 1);
    // EXPECT rather than ASSERT, so that a mismatch still reaches the lines that restore the
    // environment.
    EXPECT_EQ(DefaultJournalPath(), fs::path(c.path)) << c.why;
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Xdg, DefaultPath,
    testing::Values(PathCase{"/data", "/home/ann", "/data/velmora/journal.sqlite", "set"},
                    PathCase{nullptr, "/home/ann", "/home/ann/.local/share/velmora/journal.sqlite", "unset"},
                    PathCase{"", "/home/ann", "/home/ann/.local/share/velmora/journal.sqlite", "empty counts as unset"},
                    PathCase{"data", "/home/ann", "/home/ann/.local/share/velmora/journal.sqlite",
                             "a relative path is ignored"}));

struct OddCase {
    // A std::string and not a C string, because some cases hold NUL bytes.
    std::string typed;
    std::string profile;
    const char* why;
};

class OddAnswer : public testing::TestWithParam<OddCase> {};

TEST_P(OddAnswer, ComesBackExactly)
{
    const OddCase& c = GetParam();
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "journal.sqlite";
    JournalEntry entry = Entry(c.typed, c.profile);
    entry.question = c.typed; // text columns too
    {
        Journal journal = OpenOrFail(path);
        const auto id = journal.Append(entry);
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(id)) << c.why;
        // Append chooses the id; copying it here lets the whole entry be compared with the one
        // read back.
        entry.id = std::get<std::int64_t>(id);
    }
    // A fresh opening makes the bytes come from the file and not from anything the first journal
    // object held.
    const auto entries = EntriesOrFail(OpenOrFail(path), c.profile);
    ASSERT_EQ(entries.size(), 1u) << c.why;
    EXPECT_TRUE(entries[0] == entry) << c.why;
    // One row, counted by SQLite itself, also shows that the DROP TABLE typed as an answer was
    // stored as data and never run.
    EXPECT_EQ(Query(path, "SELECT count(*) FROM answer"), "1") << c.why;
}

// The NUL case gives its lengths, 6 and 3 bytes, because a string built from a bare literal would
// stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Bytes, OddAnswer,
    testing::Values(OddCase{"", "", "nothing typed"}, OddCase{"'); DROP TABLE answer; --", "", "SQL in the answer"},
                    OddCase{"\"3+4i\" ''", "O'Brien \"Jo\"", "quotes, in the profile too"},
                    OddCase{std::string("3\0+4i\0", 6), std::string("A\0B", 3), "NUL inside and at the end"},
                    OddCase{"\xff\xfe\xc3(", "", "bytes that are not UTF-8"},
                    OddCase{"3+4i \xf0\x9f\x98\x80 \xe2\x88\x9a", "", "an emoji and a root sign"},
                    OddCase{std::string(1 << 20, 'i'), "", "1 MiB"}));

TEST(Journal, KeepsProfilesApartAndDeletes)
{
    TemporaryFolder folder;
    Journal journal = OpenOrFail(folder.Path() / "journal.sqlite");
    for (const char* profile : {"Ann", "Ben", "Ann", ""})
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(journal.Append(Entry("1", profile))));
    // Ann was stored twice but is listed once, and the entry without a profile counts as the
    // profile "", sorted first.
    EXPECT_EQ(std::get<std::vector<std::string>>(journal.Profiles()), (std::vector<std::string>{"", "Ann", "Ben"}));
    EXPECT_EQ(EntriesOrFail(journal, "Ann").size(), 2u);
    // Delete returns an optional error, so having no value means success.
    EXPECT_FALSE(journal.Delete("Ann").has_value());
    EXPECT_TRUE(EntriesOrFail(journal, "Ann").empty());
    EXPECT_EQ(EntriesOrFail(journal, "Ben").size(), 1u);
    // Passing nullopt clears all profiles at once; Ben's entry and the unnamed one are still there
    // before this call.
    EXPECT_FALSE(journal.Delete(std::nullopt).has_value());
    EXPECT_TRUE(std::get<std::vector<std::string>>(journal.Profiles()).empty());
}

TEST(Journal, SetsACorruptOneAsideUnderADatedNameAndNeverOverAnother)
{
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "journal.sqlite";
    std::set<std::string> asides;
    // Both rounds break the same path in quick succession, so a name made from the time alone
    // could come out the same twice.
    for (const char* bytes : {"not a journal at all, but a note", "another broken one"}) {
        std::string garbage(8192, '\x5a');
        // The note overwrites the start of the 8192 bytes, where SQLite expects its own header, so
        // the file fails as a database at opening.
        garbage.replace(0, std::strlen(bytes), bytes);
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Open looks at it.
        std::ofstream(path, std::ios::binary) << garbage;
        auto opened = Journal::Open(path);
        ASSERT_TRUE(std::holds_alternative<JournalError>(opened));
        const JournalError& error = std::get<JournalError>(opened);
        EXPECT_EQ(error.problem, JournalProblem::Corrupt);
        EXPECT_FALSE(fs::exists(path));
        ASSERT_FALSE(error.setAside.empty());
        EXPECT_EQ(FileBytes(error.setAside), garbage) << "moved as it was";
        // rfind with position 0 is a test for a prefix, and the 2 at its end is where the date
        // begins.
        EXPECT_EQ(fs::path(error.setAside).filename().string().rfind("journal.sqlite.corrupt-2", 0), 0u)
            << error.setAside;
        EXPECT_NE(ErrorLine(error).find(error.setAside), std::string::npos);
        asides.insert(error.setAside);
    }
    // A set keeps equal names once, so two elements mean two different files.
    EXPECT_EQ(asides.size(), 2u) << "the second is not moved over the first";
    EXPECT_EQ(EntriesOrFail(OpenOrFail(path)).size(), 0u) << "the next start begins afresh";
}

// A journal whose first page is whole opens; the damage shows when the answers are read,
// and the file is set aside then as at the opening.
TEST(Journal, SetsAsideAJournalFoundDamagedWhileReading)
{
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "journal.sqlite";
    {
        Journal journal = OpenOrFail(path);
        // 200 entries of 500 bytes are 100,000 bytes, enough for the table to spread well past the
        // pages damaged below.
        for (int n = 0; n < 200; ++n)
            ASSERT_TRUE(std::holds_alternative<std::int64_t>(journal.Append(Entry(std::string(500, 'x')))));
    }
    // Were the data still in the WAL, overwriting the main file might damage nothing that is read.
    // The size also ensures that the garbage lands inside the file.
    ASSERT_GT(fs::file_size(path), 8 * 4096u) << "the last close folds the WAL into the file";
    {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        // With 4096-byte pages this skips the first two and overwrites the next four, bytes 8192
        // to 24575. Opening for both input and output keeps the rest of the file instead of
        // truncating it.
        file.seekp(2 * 4096);
        const std::string garbage(4 * 4096, '\xa5');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    const std::string damaged = FileBytes(path);
    Journal journal = OpenOrFail(path);
    // Opening has succeeded; reading the rows is what meets the damaged pages.
    const auto attempts = journal.Attempts("");
    ASSERT_TRUE(std::holds_alternative<JournalError>(attempts));
    const JournalError& error = std::get<JournalError>(attempts);
    EXPECT_EQ(error.problem, JournalProblem::Corrupt) << ErrorLine(error);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(FileBytes(error.setAside), damaged);
    // The journal object outlives its file. It must answer Unavailable from now on and not quietly
    // start a new file at the same path.
    const auto after = journal.Append(Entry("1"));
    ASSERT_TRUE(std::holds_alternative<JournalError>(after));
    EXPECT_EQ(std::get<JournalError>(after).problem, JournalProblem::Unavailable);
    EXPECT_FALSE(fs::exists(path)) << "nothing is written after the damage";
}

TEST(Journal, LeavesANewerSchemaAsItIs)
{
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "journal.sqlite";
    // The version here has to stay above kSchemaVersion, so raise it once the program's own schema
    // reaches 3.
    Write(path,
          "PRAGMA journal_mode=WAL; CREATE TABLE answer(id INTEGER PRIMARY KEY, future BLOB);"
          "INSERT INTO answer VALUES (1, 'from a newer program'); PRAGMA user_version=3;");
    const std::string before = FileBytes(path);
    auto opened = Journal::Open(path);
    ASSERT_TRUE(std::holds_alternative<JournalError>(opened));
    EXPECT_EQ(std::get<JournalError>(opened).problem, JournalProblem::NewerSchema);
    // Comparing all bytes rules out even a changed header or journal mode, not just lost rows.
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(Query(path, "SELECT future FROM answer"), "from a newer program");
}

TEST(Journal, RefusesAReadOnlyDiskWithoutTouchingTheFile)
{
    TemporaryFolder folder;
    const fs::path disk = folder.Path() / "disk";
    SmallDisk tmpfs(disk, "1m");
    const fs::path path = disk / "journal.sqlite";
    {
        // The journal is written and closed while the disk still accepts writes; only then is it
        // made read-only.
        Journal journal = OpenOrFail(path);
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(journal.Append(Entry("3+4i"))));
    }
    if (tmpfs.Mounted()) {
        ASSERT_TRUE(tmpfs.Remount(MS_RDONLY, "size=1m"));
    } else {
        // Without root, permissions do: they bind everyone but root.
        fs::permissions(path, fs::perms::owner_read);
        // Read and execute still let the file be found and opened, but nothing new, such as a WAL,
        // can be created beside it.
        fs::permissions(disk, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const std::string before = FileBytes(path);
    auto opened = Journal::Open(path);
    ASSERT_TRUE(std::holds_alternative<JournalError>(opened));
    EXPECT_EQ(std::get<JournalError>(opened).problem, JournalProblem::ReadOnly)
        << ErrorLine(std::get<JournalError>(opened));
    // The refusal must come without any write to the main file, so its bytes are compared too.
    EXPECT_EQ(FileBytes(path), before);
    if (!tmpfs.Mounted())
        fs::permissions(disk, fs::perms::owner_all);
}

// Fills the journal until Append fails; returns the number of entries stored and the error.
std::pair<int, std::optional<JournalError>> FillUp(Journal& journal)
{
    // The cap ends the loop if no limit takes effect: 10,000 entries of 16 KiB are about 156 MiB.
    for (int n = 0; n < 10'000; ++n) {
        const auto id = journal.Append(Entry(std::string(16 * 1024, 'f') + Number(n)));
        // Since n starts at 0, it equals the number already stored when an append fails: a failure
        // at n = 3 follows three stored entries, 0 to 2.
        if (auto* error = std::get_if<JournalError>(&id))
            return {n, *error};
    }
    return {10'000, std::nullopt};
}

TEST(Journal, SaysAFullDiskIsFullAndKeepsWhatWasStored)
{
    TemporaryFolder folder;
    const fs::path disk = folder.Path() / "disk";
    SmallDisk tmpfs(disk, "512k");
    const fs::path path = disk / "journal.sqlite";
    int stored = 0;
    if (tmpfs.Mounted()) {
        Journal journal = OpenOrFail(path);
        // On 512 KiB at most 32 texts of 16 KiB could fit, and SQLite's own pages and WAL leave
        // room for fewer.
        const auto [count, error] = FillUp(journal);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->problem, JournalProblem::Full) << ErrorLine(*error);
        stored = count;
        // The disk grows before the journal goes out of scope, so that closing it and opening it
        // again have room to write.
        ASSERT_TRUE(tmpfs.Remount(0, "size=8m"));
    } else {
        // Without root, a limit on the size of any file this process writes, in a child.
        OpenOrFail(path);
        int pipe_[2];
        ASSERT_EQ(::pipe(pipe_), 0);
        // The size limit would hold for the whole process, so it is set in a child, which leaves
        // the other tests unaffected.
        const pid_t child = ::fork();
        if (child == 0) {
            // By default the signal ends a process that writes past the limit; ignored, it lets
            // the write fail with an error that SQLite can pass on.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{512 * 1024, 512 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // The child leaves through _exit, which runs no destructors, so this journal is never
            // closed and the parent has to recover what its WAL holds.
            Journal journal = OpenOrFail(path);
            const auto [count, error] = FillUp(journal);
            // A failed check in the child would not reach the parent's gtest, so the count and the
            // verdict on the error travel as two ints.
            const int result[2] = {count, error && error->problem == JournalProblem::Full ? 1 : 0};
            (void)!::write(pipe_[1], result, sizeof result);
            ::_exit(0);
        }
        int result[2] = {0, 0};
        ASSERT_EQ(::read(pipe_[0], result, sizeof result), static_cast<ssize_t>(sizeof result));
        ::waitpid(child, nullptr, 0);
        EXPECT_EQ(result[1], 1) << "the error named the disk full";
        stored = result[0];
    }
    // Without this, a journal that stored nothing at all would pass the comparison below.
    EXPECT_GT(stored, 0);
    const auto entries = EntriesOrFail(OpenOrFail(path));
    // Equality checks both sides: each append that returned an id is still there, and the one that
    // failed left no entry.
    EXPECT_EQ(static_cast<int>(entries.size()), stored);
    EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
}

// The writer helper on `path`, its standard output read through a pipe.
struct Writer {
    // Stays -1 when no pipe could be made, which the kill test checks before it sends a signal.
    pid_t pid = -1;
    int output = -1;

    Writer(const fs::path& path, const char* profile, int count)
    {
        int pipe_[2];
        if (::pipe(pipe_) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(pipe_[1], STDOUT_FILENO);
            ::close(pipe_[0]);
            ::close(pipe_[1]);
            // execl takes its arguments as C strings, so the number needs a string that lives
            // until the call. If execl fails, the child exits with 127 and never continues into
            // the tests.
            const std::string counted = Number(count);
            ::execl(VELMORA_JOURNAL_WRITER, VELMORA_JOURNAL_WRITER, path.c_str(), profile, counted.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe_[1]);
        // The parent has just closed its copy of the write end; if it kept it, reading would never
        // reach the end, even after the writer is gone.
        output = pipe_[0];
    }
    // The numbers written until the writer's output closes.
    std::vector<long long> Numbers() const
    {
        // Everything is gathered before it is split, because a read may end in the middle of a
        // line.
        std::string text;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(output, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        std::vector<long long> numbers;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            long long n = 0;
            if (std::from_chars(line.data(), line.data() + line.size(), n).ec == std::errc{})
                numbers.push_back(n);
        }
        return numbers;
    }
    // Call it after Numbers(), since it closes the pipe and a writer blocked on a full pipe would
    // never exit. It returns the raw waitpid status, where 0 means a normal exit with code 0.
    int Wait() const
    {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(output);
        return status;
    }
};

// A multiset keeps duplicates, so an entry stored twice counts as 2 and fails the checks for
// exactly 1.
std::multiset<std::string> TypedOf(const std::vector<JournalEntry>& entries)
{
    std::multiset<std::string> typed;
    for (const JournalEntry& e : entries)
        typed.insert(e.typed);
    return typed;
}

TEST(Journal, SurvivesSigkillWhileWritingWithEveryReturnedEntry)
{
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "journal.sqlite";
    // The fixed seed gives the same series of delays on every run.
    std::mt19937 random(20260102);
    std::size_t confirmed = 0;
    for (int round = 0; round < 12; ++round) {
        // All rounds share one file, so each later writer opens a journal whose last user was
        // killed; a profile per round keeps the counts apart.
        const std::string profile = "round " + Number(round);
        Writer writer(path, profile.c_str(), 0);
        ASSERT_GT(writer.pid, 0);
        // The remainder is 0 to 179, so the kill comes after 20 to 199 ms, at varying points of
        // the writer's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 180));
        ::kill(writer.pid, SIGKILL);
        // Reading after the kill loses nothing: the pipe keeps what was written, and its end comes
        // because the writer held the last write end.
        const std::vector<long long> numbers = writer.Numbers();
        const int status = writer.Wait();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

        // This opening recovers the file from what the killed writer left, before the entries are
        // compared.
        const auto typed = TypedOf(EntriesOrFail(OpenOrFail(path), profile));
        for (long long n : numbers)
            ASSERT_EQ(typed.count(Number(n)), 1u) << "entry " << n << " of round " << round << " was lost";
        // At most the one whose commit was under way when the kill came is beyond the last written.
        EXPECT_LE(typed.size(), numbers.size() + 1) << "round " << round;
        EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok") << "round " << round;
        // A single round may be killed before its first entry is confirmed, so only the total has
        // to be above zero.
        confirmed += numbers.size();
    }
    EXPECT_GT(confirmed, 0u) << "the writer wrote nothing before any kill";
}

TEST(Journal, TwoWritersAtOnceLoseNothing)
{
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "journal.sqlite";
    constexpr int kEach = 400;
    // Both are started before either output is read, so that their writing can overlap.
    Writer first(path, "first", kEach);
    Writer second(path, "second", kEach);
    // The second writer need not wait meanwhile: 400 short numbers come to under 2 KiB, which a
    // Linux pipe holds by default.
    EXPECT_EQ(first.Numbers().size(), static_cast<std::size_t>(kEach));
    EXPECT_EQ(second.Numbers().size(), static_cast<std::size_t>(kEach));
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    Journal journal = OpenOrFail(path);
    for (const char* profile : {"first", "second"}) {
        const auto typed = TypedOf(EntriesOrFail(journal, profile));
        ASSERT_EQ(typed.size(), static_cast<std::size_t>(kEach)) << profile;
        // With the size already 400, finding each number from 1 to 400 exactly once rules out
        // lost, doubled and stray entries together.
        for (int n = 1; n <= kEach; ++n)
            EXPECT_EQ(typed.count(Number(n)), 1u) << profile << " " << n;
    }
    EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace velmora::journal
