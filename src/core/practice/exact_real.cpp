/*
 * Computes with numbers q√n and returns each result in the single form that == depends on. Surd
 * does the factoring for arbitrary radicands; the operators start from operands already in that
 * form and restore it without factoring again.
 */
#include "exact_real.h"

#include <cmath>
#include <numeric>

namespace velmora::practice {

std::int64_t LargestSquareFactorRoot(std::int64_t n)
{
    std::int64_t root = 1;
    for (std::int64_t p = 2; p * p <= n; ++p) {
        // For 72, p = 2 takes out 4 and leaves 18, the next loop strips it to 9, and p = 3 takes
        // out 9: the root is 6.
        while (n % (p * p) == 0) {
            n /= p * p;
            root *= p;
        }
        // Dropping the leftover factor shrinks n and ends the search sooner. What remains at the
        // end is 1 or a prime, so no square is missed.
        while (n % p == 0)
            n /= p;
    }
    return root;
}

ExactReal::ExactReal(Rational value) : coefficient_(value) {}

ExactReal::ExactReal(std::int64_t whole) : coefficient_(whole) {}

ExactReal ExactReal::Surd(Rational coefficient, std::int64_t radicand)
{
    if (radicand < 0)
        throw std::domain_error("square root of a negative number");
    if (radicand > kLargestRadicand)
        throw ExactOverflow();
    ExactReal value;
    // Returns 0·√1, since a zero with another radicand would compare unequal to zero.
    if (radicand == 0 || coefficient.IsZero())
        return value;
    const std::int64_t root = LargestSquareFactorRoot(radicand);
    value.coefficient_ = coefficient * Rational(root);
    value.radicand_ = radicand / (root * root);
    return value;
}

ExactReal ExactReal::SquareRoot(Rational value)
{
    if (value.Sign() < 0)
        throw std::domain_error("square root of a negative number");
    // √(3/4) becomes √12/4, which Surd reduces to √3/2. The radicand limit applies to the product
    // 12, not to the fraction's own terms.
    return Surd(Rational(1, value.Denominator()), CheckedMultiply(value.Numerator(), value.Denominator()));
}

const Rational& ExactReal::AsRational() const
{
    if (radicand_ != 1)
        throw std::domain_error("not a rational number");
    return coefficient_;
}

double ExactReal::ToDouble() const
{
    if (radicand_ == 1)
        return coefficient_.ToDouble();
    // One square root of the exact square's numerator, then one division: closer than
    // multiplying two rounded factors.
    const double numerator = static_cast<double>(coefficient_.Numerator());
    const double magnitude = std::sqrt(numerator * numerator * static_cast<double>(radicand_));
    // Squaring lost the sign, so it is put back from the numerator.
    return std::copysign(magnitude, numerator) / static_cast<double>(coefficient_.Denominator());
}

ExactReal operator-(const ExactReal& x)
{
    ExactReal negated = x;
    negated.coefficient_ = -x.coefficient_;
    return negated;
}

ExactReal operator+(const ExactReal& l, const ExactReal& r)
{
    // Zero has radicand 1, so without these two exits 0 + √3 would be refused as unlike surds.
    if (l.IsZero())
        return r;
    if (r.IsZero())
        return l;
    if (l.radicand_ != r.radicand_)
        throw std::domain_error("sum of unlike surds");
    ExactReal sum;
    sum.coefficient_ = l.coefficient_ + r.coefficient_;
    // √2 − √2 must come back as 0·√1, not 0·√2.
    sum.radicand_ = sum.coefficient_.IsZero() ? 1 : l.radicand_;
    return sum;
}

ExactReal operator-(const ExactReal& l, const ExactReal& r) { return l + (-r); }

// q1√n1 · q2√n2 = q1q2·√(n1n2), and n1n2 is square-free but for their common factor g:
// n1n2 = g²·(n1/g)(n2/g).
ExactReal operator*(const ExactReal& l, const ExactReal& r)
{
    ExactReal product;
    if (l.IsZero() || r.IsZero())
        return product;
    const std::int64_t g = std::gcd(l.radicand_, r.radicand_);
    product.coefficient_ = l.coefficient_ * r.coefficient_ * Rational(g);
    // √6·√10 has g = 2 and gives 2√15. The two quotients share no factor, so the radicand stays
    // square-free.
    product.radicand_ = CheckedMultiply(l.radicand_ / g, r.radicand_ / g);
    return product;
}

// Dividing by q√n multiplies by √n/(qn).
ExactReal operator/(const ExactReal& l, const ExactReal& r)
{
    if (r.IsZero())
        throw std::domain_error("division by zero");
    ExactReal inverse;
    // For 2√3 this is 1/(2·3), so the inverse is √3/6.
    inverse.coefficient_ = Rational(1) / (r.coefficient_ * Rational(r.radicand_));
    inverse.radicand_ = r.radicand_;
    return l * inverse;
}

} // namespace velmora::practice
