#pragma once

#include "complex.h"

#include <string>
#include <string_view>

namespace velmora {

// The typed answer tidied for reading, as a new text; `text` itself is not changed. The
// text is taken as bytes (the UTF-8 of the edit's text) and matching is exact, letter case
// included. First every byte of code 32 or lower is cut from both ends (bytes from 128 on
// are not blanks). Then, in this order, each step working on the result of the one before:
//   1. every "," becomes "."           5. every "+0i" is removed
//   2. every " " is removed            6. every "-0i" is removed
//   3. a leading "0+" loses its "0"    7. every "+i" becomes "+1i"
//   4. a leading "0-" loses its "0"    8. every "-i" becomes "-1i"
// "Every" means all occurrences, found left to right without overlapping, replaced in one
// pass that does not search what it put in; what one step leaves, a later step sees.
// Linear in the length of the text; throws only std::bad_alloc.
std::string NormalisedAnswer(std::string_view text);

// Reads `text` as a complex number; never fails, never throws, ignores the locale.
// "i" reads as 1i and "-i" as -1i. A text not ending in "i" is the real part alone, read
// by ReadNumber. Otherwise the final "i" is dropped, a leading "-" is taken off as the
// sign, and the rest is split at its first "+", or failing that its first "-", even when
// that sign belongs to an exponent: the real part is the sign times the number before the
// split, the imaginary part the number from the split on. Without a split the real part
// is 0 and the imaginary part the sign times the whole rest. The sign is applied by a
// multiplication. An unreadable part is 0, so 1e+5+2i reads as 0 and 3x+2i as 2i.
Complex StringToComplex(std::string_view text) noexcept;

// The answer check: reads NormalisedAnswer(text) with StringToComplex, rounds both parts
// of `Solution` to three decimals in place and both parts of the answer likewise, and is
// true when the rounded parts are equal, each an exact comparison of two doubles. After
// the call Solution holds its rounded value whatever the verdict, and `text` is unchanged.
//
// A part that RoundedToThreeDecimals cannot round (infinite, NaN, or with a thousandfold
// outside the signed 64-bit range, such as the answers inf, nan or 1e20) has no
// three-decimal value: an answer with such a part is wrong, and a Solution part of that
// kind stays as it is and makes every answer wrong.
//
// Linear in the length of the text; throws only std::bad_alloc.
bool CheckAnswer(std::string_view text, Complex& Solution);

} // namespace velmora
