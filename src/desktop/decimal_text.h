#pragma once

#include <QString>

#include <cstdint>

namespace velmora {

// A whole number as the program writes counts and limits: ASCII decimal digits, a leading "-"
// when negative, no grouping and no other digits whatever the user's locale.
QString DecimalText(std::int64_t value);

} // namespace velmora
