#pragma once

#include "question.h"

#include <cstdint>
#include <optional>

namespace velmora {

// How the window starts a run, as the command line asks. Left empty, it starts as it always has:
// the random source seeded from the tick count and all four operator boxes ticked.
struct StartOptions {
    // The random source's seed in place of the tick count: the same seed gives the same
    // exercises on every machine.
    std::optional<std::uint32_t> seed;
    // The operators whose boxes are ticked at start, as GetOperators would read them back: the
    // characters in the order "+", "-", "x", ":" in the first slots, blanks in the rest. The
    // other boxes start unticked.
    std::optional<OperatorSlots> operators;
    // Practice in place of the drill: its window alone, a set of the whole unit begun, drawn
    // from `seed` when one is given.
    bool practice = false;
};

} // namespace velmora
