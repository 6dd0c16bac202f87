#pragma once

#include "skill_family.h"

#include <span>
#include <string_view>

namespace velmora::practice {

// Every family, in the order Practice offers them: the one registration table, in
// practice_families.cpp.
std::span<const SkillFamily* const> PracticeFamilies();

// The skill with this id in any family, or null.
const PracticeSkill* FindPracticeSkill(std::string_view id);

} // namespace velmora::practice
