#pragma once

#include "question.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// One exercise of a drill as the window gave it and as the user answered it.
struct DrillRecord {
    std::int32_t number = 0;           // as "Operation N" showed it
    Exercise exercise;                 // its operands and its exact solution
    std::optional<std::string> answer; // the answer field's text (UTF-8) when Solve judged it
};

} // namespace velmora
