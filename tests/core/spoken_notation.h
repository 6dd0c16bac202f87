#pragma once

#include "spoken_form.h"

#include <string>
#include <vector>

namespace velmora {

// The tokens in a short notation: a number as its digits, a text between brackets as
// "[Steps]", a letter as "<c>", the other kinds as "+", "-", "x", ":", "i", "²", "=", "/" and "," for a pause,
// joined by blanks.
inline std::string Notation(const std::vector<SpokenToken>& tokens)
{
    std::string out;
    for (const SpokenToken& token : tokens) {
        if (!out.empty())
            out += ' ';
        switch (token.kind) {
        case SpokenKind::Number:
            out += token.whole;
            if (!token.fraction.empty())
                out += '.' + token.fraction;
            break;
        case SpokenKind::Plus:
            out += '+';
            break;
        case SpokenKind::Minus:
            out += '-';
            break;
        case SpokenKind::Times:
            out += 'x';
            break;
        case SpokenKind::DividedBy:
            out += ':';
            break;
        case SpokenKind::ImaginaryUnit:
            out += 'i';
            break;
        case SpokenKind::Pause:
            out += ',';
            break;
        case SpokenKind::Squared:
            out += "²";
            break;
        case SpokenKind::Equals:
            out += '=';
            break;
        case SpokenKind::Over:
            out += '/';
            break;
        case SpokenKind::Text:
            out += '[' + token.whole + ']';
            break;
        case SpokenKind::Letter:
            out += '<' + token.whole + '>';
            break;
        }
    }
    return out;
}

} // namespace velmora
