#pragma once

// The Practice answer reader. The classic drill keeps its own reading (CheckAnswer).
//
// An answer is one complex number or several separated by ";" in any order. Each may sit
// in brackets and is written with at most one real and one imaginary term, either first
// ("3-4i", "-4i+3"), each with an optional sign ("-", "+" or "−" U+2212). A term's
// magnitude is
//   - a decimal: digits with at most one point or comma ("2.5", "2,5", ".5"): read at
//     three decimals;
//   - exact: a whole number, a fraction of whole numbers ("252/281"), a surd k√n with an
//     optional whole k and denominator ("2√2", "√3/2", "3√2/4"; "sqrt" for "√", n
//     whole, optionally in brackets: "√(8)"); a decimal k makes the surd a decimal;
//   - any of these in brackets, with a sign of its own inside: "-(149/281)i", "(−3)".
// The imaginary unit is "i", written after the magnitude ("4i", "(√3/2)i", "√3 i") or
// alone; "i√3" is √3·i. Blanks (spaces, tabs, line breaks, no-break spaces) may stand
// between any two tokens. Brackets nest at most 16 deep (a deeper "(" is an
// UnexpectedCharacter).
// Nothing is ever read as 0 by default: a text that does not fit is an error that says
// where and what was expected.

#include "exact_real.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::practice {

enum class ReadProblem {
    EmptyAnswer,         // nothing but blanks
    EmptyItem,           // nothing between two ";" or after the last one
    UnexpectedCharacter, // a character that fits nowhere here
    ImaginaryUnitIsI,    // "j", "I" or "J" where the unit "i" belongs
    MissingNumber,       // a sign, "/" or "√" with no number after it
    UnbalancedBracket,   // a "(" never closed, or a ")" never opened
    DivisionByZero,      // a fraction over 0
    NumberTooLarge,      // an exact number beyond 64 bits, or a radicand beyond kLargestRadicand
    RepeatedPart,        // a second real or a second imaginary term in one number
    DecimalInFraction,   // a decimal above or below a fraction's bar ("1.5/2")
    // Angles and polar forms (ReadPolarAnswer).
    AnglesDiffer, // r(cos θ + i sin φ) with φ not θ
    UnitRepeated, // π and ° (or deg) in one angle
};

struct ReadError {
    ReadProblem problem = ReadProblem::UnexpectedCharacter;
    // The offending character as UTF-8 (one code point), empty when the text ended early.
    std::string character;
    // 1-based, counted in characters (code points); one past the last at the end.
    std::size_t position = 0;

    friend bool operator==(const ReadError&, const ReadError&) = default;
};

// One part as it was written: exactly, or as a decimal.
struct AnswerPart {
    bool exact = true;
    ExactReal exactValue; // when exact
    double decimal = 0.0; // the value as a double; for an exact part exactValue.ToDouble()

    friend bool operator==(const AnswerPart&, const AnswerPart&) = default;
};

struct AnswerNumber {
    AnswerPart re; // an absent part is the exact 0
    AnswerPart im;

    friend bool operator==(const AnswerNumber&, const AnswerNumber&) = default;
};

struct PracticeReading {
    std::vector<AnswerNumber> numbers; // in the order typed; empty when error is set
    std::optional<ReadError> error;
};

// Reads `text` (UTF-8) by the rules above. Never throws other than std::bad_alloc; linear
// in the text's length but for the square-free reduction of a radicand (bounded by
// kLargestRadicand). Invalid UTF-8 is an UnexpectedCharacter at its first byte.
PracticeReading ReadPracticeAnswer(std::string_view text);

} // namespace velmora::practice
