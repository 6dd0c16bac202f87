/*
 * Turns the text of a number or an exercise into spoken tokens in one pass from left to right.
 * Tokens runs the loop and hands each run of digits to ReadNumber, which appends one token and
 * returns the index where scanning resumes. Both public functions share that loop and differ only
 * in whether an operator at parenthesis depth zero is set off by pauses.
 */
#include "spoken_form.h"

#include "operation.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace velmora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

SpokenToken Word(SpokenKind kind) { return {kind, {}, {}}; }

// Digits with at most one point among them; a point with no digit before it reads as 0.
std::size_t ReadNumber(std::string_view text, std::size_t at, std::vector<SpokenToken>& tokens)
{
    SpokenToken number{SpokenKind::Number, {}, {}};
    // Points at the part being filled and moves to the fraction at the first point. A second point
    // ends the number, so "1.2.3" becomes 1.2 and then 0.3.
    std::string* digits = &number.whole;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c))
            digits->push_back(c);
        else if (c == '.' && digits == &number.whole)
            digits = &number.fraction;
        else
            break;
    }
    if (number.whole.empty())
        number.whole.push_back('0');
    tokens.push_back(std::move(number));
    return at;
}

void PushOperator(SpokenKind kind, std::vector<SpokenToken>& tokens)
{
    tokens.push_back(Word(SpokenKind::Pause));
    tokens.push_back(Word(kind));
    tokens.push_back(Word(SpokenKind::Pause));
}

std::vector<SpokenToken> Tokens(std::string_view text, bool operatorsOutsideParentheses)
{
    std::vector<SpokenToken> tokens;
    int depth = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (IsDigit(c) || c == '.') {
            at = ReadNumber(text, at, tokens);
            continue;
        }
        // Stepping past the character before looking at it lets every branch below, even one that
        // adds no token, move the loop forward.
        ++at;
        if (const std::optional<Operation> op = OperationOfSymbol(c)) {
            const SpokenKind kind = FactsOf(*op).spoken;
            // In "(2-i) x (3+i)" the "-" is met at depth 1 and becomes a bare Minus, while the "x"
            // at depth 0 gets its pauses.
            if (operatorsOutsideParentheses && depth == 0)
                PushOperator(kind, tokens);
            else if (kind == SpokenKind::Plus || kind == SpokenKind::Minus)
                // A sign; no number has the other operators' symbols.
                tokens.push_back(Word(kind));
            continue;
        }
        switch (c) {
        case '(':
            ++depth;
            break;
        case ')':
            --depth;
            break;
        case 'i':
            tokens.push_back(Word(SpokenKind::ImaginaryUnit));
            break;
        default:
            break;
        }
    }
    return tokens;
}

} // namespace

std::vector<SpokenToken> SpokenNumber(std::string_view text) { return Tokens(text, false); }

std::vector<SpokenToken> SpokenExercise(std::string_view question) { return Tokens(question, true); }

} // namespace velmora
