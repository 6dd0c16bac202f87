/*
 * Decides whether a pupil's number matches a reference, one part at a time. Exact parts are
 * compared exactly, the rest through one shared three-decimal test.
 */
#include "equivalence.h"

#include "three_decimal_rounding.h"

namespace velmora::practice {

namespace {

bool SameAtThreeDecimals(double answer, double reference)
{
    const std::optional<double> rounded = RoundedToThreeDecimals(answer);
    const std::optional<double> roundedReference = RoundedToThreeDecimals(reference);
    // Without the presence checks, two values that cannot be rounded would be dereferenced while
    // empty.
    return rounded && roundedReference && *rounded == *roundedReference;
}

bool PartIsEquivalent(const AnswerPart& answer, const ExactReal& reference)
{
    if (answer.exact)
        return answer.exactValue == reference;
    return SameAtThreeDecimals(answer.decimal, reference.ToDouble());
}

} // namespace

bool IsEquivalent(const AnswerNumber& answer, const ExactComplex& reference)
{
    return PartIsEquivalent(answer.re, reference.re) && PartIsEquivalent(answer.im, reference.im);
}

bool AgreesAtThreeDecimals(const AnswerNumber& answer, const Complex& value)
{
    // Reads `decimal` even for an exactly written part, so it must be filled there too.
    return SameAtThreeDecimals(answer.re.decimal, value.re) && SameAtThreeDecimals(answer.im.decimal, value.im);
}

} // namespace velmora::practice
