/*
 * Makes, explains and checks exercises on z1 op z2, where op is fixed when the skill is
 * constructed. Generate draws operands until they suit the level and hands them to Build, which
 * computes the exact answer and fills in question, texts and hints. Working, Slips and Plane then
 * read the operands and answers from the built exercise and keep no state of their own. Answers
 * are exact, while the intermediate steps and the slips come from the drill, which calculates in
 * doubles, so operands pass through DrillExercise on the way there and WholeNumber on the way
 * back.
 */
#include "cartesian_operation_skill.h"

#include "cartesian_draws.h"
#include "question.h"
#include "slip.h"
#include "working.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

namespace velmora::practice {

namespace {

// Division is the default branch, so the caller has to rule out z2 = 0 first, as Build does before
// it asks for the answer.
ExactComplex Apply(Operation op, const ExactComplex& z1, const ExactComplex& z2)
{
    switch (op) {
    case Operation::Addition:
        return z1 + z2;
    case Operation::Subtraction:
        return z1 - z2;
    case Operation::Multiplication:
        return z1 * z2;
    default:
        return z1 / z2;
    }
}

ExprKind KindOf(Operation op)
{
    switch (op) {
    case Operation::Addition:
        return ExprKind::Sum;
    case Operation::Subtraction:
        return ExprKind::Difference;
    case Operation::Multiplication:
        return ExprKind::Product;
    default:
        return ExprKind::Quotient;
    }
}

// The drill's exercise for the same operands, for its working and its slips.
Exercise DrillExercise(Operation op, const PracticeExercise& exercise)
{
    // Reads given[0] and given[1] without a check: the exercise has to hold the two operands that
    // Build insists on.
    Exercise drill;
    drill.op = op;
    drill.z1 = ToComplex(exercise.given[0]);
    drill.z2 = ToComplex(exercise.given[1]);
    return drill;
}

// Nothing merges slips that map to the same kind, so the list made by Slips may name one kind for
// two different values.
SlipKind SlipKindOf(Slip slip)
{
    switch (slip) {
    case Slip::SubtrahendImaginarySignKept:
        return SlipKind::SubtrahendImaginarySignKept;
    case Slip::ISquaredAsPlusOne:
    // The same slip carried into the divisor's c² + d²: practice tells it as i² taken as +1.
    case Slip::DivisorISquaredAsPlusOne:
        return SlipKind::ISquaredAsPlusOne;
    case Slip::PairwiseProduct:
        return SlipKind::PairwiseProduct;
    case Slip::ConjugateProductNotDivided:
        return SlipKind::ConjugateProductNotDivided;
    case Slip::DivisorConjugateNotTaken:
        return SlipKind::DivisorConjugateNotTaken;
    case Slip::PairwiseQuotient:
        return SlipKind::PairwiseQuotient;
    case Slip::ConjugateOfResult:
        return SlipKind::ConjugateOfResult;
    case Slip::PartsSwapped:
        return SlipKind::PartsSwapped;
    case Slip::HalfRoundedAwayFromZero:
        return SlipKind::HalfRoundedAwayFromZero;
    }
    // Reached only by a value outside the cases above. With no default in the switch, a compiler
    // can warn when a new Slip is left out.
    return SlipKind::PartsSwapped;
}

// True also for 0 itself, where both parts vanish.
bool HasZeroPart(const ExactComplex& z) { return z.re.IsZero() || z.im.IsZero(); }

// The drill's working holds whole numbers below 2^53 as doubles.
std::int64_t WholeNumber(double x) { return static_cast<std::int64_t>(x); }

ExactComplex FromFractions(const Fraction& re, const Fraction& im)
{
    return {ExactReal(Rational(re.numerator, re.denominator)), ExactReal(Rational(im.numerator, im.denominator))};
}

Expr Bracketed(const ExactComplex& z) { return Op(ExprKind::Brackets, {Cx(z)}); }

// first + outer·i + inner·i + last·i², each term as its two factors.
Expr TermByTerm(const ExactComplex& left, const ExactComplex& right)
{
    // unitPower says how many of the two factors bring an i with them: 0 for re·re, 1 for the
    // mixed terms, 2 for im·im. For (2 + 3i)(4 − 5i) the four terms are 2·4, 2·(−5)·i, 3·4·i and
    // 3·(−5)·i², with nothing multiplied out yet.
    const auto term = [](const ExactReal& l, const ExactReal& r, int unitPower) {
        std::vector<Expr> factors{Num(l), Num(r)};
        if (unitPower == 1)
            factors.push_back(I());
        if (unitPower == 2)
            factors.push_back(Op(ExprKind::Power, {I(), Num(2)}));
        return Op(ExprKind::Product, std::move(factors));
    };
    return Op(ExprKind::Sum,
              {term(left.re, right.re, 0), term(left.re, right.im, 1), term(left.im, right.re, 1),
               term(left.im, right.im, 2)});
}

// The product's lines after the question: the terms, i² as −1, the parts collected.
void ProductLines(const ProductWorking& product, std::vector<WorkingLine>& lines)
{
    // Continuing (2 + 3i)(4 − 5i), this line is 8 + (−10)i + 12i + (−15)i². The next turns −15i²
    // into the real 15 and brackets the mixed terms, 8 + 15 + (−10 + 12)i, and the last collects
    // 23 + 2i.
    lines.push_back(
        Line(StepKind::ExpandProduct,
             Op(ExprKind::Sum,
                {Num(WholeNumber(product.first)), Op(ExprKind::Product, {Num(WholeNumber(product.outer)), I()}),
                 Op(ExprKind::Product, {Num(WholeNumber(product.inner)), I()}),
                 Op(ExprKind::Product, {Num(WholeNumber(product.last)), Op(ExprKind::Power, {I(), Num(2)})})})));
    lines.push_back(
        Line(StepKind::ISquaredIsMinusOne,
             Op(ExprKind::Sum,
                {Num(WholeNumber(product.first)), Num(WholeNumber(product.lastAsReal)),
                 Op(ExprKind::Product,
                    {Op(ExprKind::Brackets,
                        {Op(ExprKind::Sum, {Num(WholeNumber(product.outer)), Num(WholeNumber(product.inner))})}),
                     I()})})));
    // The collected number is handed over as a value besides its expression, unlike the two lines
    // before, which are expressions only.
    const ExactComplex collected = Whole(WholeNumber(product.re), WholeNumber(product.im));
    lines.push_back(Line(StepKind::CollectParts, Cx(collected), {collected}));
}

} // namespace

CartesianOperationSkill::CartesianOperationSkill(Operation op) : op_(op) {}

std::string_view CartesianOperationSkill::Id() const
{
    switch (op_) {
    case Operation::Addition:
        return "cartesian.add";
    case Operation::Subtraction:
        return "cartesian.subtract";
    case Operation::Multiplication:
        return "cartesian.multiply";
    default:
        return "cartesian.divide";
    }
}

// The number is the largest size an operand's part can reach and has to match the draws in
// Generate. For division at level 1 the dividend is a product of numbers with parts up to 5, so a
// part reaches 5·5 + 5·5 = 50. At level 2 it reaches (9·10 + 9·10)/2 = 90. The flag marks the
// level that draws parts of 0.
std::vector<PracticeLevel> CartesianOperationSkill::Levels() const
{
    if (op_ == Operation::Division)
        return {{50, false}, {90, false}, {20, false}, {20, true}};
    return {{5, false}, {10, false}, {20, false}, {20, true}};
}

// Unsuitable operands are thrown away and drawn again, so the number of draws varies. The result
// for a given random state depends on the order of the draws: reordering them, or testing earlier
// to save one, gives other exercises for the same seed.
PracticeExercise CartesianOperationSkill::Generate(int level, std::mt19937& random) const
{
    CheckLevel(*this, level);
    ExactComplex z1;
    ExactComplex z2;
    if (op_ == Operation::Division && level == 1) {
        // Drawing the quotient and multiplying back makes the division come out whole. The product
        // can still lose a part, as (1 + i)(1 + i) = 2i does, and is then drawn again.
        do {
            const ExactComplex quotient = DrawGaussian(random, 5);
            z2 = DrawGaussian(random, 5);
            z1 = quotient * z2;
        } while (HasZeroPart(z1));
    } else if (op_ == Operation::Division && level == 2) {
        for (;;) {
            const std::int64_t p = DrawSigned(random, 9);
            const std::int64_t q = DrawSigned(random, 9);
            z2 = DrawGaussian(random, 10);
            // With both even the quotient would be whole, as 4 and 2 give 2 + i, and the level
            // would be no harder than the first. The remainder test holds for negative numbers
            // too, since −9 % 2 is −1 and not 0.
            if (p % 2 == 0 && q % 2 == 0)
                continue;
            z1 = ExactComplex{ExactReal(Rational(p, 2)), ExactReal(Rational(q, 2))} * z2;
            // Halves in the quotient need not cancel in the dividend. (1 + i)/2 times 1 + 3i is −1
            // + 2i and is kept, while times 1 + 2i it has the real part −1/2 and is drawn again.
            if (z1.re.Coefficient().IsWhole() && z1.im.Coefficient().IsWhole() && !HasZeroPart(z1))
                break;
        }
    } else if (level <= 2) {
        // Only addition, subtraction and multiplication get here, as division has had its own
        // branches for levels 1 and 2. Whatever is drawn is taken.
        z1 = DrawGaussian(random, level == 1 ? 5 : 10);
        z2 = DrawGaussian(random, level == 1 ? 5 : 10);
    } else {
        // Level 4 first insists on a zero part in at least one operand. Both levels then leave the
        // verdict to the drill's own rule, so practice and drill agree on which exercises are fit
        // to ask.
        for (;;) {
            z1 = level == 3 ? DrawGaussian(random, 20) : DrawGaussianWithZeros(random, 20);
            z2 = level == 3 ? DrawGaussian(random, 20) : DrawGaussianWithZeros(random, 20);
            if (level == 4 && !HasZeroPart(z1) && !HasZeroPart(z2))
                continue;
            if (AcceptedSolution(op_, ToComplex(z1), ToComplex(z2)))
                break;
        }
    }

    return Build(level, {z1, z2});
}

// Takes operands from Generate or from any other caller, so it checks them itself and throws
// std::invalid_argument unless there are two and a divisor is not 0. It does not test whether they
// fit the ranges of the level.
PracticeExercise CartesianOperationSkill::Build(int level, std::vector<ExactComplex> given) const
{
    CheckLevel(*this, level);
    if (given.size() != 2)
        throw std::invalid_argument("two operands");
    // Copies, not references: given is moved into the exercise below, while both numbers are still
    // needed for the question, the answer and the hints.
    const ExactComplex z1 = given[0];
    const ExactComplex z2 = given[1];
    if (op_ == Operation::Division && IsZero(z2))
        throw std::invalid_argument("a divisor of 0");
    PracticeExercise exercise;
    // The exercise points back to this skill without owning it, so the skill has to live at least
    // as long. Skills held as statics by a family do.
    exercise.skill = this;
    exercise.level = level;
    exercise.given = std::move(given);
    exercise.question = Op(KindOf(op_), {Bracketed(z1), Bracketed(z2)});
    exercise.text = TextOf(exercise.question);
    exercise.spoken = SpokenOf(exercise.question);
    exercise.answers = {Apply(op_, z1, z2)};

    switch (op_) {
    case Operation::Addition:
    case Operation::Subtraction: {
        const ExprKind kind = op_ == Operation::Addition ? ExprKind::Sum : ExprKind::Difference;
        exercise.hints.method = MethodKind::PartByPart;
        // The parts are paired but not yet worked out: (3 + 2i) − (1 − 4i) gives (3 − 1) + (2 −
        // (−4))i.
        exercise.hints.firstStep = Op(
            ExprKind::Sum,
            {Op(ExprKind::Brackets, {Op(kind, {Num(z1.re), Num(z2.re)})}),
             Op(ExprKind::Product, {Op(ExprKind::Brackets, {Op(kind, {Num(z1.im), Num(z2.im)})}), I()})});
        break;
    }
    case Operation::Multiplication:
        exercise.hints.method = MethodKind::MultiplyOut;
        exercise.hints.firstStep = TermByTerm(z1, z2);
        break;
    default: {
        // Multiplying above and below by the divisor's conjugate leaves the value unchanged and
        // makes the divisor real: for 3 + 4i it becomes (3 + 4i)(3 − 4i) = 25.
        const ExactComplex conjugate = Conjugate(z2);
        exercise.hints.method = MethodKind::MultiplyByConjugate;
        exercise.hints.firstStep = Op(ExprKind::Quotient,
                                      {Op(ExprKind::Product, {Bracketed(z1), Bracketed(conjugate)}),
                                       Op(ExprKind::Product, {Bracketed(z2), Bracketed(conjugate)})});
        break;
    }
    }
    return exercise;
}

// Lays the drill's steps out as lines between the question and the answer. Which lines appear
// follows from the kind of steps the drill returns, and op_ only tells a sum from a difference.
// The drill's numbers are written as whole numbers, so the operands must be Gaussian integers.
PracticeWorking CartesianOperationSkill::Working(const PracticeExercise& exercise) const
{
    const ExactComplex& z1 = exercise.given[0];
    const ExactComplex& z2 = exercise.given[1];
    // The namespace is needed because inside this class plain Working means this method and not
    // the type.
    const velmora::Working drill = WorkingOf(DrillExercise(op_, exercise));
    PracticeWorking working;
    std::vector<WorkingLine>& lines = working.lines;
    lines.push_back(Line(StepKind::Given, exercise.question));

    if (const auto* partwise = std::get_if<PartwiseWorking>(&drill.steps)) {
        const ExprKind kind = op_ == Operation::Addition ? ExprKind::Sum : ExprKind::Difference;
        lines.push_back(
            Line(StepKind::PartByPart,
                 Op(ExprKind::Sum,
                    {Op(ExprKind::Brackets,
                        {Op(kind, {Num(WholeNumber(partwise->re.left)), Num(WholeNumber(partwise->re.right))})}),
                     Op(ExprKind::Product,
                        {Op(ExprKind::Brackets,
                            {Op(kind, {Num(WholeNumber(partwise->im.left)), Num(WholeNumber(partwise->im.right))})}),
                         I()})})));
    } else if (const auto* product = std::get_if<ProductWorking>(&drill.steps)) {
        ProductLines(*product, lines);
    } else {
        // The last alternative is fetched without a test, and std::get throws if the drill ever
        // returns another kind of steps.
        const auto& quotient = std::get<QuotientWorking>(drill.steps);
        const ExactComplex conjugate = Conjugate(z2);
        lines.push_back(Line(StepKind::MultiplyByConjugate,
                             Op(ExprKind::Quotient,
                                {Op(ExprKind::Product, {Bracketed(z1), Bracketed(conjugate)}),
                                 Op(ExprKind::Product, {Bracketed(z2), Bracketed(conjugate)})})));
        // The numerator is itself a product, z1 times the conjugate, so its lines are those of a
        // multiplication. For (2 + i)/(1 + 3i) it is (2 + i)(1 − 3i) = 5 − 5i, over the norm 1 + 9
        // = 10.
        ProductLines(quotient.numerator, lines);
        const std::int64_t norm = WholeNumber(quotient.divisorNorm);
        lines.push_back(
            Line(StepKind::DivisorNorm,
                 Op(ExprKind::Equals,
                    {Op(ExprKind::Sum,
                        {Op(ExprKind::Power, {Num(z2.re), Num(2)}), Op(ExprKind::Power, {Num(z2.im), Num(2)})}),
                     Num(norm)}),
                 {Whole(norm, 0)}));
        lines.push_back(Line(StepKind::DivideParts,
                             Op(ExprKind::Sum,
                                {Op(ExprKind::Quotient, {Num(WholeNumber(quotient.numerator.re)), Num(norm)}),
                                 Op(ExprKind::Product,
                                    {Op(ExprKind::Brackets,
                                        {Op(ExprKind::Quotient, {Num(WholeNumber(quotient.numerator.im)), Num(norm)})}),
                                     I()})})));
        const ExactComplex reduced = FromFractions(quotient.re, quotient.im);
        // Left out when both parts keep the norm as denominator, since the line would repeat the
        // one before. 5/10 − (5/10)i shortens to 1/2 − (1/2)i and gets the line, whereas 11/25 +
        // (2/25)i does not.
        if (reduced.re.Coefficient().Denominator() != norm || reduced.im.Coefficient().Denominator() != norm)
            lines.push_back(Line(StepKind::ReduceFractions, Cx(reduced), {reduced}));
    }
    // The answers are taken from the exercise and not from the drill, so the working ends on
    // exactly the value that Build stored.
    lines.push_back(Line(StepKind::Result, Cx(exercise.answers.front()), exercise.answers));
    return working;
}

std::vector<PracticeSkill::SlipValue> CartesianOperationSkill::Slips(const PracticeExercise& exercise) const
{
    const Exercise drill = DrillExercise(op_, exercise);
    std::vector<SlipValue> slips;
    for (const Slip slip : kSlipsInOrder) {
        // A slip without a value for this exercise is passed over. The others keep the order of
        // kSlipsInOrder.
        if (const std::optional<Complex> value = SlipAnswer(slip, drill)) {
            slips.push_back({SlipKindOf(slip), {*value}});
        }
    }
    return slips;
}

PlaneFigure CartesianOperationSkill::Plane(const PracticeExercise& exercise) const
{
    PlaneFigure figure = PracticeSkill::Plane(exercise);
    if (op_ != Operation::Multiplication)
        return figure;
    // Only segments grow here, so walking the points by reference stays valid. Each segment takes
    // the role of the point it ends in.
    for (const PlanePoint& point : figure.points)
        figure.segments.push_back({{0.0, 0.0}, point.at, point.role});
    const Complex first = ToComplex(exercise.given[0]);
    const Complex second = ToComplex(exercise.given[1]);
    const Complex product = ToComplex(exercise.answers[0]);
    // Inside the nearer of the first factor and the product, so that it reads as the turn between them.
    const double radius = 0.6 * std::fmin(std::hypot(first.re, first.im), std::hypot(product.re, product.im));
    const double from = std::atan2(first.im, first.re);
    // The end is the start plus the second argument, not atan2 of the product, which could lie a
    // full turn away. For −1 + i times i the arc runs from 135° to 225°, while atan2 of the
    // product −1 − i is −135°. A negative second argument turns the arc clockwise.
    figure.arcs.push_back({radius, from, from + std::atan2(second.im, second.re), PlaneRole::Answer,
                           Op(ExprKind::Argument, {Cx(exercise.given[1])})});
    return figure;
}

} // namespace velmora::practice
