/*
 * Marks a typed polar, angle or Cartesian answer and, when it is wrong, tries to name the mistake.
 * Check reads the text into items, scores each item against each reference in a table, and then
 * looks for a complete pairing, first with right matches alone and then allowing one kind of near
 * miss at a time. After those come the skill's own Slips, compared as points. Angles are compared
 * as exact fractions of π where both sides have one, and otherwise at three decimals. A derived
 * skill supplies the rule and the slips, while the order of the tests is set here.
 */
#include "polar_skill.h"

#include "equivalence.h"
#include "three_decimal_rounding.h"

#include <cmath>
#include <numbers>

namespace velmora::practice {

namespace {

bool SameAtThreeDecimals(double l, double r)
{
    const std::optional<double> roundedL = RoundedToThreeDecimals(l);
    const std::optional<double> roundedR = RoundedToThreeDecimals(r);
    return roundedL && roundedR && *roundedL == *roundedR;
}

double TurnIn(AngleUnit unit) { return unit == AngleUnit::Radians ? 2.0 * std::numbers::pi : 360.0; }

AngleUnit OtherUnit(AngleUnit unit) { return unit == AngleUnit::Radians ? AngleUnit::Degrees : AngleUnit::Radians; }

// The unit a typed angle is in, its bare number taken in `unit`.
AngleUnit WrittenUnit(const AngleAnswer& answer, AngleUnit unit)
{
    // A mark the student typed overrides the unit asked; a bare number is the one case that
    // depends on it.
    switch (answer.mark) {
    case AngleMark::Pi:
        return AngleUnit::Radians;
    case AngleMark::Degrees:
        return AngleUnit::Degrees;
    case AngleMark::None:
        break;
    }
    return unit;
}

// The typed angle's measure in the unit it is written in.
double Measure(const AngleAnswer& answer)
{
    // With a π mark the value counts multiples of π, so 3/4 measures about 2.356 radians.
    return answer.mark == AngleMark::Pi ? answer.value * std::numbers::pi : answer.value;
}

// The typed angle as a fraction of π, where it is written exactly as one.
std::optional<Rational> ExactOverPi(const AngleAnswer& answer, AngleUnit unit)
{
    if (!answer.exact)
        return std::nullopt;
    // Covers a degree sign as well as a bare number read in degrees: 135 becomes 135/180, or 3/4
    // of π.
    if (WrittenUnit(answer, unit) == AngleUnit::Degrees)
        return *answer.exact / Rational(180);
    // Zero is the same angle in either unit, so a bare 0 passes. Any other exact bare number of
    // radians is rational, and π is irrational, so it cannot equal a rational multiple of π and
    // gets no value.
    if (answer.mark == AngleMark::Pi || answer.exact->IsZero())
        return *answer.exact;
    return std::nullopt;
}

// Whether the typed angle, its bare number read in `unit`, equals the reference modulo
// 2π; if so, whether whole turns lie between them.
std::optional<bool> EqualModuloTurns(const AngleAnswer& answer, const Angle& reference, AngleUnit unit)
{
    // Exactly against an exact reference; against one with no exact form, at three decimals.
    if (answer.exact && reference.overPi) {
        const std::optional<Rational> q = ExactOverPi(answer, unit);
        if (!q)
            return std::nullopt;
        // The difference is in units of π, so half of it counts whole turns. For 5/4 against −3/4
        // the difference is 2 and the half is 1, one turn apart; a difference of 1 gives 1/2, a
        // different angle.
        const Rational half = (*q - *reference.overPi) / Rational(2);
        if (!half.IsWhole())
            return std::nullopt;
        return !half.IsZero();
    }
    // The reference is converted to the unit typed, and the typed number is left alone, because
    // three decimals mean different precision in degrees and in radians. For arctan 4/3 both
    // 53.130 in degrees and 0.927 in radians agree.
    const AngleUnit written = WrittenUnit(answer, unit);
    const double measure = Measure(answer);
    const double target = InUnit(reference, written);
    const double turn = TurnIn(written);
    // Picks the turn that brings the reference closest to the typed angle. For 413.13° against
    // about 53.1301° the gap is just under 360, which rounds to one turn, and the reference is
    // compared as 413.1301.
    const double turns = std::nearbyint((measure - target) / turn);
    if (!SameAtThreeDecimals(measure, target + (turns * turn)))
        return std::nullopt;
    return turns != 0.0;
}

AngleMatch MatchWithin(const AngleAnswer& answer, const Angle& reference, AngleUnit unit, bool principal)
{
    // A mark of the unit not asked must skip the first comparison. The mark would be honoured
    // there, and 135° would count as right where radians were asked.
    const bool marksOtherUnit = (answer.mark == AngleMark::Pi && unit == AngleUnit::Degrees)
        || (answer.mark == AngleMark::Degrees && unit == AngleUnit::Radians);
    if (!marksOtherUnit) {
        // The condition tests whether there is a match at all; the flag inside, which says that
        // whole turns lie between, matters only when the principal value is required.
        if (const std::optional<bool> turns = EqualModuloTurns(answer, reference, unit))
            return *turns && principal ? AngleMatch::OtherTurn : AngleMatch::Same;
    }
    // A bare 135 where radians were asked fails above and matches 3π/4 here as degrees. Whole
    // turns are not told apart at this point, so 495 is also reported as the other unit.
    if (EqualModuloTurns(answer, reference, OtherUnit(unit)))
        return AngleMatch::OtherUnit;
    return AngleMatch::Different;
}

// Whether a typed angle agrees with the angle φ at three decimals modulo 2π.
bool AgreesModuloTurns(const AngleAnswer& answer, double phi, AngleUnit unit)
{
    // The angle φ comes as a plain double, so there is no exact comparison to try, even for an
    // answer typed exactly.
    const AngleUnit written = WrittenUnit(answer, unit);
    const double measure = Measure(answer);
    const double target = InUnit(RadianAngle(phi), written);
    const double turn = TurnIn(written);
    return SameAtThreeDecimals(measure, target + (std::nearbyint((measure - target) / turn) * turn));
}

bool ModulusIsEquivalent(const AnswerPart& answer, const ExactReal& reference)
{
    // An exact answer gets no tolerance: 1.414 typed as a decimal agrees with √2, but a fraction
    // close to √2 does not.
    if (answer.exact)
        return answer.exactValue == reference;
    return SameAtThreeDecimals(answer.decimal, reference.ToDouble());
}

Complex CartesianOf(const PolarAnswerItem& item, AngleUnit unit)
{
    if (item.kind == PolarAnswerItem::Kind::Cartesian)
        return {item.cartesian.re.decimal, item.cartesian.im.decimal};
    // An angle alone is placed on the unit circle, the same convention by which Slips() gives
    // angles.
    const double r = item.kind == PolarAnswerItem::Kind::Polar ? item.modulus.decimal : 1.0;
    const double theta = RadiansOf(item.angle, unit);
    return {r * std::cos(theta), r * std::sin(theta)};
}

// The outcomes of AngleMatch, with OtherForm added for the right number written in the form not
// asked.
enum class ItemMatch { Same, OtherTurn, OtherUnit, OtherForm, Different };

ItemMatch Match(const PolarAnswerItem& item, std::size_t k, const PracticeExercise& exercise, const PolarRule& rule)
{
    const auto fromAngle = [](AngleMatch match) {
        switch (match) {
        case AngleMatch::Same:
            return ItemMatch::Same;
        case AngleMatch::OtherTurn:
            return ItemMatch::OtherTurn;
        case AngleMatch::OtherUnit:
            return ItemMatch::OtherUnit;
        case AngleMatch::Different:
            break;
        }
        return ItemMatch::Different;
    };
    const PolarNumber& reference = exercise.polarAnswers[k];
    const Complex point = ToComplex(reference);
    switch (rule.expect) {
    case PolarRule::Expect::Angle:
        return fromAngle(MatchAngle(item.angle, reference.argument, rule.unit, rule.principal));
    case PolarRule::Expect::Polar:
        if (item.kind == PolarAnswerItem::Kind::Cartesian)
            return AgreesAtThreeDecimals(item.cartesian, point) ? ItemMatch::OtherForm : ItemMatch::Different;
        // A wrong modulus settles the matter before the angle is looked at, so a wrong turn or
        // unit is reported only for a number that is otherwise right.
        if (!ModulusIsEquivalent(item.modulus, reference.modulus))
            return ItemMatch::Different;
        return fromAngle(MatchAngle(item.angle, reference.argument, rule.unit, rule.principal));
    case PolarRule::Expect::Cartesian:
        // Uses answers[k] beside polarAnswers[k], so a Cartesian exercise must keep both lists in
        // the same order and of the same length.
        if (item.kind == PolarAnswerItem::Kind::Cartesian)
            return IsEquivalent(item.cartesian, exercise.answers[k]) ? ItemMatch::Same : ItemMatch::Different;
        {
            const Complex typed = CartesianOf(item, rule.unit);
            return SameAtThreeDecimals(typed.re, point.re) && SameAtThreeDecimals(typed.im, point.im)
                ? ItemMatch::OtherForm
                : ItemMatch::Different;
        }
    }
    return ItemMatch::Different;
}

// Pairs each item with a different reference, the first free one that `fits`; whether all
// pair up. Greedy is enough: Practice's references are far apart at three decimals.
template <typename Fits>
bool PairsUp(std::size_t items, std::size_t references, Fits fits)
{
    // A missing or extra item fails every pairing, whatever the other items are.
    if (items != references)
        return false;
    // Marks references already used, so typing one root twice leaves the second copy without a
    // partner.
    std::vector<bool> taken(references, false);
    for (std::size_t a = 0; a < items; ++a) {
        bool found = false;
        for (std::size_t k = 0; k < references && !found; ++k)
            if (!taken[k] && fits(a, k)) {
                taken[k] = true;
                found = true;
            }
        if (!found)
            return false;
    }
    return true;
}

bool AgreesWithValue(const PolarAnswerItem& item, const Complex& value, const PolarRule& rule)
{
    // The slip is a point e^(iφ), and atan2 recovers φ up to whole turns, which the comparison
    // then ignores.
    if (rule.expect == PolarRule::Expect::Angle)
        return AgreesModuloTurns(item.angle, std::atan2(value.im, value.re), rule.unit);
    if (item.kind == PolarAnswerItem::Kind::Cartesian)
        return AgreesAtThreeDecimals(item.cartesian, value);
    // At modulus 0 the number has no argument, so the modulus alone decides and the typed angle is
    // ignored.
    const double modulus = std::hypot(value.re, value.im);
    return SameAtThreeDecimals(item.modulus.decimal, modulus)
        && (modulus == 0.0 || AgreesModuloTurns(item.angle, std::atan2(value.im, value.re), rule.unit));
}

} // namespace

double RadiansOf(const AngleAnswer& answer, AngleUnit unit)
{
    const double measure = Measure(answer);
    return WrittenUnit(answer, unit) == AngleUnit::Degrees ? measure * (std::numbers::pi / 180.0) : measure;
}

AngleMatch MatchAngle(const AngleAnswer& answer, const Angle& reference, AngleUnit unit, bool principal)
{
    // A typed angle too large for exact arithmetic against the reference is no angle of it.
    try {
        return MatchWithin(answer, reference, unit, principal);
    } catch (const ExactOverflow&) {
        return AngleMatch::Different;
    }
}

CheckResult PolarSkill::Check(const PracticeExercise& exercise, std::string_view typed) const
{
    const PolarRule rule = RuleOf(exercise);
    // A bare angle and a polar number are read by different grammars, so the rule has to be known
    // before the text is touched.
    const PolarReading reading = rule.expect == PolarRule::Expect::Angle ? ReadAngleAnswer(typed)
                                                                         : ReadPolarAnswer(typed);
    CheckResult result;
    if (reading.error) {
        result.reading.error = reading.error;
        result.verdict = Verdict::Unreadable;
        return result;
    }
    result.readAs = FormOfReading(reading);
    const std::vector<PolarAnswerItem>& items = reading.items;
    if (rule.expect != PolarRule::Expect::Angle)
        for (const PolarAnswerItem& item : items) {
            // Records the point each item stands for, as decimals. Angle exercises skip this, as
            // an angle alone is not a complex number the student gave.
            const Complex point = CartesianOf(item, rule.unit);
            result.reading.numbers.push_back({{false, {}, point.re}, {false, {}, point.im}});
        }

    const std::size_t references = exercise.polarAnswers.size();
    // Filled once for all pairs, so the four pairings below reuse the same comparisons.
    std::vector<std::vector<ItemMatch>> matches(items.size(), std::vector<ItemMatch>(references));
    for (std::size_t a = 0; a < items.size(); ++a)
        for (std::size_t k = 0; k < references; ++k)
            matches[a][k] = Match(items[a], k, exercise, rule);
    const auto within = [&](std::initializer_list<ItemMatch> allowed) {
        return PairsUp(items.size(), references, [&](std::size_t a, std::size_t k) {
            for (const ItemMatch match : allowed)
                if (matches[a][k] == match)
                    return true;
            return false;
        });
    };
    // Has to come first: the looser sets below also contain Same, so a fully right answer would
    // pass them and be given a slip.
    if (within({ItemMatch::Same})) {
        result.verdict = Verdict::Right;
        return result;
    }
    result.verdict = Verdict::Wrong;
    // Same stays allowed, so one root a turn off among right ones is still named. An answer mixing
    // two kinds of near miss fits none of these sets and goes on to the slips.
    if (within({ItemMatch::Same, ItemMatch::OtherTurn})) {
        result.slip = SlipKind::OutsidePrincipalRange;
        return result;
    }
    if (within({ItemMatch::Same, ItemMatch::OtherUnit})) {
        result.slip = rule.unit == AngleUnit::Radians ? SlipKind::DegreesForRadians : SlipKind::RadiansForDegrees;
        return result;
    }
    if (within({ItemMatch::Same, ItemMatch::OtherForm})) {
        result.slip = SlipKind::FormNotAsked;
        return result;
    }

    std::vector<Complex> right;
    for (const PolarNumber& reference : exercise.polarAnswers)
        right.push_back(ToComplex(reference));
    for (const SlipValue& slip : Slips(exercise)) {
        const auto close = [](const Complex& l, const Complex& r) {
            return SameAtThreeDecimals(l.re, r.re) && SameAtThreeDecimals(l.im, r.im);
        };
        // A slip that happens to give the right answers is no slip here.
        if (PairsUp(slip.answers.size(), right.size(),
                    [&](std::size_t s, std::size_t k) { return close(slip.answers[s], right[k]); }))
            continue;
        // The first slip whose values pair up with the whole answer is reported, so a skill's
        // Slips() should list the likelier of two coinciding slips first.
        if (PairsUp(items.size(), slip.answers.size(),
                    [&](std::size_t a, std::size_t s) { return AgreesWithValue(items[a], slip.answers[s], rule); })) {
            result.slip = slip.slip;
            return result;
        }
    }
    // Reached when no other slip fits: a single item that equals one of several references is
    // incomplete, and the verdict stays Wrong.
    if (references > 1 && items.size() == 1)
        for (std::size_t k = 0; k < references; ++k)
            if (matches[0][k] == ItemMatch::Same)
                result.slip = SlipKind::OnlyOneRoot;
    return result;
}

} // namespace velmora::practice
