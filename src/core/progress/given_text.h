#pragma once

#include "practice/exact_complex.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::progress {

// An exercise's given numbers as ASCII text that reads back to the same exact values:
// numbers split by ';', each "re,im", each part "p", "p/q" or either followed by "r" and
// the radicand ("3/2r5" is 3/2·√5). Written with std::to_chars, whatever the locale.
std::string GivenText(const std::vector<practice::ExactComplex>& given);

// The numbers of a GivenText; nullopt for any other text.
std::optional<std::vector<practice::ExactComplex>> ReadGivenText(std::string_view text);

} // namespace velmora::progress
