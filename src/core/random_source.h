#pragma once

#include <cstdint>

namespace velmora {

// The program's one random source: a standard 32-bit Mersenne Twister (MT19937).
// Not thread-safe; the program draws from its GUI thread only.

// Records the system's millisecond tick count (32 bits, wrapping) as the seed.
void SeedRandom();

// Records `seed`; the generator is built from it by the standard MT19937 seeding just
// before the next draw, which then yields the generator's first output.
void SeedRandom(std::uint32_t seed);

// The next 32-bit output of the generator.
std::uint32_t NextRandomWord();

// A whole number in [0, n) for n >= 1: the high 32 bits of u * n for the next output u.
// Takes exactly one output per call, also for n == 1, so that the sequence of draws does
// not depend on the operator set.
std::int32_t RandomBelow(std::int32_t n);

} // namespace velmora
