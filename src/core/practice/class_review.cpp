/*
 * Turns a pile of results files into one review of a class for a single assignment. Files are read
 * in name order, the assignment is chosen, and files of other assignments, copies and superseded
 * attempts are set aside with a reason. What remains is one attempt per pupil, from which the
 * counts per pupil, per exercise and per slip are added up. Sorting by name at the start and
 * breaking ties by fixed rules keeps the outcome independent of the order in which files with
 * distinct names arrive.
 */
#include "class_review.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <tuple>

namespace velmora::practice {

namespace {

// A file that could be read. It points into the caller's vector, and later steps point into the
// vector of these, which therefore must not grow once they begin.
struct Taken {
    const ResultsFile* file = nullptr;
    AssignmentResults results;
    AssignmentKey key;
};

// Reads a fixed field of digits. The field has to lie within the text, as nothing is checked here,
// and a field that does not start with a digit gives 0.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    std::from_chars(text.data() + at, text.data() + at + count, value);
    return value;
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    year -= month <= 2 ? 1 : 0;
    // Integer division rounds towards zero, and subtracting 399 first makes it round down for
    // negative years. An era is 400 years or 146097 days.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 counts as year 1969, era 4, year 369 of the era and day 306 of the year. That
    // makes 584388 + 135080 − 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

bool KeyBefore(const AssignmentKey& a, const AssignmentKey& b)
{
    return std::tie(a.title, a.seed, a.checksum) < std::tie(b.title, b.seed, b.checksum);
}

SetAsideFile Aside(const ResultsFile& file, SetAsideReason reason)
{
    SetAsideFile aside;
    aside.name = file.name;
    aside.reason = reason;
    return aside;
}

// Adds one answer to the pupil's totals and to those of the exercise. An unreadable answer counts
// as wrong. As each pupil has one attempt left by now, raising exercise.pupils once per row counts
// pupils and not attempts.
void Count(PupilReview& pupil, ExerciseReview& exercise, const ResultRow& row)
{
    switch (row.verdict) {
    case ResultVerdict::Right:
        ++pupil.right, ++exercise.right;
        if (row.hints == 0)
            ++pupil.rightWithoutHint;
        break;
    case ResultVerdict::Wrong:
    case ResultVerdict::Unreadable:
        ++pupil.wrong, ++exercise.wrong;
        break;
    case ResultVerdict::Skipped:
        ++pupil.skipped, ++exercise.skipped;
        break;
    }
    ++exercise.pupils;
    pupil.hints += row.hints;
    pupil.millis += row.millis;
    if (row.slip)
        ++pupil.slips;
}

} // namespace

// Expects year, month, day, hour, minute and second at fixed places, as in
// 1970-01-02T01:00:00+02:00, and returns seconds since 1970 in UTC. Times written with different
// offsets can thus be compared.
std::int64_t FinishedSeconds(std::string_view finished)
{
    const std::int64_t days = DaysFromCivil(Digits(finished, 0, 4), static_cast<unsigned>(Digits(finished, 5, 2)),
                                            static_cast<unsigned>(Digits(finished, 8, 2)));
    std::int64_t seconds = days * 86400 + Digits(finished, 11, 2) * 3600 + Digits(finished, 14, 2) * 60
        + Digits(finished, 17, 2);
    // A single character after the seconds, such as Z, is not an offset. An offset is the lead
    // over UTC, so a plus is subtracted: the example above gives 86400 + 3600 − 7200 = 82800.
    if (finished.size() > 20) {
        const int offset = Digits(finished, 20, 2) * 3600 + Digits(finished, 23, 2) * 60;
        seconds += finished[19] == '+' ? -offset : offset;
    }
    return seconds;
}

// Every file ends up in exactly one place, either as the source of a pupil's review or among those
// set aside.
ClassReview ReviewClass(const std::vector<ResultsFile>& files, const std::optional<AssignmentKey>& chosen)
{
    std::vector<const ResultsFile*> byName;
    for (const ResultsFile& file : files)
        byName.push_back(&file);
    std::stable_sort(byName.begin(), byName.end(),
                     [](const ResultsFile* a, const ResultsFile* b) { return a->name < b->name; });

    ClassReview review;
    std::vector<Taken> read;
    for (const ResultsFile* file : byName) {
        if (!file->bytes) {
            review.setAside.push_back(Aside(*file, SetAsideReason::NotReadable));
            continue;
        }
        ResultsReading reading = ReadResults(*file->bytes);
        if (reading.error) {
            SetAsideFile aside = Aside(*file, SetAsideReason::Damaged);
            aside.damage = std::move(reading.error);
            review.setAside.push_back(std::move(aside));
            continue;
        }
        // The key copies its fields before the next line moves the results away.
        AssignmentKey key{reading.results->title, reading.results->seed, reading.results->assignmentChecksum};
        read.push_back({file, std::move(*reading.results), std::move(key)});
    }

    std::optional<AssignmentKey> assignment = chosen;
    if (!assignment) {
        // Without a chosen key the one found in the most files wins. Copies and repeated attempts
        // still count here, since they are sorted out later.
        std::vector<std::pair<AssignmentKey, int>> counts;
        for (const Taken& taken : read) {
            const auto found = std::find_if(counts.begin(), counts.end(),
                                            [&](const auto& count) { return count.first == taken.key; });
            if (found == counts.end())
                counts.emplace_back(taken.key, 1);
            else
                ++found->second;
        }
        // The comparison puts the larger count first, so the minimum is the most frequent key, and
        // equal counts go to the smaller key. With no readable file the assignment stays empty.
        const auto most = std::min_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : KeyBefore(a.first, b.first);
        });
        if (most != counts.end())
            assignment = most->first;
    }
    review.assignment = assignment;

    const auto setAside = [&review](const Taken& taken, SetAsideReason reason, const Taken* instead) {
        SetAsideFile aside = Aside(*taken.file, reason);
        aside.key = taken.key;
        if (instead)
            aside.sameAs = instead->file->name;
        review.setAside.push_back(std::move(aside));
    };
    // The assignment's files but for copies, each pupil's in name order.
    std::map<std::string, std::vector<const Taken*>> byPupil;
    std::vector<const Taken*> originals;
    for (const Taken& taken : read) {
        if (!assignment || taken.key != *assignment) {
            // Title and seed agree but the key does not, which leaves the checksum: the same
            // assignment with altered content.
            const bool changed = assignment && taken.key.title == assignment->title
                && taken.key.seed == assignment->seed;
            setAside(taken, changed ? SetAsideReason::ChangedAssignment : SetAsideReason::OtherAssignment, nullptr);
            continue;
        }
        const auto original = std::find_if(originals.begin(), originals.end(),
                                           [&](const Taken* o) { return *o->file->bytes == *taken.file->bytes; });
        if (original == originals.end()) {
            // Name order alone would pick the wrong file, because a space sorts before a dot: "a
            // (copy).txt" comes before "a.txt". The shorter name takes over the place, and at
            // equal length the earlier name stays.
            originals.push_back(&taken);
        } else if (taken.file->name.size() < (*original)->file->name.size()) {
            // A copy's name is the original's with something added, such as " (copy)".
            setAside(**original, SetAsideReason::Copy, &taken);
            *original = &taken;
        } else {
            setAside(taken, SetAsideReason::Copy, *original);
        }
    }
    // A copy found before a shorter name of the same bytes named the file it was found a copy of.
    const auto sameBytes = [](const Taken& a, const Taken& b) { return *a.file->bytes == *b.file->bytes; };
    // With "a (copy) (copy).txt", "a (copy).txt" and "a.txt" the first was set aside as a copy of
    // the second, which then gave way to the third. Here both are made to name "a.txt".
    for (SetAsideFile& aside : review.setAside) {
        if (aside.reason != SetAsideReason::Copy)
            continue;
        const Taken& copy = *std::find_if(read.begin(), read.end(),
                                          [&](const Taken& t) { return t.file->name == aside.name; });
        // The search cannot fail, as a replaced original leaves its place to a file with the same
        // bytes.
        aside.sameAs = (*std::find_if(originals.begin(), originals.end(), [&](const Taken* o) {
                           return sameBytes(*o, copy);
                       }))->file->name;
    }
    // A shorter name that took over an earlier place may have broken the name order, which the
    // choice among equally late attempts relies on.
    std::sort(originals.begin(), originals.end(),
              [](const Taken* a, const Taken* b) { return a->file->name < b->file->name; });
    for (const Taken* original : originals)
        byPupil[original->results.pupil].push_back(original);
    // Of each pupil's attempts the latest, the first by name among as late.
    std::vector<const Taken*> kept;
    for (const auto& [pupil, attempts] : byPupil) {
        // max_element returns the first of equal elements, so the name order decides between
        // attempts finished in the same second.
        const Taken* latest = *std::max_element(attempts.begin(), attempts.end(), [](const Taken* a, const Taken* b) {
            return FinishedSeconds(a->results.finished) < FinishedSeconds(b->results.finished);
        });
        kept.push_back(latest);
        for (const Taken* attempt : attempts) {
            if (attempt == latest)
                continue;
            const bool same = FinishedSeconds(attempt->results.finished) == FinishedSeconds(latest->results.finished);
            setAside(*attempt, same ? SetAsideReason::SameAttempt : SetAsideReason::EarlierAttempt, latest);
        }
    }
    std::stable_sort(review.setAside.begin(), review.setAside.end(),
                     [](const SetAsideFile& a, const SetAsideFile& b) { return a.name < b.name; });

    // For each slip, the places in kept of the pupils who made it, and how often it was made in
    // all. The set counts a pupil once however often the slip recurs.
    std::map<SlipKind, std::pair<std::set<std::size_t>, int>> slips;
    for (std::size_t p = 0; p < kept.size(); ++p) {
        const AssignmentResults& results = kept[p]->results;
        PupilReview pupil;
        pupil.pupil = results.pupil;
        pupil.file = kept[p]->file->name;
        pupil.finished = results.finished;
        pupil.exercises = static_cast<int>(results.rows.size());
        pupil.rows = results.rows;
        for (std::size_t i = 0; i < results.rows.size(); ++i) {
            const ResultRow& row = results.rows[i];
            // The first pupil to have a row at this place supplies its skill, level and exercise.
            // Later pupils only add to the counts, which works because all kept files share one
            // assignment key.
            if (review.exercises.size() <= i)
                review.exercises.push_back({static_cast<int>(i) + 1, row.skill, row.level, row.exercise, 0, 0, 0, 0});
            Count(pupil, review.exercises[i], row);
            if (row.slip) {
                auto& [pupils, times] = slips[*row.slip];
                pupils.insert(p);
                ++times;
            }
        }
        review.pupils.push_back(std::move(pupil));
    }
    for (const auto& [slip, counts] : slips)
        review.slips.push_back({slip, static_cast<int>(counts.first.size()), counts.second});
    // Slips made by the most pupils come first. Equal ones keep the map's order by SlipKind, which
    // is why the sort has to be stable.
    std::stable_sort(review.slips.begin(), review.slips.end(),
                     [](const SlipReview& a, const SlipReview& b) { return a.pupils > b.pupils; });
    return review;
}

} // namespace velmora::practice
