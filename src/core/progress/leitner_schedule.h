#pragma once

#include "attempt.h"
#include "item_key.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace velmora::progress {

// Days from a right answer in box b (1-based) to the next time the exercise is due.
inline constexpr std::array<int, 4> kBoxDays{1, 3, 7, 14};

struct ScheduledItem {
    ItemKey key;
    int box = 0; // 0: missed, due again in the same set; 1..4: waiting kBoxDays[box - 1] days
    Day due = 0;
};

// What comes back, and when. Only a missed exercise is scheduled: one answered wrong, or
// right only with a hint. It goes to box 0, due at once (the same set asks it again). A right
// answer without a hint moves it on when it is due: from box 0 to box 1, due the next day;
// from box b to b + 1, due kBoxDays[b] days later; from the last box it is learnt and leaves
// the schedule. A right answer before it is due changes nothing, since only spaced recall
// counts; a miss at any time sends it back to box 0. An unreadable answer changes nothing.
// So a missed exercise is answered right five times before it leaves: in the same set, then
// after 1, 3, 7 and 14 days.
class LeitnerSchedule {
public:
    void Record(const Attempt& attempt);
    // Every item due on `day` or before, the longest overdue first (then by key).
    std::vector<ScheduledItem> Due(Day day) const;
    std::optional<ScheduledItem> Find(const ItemKey& key) const;
    std::size_t Size() const { return items_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const ItemKey& key) const;
    };
    struct Place {
        int box = 0;
        Day due = 0;
    };
    std::unordered_map<ItemKey, Place, KeyHash> items_;
};

} // namespace velmora::progress
