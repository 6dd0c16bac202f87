#pragma once

// The names kept from the program's first version are explained in README.md, "Inherited names".

#include <cstdint>

namespace velmora {

// A colour as the program writes it: red in the low byte, green in the next, blue in the
// third. The one value with a high byte, clDefault, is not a colour but stands for the
// control's normal one.
using TColor = std::uint32_t;

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clDefault = 0x20000000;

} // namespace velmora
