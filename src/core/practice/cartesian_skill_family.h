#pragma once

#include "skill_family.h"

namespace velmora::practice {

// Complex numbers in the form a + bi: the four operations, conjugate and parts, powers of
// i, the modulus, square roots and quadratic equations.
class CartesianSkillFamily : public SkillFamily {
public:
    std::string_view Id() const override;
    std::span<const PracticeSkill* const> Skills() const override;
};

// The one instance, for the registration table.
const SkillFamily& CartesianFamily();

} // namespace velmora::practice
