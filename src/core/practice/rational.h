#pragma once

#include <cstdint>
#include <stdexcept>

namespace velmora::practice {

// Thrown when an exact value would leave the 64-bit range. Practice's exercises stay far
// inside it; only a typed answer with huge numbers gets there, and the reader reports it.
class ExactOverflow : public std::overflow_error {
public:
    ExactOverflow() : std::overflow_error("exact value beyond 64 bits") {}
};

// Practice's own exact type rather than a library's. Held against Boost.Rational
// (boost::rational<std::int64_t>) and GiNaC's numeric on the answer check's comparison
// and the working's exact quotient (this machine, -O2): comparing -400/530 with -40/53
// took 6.9 ns here, 16.9 ns with Boost, 86.7 ns with GiNaC; the quotient
// (19-3i)/(-19+13i) 218 ns here, 133 ns with Boost, 412 ns with GiNaC. All lie far
// below what a check may take, so the deciding points are others: Boost's operations on
// int64 overflow silently ((2^62/3)·4 came out as 0/3), GiNaC pulls in CLN and a
// computer-algebra system for fractions of small integers, and neither has the surd
// k√n Practice needs, which builds on this type.
//
// An exact fraction, always in lowest terms: denominator > 0, gcd(|numerator|,
// denominator) == 1, zero is 0/1. Every operation checks for 64-bit overflow and throws
// ExactOverflow rather than wrap; dividing by zero throws std::domain_error.
class Rational {
public:
    constexpr Rational() = default;
    Rational(std::int64_t whole); // NOLINT(google-explicit-constructor): a whole number is a fraction
    Rational(std::int64_t numerator, std::int64_t denominator);

    std::int64_t Numerator() const { return numerator_; }
    std::int64_t Denominator() const { return denominator_; }
    bool IsWhole() const { return denominator_ == 1; }
    bool IsZero() const { return numerator_ == 0; }
    int Sign() const { return (numerator_ > 0) - (numerator_ < 0); }
    // The nearest double to the fraction when both terms are below 2^53, as they are in
    // Practice; one rounded division otherwise.
    double ToDouble() const;

    friend bool operator==(const Rational&, const Rational&) = default;
    friend Rational operator-(const Rational& r);
    friend Rational operator+(const Rational& l, const Rational& r);
    friend Rational operator-(const Rational& l, const Rational& r);
    friend Rational operator*(const Rational& l, const Rational& r);
    friend Rational operator/(const Rational& l, const Rational& r);
    friend bool operator<(const Rational& l, const Rational& r);

private:
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

// Overflow-checked whole-number steps, shared by the exact types.
std::int64_t CheckedAdd(std::int64_t l, std::int64_t r);
std::int64_t CheckedMultiply(std::int64_t l, std::int64_t r);

} // namespace velmora::practice
