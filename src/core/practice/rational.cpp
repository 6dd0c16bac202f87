/*
 * Does fraction arithmetic that throws where 64 bits are not enough. Sums and products end in the
 * two-argument constructor, which settles the sign and reduces. Negation and inversion write the
 * fields directly, because they cannot introduce a common factor. Subtraction, comparison and
 * division are built from these. INT64_MIN is kept out of both fields, and the plain negations
 * rely on that.
 */
#include "rational.h"

#include <numeric>

namespace velmora::practice {

std::int64_t CheckedAdd(std::int64_t l, std::int64_t r)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(l, r, &sum))
        throw ExactOverflow();
    return sum;
}

std::int64_t CheckedMultiply(std::int64_t l, std::int64_t r)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(l, r, &product))
        throw ExactOverflow();
    return product;
}

namespace {

// Negating INT64_MIN has no result; refusing it keeps every magnitude representable.
std::int64_t CheckedNegate(std::int64_t x)
{
    if (x == INT64_MIN)
        throw ExactOverflow();
    return -x;
}

} // namespace

Rational::Rational(std::int64_t whole) : numerator_(whole)
{
    if (whole == INT64_MIN)
        throw ExactOverflow();
}

Rational::Rational(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw std::domain_error("fraction with denominator 0");
    // Must come before the sign change and the gcd, since both need a magnitude that INT64_MIN
    // does not have in 64 bits.
    if (numerator == INT64_MIN || denominator == INT64_MIN)
        throw ExactOverflow();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // 6/−4 arrives here as −6/4 and becomes −3/2. For a numerator of 0 the gcd is the denominator,
    // which yields 0/1.
    const std::int64_t divisor = std::gcd(numerator, denominator);
    numerator_ = numerator / divisor;
    denominator_ = denominator / divisor;
}

double Rational::ToDouble() const { return static_cast<double>(numerator_) / static_cast<double>(denominator_); }

Rational operator-(const Rational& r)
{
    Rational negated;
    negated.numerator_ = CheckedNegate(r.numerator_);
    negated.denominator_ = r.denominator_;
    return negated;
}

// Sums and products reduce by the gcd of the denominators first, so that the
// intermediate terms stay as small as the result allows.
Rational operator+(const Rational& l, const Rational& r)
{
    // For 1/6 + 3/4, g = 2 and the scales are 2 and 3, giving (2 + 9)/12 = 11/12. A common factor
    // can remain, as in 1/6 + 1/3 = 3/6, and the constructor removes it.
    const std::int64_t g = std::gcd(l.denominator_, r.denominator_);
    const std::int64_t lScale = r.denominator_ / g;
    const std::int64_t rScale = l.denominator_ / g;
    const std::int64_t numerator = CheckedAdd(CheckedMultiply(l.numerator_, lScale),
                                              CheckedMultiply(r.numerator_, rScale));
    return {numerator, CheckedMultiply(l.denominator_, lScale)};
}

Rational operator-(const Rational& l, const Rational& r) { return l + (-r); }

Rational operator*(const Rational& l, const Rational& r)
{
    // Cancels crosswise before multiplying: 4/9 · 3/8 has g1 = 4 and g2 = 3, leaving 1/3 · 1/2 =
    // 1/6.
    const std::int64_t g1 = std::gcd(l.numerator_, r.denominator_);
    const std::int64_t g2 = std::gcd(r.numerator_, l.denominator_);
    // Denominators are positive, so neither gcd is 0.
    return {CheckedMultiply(l.numerator_ / g1, r.numerator_ / g2),
            CheckedMultiply(l.denominator_ / g2, r.denominator_ / g1)};
}

Rational operator/(const Rational& l, const Rational& r)
{
    if (r.numerator_ == 0)
        throw std::domain_error("division by zero");
    Rational inverse;
    // The sign moves to the new numerator so that the denominator stays positive: −3/4 inverts to
    // −4/3.
    inverse.numerator_ = r.numerator_ < 0 ? -r.denominator_ : r.denominator_;
    inverse.denominator_ = r.numerator_ < 0 ? CheckedNegate(r.numerator_) : r.numerator_;
    return l * inverse;
}

// Goes through a subtraction, so comparing very large fractions can throw ExactOverflow.
bool operator<(const Rational& l, const Rational& r) { return (l - r).Sign() < 0; }

} // namespace velmora::practice
