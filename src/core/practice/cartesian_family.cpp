/*
 * Supplies a family of four operation skills, all held as function-local statics that are built on
 * first use and kept until the program ends, so the span and the pointers in it outlive the call.
 */
#include "cartesian_family.h"

#include "cartesian_operation_skill.h"

#include <array>

namespace velmora::practice {

std::string_view CartesianSkillFamily::Id() const { return "cartesian"; }

std::span<const PracticeSkill* const> CartesianSkillFamily::Skills() const
{
    static const CartesianOperationSkill add('+');
    static const CartesianOperationSkill subtract('-');
    static const CartesianOperationSkill multiply('x');
    static const CartesianOperationSkill divide(':');
    static const std::array<const PracticeSkill*, 4> skills{&add, &subtract, &multiply, &divide};
    return skills;
}

const SkillFamily& CartesianFamily()
{
    static const CartesianSkillFamily family;
    return family;
}

} // namespace velmora::practice
