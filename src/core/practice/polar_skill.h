#pragma once

// The checking the polar family's skills share. An exercise's rule says what its answers
// are: angles, polar numbers, or Cartesian numbers; in which unit a bare angle is read;
// and whether only the principal argument, in (−π, π], is right or any equal to it
// modulo 2π. The references are exercise.polarAnswers (for Cartesian answers,
// exercise.answers, exact).
//
// The equivalence rule, for angles as IsEquivalent has it for parts: against an exact
// reference (a rational multiple of π), an angle written exactly (a fraction of π, whole or
// fractional degrees, 0) is right when it equals the reference exactly, modulo 2π where any
// argument is right, and a whole number or fraction of radians other than 0 never is;
// otherwise, and against a reference with no exact form (arctan 4/3), an angle is right
// when its three-decimal value in the unit it was written in equals the reference's there
// (after whole turns where any argument is right). A polar number is right when its
// modulus is (by IsEquivalent's rule for a part) and its angle is.
//
// A polar level's bounds (PracticeLevel) count the moduli, parts and exponents shown, not
// the angles: those are the special angles, or the multiples of π/12, that the level names.

#include "exact_angle.h"
#include "polar_answer.h"
#include "practice_skill.h"

namespace velmora::practice {

struct PolarRule {
    enum class Expect { Angle, Polar, Cartesian };
    Expect expect = Expect::Polar;
    AngleUnit unit = AngleUnit::Radians;
    bool principal = true;
};

// How a typed angle stands to a reference angle under a rule.
enum class AngleMatch {
    Same,      // right
    OtherTurn, // equal modulo 2π, but the principal value was asked
    OtherUnit, // the reference's value, in the unit not asked
    Different,
};

AngleMatch MatchAngle(const AngleAnswer& answer, const Angle& reference, AngleUnit unit, bool principal);

// The typed angle in radians, a bare number taken in `unit`.
double RadiansOf(const AngleAnswer& answer, AngleUnit unit);

// A skill of the polar family: Check reads by the exercise's rule and names, before the
// skill's own Slips(), an angle outside the principal range, the unit not asked and the
// right number in the form not asked. Slips() gives angles alone as points e^(iφ).
class PolarSkill : public PracticeSkill {
public:
    CheckResult Check(const PracticeExercise& exercise, std::string_view typed) const override;

protected:
    virtual PolarRule RuleOf(const PracticeExercise& exercise) const = 0;
};

} // namespace velmora::practice
