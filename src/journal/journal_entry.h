#pragma once

#include "progress/attempt.h"

#include <cstdint>
#include <string>

namespace velmora::journal {

// One checked Practice exercise as the journal keeps it.
struct JournalEntry {
    std::int64_t id = 0; // given by the journal; 0 before it is stored
    std::string profile; // the pupil's profile name; "" for the login's own
    progress::Attempt attempt;
    std::string question;          // the exercise as shown
    std::string typed;             // the answer exactly as typed: any bytes, NUL too
    std::string read;              // how it was read, as the window writes it
    std::int64_t answerMillis = 0; // from the exercise shown to the answer checked

    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

} // namespace velmora::journal
