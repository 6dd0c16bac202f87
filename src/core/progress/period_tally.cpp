/*
 * Turns a list of attempts into chart rows by day or week. TallyByPeriod counts the answers of
 * each skill and replays them through mastery trackers; its rows can be summed over skills by
 * AllSkillsByPeriod, and LastPeriods fits the rows of one skill, or the sums, into a window
 * without gaps. PeriodStart gives the shared period key, so all steps must use the same Period for
 * their rows to meet.
 */
#include "period_tally.h"

#include "mastery_tracker.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace velmora::progress {

Day PeriodStart(Day day, Period period)
{
    if (period == Period::Daily)
        return day;
    // Day 0, 1970-01-01, was a Thursday: three days after a Monday.
    const int sinceMonday = ((day + 3) % 7 + 7) % 7;
    // The second remainder keeps days before 1970 right, as % can be negative in C++: day -4, a
    // Sunday, gives -1, then 6, and so the Monday -10.
    return day - sinceMonday;
}

std::vector<PeriodTally> TallyByPeriod(std::span<const Attempt> attempts, Period period)
{
    // Keyed by views of the attempts' own skill ids, so that no answer copies its id.
    std::map<std::pair<std::string_view, Day>, PeriodTally> tallies;
    // The trackers run on across periods, so a new period starts from the mastery reached before
    // it and not from nothing.
    std::map<std::pair<std::string_view, int>, MasteryTracker> levels;
    for (const Attempt& attempt : attempts) {
        const Day start = PeriodStart(attempt.at.day, period);
        const std::string_view skill = attempt.skill;
        auto found = tallies.find({skill, start});
        if (found == tallies.end())
            found = tallies.emplace(std::pair(skill, start), PeriodTally{attempt.skill, start}).first;
        PeriodTally& tally = found->second;
        if (attempt.verdict == practice::Verdict::Unreadable)
            ++tally.unreadable;
        else if (Known(attempt))
            ++tally.right;
        else
            ++tally.wrong;
        MasteryTracker& tracker = levels[{skill, attempt.level}];
        tracker.Record(attempt);
        // The best level of the skill now; later answers of the period overwrite it.
        MasteryLevel best = MasteryLevel::NotStarted;
        // Keys sort by skill and then level, so the levels of one skill lie side by side from
        // level 0 up. The maximum relies on MasteryLevel being declared from lowest to highest.
        for (auto level = levels.lower_bound({skill, 0}); level != levels.end() && level->first.first == skill; ++level)
            best = std::max(best, level->second.Level());
        tally.mastery = best;
    }
    std::vector<PeriodTally> result;
    result.reserve(tallies.size());
    // The map's order by skill and then start becomes the order of the result, which LastPeriods
    // relies on when it walks the rows once.
    for (auto& [key, tally] : tallies)
        result.push_back(std::move(tally));
    return result;
}

std::vector<PeriodTally> AllSkillsByPeriod(std::span<const PeriodTally> tallies)
{
    std::map<Day, PeriodTally> sums;
    for (const PeriodTally& tally : tallies) {
        PeriodTally& sum = sums.try_emplace(tally.start, PeriodTally{std::string(), tally.start}).first->second;
        sum.right += tally.right;
        sum.wrong += tally.wrong;
        sum.unreadable += tally.unreadable;
    }
    std::vector<PeriodTally> result;
    result.reserve(sums.size());
    for (auto& [start, sum] : sums)
        result.push_back(std::move(sum));
    return result;
}

std::vector<PeriodTally> LastPeriods(std::span<const PeriodTally> tallies, Day today, Period period, int count)
{
    const Day step = period == Period::Daily ? 1 : 7;
    const Day last = PeriodStart(today, period);
    // Weekly with today = 10 and count = 3, the last start is 4 and the first is 4 - 14 = -10, so
    // the rows start on -10, -3 and 4.
    const Day first = last - step * (count - 1);
    std::vector<PeriodTally> result;
    result.reserve(static_cast<std::size_t>(std::max(count, 0)));
    const std::string skill = tallies.empty() ? std::string() : tallies.front().skill;
    MasteryLevel carried = MasteryLevel::NotStarted;
    auto next = tallies.begin();
    // Rows before the window are not shown, but the last of them gives the mastery that the first
    // empty periods carry.
    for (; next != tallies.end() && next->start < first; ++next)
        carried = next->mastery;
    for (Day start = first; start <= last && count > 0; start += step) {
        PeriodTally shown{skill, start};
        shown.mastery = carried;
        if (next != tallies.end() && next->start == start) {
            shown = *next++;
            carried = shown.mastery;
        }
        result.push_back(std::move(shown));
    }
    return result;
}

} // namespace velmora::progress
