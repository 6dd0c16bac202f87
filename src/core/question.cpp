/*
 * Makes exercises on two complex numbers by drawing operands until their result is acceptable.
 * SlotsOf turns the chosen operations into the symbols and count that GenerateQuestion draws from.
 * The generator and AcceptedSolution share one acceptance check, so an exercise handed out always
 * passes the public one too. The order of the random draws is part of the behaviour: the same seed
 * gives the same exercises only while it stays as it is.
 */
#include "question.h"

#include "complex_text.h"
#include "random_source.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::array<double, 2> kSigns{+1.0, -1.0};
constexpr std::int32_t kLargestMagnitude = 20;

double DrawPart()
{
    const double sign = kSigns[static_cast<std::size_t>(RandomBelow(2))];
    // Adding 1 gives magnitudes 1 to 20, so no drawn part is zero and a drawn divisor is never
    // zero.
    const double magnitude = RandomBelow(kLargestMagnitude) + 1;
    return magnitude * sign;
}

Complex DrawOperand()
{
    // Separate statements fix the order of the draws, the real part before the imaginary one.
    const double re = DrawPart();
    const double im = DrawPart();
    return {re, im};
}

std::optional<Complex> Apply(Operation op, const Complex& z1, const Complex& z2)
{
    switch (op) {
    case Operation::Addition:
        return z1 + z2;
    case Operation::Subtraction:
        return z1 - z2;
    case Operation::Multiplication:
        return z1 * z2;
    case Operation::Division:
        if (NearlyEqual(z1, z2))
            return std::nullopt;
        return z1 / z2;
    }
    return std::nullopt;
}

// AcceptedSolution, inline for the generator's attempts.
inline std::optional<Complex> Accepted(Operation op, const Complex& z1, const Complex& z2)
{
    const std::optional<Complex> result = Apply(op, z1, z2);
    // The bound itself passes: (10+1i) x (10+1i) = 99+20i is accepted, while (20+20i) x (20+20i) =
    // 800i is refused.
    if (!result || std::fabs(result->re) > kResultBound || std::fabs(result->im) > kResultBound)
        return std::nullopt;
    return result;
}

} // namespace

std::optional<Complex> AcceptedSolution(Operation op, const Complex& z1, const Complex& z2)
{
    return Accepted(op, z1, z2);
}

OperatorSlots SlotsOf(const OperationChoice& chosen, std::int32_t& count)
{
    OperatorSlots slots;
    slots.fill(' ');
    count = 0;
    for (const OperationFacts& facts : kOperations) {
        // The count doubles as the next free slot, so the symbols stand without gaps: addition and
        // multiplication alone give '+', 'x' and two blanks, with count 2. GenerateQuestion needs
        // this, as it draws among the first slots only.
        if (chosen[IndexOf(facts.operation)])
            slots[static_cast<std::size_t>(count++)] = facts.symbol;
    }
    return slots;
}

Exercise GenerateQuestion(std::int32_t OpCount, const OperatorSlots& Ops)
{
    // The operator is drawn once, outside the loop. Redrawing it after a refused pair would favour
    // the operators whose results are accepted more often.
    const Operation op =
        OperationOfSymbol(Ops[static_cast<std::size_t>(RandomBelow(OpCount))]).value_or(Operation::Addition);
    for (;;) {
        const Complex z1 = DrawOperand();
        const Complex z2 = DrawOperand();
        if (const std::optional<Complex> solution = Accepted(op, z1, z2)) {
            // Written in place and copied once: the string allocates only when the text is
            // longer than its own short buffer, as most are ("(18+3i) x (5+2i)" has 16 bytes).
            std::array<char, 2 * kComplexTextCapacity + 8> text;
            // Brackets, blanks and the symbol take seven characters, so two operand texts of
            // kComplexTextCapacity each still fit, with one to spare.
            char* end = text.data();
            *end++ = '(';
            end = WriteComplexText(end, z1);
            end = std::copy_n(") ", 2, end);
            *end++ = SymbolOf(op);
            end = std::copy_n(" (", 2, end);
            end = WriteComplexText(end, z2);
            *end++ = ')';
            return {std::string(text.data(), end), *solution, op, z1, z2};
        }
    }
}

} // namespace velmora
