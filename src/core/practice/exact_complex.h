#pragma once

#include "complex.h"
#include "exact_real.h"

namespace velmora::practice {

// An exact complex number re + im·i, each part an ExactReal. == compares exactly. The
// operations are the schoolbook ones on the parts and so throw where a part's sum would
// mix unlike surds (std::domain_error); Practice's exercises only ever combine rational
// parts that way, or surds with one radicand.
struct ExactComplex {
    ExactReal re;
    ExactReal im;

    friend bool operator==(const ExactComplex&, const ExactComplex&) = default;
};

ExactComplex operator+(const ExactComplex& l, const ExactComplex& r);
ExactComplex operator-(const ExactComplex& l, const ExactComplex& r);
ExactComplex operator-(const ExactComplex& z);
ExactComplex operator*(const ExactComplex& l, const ExactComplex& r);
// By the conjugate of the divisor; std::domain_error for 0.
ExactComplex operator/(const ExactComplex& l, const ExactComplex& r);

ExactComplex Conjugate(const ExactComplex& z);
// re² + im², exact.
ExactReal Norm(const ExactComplex& z);
bool IsZero(const ExactComplex& z);
// Both parts as doubles (ExactReal::ToDouble).
Complex ToComplex(const ExactComplex& z);
// The Gaussian integer a + bi.
ExactComplex Whole(std::int64_t re, std::int64_t im);

} // namespace velmora::practice
