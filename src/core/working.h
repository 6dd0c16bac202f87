#pragma once

// The working of an exercise: the steps from its operands to its Solution, as numbers for
// the window to write out. Write z1 = a + bi and z2 = c + di.

#include "complex.h"
#include "question.h"

#include <cstdint>
#include <variant>

namespace velmora {

// An exact fraction in lowest terms: denominator > 0, gcd(|numerator|, denominator) == 1,
// and zero is 0/1.
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};

// One part of a sum or difference: left op right = result, with op the exercise's "+" or "-".
struct PartStep {
    double left = 0.0;
    double right = 0.0;
    double result = 0.0;
};

// "+" and "-" part by part: (a + bi) ± (c + di) = (a ± c) + (b ± d)i.
struct PartwiseWorking {
    PartStep re; // a, c, a ± c
    PartStep im; // b, d, b ± d
};

// The product (p + qi)(r + si) term by term, with p + qi the left and r + si the right factor:
//   = first + outer·i + inner·i + last·i²      first = p·r, outer = p·s, inner = q·r, last = q·s
//   = first + lastAsReal + (outer + inner)i    lastAsReal = -last, since i² = -1
//   = re + im·i                                re = first + lastAsReal, im = outer + inner
// For (3-i)(-2+5i): first -6, outer 15, inner 2, last -5, lastAsReal 5, re -1, im 17. Every
// number is a whole number, exact in doubles.
struct ProductWorking {
    double first = 0.0;
    double outer = 0.0;
    double inner = 0.0;
    double last = 0.0;
    double lastAsReal = 0.0;
    double re = 0.0;
    double im = 0.0;
};

// ":" by the conjugate of the divisor:
//   (a + bi) / (c + di) = (a + bi)(c - di) / ((c + di)(c - di))
//                       = (numerator.re + numerator.im·i) / (cSquared + dSquared)
//                       = re + im·i, each part the fraction (numerator part) / divisorNorm
//                         in lowest terms; before reduction its denominator is divisorNorm.
// For (19-3i) : (-19+13i): conjugate -19-13i, numerator -400 - 190i, 361 + 169 = 530,
// re -40/53, im -19/53.
struct QuotientWorking {
    Complex conjugate;        // c - di
    ProductWorking numerator; // (a + bi)(c - di) term by term
    double cSquared = 0.0;    // c·c
    double dSquared = 0.0;    // d·d
    double divisorNorm = 0.0; // cSquared + dSquared
    Fraction re;
    Fraction im;
};

struct Working {
    Operation op = Operation::Addition;
    Complex z1;
    Complex z2;
    // PartwiseWorking for an addition or a subtraction, ProductWorking for a multiplication
    // (left z1, right z2), QuotientWorking for a division.
    std::variant<PartwiseWorking, ProductWorking, QuotientWorking> steps;
    // z1 op z2 by the core's own arithmetic (Smith's method for ":"): bit for bit the
    // exercise's Solution. A quotient's part is then not always the double nearest to its
    // fraction (a small part after cancellation may lie hundreds of units in its last place
    // away, as the imaginary part of (-17-16i) : (-18-17i) does), but for every quotient the
    // drill can ask it lies within 2^-49 of the fraction, and the fraction rounded exactly
    // to three decimals (ties to even) is `rounded`: the decimals follow from the fraction.
    Complex result;
    // result's parts rounded to three decimals: the Solution that CheckAnswer leaves.
    Complex rounded;
};

// The working of the exercise from its op, z1 and z2 alone (question and solution are not
// read). Needs whole-number parts of magnitude at most 2^24
// (the drill's lie within 20), so that every product and sum is exact and every fraction
// fits, and for ":" a divisor other than 0. Never throws.
Working WorkingOf(const Exercise& exercise) noexcept;

} // namespace velmora
