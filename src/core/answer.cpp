#include "answer.h"

#include "answer_reading.h"

#include "number_reading.h"
#include "three_decimal_rounding.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace velmora {

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first]))
        ++first;
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool IsSign(char c) { return c == '+' || c == '-'; }

bool StartsWith(const char* text, const char* end, std::string_view pattern)
{
    if (static_cast<std::size_t>(end - text) < pattern.size())
        return false;
    for (const char c : pattern)
        if (*text++ != c)
            return false;
    return true;
}

// Where StringToComplex splits a text: the first "+", and the first "-" after the first
// byte (a "-" there is the sign of the whole).
struct SignPositions {
    std::size_t firstPlus = std::string_view::npos;
    std::size_t firstMinusAfterStart = std::string_view::npos;
};

SignPositions FindSigns(std::string_view text) { return {text.find('+'), text.find('-', 1)}; }

// Steps 1 to 4 in one pass, fused with the copy to `out`: step 1 makes no space and step 2
// touches nothing but spaces, so dropping the spaces while the commas become points is the
// same. Steps 3 and 4 drop a "0" that the text after step 2 begins with, when a sign follows
// it; the text is trimmed, so that is its first byte and the next one not a space. With
// `units`, steps 7 and 8 as well: each "i" right after a sign gets its "1" as it is
// written. That is their result only when steps 5 and 6 find nothing, that is when no "i"
// comes right after a "0", which `zeroBeforeUnit` tells; the signs are found on the way.
struct Written {
    char* end;
    bool zeroBeforeUnit;
    SignPositions signs;
};

Written WriteThroughStepFour(std::string_view trimmed, bool units, char* out)
{
    std::size_t first = 0;
    if (!trimmed.empty() && trimmed[0] == '0') {
        std::size_t next = 1;
        while (next < trimmed.size() && trimmed[next] == ' ')
            ++next;
        first = next < trimmed.size() && IsSign(trimmed[next]) ? 1 : 0;
    }
    char* const begin = out;
    bool zeroBeforeUnit = false;
    SignPositions signs;
    for (const char c : trimmed.substr(first)) {
        // Most bytes of an answer are digits and go through unchanged.
        if (static_cast<unsigned char>(c - '0') <= 9) {
            *out++ = c;
            continue;
        }
        if (c == ' ')
            continue;
        if (c == '+' && signs.firstPlus == std::string_view::npos)
            signs.firstPlus = static_cast<std::size_t>(out - begin);
        else if (c == '-' && signs.firstMinusAfterStart == std::string_view::npos && out != begin)
            signs.firstMinusAfterStart = static_cast<std::size_t>(out - begin);
        else if (c == 'i' && out != begin) {
            zeroBeforeUnit |= out[-1] == '0';
            if (units && IsSign(out[-1]))
                *out++ = '1';
        }
        *out++ = c == ',' ? '.' : c;
    }
    return {out, zeroBeforeUnit, signs};
}

// Steps 5 and 6: one left-to-right pass that skips each match whole, so matches never
// overlap, and joins the pieces around it without searching the joint. In place, as the
// writing position never overtakes the reading one; returns the new end.
char* RemoveAll(char* begin, char* end, std::string_view pattern)
{
    const char* read = begin;
    while (read != end && !(*read == pattern.front() && StartsWith(read, end, pattern)))
        ++read;
    char* write = begin + (read - begin);
    while (read != end) {
        if (*read == pattern.front() && StartsWith(read, end, pattern))
            read += pattern.size();
        else
            *write++ = *read++;
    }
    return write;
}

// Steps 7 and 8 in one pass: both put a "1" between a sign and an "i" right after it.
// Step 7's "1" stands between a "+" and an "i", so it neither makes nor breaks a "-i" for
// step 8, and no two such pairs overlap. Grown in place from the back, where each pair is
// read before anything is written over it; the buffer has room for one byte per pair.
char* GiveBareUnitsTheCoefficientOne(char* begin, char* end)
{
    std::size_t units = 0;
    for (const char* c = begin + 1; c < end; ++c)
        units += *c == 'i' && IsSign(c[-1]);
    char* read = end;
    char* const grown = end + units;
    char* write = grown;
    while (units > 0) {
        const char c = *--read;
        *--write = c;
        if (c == 'i' && read != begin && IsSign(read[-1])) {
            *--write = '1';
            --units;
        }
    }
    return grown;
}

// Hands the normalised text and where its signs are to `use`, from a buffer on the stack
// for a typed answer and from the heap for a pasted block. Each step grows the text by at
// most a "1" per pair of a sign and an "i", so by half its length at most.
template <typename Use>
auto WithNormalised(std::string_view text, Use use)
{
    const std::string_view trimmed = Trimmed(text);
    const std::size_t room = trimmed.size() + trimmed.size() / 2 + 1;
    std::array<char, 256> local;
    std::unique_ptr<char[]> heap;
    char* const begin = room <= local.size() ? local.data()
                                             : (heap = std::make_unique_for_overwrite<char[]>(room)).get();
    Written written = WriteThroughStepFour(trimmed, true, begin);
    if (written.zeroBeforeUnit) {
        // Steps 5 and 6 may have work: the steps one by one. Joining the pieces around a
        // removed pattern may bring a sign next to an "i", so the units come last.
        char* end = WriteThroughStepFour(trimmed, false, begin).end;
        end = RemoveAll(begin, end, "+0i");
        end = RemoveAll(begin, end, "-0i");
        written.end = GiveBareUnitsTheCoefficientOne(begin, end);
        written.signs = FindSigns(std::string_view(begin, static_cast<std::size_t>(written.end - begin)));
    }
    return use(std::string_view(begin, static_cast<std::size_t>(written.end - begin)), written.signs);
}

