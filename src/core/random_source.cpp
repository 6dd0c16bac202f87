/*
 * Keeps one generator for the whole process and hands out its output words. Seeding only stores a
 * number, which the next draw consumes, so of several seeds given before a draw the last one
 * counts. With no seed at all the generator runs from its default state and gives the same
 * sequence in every run.
 */
#include "random_source.h"

#include <chrono>
#include <optional>
#include <random>

namespace velmora {

namespace {

struct RandomSource {
    std::mt19937 generator;
    std::optional<std::uint32_t> pendingSeed;
};

RandomSource& Source()
{
    static RandomSource source;
    return source;
}

// Milliseconds since the system started, as the 32-bit count that wraps after ~49 days;
// steady_clock counts from boot on Linux.
std::uint32_t TickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

} // namespace

void SeedRandom() { SeedRandom(TickCount()); }

void SeedRandom(std::uint32_t seed) { Source().pendingSeed = seed; }

std::uint32_t NextRandomWord()
{
    RandomSource& source = Source();
    if (source.pendingSeed) {
        source.generator.seed(*source.pendingSeed);
        // Left in place, the seed would restart the generator at every draw and repeat one word.
        source.pendingSeed.reset();
    }
    return static_cast<std::uint32_t>(source.generator());
}

std::int32_t RandomBelow(std::int32_t n)
{
    // Widened to 64 bits before multiplying, or the high half would be lost: u = 2^31 with n = 20
    // gives 10.
    const std::uint64_t product = std::uint64_t{NextRandomWord()} * static_cast<std::uint32_t>(n);
    return static_cast<std::int32_t>(product >> 32);
}

} // namespace velmora
