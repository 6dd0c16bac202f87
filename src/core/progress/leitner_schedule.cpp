/*
 * Moves missed exercises through boxes of growing intervals, kept in one hash map from exercise to
 * box and due day. Record is what changes the map, while Due and Find hand out copies of its
 * entries. Attempts must come in the order made, since each step starts from the place the last
 * one left.
 */
#include "leitner_schedule.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace velmora::progress {

std::size_t LeitnerSchedule::KeyHash::operator()(const ItemKey& key) const
{
    const std::hash<std::string_view> text;
    return text(key.skill) ^ (text(key.given) * 31) ^ (static_cast<std::size_t>(key.level) << 1);
}

void LeitnerSchedule::Record(const Attempt& attempt)
{
    if (attempt.verdict == practice::Verdict::Unreadable)
        return;
    ItemKey key{attempt.skill, attempt.level, attempt.given};
    const Day day = attempt.at.day;
    if (!Known(attempt)) {
        items_.insert_or_assign(std::move(key), Place{0, day});
        return;
    }
    const auto found = items_.find(key);
    if (found == items_.end() || day < found->second.due)
        return;
    Place& item = found->second;
    if (item.box == static_cast<int>(kBoxDays.size())) {
        items_.erase(found);
        return;
    }
    // The old box is the index, so it is read before it grows; box 4 has left above, which keeps
    // it within 0 to 3. Missed and put right on day 10, then right on each due day, an exercise is
    // due on days 11, 14, 21 and 35.
    item.due = day + kBoxDays[static_cast<std::size_t>(item.box)];
    ++item.box;
}

std::vector<ScheduledItem> LeitnerSchedule::Due(Day day) const
{
    std::vector<ScheduledItem> due;
    for (const auto& [key, item] : items_)
        if (item.due <= day)
            due.push_back({key, item.box, item.due});
    // The hash map has no useful order, so the key settles equal days and the list comes out the
    // same each time.
    std::sort(due.begin(), due.end(), [](const ScheduledItem& l, const ScheduledItem& r) {
        return l.due != r.due ? l.due < r.due : l.key < r.key;
    });
    return due;
}

std::optional<ScheduledItem> LeitnerSchedule::Find(const ItemKey& key) const
{
    const auto found = items_.find(key);
    if (found == items_.end())
        return std::nullopt;
    return ScheduledItem{found->first, found->second.box, found->second.due};
}

} // namespace velmora::progress
