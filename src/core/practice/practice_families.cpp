#include "practice_families.h"

#include "cartesian_skill_family.h"
#include "polar_skill_family.h"

#include <array>

namespace velmora::practice {

std::span<const SkillFamily* const> PracticeFamilies()
{
    // A new family is written in its own files and added here, one line.
    static const std::array<const SkillFamily*, 2> families{
        &CartesianFamily(),
        &PolarFamily(),
    };
    return families;
}

const PracticeSkill* FindPracticeSkill(std::string_view id)
{
    for (const SkillFamily* family : PracticeFamilies())
        for (const PracticeSkill* skill : family->Skills())
            if (skill->Id() == id)
                return skill;
    return nullptr;
}

} // namespace velmora::practice
