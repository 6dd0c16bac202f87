#pragma once

// The mathematical form of an exercise, a hint or a working line, as a tree the window can
// lay out itself or write with TextOf, and a voice can read with SpokenOf.

#include "exact_complex.h"
#include "practice_token.h"

#include <string>
#include <vector>

namespace velmora::practice {

enum class ExprKind {
    Number,        // value.re, any sign, in its exact form (5, -3/4, 2√2, √3/2)
    ComplexNumber, // value in the form a + bi (parts left out when 0, a coefficient 1 as "i")
    ImaginaryUnit, // i
    Variable,      // name, ASCII ("z", "x", "y"), with subscript when > 0 (z₁)
    Negate,        // -operands[0]
    Sum,           // operands[0] + operands[1] + ...; a Negate or negative Number after the
                   // first is written with its minus as the operator
    Difference,    // operands[0] - operands[1]
    Product,       // operands[0]·operands[1]·...
    Quotient,      // operands[0] / operands[1]
    Power,         // operands[0] to the power operands[1]
    SquareRoot,    // √operands[0]
    PlusMinus,     // operands[0] ± operands[1], or ±operands[0] alone
    Modulus,       // |operands[0]|
    Conjugate,     // the conjugate of operands[0]
    RealPart,      // Re(operands[0])
    ImaginaryPart, // Im(operands[0])
    Equals,        // operands[0] = operands[1] = ...
    List,          // operands[0]; operands[1]; ... (several statements or answers)
    Brackets,      // (operands[0]), where the layout wants them though precedence does not
    Pi,            // π
    EulerE,        // e, the base of the exponential: e^(iθ) is a Power of it
    Cosine,        // cos(operands[0])
    Sine,          // sin(operands[0])
    Argument,      // arg(operands[0])
    // Angles and the polar forms.
    Angle,         // value.re·π, value.re rational (π/3, −2π/3, 0)
    Degrees,       // value.re degrees (60°), or with an operand that Decimal's degrees (53.13°)
    Decimal,       // name holds a three-decimal number as written ("0.927", "-53.13")
    Polar,         // operands[0]∠operands[1]
    Cis,           // operands[0] cis operands[1]
    Trigonometric, // operands[0](cos operands[1] + i sin operands[1])
    Exponential,   // operands[0]e^(i·operands[1]); a modulus of exactly 1 is left out
    Arctangent,    // arctan(operands[0])
    NthRoot,       // the subscript-th root of operands[0]; ⁿ√ in text
};

struct Expr {
    ExprKind kind = ExprKind::Number;
    ExactComplex value;
    std::string name;
    int subscript = 0;
    std::vector<Expr> operands;

    friend bool operator==(const Expr&, const Expr&) = default;
};

Expr Num(const ExactReal& value);
Expr Num(std::int64_t whole);
Expr Cx(const ExactComplex& value);
Expr I();
Expr Var(std::string name, int subscript = 0);
Expr Op(ExprKind kind, std::vector<Expr> operands);
// An angle of q·π, q rational.
Expr PiTimes(const Rational& q);
Expr DegreesOf(const Rational& degrees);
// x at three decimals (RoundedToThreeDecimals), without trailing zeros ("0.927", "2", "-1.5").
Expr DecimalOf(double x);

// The plain Unicode text: "−" (U+2212) for minus, "·" for a product of numbers, "√", "±",
// "π", superscript whole exponents (i⁻⁷, z²; any other as e^(iπ/3)), subscripts (z₁), a combining macron over a
// conjugated variable (z̄), "Re(…)", "Im(…)", "cos(…)", "sin(…)", "arg(…)", "conj(…)" for a
// conjugated expression, "/" for
// quotients, brackets where precedence needs them. Never throws other than std::bad_alloc.
std::string TextOf(const Expr& expr);

// The tokens a voice reads, in order: numbers with their digits, signs, i, "over" for a
// fraction, "square root of", "squared", "to the power", and a pause around every
// bracketed group and binary operator between complex operands.
std::vector<PracticeToken> SpokenOf(const Expr& expr);

// The exact form of a real number, as a Number is written: "5", "−3/4", "2√2", "√3/2",
// "−3√2/4", the sign first.
std::string TextOfReal(const ExactReal& value);

} // namespace velmora::practice
