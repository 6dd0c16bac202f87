#pragma once

// What the answer fuzzers draw their cases from, and how they fail: the input read as a
// stream of bytes that gives zeros once it runs out, so every input describes a case.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace velmora::fuzz {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint32_t Take() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t Below(std::uint32_t n) { return Take() % n; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Aborts, which libFuzzer and the corpus replay both report as a failed case.
inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// Never negative; Gcd(0, 0) is 0.
inline std::int64_t Gcd(std::int64_t a, std::int64_t b)
{
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a < 0 ? -a : a;
}

} // namespace velmora::fuzz
