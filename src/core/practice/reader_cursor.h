#pragma once

// What the Cartesian and the polar answer readers share: the decoded characters, a cursor
// over a stretch of them, the digit runs both read numbers from, and the failure that
// carries a ReadError out of either reader.

#include "practice_answer.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::practice {

// Brackets nest no deeper than anyone types them, which also bounds the readers' recursion.
inline constexpr int kDeepestBrackets = 16;

struct Character {
    char32_t code = 0;
    bool valid = true;
    std::size_t byte = 0; // where it starts in the text
    std::size_t length = 0;
};

// Strict UTF-8: an invalid or overlong sequence, a surrogate or a code beyond U+10FFFF is
// one invalid character (U+FFFD) per byte.
std::vector<Character> Decoded(std::string_view text);

inline bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x202F; }

inline bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

inline bool IsSign(char32_t c) { return c == '+' || c == '-' || c == 0x2212; }

inline bool IsOtherUnit(char32_t c) { return c == 'j' || c == 'J' || c == 'I'; }

// Thrown inside a reader and caught at its edge.
struct ReaderFailure {
    ReadError error;
};

// A position in the characters [begin, end) of a text; failures name a position counted
// from the first character of the whole text, and the character there as typed.
class ReaderCursor {
protected:
    ReaderCursor(std::string_view text, const std::vector<Character>& characters, std::size_t begin, std::size_t end)
        : text_(text), characters_(characters.data()), count_(characters.size()), at_(begin), end_(end)
    {
    }

    bool AtEnd() const { return at_ >= end_; }
    char32_t Peek() const { return AtEnd() ? 0 : characters_[at_].code; }

    [[noreturn]] void FailAt(ReadProblem problem, std::size_t at) const;
    [[noreturn]] void Fail(ReadProblem problem) const { FailAt(problem, at_); }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek()))
            ++at_;
    }

    // Moves past the word only if it stands here whole.
    bool TakeWord(std::string_view word);

    struct Digits {
        std::size_t start = 0;
        std::string text; // ASCII digits, with "." for the point or comma
        bool hasPoint = false;
    };

    // Digits with at most one point or comma; none if no digit or point stands here, and a
    // MissingNumber for a point alone.
    std::optional<Digits> DigitRun();

    // A NumberTooLarge where the digits do not fit.
    std::int64_t WholeValue(const Digits& digits) const;
    double DecimalValue(const Digits& digits) const;

    std::string_view text_;
    // Held as a pointer rather than the vector itself: one load less on every character read.
    const Character* characters_;
    std::size_t count_;
    std::size_t at_;
    std::size_t end_;
};

inline bool ReaderCursor::TakeWord(std::string_view word)
{
    for (std::size_t k = 0; k < word.size(); ++k)
        if (at_ + k >= end_ || characters_[at_ + k].code != static_cast<unsigned char>(word[k]))
            return false;
    at_ += word.size();
    return true;
}

inline std::optional<ReaderCursor::Digits> ReaderCursor::DigitRun()
{
    Digits digits{at_, {}, false};
    while (!AtEnd()) {
        const char32_t c = Peek();
        if (IsDigit(c)) {
            digits.text.push_back(static_cast<char>(c));
        } else if ((c == '.' || c == ',') && !digits.hasPoint) {
            digits.hasPoint = true;
            digits.text.push_back('.');
        } else {
            break;
        }
        ++at_;
    }
    if (digits.text.empty())
        return std::nullopt;
    if (digits.text == ".")
        FailAt(ReadProblem::MissingNumber, digits.start);
    return digits;
}

inline std::int64_t ReaderCursor::WholeValue(const Digits& digits) const
{
    std::int64_t value = 0;
    const char* end = digits.text.data() + digits.text.size();
    const auto read = std::from_chars(digits.text.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end)
        FailAt(ReadProblem::NumberTooLarge, digits.start);
    return value;
}

} // namespace velmora::practice
