#pragma once

// The named kinds of Practice's explanations, for the window to turn into words. Families
// add their own values at the end of each list; existing values keep their meaning.

namespace velmora::practice {

// The way to solve an exercise: the first hint.
enum class MethodKind {
    PartByPart,          // add or subtract real and imaginary parts separately
    MultiplyOut,         // multiply every term by every term, then i² = −1
    MultiplyByConjugate, // multiply above and below by the divisor's conjugate
    FlipImaginarySign,   // the conjugate keeps the real part and negates the imaginary part
    ReadRealPart,        // the real part is the term without i
    ReadImaginaryPart,   // the imaginary part is the coefficient of i, without the i
    SumOfSquares,        // z·z̄ = a² + b²
    CycleOfFour,         // i⁴ = 1, so only the exponent's remainder by 4 counts
    Pythagoras,          // |a + bi| = √(a² + b²)
    SquareOfUnknown,     // write the root as x + yi and compare (x + yi)² with the radicand
    QuadraticFormula,    // z = (−b ± √(b² − 4ac)) / 2a
};

// What a working line does.
enum class StepKind {
    Given,                    // the exercise as asked
    PartByPart,               // the parts combined one by one
    ExpandProduct,            // every term times every term
    ISquaredIsMinusOne,       // i² replaced by −1
    CollectParts,             // real and imaginary terms gathered
    MultiplyByConjugate,      // above and below times the divisor's conjugate
    DivisorNorm,              // the divisor times its conjugate: c² + d²
    DivideParts,              // each part over the real divisor
    ReduceFractions,          // fractions to lowest terms
    FlipImaginarySign,        // the imaginary part's sign changed
    ReadPart,                 // the part read off
    SumOfSquares,             // a² + b²
    ExponentByFour,           // n = 4k + r
    PowerFromCycle,           // iⁿ = iʳ, with i⁰ = 1, i¹ = i, i² = −1, i³ = −i
    TakeSquareRoot,           // √ of the sum of squares
    SimplifySurd,             // k√n with n square-free
    EquateParts,              // x² − y² = a and 2xy = b
    SolveForParts,            // x² and y² from the modulus, then x and y
    Discriminant,             // b² − 4ac
    SquareRootOfDiscriminant, // √ of it, with i for a negative one
    ApplyFormula,             // (−b ± √D) / 2a
    Result,                   // the answer(s), exactly; always the last line
};

// A known wrong method, named when a wrong answer is exactly what it gives.
enum class SlipKind {
    // The classic drill's own slips (velmora::Slip), by the same names.
    SubtrahendImaginarySignKept,
    ISquaredAsPlusOne,
    PairwiseProduct,
    ConjugateProductNotDivided,
    DivisorConjugateNotTaken,
    PairwiseQuotient,
    ConjugateOfResult,
    PartsSwapped,
    HalfRoundedAwayFromZero,
    // Conjugate, parts and z·z̄.
    ConjugateAsNegative,     // −a − bi for the conjugate of a + bi
    RealAndImaginarySwapped, // Im for Re, or Re for Im
    ImaginaryPartWithI,      // bi for Im(a + bi): the right number given as imaginary
    TimesConjugateAsSquare,  // z² for z·z̄
    // Powers of i.
    PowerRemainderMisread, // one of 1, i, −1, −i, but not that of n mod 4
    InverseOfIAsI,         // i⁻¹ taken as i, so i⁻ⁿ as iⁿ
    // Modulus.
    SquareRootNotTaken,      // a² + b²
    SumOfPartMagnitudes,     // |a| + |b|
    ImaginarySquareNegative, // √(a² − b²): (bi)² kept as −b² in the modulus
    // Roots and equations, any with two answers.
    OnlyOneRoot,              // one of the two answers, alone
    DiscriminantSignDropped,  // the roots of b² + 4ac for b² − 4ac
    RootOfNegativeAsNegative, // √(−n) taken as −√n: real roots, the i lost
    RootsNegated,             // the roots of az² − bz + c: −b taken as b
};

} // namespace velmora::practice
