/*
 * Does complex arithmetic on exact parts, leaving reduction, overflow and unlike surds to
 * ExactReal, whose exceptions pass through. Division builds on the product, Conjugate and Norm.
 */
#include "exact_complex.h"

namespace velmora::practice {

ExactComplex operator+(const ExactComplex& l, const ExactComplex& r) { return {l.re + r.re, l.im + r.im}; }

ExactComplex operator-(const ExactComplex& l, const ExactComplex& r) { return {l.re - r.re, l.im - r.im}; }

ExactComplex operator-(const ExactComplex& z) { return {-z.re, -z.im}; }

ExactComplex operator*(const ExactComplex& l, const ExactComplex& r)
{
    return {(l.re * r.re) - (l.im * r.im), (l.re * r.im) + (l.im * r.re)};
}

ExactComplex operator/(const ExactComplex& l, const ExactComplex& r)
{
    const ExactReal norm = Norm(r);
    // Squares of real parts cannot cancel, so the norm is zero only for a zero divisor.
    if (norm.IsZero())
        throw std::domain_error("division by zero");
    // (1 + i)/(1 − i) becomes (1 + i)² = 2i over the norm 2, which is i.
    const ExactComplex numerator = l * Conjugate(r);
    return {numerator.re / norm, numerator.im / norm};
}

ExactComplex Conjugate(const ExactComplex& z) { return {z.re, -z.im}; }

ExactReal Norm(const ExactComplex& z) { return (z.re * z.re) + (z.im * z.im); }

bool IsZero(const ExactComplex& z) { return z.re.IsZero() && z.im.IsZero(); }

Complex ToComplex(const ExactComplex& z) { return {z.re.ToDouble(), z.im.ToDouble()}; }

ExactComplex Whole(std::int64_t re, std::int64_t im) { return {ExactReal(re), ExactReal(im)}; }

} // namespace velmora::practice
