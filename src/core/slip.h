#pragma once

// Naming a wrong answer's slip: the known wrong method, if any, that gives exactly that
// answer once both are rounded to three decimals. Write z1 = a + bi, z2 = c + di and
// n = c² + d².

#include "answer_reading.h"
#include "complex.h"
#include "question.h"
#include "working.h"

#include <array>
#include <optional>
#include <vector>

namespace velmora {

// In the order in which ClassifySlip tries them, so that an answer two wrong methods give
// is named after the earlier one: first the slips in the operation's own method (the more
// of the method a slip keeps, the earlier), then the slips in writing down the right
// result (conjugate before swap), and last the rounding slip, which touches only the third
// decimal. Among the drill's exercises two pairs meet: ISquaredAsPlusOne and
// PairwiseQuotient (in 1600 quotients, as (-1+i) : (-1-i) answered 1-i), and
// DivisorConjugateNotTaken and PartsSwapped (whenever a = b, as (2+2i) : (1+3i) answered
// -0.4+0.8i); ClassifySlips names both.
enum class Slip {
    SubtrahendImaginarySignKept, // "-":      (a - c) + (b + d)i
    ISquaredAsPlusOne,           // "x":      (ac + bd) + (ad + bc)i
                                 // ":":      ((ac - bd) + (bc - ad)i) / n: the numerator's i²
                                 //           taken as +1, the divisor's c² + d² still right
    DivisorISquaredAsPlusOne,    // ":":      ((ac - bd) + (bc - ad)i) / (c² - d²): i² taken as
                                 //           +1 in the divisor's (c + di)(c - di) as well; none
                                 //           where c² = d²
    PairwiseProduct,             // "x":      ac + (bd)i
    ConjugateProductNotDivided,  // ":":      (ac + bd) + (bc - ad)i, the numerator alone
    DivisorConjugateNotTaken,    // ":":      (a + bi)(c + di) / n
    PairwiseQuotient,            // ":":      a/c + (b/d)i
    ConjugateOfResult,           // any op:   re - im·i of the right result
    PartsSwapped,                // any op:   im + re·i of the right result
    HalfRoundedAwayFromZero,     // any op:   the right result with a tie at the fourth decimal
                                 //           (a thousandfold exactly k + 1/2) rounded away from
                                 //           zero instead of to the even k; only quotients have
                                 //           ties, and for each of the drill the Solution's
                                 //           thousandfold is a half exactly where the fraction's is
};

inline constexpr std::array<Slip, 10> kSlipsInOrder{
    Slip::SubtrahendImaginarySignKept,
    Slip::ISquaredAsPlusOne,
    Slip::DivisorISquaredAsPlusOne,
    Slip::PairwiseProduct,
    Slip::ConjugateProductNotDivided,
    Slip::DivisorConjugateNotTaken,
    Slip::PairwiseQuotient,
    Slip::ConjugateOfResult,
    Slip::PartsSwapped,
    Slip::HalfRoundedAwayFromZero,
};

// The answer `slip`'s wrong method gives for the exercise (its op, z1 and z2; question and
// solution are not read), computed in doubles from the whole-number operands, the right
// result by the core's own arithmetic; for HalfRoundedAwayFromZero already at three
// decimals. nullopt where the slip does not belong to the exercise's op. The value may
// equal the right answer (the conjugate of a real result): ClassifySlip then names no slip.
// Needs what WorkingOf needs. Never throws.
std::optional<Complex> SlipAnswer(Slip slip, const Exercise& exercise) noexcept;

// SlipAnswer from the exercise's working, which holds its operation, operands and result.
std::optional<Complex> SlipAnswer(Slip slip, const Working& working) noexcept;

// Every slip in kSlipsInOrder that ClassifySlip would name were it the only one, in that order:
// both readings of an answer that two wrong methods give are true. Empty where ClassifySlip
// names none. Throws only std::bad_alloc.
std::vector<Slip> ClassifySlips(const Working& working, const AnswerReading& reading);

// The first slip in kSlipsInOrder whose SlipAnswer, rounded to three decimals, equals the
// answer's three-decimal parts while differing from the right answer's. nullopt when the
// answer is right, when a part of it was not a number (PartKind::NotANumber) or has no
// three-decimal value, or when no slip gives it. `working` is WorkingOf the exercise and
// `reading` ReadAnswer of the answer against its Solution. Never throws.
std::optional<Slip> ClassifySlip(const Working& working, const AnswerReading& reading) noexcept;

} // namespace velmora
