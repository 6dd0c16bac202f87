#pragma once

// How CheckAnswer saw an answer, part by part, for explaining a verdict.

#include "complex.h"

#include <optional>
#include <string_view>

namespace velmora {

// How the text that the reading gave a part was written.
enum class PartKind {
    Number,     // a number by ReadNumber's grammar (inf and nan included)
    Absent,     // no text at all: the real part of "4i", the imaginary part of "5", both of ""
    NotANumber, // some text that is not a number as a whole, read as 0 ("3x", "4I", a lone sign,
                // a text longer than kLongestNumberText)
};

struct ReadPart {
    PartKind kind = PartKind::Absent;
    // The double CheckAnswer goes on with, the sign of the whole answer applied: the number
    // written, or 0 (possibly -0) where kind is not Number.
    double value = 0.0;
    // RoundedToThreeDecimals(value): nullopt for inf, nan, and values whose thousandfold
    // lies outside the signed 64-bit range (1e20), which CheckAnswer judges wrong.
    std::optional<double> rounded;
    // rounded and the correct part's three-decimal value both exist and are the same double.
    bool matches = false;
};

struct AnswerReading {
    ReadPart re;
    ReadPart im;
    // The solution as CheckAnswer leaves it: each part rounded to three decimals, a part
    // that cannot be rounded left as it was.
    Complex correct;
    // Exactly CheckAnswer's verdict for the same text and solution; re.matches && im.matches.
    bool right = false;
};

// Reads `text` exactly as CheckAnswer(text, solution) does (NormalisedAnswer, then the split
// of StringToComplex, then ReadNumber on each part's text) and tells, for each part, how it
// was written, the value read, its three-decimal value and whether that equals the correct
// one. `solution` may be the exercise's exact Solution or the one CheckAnswer rounded: the
// rounding leaves a rounded value as it is, so both give the same reading. Nothing is
// changed; throws only std::bad_alloc.
AnswerReading ReadAnswer(std::string_view text, const Complex& solution);

// The answer as the verdict saw it: each part's three-decimal value, or the value read
// where it has none. ComplexToString of it is the answer's three-decimal text.
Complex AnswerToThreeDecimals(const AnswerReading& reading) noexcept;

} // namespace velmora
