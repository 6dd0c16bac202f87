/*
 * Feeds typed answers to the angle reader and the polar reader and checks the reading that comes
 * back. A readable answer gives items, each a polar or a Cartesian number, and no error; an
 * unreadable one gives an error with its problem, character and position, and no items. The last
 * test sends readings on through FormOfReading and TextOf, which write them in the program's own
 * notation.
 */
#include "practice/exact_angle.h"
#include "practice/polar_answer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora::practice {
namespace {

using Kind = PolarAnswerItem::Kind;

// The value is counted in the unit of the mark: multiples of π, degrees, or the bare number. So
// π/3 has the value 0.333…, not 1.047…. The exact member is set for whole numbers and fractions
// and stays empty for decimals.
struct AngleCase {
    const char* typed;
    AngleMark mark;
    std::optional<Rational> exact;
    double value;
    const char* why;
};

TEST(PolarReader, ReadsEveryWayOfWritingAnAngle)
{
    // Hexadecimal literals name one double exactly, for instance 0x1.ep5 = 1.875 · 32 = 60. Note
    // that 5/6π is read as (5/6)π, not as 5 divided by 6π.
    const AngleCase cases[] = {
        {"π/3", AngleMark::Pi, Rational(1, 3), 0x1.5555555555555p-2, "a fraction of π"},
        {"-2π/3", AngleMark::Pi, Rational(-2, 3), -0x1.5555555555555p-1, "a negative multiple"},
        {"\u22122\u03c0/3", AngleMark::Pi, Rational(-2, 3), -0x1.5555555555555p-1, "the minus sign U+2212"},
        {"5pi/6", AngleMark::Pi, Rational(5, 6), 0x1.aaaaaaaaaaaabp-1, "pi in letters"},
        {"5/6π", AngleMark::Pi, Rational(5, 6), 0x1.aaaaaaaaaaaabp-1, "the fraction before π"},
        {"π", AngleMark::Pi, Rational(1), 0x1p0, "π alone"},
        {"( -π/2 )", AngleMark::Pi, Rational(-1, 2), -0x1p-1, "bracketed, with blanks"},
        {"0.5π", AngleMark::Pi, std::nullopt, 0x1p-1, "a decimal multiple of π"},
        {"60°", AngleMark::Degrees, Rational(60), 0x1.ep5, "degrees with the sign"},
        {"60 deg", AngleMark::Degrees, Rational(60), 0x1.ep5, "degrees in letters"},
        {"-53,13°", AngleMark::Degrees, std::nullopt, -0x1.a90a3d70a3d71p5, "decimal degrees with a comma"},
        {"1.047", AngleMark::None, std::nullopt, 0x1.0c083126e978dp0, "a bare decimal"},
        {"0", AngleMark::None, Rational(0), 0x0p0, "a bare zero"},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.why);
        const PolarReading reading = ReadAngleAnswer(c.typed);
        ASSERT_FALSE(reading.error) << c.typed;
        // An ASSERT leaves the test at once, which keeps items[0] from being reached when the list
        // is empty.
        ASSERT_EQ(reading.items.size(), 1u);
        const AngleAnswer& angle = reading.items[0].angle;
        EXPECT_EQ(angle.mark, c.mark);
        // Both sides are optionals, so an empty one is checked too: 0.5π must not come back as the
        // exact fraction 1/2.
        EXPECT_EQ(angle.exact, c.exact);
        EXPECT_EQ(angle.value, c.value);
    }
}

struct PolarCase {
    const char* typed;
    ExactReal modulus;
    Rational angleOverPi;
    const char* why;
};

TEST(PolarReader, ReadsEachPolarFormToTheSameNumber)
{
    // Since cos(−θ) = cos θ and sin(−θ) = −sin θ, the form cos π/3 − i sin π/3 stands for the
    // angle −π/3. Roots are compared in reduced form: √8 has to equal 2√2.
    const PolarCase cases[] = {
        {"2∠π/3", ExactReal(2), Rational(1, 3), "the angle sign"},
        {"2 cis π/3", ExactReal(2), Rational(1, 3), "cis"},
        {"2(cos π/3 + i sin π/3)", ExactReal(2), Rational(1, 3), "cos and sin"},
        {"2(cos(π/3) + i·sin(π/3))", ExactReal(2), Rational(1, 3), "cos and sin with brackets and a dot"},
        {"2(cos π/3 − i sin π/3)", ExactReal(2), Rational(-1, 3), "a minus before i is the angle's negative"},
        {"2e^(iπ/3)", ExactReal(2), Rational(1, 3), "e^(iθ)"},
        {"2e^{iπ/3}", ExactReal(2), Rational(1, 3), "e^{iθ}"},
        {"2 * e^(−iπ/3)", ExactReal(2), Rational(-1, 3), "e^(−iθ) and a star"},
        {"e^(i5π/6)", ExactReal(1), Rational(5, 6), "no modulus is 1"},
        {"cos π + i sin π", ExactReal(1), Rational(1), "cos and sin without brackets"},
        {"3√2/2∠-3π/4", ExactReal::Surd(Rational(3, 2), 2), Rational(-3, 4), "a surd over a whole number"},
        {"sqrt 8 ∠ pi/4", ExactReal::Surd(2, 2), Rational(1, 4), "sqrt, reduced"},
        {"(3/4)∠π/12", ExactReal(Rational(3, 4)), Rational(1, 12), "a bracketed fraction"},
    };
    for (const PolarCase& c : cases) {
        SCOPED_TRACE(c.why);
        const PolarReading reading = ReadPolarAnswer(c.typed);
        // The streamed message is evaluated only when the assertion fails, which is when the error
        // holds a value to dereference.
        ASSERT_FALSE(reading.error) << c.typed << " at " << reading.error->position;
        ASSERT_EQ(reading.items.size(), 1u);
        const PolarAnswerItem& item = reading.items[0];
        EXPECT_EQ(item.kind, Kind::Polar);
        EXPECT_TRUE(item.modulus.exact);
        EXPECT_EQ(item.modulus.exactValue, c.modulus);
        EXPECT_EQ(item.angle.mark, AngleMark::Pi);
        EXPECT_EQ(item.angle.exact, c.angleOverPi);
    }
}

