#pragma once

#include "complex.h"
#include "operation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// The chosen operator characters "+", "-", "x", ":" in that order in the first OpCount
// slots, blanks in the rest.
using OperatorSlots = std::array<char, 4>;

// Which operations are chosen, by their place in kOperations.
using OperationChoice = std::array<bool, kOperations.size()>;

// The slots of the chosen operations, in the order of kOperations; `count` is how many.
OperatorSlots SlotsOf(const OperationChoice& chosen, std::int32_t& count);

// Every part of an accepted result lies within this bound (inclusive).
inline constexpr double kResultBound = 100.0;

// The result of `op` applied to z1 and z2 when the pair makes an acceptable exercise:
// a quotient of equal operands is refused before any division, and a result with a part
// beyond kResultBound in magnitude is refused for every operator.
std::optional<Complex> AcceptedSolution(Operation op, const Complex& z1, const Complex& z2);

struct Exercise {
    std::string question; // "(z1) op (z2)", without the trailing " = ?"
    Complex solution;     // exact, not rounded
    // What the question is made of: the operation, written with its symbol, and the operands, z1 on the left (the
    // dividend) and z2 on the right (the divisor), each part a whole number. solution is exactly AcceptedSolution(op,
    // z1, z2).
    Operation op = Operation::Addition;
    Complex z1;
    Complex z2;
};

// Draws one exercise from the random source: one draw picks the operator among the first
// OpCount slots of Ops, then each attempt draws the parts z1.re, z1.im, z2.re, z2.im as a
// sign (below 2) and a magnitude (below 20, plus 1), until AcceptedSolution accepts the
// pair. Needs 1 <= OpCount <= 4 and operator characters in those slots; a slot drawn that holds
// none gives an addition.
Exercise GenerateQuestion(std::int32_t OpCount, const OperatorSlots& Ops);

} // namespace velmora