// StringToComplex's split, with the signs of `text` found already: hands each part's text
// and the sign it takes to `read` and returns both results, real part first. A part not
// written at all is `absent`. Inline, so that the signs known here fold into the reading.
template <typename Part, typename Read>
std::array<Part, 2> ReadParts(std::string_view text, const SignPositions& signs, const Part& absent, Read read)
{
    if (text == "i")
        text = "1i";
    else if (text == "-i")
        text = "-1i";
    if (text.empty() || text.back() != 'i')
        return {read(text, 1.0), absent};

    std::string_view body = text.substr(0, text.size() - 1);
    double sign = 1.0;
    std::size_t signLength = 0;
    if (!body.empty() && body.front() == '-') {
        body.remove_prefix(1);
        sign = -1.0;
        signLength = 1;
    }
    // Neither sign is the final "i", and a "+" is never the first byte when a "-" is.
    const std::size_t split = signs.firstPlus != std::string_view::npos ? signs.firstPlus : signs.firstMinusAfterStart;
    if (split == std::string_view::npos)
        return {absent, read(body, sign)};
    return {read(body.substr(0, split - signLength), sign), read(body.substr(split - signLength), 1.0)};
}

// StringToComplex with the signs of `text` found already.
Complex ReadComplex(std::string_view text, const SignPositions& signs) noexcept
{
    const std::array<double, 2> parts = ReadParts(
        text, signs, 0.0, [](std::string_view part, double sign) { return sign * ReadNumber(part); });
    return {parts[0], parts[1]};
}

// A part's text and the sign it takes; an empty text is a part not written at all.
struct PartText {
    std::string_view text;
    double sign = 1.0;
};

// What ReadComplex makes of the part, told with how the part was written.
ReadPart ReadPartOf(const PartText& text, const std::optional<double>& correct) noexcept
{
    ReadPart part;
    if (const std::optional<double> number = ReadWrittenNumber(text.text)) {
        part.kind = PartKind::Number;
        part.value = text.sign * *number;
    } else {
        part.kind = text.text.empty() ? PartKind::Absent : PartKind::NotANumber;
        part.value = text.sign * 0.0;
    }
    part.rounded = RoundedToThreeDecimals(part.value);
    part.matches = part.rounded && correct && *part.rounded == *correct;
    return part;
}

} // namespace

std::string NormalisedAnswer(std::string_view text)
{
    return WithNormalised(text,
                          [](std::string_view normalised, const SignPositions&) { return std::string(normalised); });
}

Complex StringToComplex(std::string_view text) noexcept { return ReadComplex(text, FindSigns(text)); }

bool CheckAnswer(std::string_view text, Complex& Solution)
{
    const Complex answer = WithNormalised(
        text, [](std::string_view normalised, const SignPositions& signs) { return ReadComplex(normalised, signs); });

    const std::optional<double> solutionRe = RoundedToThreeDecimals(Solution.re);
    const std::optional<double> solutionIm = RoundedToThreeDecimals(Solution.im);
    Solution.re = solutionRe.value_or(Solution.re);
    Solution.im = solutionIm.value_or(Solution.im);

    const std::optional<double> answerRe = RoundedToThreeDecimals(answer.re);
    const std::optional<double> answerIm = RoundedToThreeDecimals(answer.im);
    return solutionRe && solutionIm && answerRe && answerIm && *answerRe == *solutionRe && *answerIm == *solutionIm;
}

AnswerReading ReadAnswer(std::string_view text, const Complex& solution)
{
    const std::optional<double> correctRe = RoundedToThreeDecimals(solution.re);
    const std::optional<double> correctIm = RoundedToThreeDecimals(solution.im);
    AnswerReading reading;
    reading.correct = {correctRe.value_or(solution.re), correctIm.value_or(solution.im)};
    WithNormalised(text, [&](std::string_view normalised, const SignPositions& signs) {
        const std::array<PartText, 2> parts = ReadParts(normalised, signs, PartText{},
                                                        [](std::string_view part, double sign) {
                                                            return PartText{part, sign};
                                                        });
        reading.re = ReadPartOf(parts[0], correctRe);
        reading.im = ReadPartOf(parts[1], correctIm);
        return 0;
    });
    // The normalisation drops a part written as 0 ("5+0i", "0-0i", "0+5i"), which it reads as 0
    // all the same; the reading tells it as written, not as missing, and keeps the value the check
    // goes on with: a dropped "-0i" leaves +0, not the -0 that its text would read as.
    if (reading.re.kind == PartKind::Absent || reading.im.kind == PartKind::Absent) {
        std::string written;
        for (const char c : Trimmed(text)) {
            if (c == ' ')
                continue;
            if (c == 'i' && (written.empty() || IsSign(written.back())))
                written.push_back('1');
            written.push_back(c == ',' ? '.' : c);
        }
        const std::array<PartText, 2> parts = ReadParts(written, FindSigns(written), PartText{},
                                                        [](std::string_view part, double sign) {
                                                            return PartText{part, sign};
                                                        });
        for (const auto& [part, as, correct] :
             {std::tuple{&reading.re, &parts[0], correctRe}, std::tuple{&reading.im, &parts[1], correctIm}}) {
            const ReadPart asWritten = ReadPartOf(*as, correct);
            if (part->kind == PartKind::Absent && asWritten.kind == PartKind::Number && asWritten.value == 0.0)
                part->kind = PartKind::Number;
        }
    }
    reading.right = reading.re.matches && reading.im.matches;
    return reading;
}

Complex AnswerToThreeDecimals(const AnswerReading& reading) noexcept
{
    return {reading.re.rounded.value_or(reading.re.value), reading.im.rounded.value_or(reading.im.value)};
}

} // namespace velmora