TEST(PolarReader, ReadsListsOfPolarAndCartesianItems)
{
    // Blanks around the separator are optional, and one list may mix polar and Cartesian items as
    // well as exact and decimal ones.
    const PolarReading reading = ReadPolarAnswer("2∠0 ; 1 + √3i;2.5 e^(i 1.2)");
    ASSERT_FALSE(reading.error);
    ASSERT_EQ(reading.items.size(), 3u);
    EXPECT_EQ(reading.items[0].kind, Kind::Polar);
    EXPECT_EQ(reading.items[1].kind, Kind::Cartesian);
    // √3i is the root of 3 times i, not the root of 3i.
    EXPECT_EQ(reading.items[1].cartesian.im.exactValue, ExactReal::Surd(1, 3));
    EXPECT_EQ(reading.items[2].kind, Kind::Polar);
    EXPECT_FALSE(reading.items[2].modulus.exact);
    EXPECT_EQ(reading.items[2].modulus.decimal, 0x1.4p1);
    EXPECT_EQ(reading.items[2].angle.value, 0x1.3333333333333p0);
}

// The position counts characters from 1, not bytes: in "π°" the degree sign is at 2 although π
// takes two bytes in UTF-8. If something is missing at the end, the character is empty and the
// position is one past the last, as 3 for "π/".
struct ErrorCase {
    const char* typed;
    bool angleAlone;
    ReadProblem problem;
    const char* character;
    std::size_t position;
    const char* why;
};

TEST(PolarReader, NamesTheCharacterAndPositionOfAnUnreadableAnswer)
{
    // Blanks count towards the position. An unclosed bracket is reported where it was opened, two
    // differing angles at the start of the second, and an empty item in the middle of a list at
    // the separator that ends it. The byte \xff is reported as the replacement character U+FFFD.
    const ErrorCase cases[] = {
        {"", true, ReadProblem::EmptyAnswer, "", 1, "nothing typed"},
        {"π/", true, ReadProblem::MissingNumber, "", 3, "a bar with nothing under it"},
        {"π°", true, ReadProblem::UnitRepeated, "°", 2, "π and degrees at once"},
        {"1/0π", true, ReadProblem::DivisionByZero, "0", 3, "a fraction over 0"},
        {"1.5/2π", true, ReadProblem::DecimalInFraction, "/", 4, "a decimal over a bar"},
        {"x", true, ReadProblem::UnexpectedCharacter, "x", 1, "a letter that is no angle"},
        {"π/3;", true, ReadProblem::EmptyItem, "", 5, "nothing after the last ;"},
        {"π/3 π", true, ReadProblem::UnexpectedCharacter, "π", 5, "a second angle"},
        {"2∠", false, ReadProblem::MissingNumber, "", 3, "no angle after the sign"},
        {"2e^(jπ/3)", false, ReadProblem::ImaginaryUnitIsI, "j", 5, "j for the unit"},
        {"2e^(iπ/3", false, ReadProblem::UnbalancedBracket, "(", 4, "a bracket never closed"},
        {"5(cos 0.927 + i sin 0.928)", false, ReadProblem::AnglesDiffer, "0", 21, "cos and sin of two angles"},
        {"2∠π/3; 1 + 2j", false, ReadProblem::ImaginaryUnitIsI, "j", 13, "a Cartesian item's position in the whole"},
        {"2 cos π/3", false, ReadProblem::UnexpectedCharacter, "c", 3, "cos without its bracket after a modulus"},
        {"2∠π/3 ;; 1∠0", false, ReadProblem::EmptyItem, ";", 8, "two separators in a row"},
        {"2\xff∠π", false, ReadProblem::UnexpectedCharacter, "\uFFFD", 2, "a byte that is no UTF-8"},
        {"-2∠π/3", false, ReadProblem::UnexpectedCharacter, "-", 1, "a negative modulus"},
        {"2∠π/3 + 1", false, ReadProblem::UnexpectedCharacter, "+", 7, "a term after the polar form"},
        {"π/3)", true, ReadProblem::UnbalancedBracket, ")", 4, "a bracket never opened"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.why);
        const PolarReading reading = c.angleAlone ? ReadAngleAnswer(c.typed) : ReadPolarAnswer(c.typed);
        ASSERT_TRUE(reading.error) << c.typed;
        // An error discards the whole answer: in "2∠π/3; 1 + 2j" the first item is readable, yet
        // no item may be returned.
        EXPECT_TRUE(reading.items.empty());
        EXPECT_EQ(reading.error->problem, c.problem) << c.typed;
        EXPECT_EQ(reading.error->character, c.character) << c.typed;
        EXPECT_EQ(reading.error->position, c.position) << c.typed;
    }
}

TEST(PolarReader, WritesBackWhatItRead)
{
    // Whatever notation was typed, a polar number is written back with the angle sign, letters
    // become π or °, and a decimal comma becomes a point.
    EXPECT_EQ(TextOf(FormOfReading(ReadPolarAnswer("2 e^{i pi/3}"))), "2\u2220\u03c0/3");
    EXPECT_EQ(TextOf(FormOfReading(ReadAngleAnswer("60 deg; 1,5"))), "60\u00b0; 1.5");
}

} // namespace
} // namespace velmora::practice
