#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The quiz's texts as a voice reads them: each sign a word of its own, so that no sign is left
// to how a speech synthesiser reads punctuation, which drops a minus before a bare "i" in some
// languages ("5-i" sounds like "5i") and reads "x" as a letter and ":" as a colon. The window
// turns each token into a word of its language.
enum class SpokenKind {
    Number,        // digits, with `whole` and `fraction` set
    Plus,          // "+": a sign or the sum's operator
    Minus,         // "-": a sign or the difference's operator
    Times,         // "x", the product's operator
    DividedBy,     // ":", the quotient's operator
    ImaginaryUnit, // "i"
    Pause,         // between an exercise's operands and its operator, or where a line has ":"
    Squared,       // "²"
    Equals,        // "="
    Over,          // "/", a fraction's bar
    Text,          // words of the window's language, in `whole`, to be read as they are
    Letter,        // a letter that names a number, in `whole`: the "c" of "c²", the "z" of "z₁"
};

struct SpokenToken {
    SpokenKind kind;
    std::string whole;    // a Number's digits before the point, never empty; a Text's words
    std::string fraction; // a Number's digits after the point; empty for a whole number

    friend bool operator==(const SpokenToken&, const SpokenToken&) = default;
};

// The tokens of a number in the text form of ComplexToString ("-2.5+0.333i", "4i", "-i", "0"),
// in reading order: a coefficient of 1 is no Number, only its ImaginaryUnit. Reads any text:
// a character that is none of digits, point, signs and "i" is passed over.
std::vector<SpokenToken> SpokenNumber(std::string_view text);

// The tokens of an exercise as GenerateQuestion writes it, "(z1) op (z2)": the tokens of z1,
// Pause, the operator, Pause, the tokens of z2. An operator outside the parentheses is the
// exercise's; inside them "+" and "-" are signs. Reads any text as SpokenNumber does.
std::vector<SpokenToken> SpokenExercise(std::string_view question);

} // namespace velmora
