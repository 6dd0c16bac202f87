#pragma once

#include "skill_family.h"

namespace velmora::practice {

// Arguments, polar and exponential forms both ways, products and quotients in polar form,
// powers by De Moivre, and n-th roots.
class PolarSkillFamily : public SkillFamily {
public:
    std::string_view Id() const override;
    std::span<const PracticeSkill* const> Skills() const override;
};

const SkillFamily& PolarFamily();

} // namespace velmora::practice
