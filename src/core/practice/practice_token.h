#pragma once

#include <string>

namespace velmora::practice {

// What a voice says for Practice's mathematics, one word or number each; the window turns
// each into a word of its language. Structured: no sentences.
enum class PracticeTokenKind {
    Number,          // digits: `whole`, and `fraction` after the point (empty for a whole number)
    Plus,            // a sign or the sum's operator
    Minus,           // a sign or the difference's operator
    PlusOrMinus,     // ±
    Times,           // a product's operator
    DividedBy,       // the quotient of two complex numbers
    Over,            // a fraction's bar: 3 over 4
    ImaginaryUnit,   // i
    SquareRootOf,    // √, followed by its radicand
    Squared,         // the exponent 2
    ToThePower,      // any other exponent, followed by it
    ModulusOf,       // |…|, followed by its operand
    ConjugateOf,     // the conjugate, followed by its operand
    RealPartOf,      // Re, followed by its operand
    ImaginaryPartOf, // Im, followed by its operand
    Variable,        // `whole` holds the name, `fraction` the subscript's digits if any
    Equals,          // =
    Pause,           // around a bracketed group or between operands and their operator
    NextItem,        // between the statements or answers of a list
    Pi,              // π
    EulerE,          // e
    CosineOf,        // cos, followed by its operand
    SineOf,          // sin, followed by its operand
    ArgumentOf,      // arg, followed by its operand
    Degrees,         // °, after its number
    AngleSign,       // ∠: "at an angle of"
    Cis,             // cis, followed by its angle
    ExponentialOfI,  // e^(i…): "e to the i times", followed by the angle
    ArctangentOf,    // arctan, followed by its operand
    RootOf,          // the n-th root: `whole` holds n, followed by the radicand
};

struct PracticeToken {
    PracticeTokenKind kind = PracticeTokenKind::Pause;
    std::string whole;
    std::string fraction;

    friend bool operator==(const PracticeToken&, const PracticeToken&) = default;
};

} // namespace velmora::practice
