#include "complex.h"

#include "complex_text.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

bool EqualWithinTolerance(double u, double v)
{
    const double smaller = std::min(std::fabs(u), std::fabs(v));
    const double tolerance = std::max(smaller * 1e-12, 1e-12);
    return std::max(u, v) - std::min(u, v) <= tolerance;
}

} // namespace

bool NearlyEqual(const Complex& l, const Complex& r)
{
    return EqualWithinTolerance(l.re, r.re) && EqualWithinTolerance(l.im, r.im);
}

std::string ComplexToString(const Complex& z)
{
    // A quotient's text is longer than the string's own short buffer, so the one allocation
    // left is the returned string's.
    std::array<char, kComplexTextCapacity> text;
    return std::string(text.data(), WriteComplexText(text.data(), z));
}

} // namespace velmora
