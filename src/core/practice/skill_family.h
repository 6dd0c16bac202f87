#pragma once

#include "practice_skill.h"

#include <span>
#include <string_view>

namespace velmora::practice {

// A family of skills that belong together ("cartesian", "polar"), in the order offered.
class SkillFamily {
public:
    virtual ~SkillFamily() = default;
    virtual std::string_view Id() const = 0;
    virtual std::span<const PracticeSkill* const> Skills() const = 0;
};

} // namespace velmora::practice
