/*
 * Supplies the polar skills as one list of shared, immutable objects, in the order of the array.
 * The skills, the array and the family itself are built on first use and kept until the program
 * ends, so pointers and spans handed out stay valid.
 */
#include "polar_skill_family.h"

#include "argument_skill.h"
#include "de_moivre_skill.h"
#include "polar_product_skill.h"
#include "roots_skill.h"
#include "to_cartesian_skill.h"
#include "to_polar_skill.h"

#include <array>

namespace velmora::practice {

std::string_view PolarSkillFamily::Id() const { return "polar"; }

std::span<const PracticeSkill* const> PolarSkillFamily::Skills() const
{
    static const ArgumentSkill argument;
    static const ToPolarSkill toPolar;
    static const ToCartesianSkill toCartesian;
    // One class serves both operations; the character sets each instance's Id and arithmetic.
    static const PolarProductSkill multiply('*');
    static const PolarProductSkill divide('/');
    static const DeMoivreSkill power;
    static const RootsSkill roots;
    static const std::array<const PracticeSkill*, 7> skills{
        &argument, &toPolar, &toCartesian, &multiply, &divide, &power, &roots,
    };
    return skills;
}

const SkillFamily& PolarFamily()
{
    static const PolarSkillFamily family;
    return family;
}

} // namespace velmora::practice
