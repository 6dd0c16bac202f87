#include "answer.h"

#include "number_reading.h"
#include "three_decimal_rounding.h"

#include <optional>
#include <utility>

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

// The patterns are at most three bytes long, so each search is linear and so is the pass.
void ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement)
{
    std::size_t found = text.find(pattern);
    if (found == std::string::npos)
        return;
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t copied = 0;
    for (; found != std::string::npos; found = text.find(pattern, copied)) {
        replaced.append(text, copied, found - copied);
        replaced += replacement;
        copied = found + pattern.size();
    }
    replaced.append(text, copied);
    text = std::move(replaced);
}

void RemoveLeadingZeroBefore(std::string& text, char sign)
{
    if (text.size() >= 2 && text[0] == '0' && text[1] == sign)
        text.erase(0, 1);
}

} // namespace

std::string NormalisedAnswer(std::string_view text)
{
    std::string normalised(Trimmed(text));
    ReplaceAll(normalised, ",", ".");
    ReplaceAll(normalised, " ", "");
    RemoveLeadingZeroBefore(normalised, '+');
    RemoveLeadingZeroBefore(normalised, '-');
    ReplaceAll(normalised, "+0i", "");
    ReplaceAll(normalised, "-0i", "");
    ReplaceAll(normalised, "+i", "+1i");
    ReplaceAll(normalised, "-i", "-1i");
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
