#include "operation.h"
#include "question.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace velmora {
namespace {

TEST(Operation, SymbolsReadBack)
{
    for (const OperationFacts& facts : kOperations) {
        EXPECT_EQ(OperationOfSymbol(facts.symbol), facts.operation) << facts.name;
        EXPECT_EQ(SymbolOf(facts.operation), facts.symbol) << facts.name;
    }
    for (const char other : {' ', '*', '/', 'X', '\0', 'i'})
        EXPECT_EQ(OperationOfSymbol(other), std::nullopt) << static_cast<int>(other);
}

struct SlotsCase {
    OperationChoice chosen;
    OperatorSlots slots;
    std::int32_t count;
    const char* why;
};

TEST(SlotsOf, ChosenInTheBoxesOrder)
{
    const SlotsCase cases[] = {
        {{false, false, false, false}, {' ', ' ', ' ', ' '}, 0, "none"},
        {{true, true, true, true}, {'+', '-', 'x', ':'}, 4, "all four"},
        {{false, false, false, true}, {':', ' ', ' ', ' '}, 1, "the last alone takes the first slot"},
        {{false, true, false, true}, {'-', ':', ' ', ' '}, 2, "gaps close up"},
    };
    for (const SlotsCase& c : cases) {
        std::int32_t count = -1;
        EXPECT_EQ(SlotsOf(c.chosen, count), c.slots) << c.why;
        EXPECT_EQ(count, c.count) << c.why;
    }
}

} // namespace
} // namespace velmora
