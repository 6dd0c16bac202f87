#pragma once

// The writing behind ComplexToString, into a caller's buffer, for the question text and for
// the tests and fuzzers that hold the exact integer way to a part's digits against the
// general one. Not meant for the window.

#include "complex.h"

#include <cstddef>

namespace velmora {

// Room WriteComplexText needs: two signed parts of up to 309 integer digits, a carry digit
// and seven decimals each, a sign between them, the "i", and slack for fixed-size moves.
inline constexpr std::size_t kComplexTextCapacity = 700;

// Writes ComplexToString(z) to `out`, which has room for kComplexTextCapacity bytes, and
// returns the end of the text. Never throws.
char* WriteComplexText(char* out, const Complex& z) noexcept;

// Both write a finite, non-zero magnitude as the fixed-point text of ComplexToString (seven
// decimals from the 17 significant digits, raised by the text rule, then trimmed of
// trailing zeros and point) and return its end. The caller's buffer has room for 340
// bytes; either may scribble up to seven bytes past the end it returns.

// By the 17-digit expansion std::to_chars writes: any magnitude.
char* WriteTrimmedFixedGeneral(char* out, double magnitude) noexcept;

// By integer arithmetic on the double's own bits, where
// kExactFixedLow <= magnitude < kExactFixedHigh (every part the drill writes), and there
// byte for byte what WriteTrimmedFixedGeneral writes; outside it writes nothing and
// returns null.
inline constexpr double kExactFixedLow = 1e-7;
inline constexpr double kExactFixedHigh = 1e8;
char* WriteTrimmedFixedExact(char* out, double magnitude) noexcept;

} // namespace velmora
