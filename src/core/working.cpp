/*
 * Computes an exercise's result with the Complex operators and, beside it, the written steps that
 * lead there. The operation selects which alternative of the steps variant is filled. Products and
 * quotients are worked out again from the operands, with a quotient reusing the product steps for
 * its numerator, and the rounded parts are taken from the result last.
 */
#include "working.h"

#include "three_decimal_rounding.h"

#include <numeric>

namespace velmora {

namespace {

ProductWorking TermByTerm(const Complex& left, const Complex& right)
{
    ProductWorking product;
    product.first = left.re * right.re;
    product.outer = left.re * right.im;
    product.inner = left.im * right.re;
    product.last = left.im * right.im;
    product.lastAsReal = -product.last;
    // x + (-y) is x - y in IEEE arithmetic, and the sum of the imaginary terms does not
    // depend on their order: these are the parts operator* computes.
    product.re = product.first + product.lastAsReal;
    product.im = product.outer + product.inner;
    return product;
}

// Whole numbers below 2^53 in magnitude convert exactly.
Fraction Reduced(double numerator, double denominator)
{
    const auto p = static_cast<std::int64_t>(numerator);
    const auto q = static_cast<std::int64_t>(denominator);
    // The gcd is never negative, so the sign stays in the numerator: -400 and 530 share 10 and
    // give -40/53. A zero numerator has the denominator itself as gcd, which gives 0/1. Were both
    // zero, the gcd would be 0 and the division undefined, hence the need for a nonzero divisor.
    const std::int64_t divisor = std::gcd(p, q);
    return {p / divisor, q / divisor};
}

QuotientWorking ByTheConjugate(const Complex& dividend, const Complex& divisor)
{
    QuotientWorking quotient;
    quotient.conjugate = {divisor.re, -divisor.im};
    // Reads the conjugate set just above. For (19-3i) : (-19+13i) the terms are -361, -247, 57 and
    // 39, so the parts are -361 - 39 = -400 and -247 + 57 = -190.
    quotient.numerator = TermByTerm(dividend, quotient.conjugate);
    quotient.cSquared = divisor.re * divisor.re;
    quotient.dSquared = divisor.im * divisor.im;
    quotient.divisorNorm = quotient.cSquared + quotient.dSquared;
    quotient.re = Reduced(quotient.numerator.re, quotient.divisorNorm);
    quotient.im = Reduced(quotient.numerator.im, quotient.divisorNorm);
    return quotient;
}

} // namespace

Working WorkingOf(const Exercise& exercise) noexcept
{
    const Complex& z1 = exercise.z1;
    const Complex& z2 = exercise.z2;
    Working working;
    working.op = exercise.op;
    working.z1 = z1;
    working.z2 = z2;
    switch (exercise.op) {
    case Operation::Addition:
        // The result has to be set before the steps, which copy its parts.
        working.result = z1 + z2;
        working.steps = PartwiseWorking{{z1.re, z2.re, working.result.re}, {z1.im, z2.im, working.result.im}};
        break;
    case Operation::Subtraction:
        working.result = z1 - z2;
        working.steps = PartwiseWorking{{z1.re, z2.re, working.result.re}, {z1.im, z2.im, working.result.im}};
        break;
    case Operation::Multiplication:
        working.result = z1 * z2;
        working.steps = TermByTerm(z1, z2);
        break;
    case Operation::Division:
        working.result = z1 / z2;
        working.steps = ByTheConjugate(z1, z2);
        break;
    }
    // The fallback keeps a part unrounded if it has no three-decimal value. Operands within 2^24
    // give parts of at most 2^49, whose thousandfold stays below 2^63, so they are always rounded.
    working.rounded = {RoundedToThreeDecimals(working.result.re).value_or(working.result.re),
                       RoundedToThreeDecimals(working.result.im).value_or(working.result.im)};
    return working;
}

} // namespace velmora
