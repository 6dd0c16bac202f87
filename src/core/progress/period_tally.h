#pragma once

#include "attempt.h"
#include "mastery_level.h"

#include <span>
#include <string>
#include <vector>

namespace velmora::progress {

enum class Period {
    Daily,
    Weekly, // Monday to Sunday
};

// A skill's answers in one day or week, for the chart of progress and its table.
struct PeriodTally {
    std::string skill;
    Day start = 0; // the period's first day
    int right = 0; // right without a hint
    int wrong = 0; // wrong, or right only with a hint
    int unreadable = 0;
    // The highest level of any of the skill's levels at the period's end.
    MasteryLevel mastery = MasteryLevel::NotStarted;

    friend bool operator==(const PeriodTally&, const PeriodTally&) = default;
};

// The first day of the period that holds `day`.
Day PeriodStart(Day day, Period period);

// One tally for each skill and period with an answer, by skill id and then by period;
// the attempts in the order made.
std::vector<PeriodTally> TallyByPeriod(std::span<const Attempt> attempts, Period period);

// The tallies of every skill added up period by period, for all skills together: by period,
// skill "" and mastery NotStarted, as no one level stands for them all.
std::vector<PeriodTally> AllSkillsByPeriod(std::span<const PeriodTally> tallies);

// The `count` periods up to the one that holds `today`, oldest first, each with the one skill's
// tally of `tallies` (of TallyByPeriod or AllSkillsByPeriod) or none: a period without an
// answer counts nothing and keeps the mastery of the last answered period before it. Tallies
// after `today`'s period are left out.
std::vector<PeriodTally> LastPeriods(std::span<const PeriodTally> tallies, Day today, Period period, int count);

} // namespace velmora::progress
