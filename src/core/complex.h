#pragma once

#include <cmath>
#include <string>

namespace velmora {

// A complex number as two IEEE doubles and nothing else; copied by value.
struct Complex {
    double re = 0.0;
    double im = 0.0;
};

// The four operations compute exactly the grouping written below, each elementary
// operation rounded on its own (the project builds with -ffp-contract=off, so no fused
// multiply-add joins them). No rescaling, no special handling of zero, infinity or NaN.

inline Complex operator+(const Complex& l, const Complex& r) { return {l.re + r.re, l.im + r.im}; }

inline Complex operator-(const Complex& l, const Complex& r) { return {l.re - r.re, l.im - r.im}; }

inline Complex operator*(const Complex& l, const Complex& r)
{
    return {(l.re * r.re) - (l.im * r.im), (l.im * r.re) + (l.re * r.im)};
}

// Smith's method. The branch test is strict, so a divisor with |re| == |im| takes the
// second branch. A zero divisor yields whatever IEEE arithmetic gives (NaN parts).
inline Complex operator/(const Complex& l, const Complex& r)
{
    const double a = l.re, b = l.im, c = r.re, d = r.im;
    if (std::fabs(c) > std::fabs(d)) {
        const double t = d / c;
        const double den = c + (d * t);
        return {(a + (b * t)) / den, (b - (a * t)) / den};
    }
    const double t = c / d;
    const double den = d + (c * t);
    return {((a * t) + b) / den, ((b * t) - a) / den};
}

// True when both parts agree within a relative 1e-12 of the smaller magnitude, but never
// tighter than an absolute 1e-12. Any NaN makes it false.
bool NearlyEqual(const Complex& l, const Complex& r);

// The short text the user sees: R, R+Ii, R-Ii, Ii or -Ii, where a part below 1e-7 in
// magnitude is left out ("0" when both are), each part is written with seven decimals
// and then trimmed of trailing zeros and point, and an imaginary part of exactly
// magnitude 1 writes as a bare "i".
//
// The seven decimals come from the part's 17-significant-digit decimal expansion (ties
// to even), cut after the seventh decimal and raised by one unit there when the first
// dropped digit is 5 or more, or when the dropped digits number four or more and read
// 4, 9...9, then 8 or 9, then anything (a half in the eighth decimal as typed whose
// double lies just below it). Locale-independent; ASCII only; never throws other than
// std::bad_alloc. Infinite parts write as "inf"/"-inf", NaN as "nan"; huge finite parts
// are written with all their integer digits.
std::string ComplexToString(const Complex& z);

} // namespace velmora
