#include "leitner_schedule.h"

#include <algorithm>

namespace velmora::progress {

void LeitnerSchedule::Record(const Attempt& attempt)
{
    if (attempt.verdict == practice::Verdict::Unreadable)
        return;
    ItemKey key{attempt.skill, attempt.level, attempt.given};
    const Day day = attempt.at.day;
    if (!Known(attempt)) {
        items_.insert_or_assign(key, ScheduledItem{key, 0, day});
        return;
    }
    const auto found = items_.find(key);
    if (found == items_.end() || day < found->second.due)
        return;
    ScheduledItem& item = found->second;
    if (item.box == static_cast<int>(kBoxDays.size())) {
        items_.erase(found);
        return;
    }
    item.due = day + kBoxDays[static_cast<std::size_t>(item.box)];
    ++item.box;
}

std::vector<ScheduledItem> LeitnerSchedule::Due(Day day) const
{
    std::vector<ScheduledItem> due;
    for (const auto& [key, item] : items_)
        if (item.due <= day)
            due.push_back(item);
    std::stable_sort(due.begin(), due.end(),
                     [](const ScheduledItem& l, const ScheduledItem& r) { return l.due < r.due; });
    return due;
}

std::optional<ScheduledItem> LeitnerSchedule::Find(const ItemKey& key) const
{
    const auto found = items_.find(key);
    if (found == items_.end())
        return std::nullopt;
    return found->second;
}

} // namespace velmora::progress
