/*
 * Writes a list of exact numbers as compact text and reads it back. A part is a whole number, then
 * "/" and a denominator unless that is 1, then "r" and a radicand unless that is 1; "," separates
 * the parts of a number and ";" the numbers. The Take functions each consume what they read from
 * the front of the view. Reading accepts only the spelling that writing produces, so equal lists
 * have equal texts.
 */
#include "given_text.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace velmora::progress {
namespace {

void AppendWhole(std::string& text, std::int64_t value)
{
    // The longest 64-bit value takes 20 characters with its sign. to_chars adds no terminator, so
    // the end it returns sets the length.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    text.append(buffer, end);
}

// −3/2·√5 becomes "-3/2r5"; the sign is written with the numerator.
void AppendPart(std::string& text, const practice::ExactReal& part)
{
    AppendWhole(text, part.Coefficient().Numerator());
    if (part.Coefficient().Denominator() != 1) {
        text += '/';
        AppendWhole(text, part.Coefficient().Denominator());
    }
    if (part.Radicand() != 1) {
        text += 'r';
        AppendWhole(text, part.Radicand());
    }
}

// Reads a whole number at the front of `text` as AppendWhole writes it and drops it; nullopt
// when there is none, or for another way to write one ("02", "-0").
std::optional<std::int64_t> TakeWhole(std::string_view& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data())
        return std::nullopt;
    const std::string_view read = text.substr(0, static_cast<std::size_t>(end - text.data()));
    std::string written;
    AppendWhole(written, value);
    if (read != written)
        return std::nullopt;
    text.remove_prefix(read.size());
    return value;
}

// Leaves the text alone when the character is not there, so optional pieces can be tried in turn.
bool TakeChar(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// Reads one part as AppendPart writes it, then builds the value and compares it with what was
// read. On nullopt the text may be partly consumed, so callers give up at once.
std::optional<practice::ExactReal> TakePart(std::string_view& text)
{
    const auto numerator = TakeWhole(text);
    if (!numerator)
        return std::nullopt;
    std::int64_t denominator = 1;
    if (TakeChar(text, '/')) {
        const auto read = TakeWhole(text);
        // A denominator of 1 is left out in writing, so "3/1" is refused here along with 0 and
        // negative ones.
        if (!read || *read < 2)
            return std::nullopt;
        denominator = *read;
    }
    std::int64_t radicand = 1;
    if (TakeChar(text, 'r')) {
        const auto read = TakeWhole(text);
        if (!read || *read < 2 || *read > practice::kLargestRadicand)
            return std::nullopt;
        radicand = *read;
    }
    const practice::Rational coefficient(*numerator, denominator);
    // "2/4" reduces to 1/2 and no longer matches.
    if (coefficient.Numerator() != *numerator || coefficient.Denominator() != denominator)
        return std::nullopt; // only the lowest terms are ever written
    const practice::ExactReal part = practice::ExactReal::Surd(coefficient, radicand);
    // "1r8" becomes 2√2, whose radicand is 2 and not 8, so it is refused.
    if (part.Radicand() != radicand)
        return std::nullopt; // only square-free radicands, and none for 0, are ever written
    return part;
}

} // namespace

// 1 + √3i and 3 together give "1,1r3;3,0". An empty list gives an empty text, which ReadGivenText
// turns back into an empty list.
std::string GivenText(const std::vector<practice::ExactComplex>& given)
{
    std::string text;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (i != 0)
            text += ';';
        AppendPart(text, given[i].re);
        text += ',';
        AppendPart(text, given[i].im);
    }
    return text;
}

std::optional<std::vector<practice::ExactComplex>> ReadGivenText(std::string_view text)
{
    std::vector<practice::ExactComplex> given;
    if (text.empty())
        return given;
    try {
        // After a ";" another number must follow, so a text ending in ";" fails in TakePart.
        do {
            auto re = TakePart(text);
            if (!re || !TakeChar(text, ','))
                return std::nullopt;
            auto im = TakePart(text);
            if (!im)
                return std::nullopt;
            given.push_back({*re, *im});
        } while (TakeChar(text, ';'));
    } catch (const std::exception&) {
        return std::nullopt; // a zero denominator or an overflow: not text we wrote
    }
    // Anything left after the last number, as in "1,2x", makes the whole text unreadable.
    if (!text.empty())
        return std::nullopt;
    return given;
}

} // namespace velmora::progress
