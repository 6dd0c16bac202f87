#pragma once

#include "spoken_form.h"

#include <string_view>
#include <vector>

namespace velmora {

// The tokens of a line of the Working window as a voice reads it: a sentence of the window's
// language with numbers, signs and terms in it, such as "Since i² = -1: -6 + 5 + 17i" or
// "As exact fractions: (-400-190i) / 530 = -40/53 - (19/53)i" (UTF-8). Words pass as Text
// tokens, untouched but for the blanks at either end (no-break spaces too); every sign becomes
// a token of its own, so that no sign is
// left to a speech synthesiser's punctuation rules:
//   digits with a point        Number, as SpokenNumber reads them; a subscript digit too
//                              ("z₁" is "z 1")
//   "+", "-" or "−"            Plus, Minus; a hyphen between two letters stays in its word
//   "i" after a digit, a sign, a bracket or alone, "i²"
//                              ImaginaryUnit, then Squared for "²"
//   a Latin letter alone before "²" or a subscript
//                              Letter ("c²" is Letter c, Squared)
//   "²" after anything else    Squared
//   "="                        Equals
//   "/"                        Over: "40/53" is "40 over 53"
//   ")(" between two factors, " x " and " : " between brackets
//                              Pause, Times or DividedBy, Pause
//   ":" and ";" otherwise, a dash "—" or "–"
//                              Pause, the break a reader makes there
//   brackets otherwise, "…"    nothing
// Never throws but std::bad_alloc.
std::vector<SpokenToken> SpokenWorkingLine(std::string_view line);

} // namespace velmora
