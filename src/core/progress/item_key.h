#pragma once

#include <compare>
#include <string>

namespace velmora::progress {

// One exercise, the same whenever it is asked again: its skill, level and given numbers.
struct ItemKey {
    std::string skill;
    int level = 1;
    std::string given; // GivenText

    friend auto operator<=>(const ItemKey&, const ItemKey&) = default;
};

} // namespace velmora::progress
