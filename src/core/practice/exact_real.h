#pragma once

#include "rational.h"

#include <cstdint>

namespace velmora::practice {

// Radicands beyond this are refused (ExactOverflow): bringing one to its square-free form
// takes up to its square root in trial divisions.
inline constexpr std::int64_t kLargestRadicand = 1'000'000'000;

// An exact real number q·√n: a fraction q and a square-free whole number n >= 1, n == 1
// for a rational. Zero is 0·√1. Held in that one form, two values are equal exactly when
// their members are, so == is the exact comparison. Sums and differences exist between
// values with the same radicand (or a zero); any other sum throws std::domain_error, as
// it has no such form. Overflow throws ExactOverflow.
class ExactReal {
public:
    constexpr ExactReal() = default;
    ExactReal(Rational value);     // NOLINT(google-explicit-constructor): every fraction is one
    ExactReal(std::int64_t whole); // NOLINT(google-explicit-constructor)

    // coefficient·√radicand for any radicand >= 0, brought to the square-free form
    // (√8 = 2√2, √0 = 0).
    static ExactReal Surd(Rational coefficient, std::int64_t radicand);
    // The non-negative square root of a non-negative fraction: √(p/q) = √(pq)/q.
    static ExactReal SquareRoot(Rational value);

    const Rational& Coefficient() const { return coefficient_; }
    std::int64_t Radicand() const { return radicand_; }
    bool IsRational() const { return radicand_ == 1; }
    bool IsZero() const { return coefficient_.IsZero(); }
    int Sign() const { return coefficient_.Sign(); }
    // The fraction, for a rational value only (std::domain_error otherwise).
    const Rational& AsRational() const;
    // The value as a double, within a few units in the last place.
    double ToDouble() const;

    friend bool operator==(const ExactReal&, const ExactReal&) = default;
    friend ExactReal operator-(const ExactReal& x);
    friend ExactReal operator+(const ExactReal& l, const ExactReal& r);
    friend ExactReal operator-(const ExactReal& l, const ExactReal& r);
    friend ExactReal operator*(const ExactReal& l, const ExactReal& r);
    friend ExactReal operator/(const ExactReal& l, const ExactReal& r);

private:
    Rational coefficient_;
    std::int64_t radicand_ = 1;
};

// The largest k with k·k dividing n, for 1 <= n <= kLargestRadicand.
std::int64_t LargestSquareFactorRoot(std::int64_t n);

} // namespace velmora::practice
