#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

// A longer text is not read at all: it reads as 0.
inline constexpr std::size_t kLongestNumberText = 255;

// Reads `text` as one decimal number by the program's reading rule. Never fails, never
// throws, ignores the locale; like all of the program's arithmetic it counts on the
// default floating-point rounding, to nearest.
//
// Grammar, for a text of at most kLongestNumberText bytes (a longer one reads as 0):
//   number   = blanks [sign] rest          blanks: the space (code 32) only
//   rest     = "inf" | "nan"               any letter case
//            | digits ["." digits] [exponent]
//   exponent = ("e" | "E") [sign] digits
// Either digit run of the mantissa may be empty (".5", "5."; a mantissa without any
// digit is zero). The exponent letter must not be the last byte, while a sign alone
// after it is the exponent 0 ("5e+" is 5, "5e" is not a number). No blank may follow
// the sign. A text with nothing after the blanks and sign, or one that does not match
// the grammar as a whole, reads as +0: nothing of a partial match is used.
//
// Value: only the first 19 significant digits (leading zeros do not count) enter. The
// 20th digit rounds the 19th, a 5 there being a tie unless any later digit is non-zero,
// and a tie going to the even 19th digit. The reduced decimal is then converted to the
// nearest double, ties to even. Beyond the double range the value is infinity, below the
// smallest subnormal it is zero, both with the sign read; "inf" is infinity with the sign
// read, "nan" a quiet NaN. Exponents of any length are read in time linear in the text.
//
// With more than 19 significant digits this is not the correctly rounded value of the
// whole text: 1.7976931348623158079e308 reads as infinity, and
// 9007199254740993.00000000000000000001 as 2^53.
double ReadNumber(std::string_view text) noexcept;

// ReadNumber's value where the text is a number by the grammar above, and nullopt where
// ReadNumber reads it as 0 for want of one: a text longer than kLongestNumberText, one
// with nothing after its blanks and sign (the empty text too), or one that does not match
// the grammar as a whole. So ReadNumber(text) is exactly ReadWrittenNumber(text) or +0.
// "." and "e5" are numbers (0) by the grammar, as ReadNumber reads them.
std::optional<double> ReadWrittenNumber(std::string_view text) noexcept;

} // namespace velmora
