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
    // Polar and exponential forms.
    ArgumentFromQuadrant,          // the reference angle arctan|b/a|, placed by the quadrant of a + bi
    ModulusAndArgument,            // r = |z| and θ = arg z give z = r(cos θ + i sin θ)
    CosineAndSine,                 // a = r cos θ and b = r sin θ
    MultiplyModuliAddArguments,    // r₁r₂ and θ₁ + θ₂
    DivideModuliSubtractArguments, // r₁/r₂ and θ₁ − θ₂
    DeMoivre,                      // (r∠θ)ⁿ = rⁿ∠nθ
    RootsSpreadEvenly,             // the n roots: r^(1/n) at (θ + 2kπ)/n for k = 0..n−1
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
    // Polar and exponential forms; these lines' values are empty where an angle is not special.
    ReferenceAngle,    // arctan|b/a|
    PlaceInQuadrant,   // the argument from the reference angle and the signs of a and b
    ModulusOfNumber,   // r = |z| = √(a² + b²)
    WritePolar,        // r and θ put together in the form asked
    CosineAndSine,     // cos θ and sin θ of the angle
    CombineModuli,     // r₁r₂, r₁/r₂, rⁿ or the n-th root of r
    CombineArguments,  // θ₁ + θ₂, θ₁ − θ₂, nθ or (θ + 2kπ)/n
    PrincipalArgument, // the angle brought into (−π, π] by whole turns
    ListRoots,         // each root for k = 0..n−1
    ToDegrees,         // the angle times 180/π
    Result,            // the answer(s), exactly; always the last line
};

// What an exercise asks beyond its question, for the window to say with it.
enum class AskKind {
    InRadians,       // the angles in radians
    InDegrees,       // the angles in degrees
    PrincipalValue,  // the argument in (−π, π]
    AnyArgument,     // any argument: every angle equal to it modulo 2π is right
    PolarForm,       // r∠θ, r cis θ or r(cos θ + i sin θ)
    ExponentialForm, // re^(iθ)
    CartesianForm,   // a + bi
    AllRoots,        // every root, separated by ";"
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
    // Arguments and polar forms.
    ArctanWithoutQuadrant,    // arctan(b/a) taken as the argument with a < 0
    DegreesForRadians,        // the angle in degrees (or its number of degrees) where radians were asked
    RadiansForDegrees,        // the angle in radians where degrees were asked
    OutsidePrincipalRange,    // an angle equal to the argument modulo 2π, outside (−π, π]
    ModulusNotRooted,         // a² + b² taken as the modulus
    CosineAndSineSwapped,     // a = r sin θ, b = r cos θ
    FormNotAsked,             // the right number in Cartesian form where a polar form was asked, or the reverse
    ArgumentsMultiplied,      // θ₁θ₂ for a product's argument
    ArgumentsDivided,         // θ₁/θ₂ for a quotient's argument
    ModuliAdded,              // r₁ + r₂ for a product's modulus
    QuotientArgumentReversed, // θ₂ − θ₁ for the quotient's argument
    ModulusNotRaised,         // r∠nθ for the n-th power
    ArgumentNotMultiplied,    // rⁿ∠θ for the n-th power
    RootStepMissing,          // the principal root n times: the step 2kπ/n left out
    ArgumentNotDivided,       // the roots at θ + 2kπ/n: the argument not divided by n
    RootsNotSpread,           // ± the principal root for n ≥ 3, as if a square root
};

} // namespace velmora::practice
