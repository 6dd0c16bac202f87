#pragma once

#include "spoken_form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The four operations the drill practises, in the order of their boxes in the drill window,
// which is also the order in which the operator set is read.
enum class Operation : std::uint8_t { Addition, Subtraction, Multiplication, Division };

// What an operation is called wherever it shows.
struct OperationFacts {
    Operation operation;
    char symbol;           // in an exercise's text: "+", "-", "x", ":"
    std::string_view name; // the English name the command line takes in every language
    SpokenKind spoken;     // the word a voice reads for the symbol
};

inline constexpr std::array<OperationFacts, 4> kOperations{{
    {Operation::Addition, '+', "addition", SpokenKind::Plus},
    {Operation::Subtraction, '-', "subtraction", SpokenKind::Minus},
    {Operation::Multiplication, 'x', "multiplication", SpokenKind::Times},
    {Operation::Division, ':', "division", SpokenKind::DividedBy},
}};

// An operation's place in kOperations, and so its box's among the boxes.
constexpr std::size_t IndexOf(Operation operation) { return static_cast<std::size_t>(operation); }

// Each row sits at its operation's place, so that FactsOf finds it.
static_assert([] {
    for (std::size_t i = 0; i < kOperations.size(); ++i)
        if (IndexOf(kOperations[i].operation) != i)
            return false;
    return true;
}());

constexpr const OperationFacts& FactsOf(Operation operation) { return kOperations[IndexOf(operation)]; }

constexpr char SymbolOf(Operation operation) { return FactsOf(operation).symbol; }

// The operation written with `symbol`; none for any other character.
constexpr std::optional<Operation> OperationOfSymbol(char symbol)
{
    for (const OperationFacts& facts : kOperations)
        if (facts.symbol == symbol)
            return facts.operation;
    return std::nullopt;
}

} // namespace velmora
