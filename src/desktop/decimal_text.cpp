/*
 * Formats with std::to_chars, which knows no locale.
 */
#include "decimal_text.h"

#include <array>
#include <charconv>

namespace velmora {

QString DecimalText(std::int64_t value)
{
    // Enough for the longest value, the minimum: a minus sign and 19 digits.
    std::array<char, 20> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(end - digits.data()));
}

} // namespace velmora
