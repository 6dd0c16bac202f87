/*
 * Decodes UTF-8 into code points that keep their byte offset and length, and turns reading
 * problems into thrown failures that name a character. Bytes that do not decode stay in the list
 * as marked U+FFFD entries, so positions still count them.
 */
#include "reader_cursor.h"

#include "number_reading.h"

namespace velmora::practice {

std::vector<Character> Decoded(std::string_view text)
{
    std::vector<Character> characters;
    characters.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        char32_t code = 0;
        // Continuation bytes, 0xC0, 0xC1 and anything above 0xF4 match no branch and keep length
        // 0, which marks them invalid.
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        }
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            valid = (next & 0xC0u) == 0x80u;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Refuses overlong forms (E0 80 AF would be a second spelling of 0x2F), values past
        // 0x10FFFF and surrogates.
        valid = valid && !(length == 3 && code < 0x800) && !(length == 4 && (code < 0x10000 || code > 0x10FFFF))
            && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            // Skips a single byte, so a character after a broken sequence survives: E2 82 41 gives
            // two U+FFFD and then A.
            characters.push_back({0xFFFD, false, at, 1});
            ++at;
            continue;
        }
        characters.push_back({code, true, at, length});
        at += length;
    }
    return characters;
}

void ReaderCursor::FailAt(ReadProblem problem, std::size_t at) const
{
    ReaderFailure failure;
    failure.error.problem = problem;
    // Positions are 1-based and count characters, not bytes. At the end of the text there is no
    // character to quote, so that field keeps its default.
    failure.error.position = at + 1;
    if (at < count_) {
        const Character& c = characters_[at];
        failure.error.character = c.valid ? std::string(text_.substr(c.byte, c.length)) : "\uFFFD";
    }
    throw failure;
}

double ReaderCursor::DecimalValue(const Digits& digits) const
{
    const std::optional<double> value = ReadWrittenNumber(digits.text);
    if (!value)
        FailAt(ReadProblem::NumberTooLarge, digits.start);
    return *value;
}

} // namespace velmora::practice
