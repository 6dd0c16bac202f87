#pragma once

#include <cstdint>

namespace velmora::progress {

// A calendar day in the pupil's own time zone, counted from 1970-01-01 (day 0).
using Day = std::int32_t;

// A moment: seconds since the Unix epoch and the pupil's calendar day at that moment.
struct Instant {
    std::int64_t unixSeconds = 0;
    Day day = 0;

    friend bool operator==(const Instant&, const Instant&) = default;
};

// Where the rules learn the time, so that tests and benchmarks can let days pass.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant Now() const = 0;
};

// The machine's clock; the day is the local calendar date.
class SystemClock : public Clock {
public:
    Instant Now() const override;
};

} // namespace velmora::progress
