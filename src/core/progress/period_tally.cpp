#include "period_tally.h"

#include "mastery_tracker.h"

#include <algorithm>
#include <map>
#include <utility>

namespace velmora::progress {

Day PeriodStart(Day day, Period period)
{
    if (period == Period::Daily)
        return day;
    // Day 0, 1970-01-01, was a Thursday: three days after a Monday.
    const int sinceMonday = ((day + 3) % 7 + 7) % 7;
    return day - sinceMonday;
}

std::vector<PeriodTally> TallyByPeriod(std::span<const Attempt> attempts, Period period)
{
    std::map<std::pair<std::string, Day>, PeriodTally> tallies;
    std::map<std::pair<std::string, int>, MasteryTracker> levels;
    for (const Attempt& attempt : attempts) {
        const Day start = PeriodStart(attempt.at.day, period);
        auto found = tallies.find({attempt.skill, start});
        if (found == tallies.end())
            found = tallies.emplace(std::pair(attempt.skill, start), PeriodTally{attempt.skill, start}).first;
        PeriodTally& tally = found->second;
        if (attempt.verdict == practice::Verdict::Unreadable)
            ++tally.unreadable;
        else if (Known(attempt))
            ++tally.right;
        else
            ++tally.wrong;
        MasteryTracker& tracker = levels[{attempt.skill, attempt.level}];
        tracker.Record(attempt);
        // The best level of the skill now; later answers of the period overwrite it.
        MasteryLevel best = MasteryLevel::NotStarted;
        for (auto level = levels.lower_bound({attempt.skill, 0});
             level != levels.end() && level->first.first == attempt.skill; ++level)
            best = std::max(best, level->second.Level());
        tally.mastery = best;
    }
    std::vector<PeriodTally> result;
    result.reserve(tallies.size());
    for (auto& [key, tally] : tallies)
        result.push_back(std::move(tally));
    return result;
}

} // namespace velmora::progress
