/*
 * Gathers every skill on numbers written as a + bi under one identifier. Skills and family are
 * function-local statics, built once at first use, so callers may keep the span, the skill
 * pointers and the family reference until static objects are destroyed at program exit.
 */
#include "cartesian_skill_family.h"

#include "cartesian_operation_skill.h"
#include "cartesian_part_skill.h"
#include "modulus_skill.h"
#include "power_of_i_skill.h"
#include "quadratic_skill.h"
#include "square_root_skill.h"

#include <array>

namespace velmora::practice {

std::string_view CartesianSkillFamily::Id() const { return "cartesian"; }

std::span<const PracticeSkill* const> CartesianSkillFamily::Skills() const
{
    using Asked = CartesianPartSkill::Asked;
    static const CartesianOperationSkill add(Operation::Addition);
    static const CartesianOperationSkill subtract(Operation::Subtraction);
    static const CartesianOperationSkill multiply(Operation::Multiplication);
    static const CartesianOperationSkill divide(Operation::Division);
    static const CartesianPartSkill conjugate(Asked::Conjugate);
    static const CartesianPartSkill realPart(Asked::RealPart);
    static const CartesianPartSkill imaginaryPart(Asked::ImaginaryPart);
    static const CartesianPartSkill timesConjugate(Asked::TimesConjugate);
    static const PowerOfISkill powerOfI;
    static const ModulusSkill modulus;
    static const SquareRootSkill squareRoot;
    static const QuadraticSkill quadratic;
    // The order here is the order in which callers see the skills. The size has to follow the
    // list: too small does not compile, and too large leaves null pointers at the end. The array
    // is static because the returned span only refers to it.
    static const std::array<const PracticeSkill*, 12> skills{
        &add,           &subtract,       &multiply, &divide,  &conjugate,  &realPart,
        &imaginaryPart, &timesConjugate, &powerOfI, &modulus, &squareRoot, &quadratic,
    };
    return skills;
}

const SkillFamily& CartesianFamily()
{
    // Initialising a local static is thread-safe, so the first calls may come from several threads
    // at once.
    static const CartesianSkillFamily family;
    return family;
}

} // namespace velmora::practice
