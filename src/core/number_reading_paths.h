#pragma once

// The two ways ReadNumber reads, for the tests and fuzzers that hold the quick one against
// the general one. Not meant for the window.

#include <optional>
#include <string_view>

namespace velmora {

// ReadNumber by its general way: the first 19 significant digits, rounded by the ones
// after them, converted by std::from_chars. Any text.
double ReadNumberGeneral(std::string_view text) noexcept;

// ReadNumber in one pass for the commonest texts: blanks, a sign, then nothing but digits
// with at most one point, whose digits make a whole number m <= 2^53 and whose point
// leaves f <= 22 of them behind it. Then m and 10^f are exact doubles, and the one
// rounded division m / 10^f is the nearest double to the text (Clinger's fast path):
// bit for bit what ReadNumberGeneral gives. Any other text gives nullopt.
std::optional<double> ReadShortDecimal(std::string_view text) noexcept;

} // namespace velmora
