/*
 * Sets and solves √w by equating the parts of (x + yi)² and w. Generate either squares a drawn
 * root or, at level 3, draws w until its root is exact but not whole; in both cases only w goes on
 * to Build, which works the root out again. EquatedParts gives Build its first hint and Working
 * its second line, so the two show the same equations.
 */
#include "square_root_skill.h"

#include "cartesian_draws.h"

#include <stdexcept>
#include <utility>

namespace velmora::practice {

namespace {

Expr X() { return Var("x"); }
Expr Y() { return Var("y"); }
Expr Squared(Expr e) { return Op(ExprKind::Power, {std::move(e), Num(2)}); }

// The real and the imaginary part of (x + yi)² = w as a list of two equations; Working relies on
// it being a list when it puts a third in front.
Expr EquatedParts(const ExactComplex& w)
{
    return Op(ExprKind::List,
              {Op(ExprKind::Equals, {Op(ExprKind::Difference, {Squared(X()), Squared(Y())}), Num(w.re)}),
               Op(ExprKind::Equals, {Op(ExprKind::Product, {Num(2), X(), Y()}), Num(w.im)})});
}

} // namespace

std::string_view SquareRootSkill::Id() const { return "cartesian.square-root"; }

std::vector<PracticeLevel> SquareRootSkill::Levels() const { return {{50, false}, {200, true}, {20, true}}; }

PracticeExercise SquareRootSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    ExactComplex w;
    if (level == 1) {
        // |x| = |y| would make w purely imaginary, which level 2 brings.
        ExactComplex root;
        do
            root = DrawGaussian(random, 5);
        while (root.re == root.im || root.re == -root.im);
        w = root * root;
    } else if (level == 2) {
        // A zero part gives a real w, such as (7i)² = −49, and equal parts an imaginary one, such
        // as (3 + 3i)² = 18i.
        const ExactComplex root = DrawGaussianWithZeros(random, 10);
        w = root * root;
    } else {
        // 3 + 4i has modulus 5 but the whole root 2 + i, so it is drawn again. 6 + 8i stays: its
        // modulus is 10 and its root 2√2 + √2i.
        do
            w = DrawGaussianWithZeros(random, 20);
        while (!HasWholeModulus(w) || IsGaussianInteger(PrincipalRoot(w)));
    }
    return Build(level, {w});
}

PracticeExercise SquareRootSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    // The whole modulus keeps x² = (|w| + a)/2 rational, so that x and y are each a rational times
    // one square root. For 1 + i, x² would be (√2 + 1)/2, which has no such root.
    if (given.size() != 1 || !HasWholeModulus(given[0]))
        throw std::invalid_argument("one radicand with a whole modulus");
    const ExactComplex w = given[0];
    const ExactComplex root = PrincipalRoot(w);
    PracticeExercise exercise;
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.question = Op(ExprKind::SquareRoot, {Cx(w)});
    exercise.text = TextOf(exercise.question);
    exercise.spoken = SpokenOf(exercise.question);
    // The principal root comes first and its opposite second; the result line of Working lists
    // them in this order.
    exercise.answers = {root, -root};
    exercise.hints.method = MethodKind::SquareOfUnknown;
    exercise.hints.firstStep = EquatedParts(w);
    return exercise;
}

PracticeWorking SquareRootSkill::Working(const PracticeExercise& exercise) const
{
    const ExactComplex& w = exercise.given[0];
    // The norm is a² + b², so this is |w| exactly: for w = −5 + 12i, √169 = 13.
    const ExactReal modulus = ExactReal::SquareRoot(Norm(w).AsRational());
    const ExactReal half(Rational(1, 2));
    PracticeWorking working;
    working.lines.push_back(Line(StepKind::Given, exercise.question));
    const Expr square = Op(
        ExprKind::Equals,
        {Squared(Op(ExprKind::Brackets, {Op(ExprKind::Sum, {X(), Op(ExprKind::Product, {Y(), I()})})})), Cx(w)});
    Expr equated = EquatedParts(w);
    // Puts (x + yi)² = w ahead of the two equations that follow from it, all on one line.
    equated.operands.insert(equated.operands.begin(), square);
    working.lines.push_back(Line(StepKind::EquateParts, std::move(equated)));
    // Adding x² − y² = a to x² + y² = |w| gives x², subtracting gives y². For −5 + 12i they are
    // (13 − 5)/2 = 4 and (13 + 5)/2 = 9; as 2xy = 12 is positive, x and y share a sign, and the
    // roots are ±(2 + 3i).
    working.lines.push_back(
        Line(StepKind::SolveForParts,
             Op(ExprKind::List,
                {Op(ExprKind::Equals,
                    {Op(ExprKind::Sum, {Squared(X()), Squared(Y())}), Op(ExprKind::Modulus, {Cx(w)}), Num(modulus)}),
                 Op(ExprKind::Equals, {Squared(X()), Num((modulus + w.re) * half)}),
                 Op(ExprKind::Equals, {Squared(Y()), Num((modulus - w.re) * half)})})));
    working.lines.push_back(Line(
        StepKind::Result, Op(ExprKind::List, {Cx(exercise.answers[0]), Cx(exercise.answers[1])}), exercise.answers));
    return working;
}

std::vector<PracticeSkill::SlipValue> SquareRootSkill::Slips(const PracticeExercise&) const { return {}; }

} // namespace velmora::practice
