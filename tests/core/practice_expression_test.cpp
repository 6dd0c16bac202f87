/*
 * Checks the two ways an expression tree is turned into output: TextOf, which writes it as Unicode
 * text, and SpokenOf, which turns it into a list of tokens to be read aloud. Each test walks a
 * table of trees, expected results and reasons, and the reason is printed when its row fails.
 * Results are compared in full, so blanks, brackets, the kind of minus sign and the pauses in
 * speech all count.
 */
#include "practice/expression.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::practice {
namespace {

using K = PracticeTokenKind;

// The exponent is a whole number here; one such as i(π/3) has to be built with Op directly, as the
// e^ row does.
Expr Pow(Expr base, std::int64_t n) { return Op(ExprKind::Power, {std::move(base), Num(n)}); }
// Brackets are a node of the tree. Pow(Num(-5), 2) holds no such node, so there TextOf has to add
// the brackets itself to give (−5)².
Expr Br(Expr e) { return Op(ExprKind::Brackets, {std::move(e)}); }

struct TextCase {
    Expr expr;
    const char* text;
    const char* why;
};

TEST(TextOf, WritesUnicodeWithBracketsWherePrecedenceNeedsThem)
{
    const TextCase cases[] = {
        {Cx(Whole(3, -4)), "3 \u2212 4i", "minus is U+2212"},
        {Cx(Whole(0, -1)), "\u2212i", "a coefficient of 1 is left out"},
        {Cx({Rational(252, 281), Rational(-149, 281)}), "252/281 \u2212 (149/281)i", "a fraction's i after brackets"},
        {Cx({ExactReal::Surd(2, 2), ExactReal::Surd(Rational(1, 2), 3)}), "2\u221a2 + (\u221a3/2)i", "surds"},
        {Op(ExprKind::Product, {Br(Cx(Whole(3, 4))), Br(Cx(Whole(1, -2)))}), "(3 + 4i)(1 \u2212 2i)",
         "two brackets join without a dot"},
        {Op(ExprKind::Product, {Num(5), Num(-7)}), "5\u00b7(\u22127)", "a negative factor is bracketed after a dot"},
        {Pow(I(), -7), "i\u207b\u2077", "a negative exponent in superscript"},
        {Pow(Num(-5), 2), "(\u22125)\u00b2", "a negative base is bracketed"},
        {Op(ExprKind::Conjugate, {Var("z", 1)}), "z\u0304\u2081", "a conjugated variable with its subscript"},
        {Op(ExprKind::Modulus, {Cx(Whole(2, 2))}), "|2 + 2i|", "modulus bars"},
        {Op(ExprKind::SquareRoot, {Cx(Whole(3, 4))}), "\u221a(3 + 4i)", "a complex radicand is bracketed"},
        {Op(ExprKind::Sum, {Pow(Var("z"), 2), Op(ExprKind::Product, {Num(-4), Var("z")}), Num(13)}),
         "z\u00b2 \u2212 4z + 13", "a negative coefficient becomes the operator"},
        {Op(ExprKind::Sum, {Pow(Var("z"), 2), Op(ExprKind::Product, {Cx(Whole(1, 1)), Var("z")}), Cx(Whole(2, -3))}),
         "z\u00b2 + (1 + i)z + (2 \u2212 3i)", "complex coefficients in brackets"},
        {Op(ExprKind::Quotient, {Op(ExprKind::PlusMinus, {Num(7), Cx({{}, ExactReal::Surd(1, 143)})}), Num(8)}),
         "(7 \u00b1 (\u221a143)i)/8", "the formula's numerator is bracketed"},
        {Op(ExprKind::Power,
            {Op(ExprKind::EulerE, {}),
             Op(ExprKind::Product, {I(), Op(ExprKind::Quotient, {Op(ExprKind::Pi, {}), Num(3)})})}),
         "e^(i(\u03c0/3))", "an exponent other than a whole number"},
        {Op(ExprKind::Cosine, {Op(ExprKind::Quotient, {Op(ExprKind::Pi, {}), Num(4)})}), "cos(\u03c0/4)",
         "a named function"},
        {Op(ExprKind::Quotient, {Op(ExprKind::PlusMinus, {Cx(Whole(0, 8))}), Num(2)}), "(\u00b18i)/2", "a lone ±"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(TextOf(c.expr), c.text) << c.why;
}

// Only the digits before the decimal separator are filled in; the third member stays empty for
// whole numbers.
PracticeToken N(const char* digits) { return {K::Number, digits, {}}; }
PracticeToken W(K kind) { return {kind, {}, {}}; }

struct SpokenCase {
    Expr expr;
    std::vector<PracticeToken> tokens;
    const char* why;
};

TEST(SpokenOf, ReadsSignsFractionsRootsAndPowersAsTokens)
{
    // Brackets have no token of their own: between the two factors only Pause, Times, Pause is
    // expected. The exponent 2 becomes the single token Squared, while −7 is spelled out as
    // ToThePower, Minus, 7.
    const SpokenCase cases[] = {
        {Cx(Whole(5, -1)), {N("5"), W(K::Minus), W(K::ImaginaryUnit)}, "the minus before a bare i is a word"},
        {Num(Rational(-3, 4)), {W(K::Minus), N("3"), W(K::Over), N("4")}, "a fraction is read with over"},
        {Num(ExactReal::Surd(2, 2)), {N("2"), W(K::SquareRootOf), N("2")}, "k√n"},
        {Pow(Var("z"), 2), {{K::Variable, "z", {}}, W(K::Squared)}, "squared"},
        {Pow(I(), -7), {W(K::ImaginaryUnit), W(K::ToThePower), W(K::Minus), N("7")}, "to the power, with its sign"},
        {Op(ExprKind::Product, {Br(Cx(Whole(3, 4))), Br(Cx(Whole(1, -2)))}),
         {N("3"), W(K::Plus), N("4"), W(K::ImaginaryUnit), W(K::Pause), W(K::Times), W(K::Pause), N("1"), W(K::Minus),
          N("2"), W(K::ImaginaryUnit)},
         "a pause around the product's operator, as the drill reads"},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(SpokenOf(c.expr), c.tokens) << c.why;
}

} // namespace
} // namespace velmora::practice
