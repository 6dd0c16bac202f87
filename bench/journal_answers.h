#pragma once

// Journals of a pupil's answers for the benchmarks, written once and removed at exit.

#include "journal.h"
#include "practice/practice_families.h"
#include "progress/given_text.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace velmora::bench {

namespace fs = std::filesystem;

// A folder for the benchmark's journals in TMPDIR (or /tmp), removed at exit.
inline const fs::path& Folder()
{
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "velmora-journal-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Folder(), ignored);
        });
        return fs::path(pattern);
    }();
    return folder;
}

inline journal::Journal OpenJournal(const fs::path& path)
{
    auto opened = journal::Journal::Open(path);
    if (auto* error = std::get_if<journal::JournalError>(&opened))
        throw std::runtime_error(journal::ErrorLine(*error));
    return std::move(std::get<journal::Journal>(opened));
}

inline const std::vector<std::string>& SkillIds()
{
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const practice::SkillFamily* family : practice::PracticeFamilies())
            for (const practice::PracticeSkill* skill : family->Skills())
                all.emplace_back(skill->Id());
        return all;
    }();
    return ids;
}

// `count` answers over the skills, a pupil's mix: three in four right, every twentieth with a
// hint, every tenth in a Review, 40 a day.
inline std::vector<progress::Attempt> Answers(int count)
{
    std::mt19937 random(2027);
    std::vector<progress::Attempt> answers;
    answers.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        progress::Attempt a;
        const progress::Day day = 20000 + n / 40;
        a.at = {86400LL * day + n % 40 * 60, day};
        a.skill = SkillIds()[random() % SkillIds().size()];
        a.level = static_cast<int>(1 + random() % 3);
        a.given = progress::GivenText({practice::Whole(random() % 13, -static_cast<int>(random() % 13)),
                                       practice::Whole(random() % 13, random() % 13)});
        a.verdict = random() % 4 == 0 ? practice::Verdict::Wrong : practice::Verdict::Right;
        if (a.verdict == practice::Verdict::Wrong)
            a.slip = practice::SlipKind::ISquaredAsPlusOne;
        a.hintsUsed = n % 20 == 0 ? 1 : 0;
        a.inReview = n % 10 == 0;
        answers.push_back(a);
    }
    return answers;
}

// A journal holding `count` answers, written once in one transaction straight through SQLite:
// the journal's own Append commits each alone, which would take minutes for 100,000.
inline fs::path JournalWith(int count)
{
    static std::map<int, fs::path> made;
    if (auto found = made.find(count); found != made.end())
        return found->second;
    const fs::path path = Folder() / ("answers-" + std::to_string(count) + ".sqlite");
    OpenJournal(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO answer(at, day, skill, level, given, question, typed, read, verdict, slip, hints,"
                       " millis, in_review) VALUES (?, ?, ?, ?, ?, '(3+4i) x (1-2i)', CAST('11-2i' AS BLOB), '11-2i',"
                       " ?, ?, ?, 4200, ?)",
                       -1, &insert, nullptr);
    for (const progress::Attempt& a : Answers(count)) {
        sqlite3_bind_int64(insert, 1, a.at.unixSeconds);
        sqlite3_bind_int64(insert, 2, a.at.day);
        sqlite3_bind_text(insert, 3, a.skill.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 4, a.level);
        sqlite3_bind_text(insert, 5, a.given.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 6, static_cast<int>(a.verdict));
        if (a.slip)
            sqlite3_bind_int64(insert, 7, static_cast<int>(*a.slip));
        else
            sqlite3_bind_null(insert, 7);
        sqlite3_bind_int64(insert, 8, a.hintsUsed);
        sqlite3_bind_int64(insert, 9, a.inReview ? 1 : 0);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    made.emplace(count, path);
    return path;
}

// The day after the last of Answers(count): today for a window over that journal.
inline progress::Day DayAfter(int count) { return 20000 + count / 40 + 1; }

} // namespace velmora::bench
