#include "answer.h"

#include "number_reading.h"
#include "three_decimal_rounding.h"

#include <cstddef>
#include <optional>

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

// The patterns of steps 5 to 8 all end in an "i" right after a "0" or a sign. Knowing
// whether the text has such neighbours lets those steps be skipped where they find
// nothing, as in most typed answers.
struct UnitNeighbours {
    bool zero = false;
    bool sign = false;
};

bool IsSign(char c) { return c == '+' || c == '-'; }

// Steps 1 and 2 in one pass, fused with the copy: step 1 makes no space and step 2 touches
// nothing but spaces, so dropping the spaces while the commas become points is the same.
std::string WithPointsAndWithoutSpaces(std::string_view text, UnitNeighbours& neighbours)
{
    std::string result(text.size(), '\0');
    char* const begin = result.data();
    char* out = begin;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c == 'i' && out != begin) {
            neighbours.zero |= out[-1] == '0';
            neighbours.sign |= IsSign(out[-1]);
        }
        *out++ = c == ',' ? '.' : c;
    }
    result.resize(static_cast<std::size_t>(out - begin));
    return result;
}

// Steps 3 and 4.
void RemoveLeadingZeroBefore(std::string& text, char sign)
{
    if (text.size() >= 2 && text[0] == '0' && text[1] == sign)
        text.erase(0, 1);
}

bool StartsWith(const char* text, const char* end, std::string_view pattern)
{
    if (static_cast<std::size_t>(end - text) < pattern.size())
        return false;
    for (const char c : pattern)
        if (*text++ != c)
            return false;
    return true;
}

// Steps 5 and 6: one left-to-right pass that skips each match whole, so matches never
// overlap, and joins the pieces around it without searching the joint. In place, as the
// writing position never overtakes the reading one. Plain loops, as answers are short.
void RemoveAll(std::string& text, std::string_view pattern)
{
    const char* read = text.data();
    const char* const end = read + text.size();
    while (read != end && !(*read == pattern.front() && StartsWith(read, end, pattern)))
        ++read;
    if (read == end)
        return;
    char* write = text.data() + (read - text.data());
    while (read != end) {
        if (*read == pattern.front() && StartsWith(read, end, pattern))
            read += pattern.size();
        else
            *write++ = *read++;
    }
    text.resize(static_cast<std::size_t>(write - text.data()));
}

// Steps 7 and 8 in one pass: both put a "1" between a sign and an "i" right after it.
// Step 7's "1" stands between a "+" and an "i", so it neither makes nor breaks a "-i" for
// step 8, and no two such pairs overlap. Grown in place from the back, where each pair
// is read before anything is written over it.
void GiveBareUnitsTheCoefficientOne(std::string& text)
{
    std::size_t units = 0;
    for (std::size_t i = 1; i < text.size(); ++i)
        units += text[i] == 'i' && IsSign(text[i - 1]);
    if (units == 0)
        return;
    std::size_t read = text.size();
    text.resize(text.size() + units);
    char* const data = text.data();
    std::size_t write = text.size();
    while (units > 0) {
        const char c = data[--read];
        data[--write] = c;
        if (c == 'i' && read > 0 && IsSign(data[read - 1])) {
            data[--write] = '1';
            --units;
        }
    }
}

} // namespace

std::string NormalisedAnswer(std::string_view text)
{
    UnitNeighbours neighbours;
    std::string normalised = WithPointsAndWithoutSpaces(Trimmed(text), neighbours);
    // These drop a "0" in front of a sign, which gives no "i" a new neighbour.
    RemoveLeadingZeroBefore(normalised, '+');
    RemoveLeadingZeroBefore(normalised, '-');
    if (neighbours.zero) {
        const std::size_t size = normalised.size();
        RemoveAll(normalised, "+0i");
        RemoveAll(normalised, "-0i");
        // Joining the pieces around a removed pattern may bring a sign next to an "i".
        neighbours.sign |= normalised.size() != size;
    }
    if (neighbours.sign)
        GiveBareUnitsTheCoefficientOne(normalised);
    return normalised;
}

Complex StringToComplex(std::string_view text) noexcept
{
    if (text == "i")
        text = "1i";
    else if (text == "-i")
        text = "-1i";
    if (text.empty() || text.back() != 'i')
        return {ReadNumber(text), 0.0};

    std::string_view body = text.substr(0, text.size() - 1);
    double sign = 1.0;
    if (!body.empty() && body.front() == '-') {
        body.remove_prefix(1);
        sign = -1.0;
    }
    std::size_t split = body.find('+');
    if (split == std::string_view::npos)
        split = body.find('-');
    if (split == std::string_view::npos)
        return {0.0, sign * ReadNumber(body)};
    return {sign * ReadNumber(body.substr(0, split)), ReadNumber(body.substr(split))};
}

bool CheckAnswer(std::string_view text, Complex& Solution)
{
    const Complex answer = StringToComplex(NormalisedAnswer(text));

    const std::optional<double> solutionRe = RoundedToThreeDecimals(Solution.re);
    const std::optional<double> solutionIm = RoundedToThreeDecimals(Solution.im);
    Solution.re = solutionRe.value_or(Solution.re);
    Solution.im = solutionIm.value_or(Solution.im);

    const std::optional<double> answerRe = RoundedToThreeDecimals(answer.re);
    const std::optional<double> answerIm = RoundedToThreeDecimals(answer.im);
    return solutionRe && solutionIm && answerRe && answerIm && *answerRe == *solutionRe
        && *answerIm == *solutionIm;
}

} // namespace velmora
