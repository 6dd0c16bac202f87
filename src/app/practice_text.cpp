/*
 * Puts Practice's data into sentences for the screen and into words to be said aloud. Kinds of
 * error, method, step, slip and request go through switches to translated sentences. Mathematics
 * is written through TextOf, and said by turning it into tokens that Words joins. Answers,
 * readings and working lines each have a written and a spoken method that make the same choices,
 * so a change to one usually needs the same change in the other.
 */
#include "practice_text.h"

#include "decimal_text.h"
#include "practice/expression.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

using namespace practice;

// The drill's own words, translated once for both windows.
QString DrillWord(const char* word) { return QCoreApplication::translate("velmora::SpokenDrill", word); }
// The drill's own slip sentences, for the slips Practice shares with it.
QString DrillSlip(const char* sentence) { return QCoreApplication::translate("velmora::WorkingWindow", sentence); }

// The name is held untranslated, since the tables are compile-time constants. NameIn translates it
// at each lookup, in the language set at that moment.
struct Named {
    std::string_view id;
    const char* name;
};

// Names for the ids of every registered family and skill; a new family adds its rows.
constexpr std::array kSkillNames{
    Named{"cartesian.add", QT_TRANSLATE_NOOP("PracticeText", "Addition")},
    Named{"cartesian.subtract", QT_TRANSLATE_NOOP("PracticeText", "Subtraction")},
    Named{"cartesian.multiply", QT_TRANSLATE_NOOP("PracticeText", "Multiplication")},
    Named{"cartesian.divide", QT_TRANSLATE_NOOP("PracticeText", "Division")},
    Named{"cartesian.conjugate", QT_TRANSLATE_NOOP("PracticeText", "Conjugate")},
    Named{"cartesian.real-part", QT_TRANSLATE_NOOP("PracticeText", "Real part")},
    Named{"cartesian.imaginary-part", QT_TRANSLATE_NOOP("PracticeText", "Imaginary part")},
    Named{"cartesian.times-conjugate", QT_TRANSLATE_NOOP("PracticeText", "A number times its conjugate")},
    Named{"cartesian.power-of-i", QT_TRANSLATE_NOOP("PracticeText", "Powers of i")},
    Named{"cartesian.modulus", QT_TRANSLATE_NOOP("PracticeText", "Modulus")},
    Named{"cartesian.square-root", QT_TRANSLATE_NOOP("PracticeText", "Square roots")},
    Named{"cartesian.quadratic", QT_TRANSLATE_NOOP("PracticeText", "Quadratic equations")},
    Named{"polar.argument", QT_TRANSLATE_NOOP("PracticeText", "Argument")},
    Named{"polar.to-polar", QT_TRANSLATE_NOOP("PracticeText", "To polar form")},
    Named{"polar.to-cartesian", QT_TRANSLATE_NOOP("PracticeText", "To the form a+bi")},
    Named{"polar.multiply", QT_TRANSLATE_NOOP("PracticeText", "Products in polar form")},
    Named{"polar.divide", QT_TRANSLATE_NOOP("PracticeText", "Quotients in polar form")},
    Named{"polar.power", QT_TRANSLATE_NOOP("PracticeText", "Powers by De Moivre")},
    Named{"polar.roots", QT_TRANSLATE_NOOP("PracticeText", "Roots and roots of unity")},
};

// These are whole ids, not prefixes: "polar" is found, while "polar.power" has its row in the
// table of skills only.
constexpr std::array kFamilyNames{
    Named{"cartesian", QT_TRANSLATE_NOOP("PracticeText", "Cartesian form a+bi")},
    Named{"polar", QT_TRANSLATE_NOOP("PracticeText", "Polar and exponential forms")},
};

// Goes through the rows in order and takes the first with this id. An id without a row comes back
// as it is, so a skill that has no name yet shows its id instead of an empty place. It is a
// template because the two tables differ in length.
template <std::size_t N>
QString NameIn(const std::array<Named, N>& names, std::string_view id)
{
    for (const Named& named : names)
        if (named.id == id)
            return PracticeText::tr(named.name);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

// Gives the shortest digits that read back as the same double, so 0.1 is "0.1" and 3.0 is "3". The
// decimal sign is a point in any locale, which SpokenReading relies on when it splits the text
// there. The buffer has room for the longest such text of a double.
QString DoubleText(double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? QString::fromLatin1(text, end - text) : QString();
}

// An exact part is written by the expression code, with its fraction or root. A decimal one gets
// the true minus sign for the hyphen, so −2.5 looks the same whichever way it was read.
QString PartText(const AnswerPart& part)
{
    if (part.exact)
        return QString::fromStdString(TextOfReal(part.exactValue));
    return DoubleText(part.decimal).replace(QLatin1Char('-'), QChar(0x2212));
}

bool IsZeroPart(const AnswerPart& part) { return part.exact ? part.exactValue.IsZero() : part.decimal == 0.0; }

// Zero is not negative here, so a zero part never brings a minus sign with it.
bool IsNegativePart(const AnswerPart& part) { return part.exact ? part.exactValue.Sign() < 0 : part.decimal < 0.0; }

// Both fields change sign, so the result is right whichever of them `exact` selects.
AnswerPart Negated(const AnswerPart& part) { return {part.exact, -part.exactValue, -part.decimal}; }

// Whether a line's values follow its form: not where the form already ends with them.
bool ValuesAppended(const WorkingLine& line)
{
    // Compares the written texts. A form written "2+3" with the value 5 becomes "2+3 = 5", while
    // one that already reads "x = 5" gets nothing more. The spoken lines ask this too, so an
    // "equals" is heard just where one is added on screen.
    return !line.values.empty()
        && !QString::fromStdString(TextOf(line.form)).endsWith(PracticeText::ValuesText(line.values));
}

QString LineText(const WorkingLine& line)
{
    const QString form = QString::fromStdString(TextOf(line.form));
    return ValuesAppended(line) ? form + QStringLiteral(" = ") + PracticeText::ValuesText(line.values) : form;
}

} // namespace

// An id is looked up among the skills only; a family's id would come back unchanged.
QString PracticeText::SkillName(std::string_view id) { return NameIn(kSkillNames, id); }

QString PracticeText::FamilyName(std::string_view id) { return NameIn(kFamilyNames, id); }

// Most kinds only choose what was expected; the shared end adds the place. An error of kind
// MissingNumber at position 3 without a character gives "At the end, position 3: a number is
// missing." A kind without a case here would give the position with nothing after it.
QString PracticeText::ReadErrorText(const ReadError& error)
{
    QString expected;
    switch (error.problem) {
    case ReadProblem::EmptyAnswer:
        // Returns at once, since an empty answer has no position to point at.
        return tr("Type an answer first, such as 3-4i.");
    case ReadProblem::EmptyItem:
        expected = tr("write a number before and after each semicolon");
        break;
    case ReadProblem::UnexpectedCharacter:
        expected = tr("write numbers with digits, a sign, i, /, √ and brackets");
        break;
    case ReadProblem::ImaginaryUnitIsI:
        expected = tr("write the imaginary unit as i");
        break;
    case ReadProblem::MissingNumber:
        expected = tr("a number is missing");
        break;
    case ReadProblem::UnbalancedBracket:
        // One kind covers both directions: a closing bracket as the character means that no
        // opening one came before it, anything else that a bracket stayed open.
        expected = error.character == ")" ? tr("no bracket was opened before it") : tr("a bracket is never closed");
        break;
    case ReadProblem::DivisionByZero:
        expected = tr("a fraction cannot have 0 below its bar");
        break;
    case ReadProblem::NumberTooLarge:
        expected = tr("this number is too large");
        break;
    case ReadProblem::RepeatedPart:
        expected = tr("a number has one real and one imaginary part; separate answers with a semicolon");
        break;
    case ReadProblem::DecimalInFraction:
        expected = tr("write a fraction with whole numbers above and below its bar");
        break;
    case ReadProblem::AnglesDiffer:
        expected = tr("the cosine and the sine take the same angle");
        break;
    case ReadProblem::UnitRepeated:
        expected = tr("write an angle with π or in degrees, not both");
        break;
    }
    const QString position = DecimalText(static_cast<std::int64_t>(error.position));
    // No character means that the answer ended too early, so there is nothing to quote. Both
    // sentences fill their places in a single arg call, so a typed percent sign cannot be taken
    // for a place marker.
    if (error.character.empty())
        //: The answer ended early: %1 the position after its last character, %2 what was expected.
        return tr("At the end, position %1: %2.").arg(position, expected);
    //: %1 the character as typed, %2 its position counted from 1, %3 what was expected there.
    return tr("'%1' at position %2: %3.").arg(QString::fromStdString(error.character), position, expected);
}

// These sentences may hold signs such as ² and √. One that does needs a wording of its own in
// SpokenMethodText. A kind without a case gives an empty text.
QString PracticeText::MethodText(MethodKind method)
{
    switch (method) {
    case MethodKind::PartByPart:
        return tr("Combine the real parts and the imaginary parts separately.");
    case MethodKind::MultiplyOut:
        return tr("Multiply every term by every term, then replace i² by −1.");
    case MethodKind::MultiplyByConjugate:
        return tr("Multiply above and below the bar by the conjugate of the divisor.");
    case MethodKind::FlipImaginarySign:
        return tr("The conjugate keeps the real part and changes the sign of the imaginary part.");
    case MethodKind::ReadRealPart:
        return tr("The real part is the term without i.");
    case MethodKind::ReadImaginaryPart:
        return tr("The imaginary part is the number in front of i, without the i.");
    case MethodKind::SumOfSquares:
        return tr("A number times its conjugate is the sum of the squares of its parts.");
    case MethodKind::CycleOfFour:
        return tr("The powers of i repeat every four: only the remainder of the exponent divided by 4 counts.");
    case MethodKind::Pythagoras:
        return tr("The modulus is the square root of the sum of the squares of the parts.");
    case MethodKind::SquareOfUnknown:
        return tr("Write the root as x + yi, square it and compare its parts with the number's.");
    case MethodKind::QuadraticFormula:
        return tr("Use the formula z = (−b ± √(b² − 4ac)) / 2a.");
    case MethodKind::ArgumentFromQuadrant:
        return tr("Find the angle whose tangent is the imaginary part over the real part, then place it in the "
                  "number's quadrant.");
    case MethodKind::ModulusAndArgument:
        return tr("Find the modulus and the argument, and write the number with them.");
    case MethodKind::CosineAndSine:
        return tr("The real part is the modulus times the cosine of the angle, the imaginary part the modulus times "
                  "its sine.");
    case MethodKind::MultiplyModuliAddArguments:
        return tr("Multiply the moduli and add the arguments.");
    case MethodKind::DivideModuliSubtractArguments:
        return tr("Divide the moduli and subtract the arguments.");
    case MethodKind::DeMoivre:
        return tr("Raise the modulus to the power and multiply the argument by it.");
    case MethodKind::RootsSpreadEvenly:
        return tr("Take the root of the modulus; the roots' angles are the argument plus whole turns, divided by the "
                  "root's degree.");
    }
    return {};
}

// Rewords only the sentences with formulas. Anything else falls through to MethodText, so a new
// sentence with signs in it would be passed on unchanged until it gets a case here.
QString PracticeText::SpokenMethodText(MethodKind method)
{
    switch (method) {
    case MethodKind::MultiplyOut:
        return tr("Multiply every term by every term, then replace i squared by minus one.");
    case MethodKind::SquareOfUnknown:
        return tr("Write the root as x plus y i, square it and compare its parts with the number's.");
    case MethodKind::QuadraticFormula:
        return tr("Use the formula: z equals minus b plus or minus the square root of b squared minus 4 a c, all over "
                  "2 a.");
    default:
        // The others are words already.
        return MethodText(method);
    }
}

// The written and the spoken working both use these texts. That is why they hold no mathematical
// signs and say "i squared equal to minus one" in words.
QString PracticeText::StepText(StepKind step)
{
    switch (step) {
    case StepKind::Given:
        return tr("The exercise");
    case StepKind::PartByPart:
        return tr("Part by part");
    case StepKind::ExpandProduct:
        return tr("Every term times every term");
    case StepKind::ISquaredIsMinusOne:
        return tr("With i squared equal to minus one");
    case StepKind::CollectParts:
        return tr("The parts collected");
    case StepKind::MultiplyByConjugate:
        return tr("Above and below times the divisor's conjugate");
    case StepKind::DivisorNorm:
        return tr("The divisor times its conjugate");
    case StepKind::DivideParts:
        return tr("Each part divided");
    case StepKind::ReduceFractions:
        return tr("In lowest terms");
    case StepKind::FlipImaginarySign:
        return tr("The imaginary part's sign changed");
    case StepKind::ReadPart:
        return tr("The part read off");
    case StepKind::SumOfSquares:
        return tr("The sum of the squares");
    case StepKind::ExponentByFour:
        return tr("The exponent divided by 4");
    case StepKind::PowerFromCycle:
        return tr("From the cycle of the powers of i");
    case StepKind::TakeSquareRoot:
        return tr("The square root");
    case StepKind::SimplifySurd:
        return tr("The root simplified");
    case StepKind::EquateParts:
        return tr("The parts compared");
    case StepKind::SolveForParts:
        return tr("The parts solved for");
    case StepKind::Discriminant:
        return tr("The discriminant");
    case StepKind::SquareRootOfDiscriminant:
        return tr("The square root of the discriminant");
    case StepKind::ApplyFormula:
        return tr("Into the formula");
    case StepKind::ReferenceAngle:
        return tr("The reference angle");
    case StepKind::PlaceInQuadrant:
        return tr("Placed in its quadrant");
    case StepKind::ModulusOfNumber:
        return tr("The modulus");
    case StepKind::WritePolar:
        return tr("In the form asked");
    case StepKind::CosineAndSine:
        return tr("The cosine and the sine of the angle");
    case StepKind::CombineModuli:
        return tr("The moduli combined");
    case StepKind::CombineArguments:
        return tr("The arguments combined");
    case StepKind::PrincipalArgument:
        return tr("Brought into the principal range");
    case StepKind::ListRoots:
        return tr("Each root");
    case StepKind::ToDegrees:
        return tr("In degrees");
    case StepKind::Result:
        return tr("Result");
    }
    return {};
}

// Sentences passed to DrillSlip are looked up by their exact source text in the working window's
// translations. Changing one character here, even a hyphen to a minus sign, loses the translation
// and shows the English sentence. Those in tr belong to Practice alone. The examples below show an
// answer that each sentence fits.
QString PracticeText::SlipText(SlipKind slip)
{
    switch (slip) {
    case SlipKind::SubtrahendImaginarySignKept:
        // For (5+3i) − (2+4i) = 3−i, this is the answer 3+7i.
        return DrillSlip("Your answer keeps the sign of the subtracted imaginary part: subtract both parts.");
    case SlipKind::ISquaredAsPlusOne:
        // For (1+2i)(3+4i) = −5+10i, this is 11+10i: the 8i² was added to the 3 instead of
        // subtracted.
        return DrillSlip("Your answer takes i² as +1, but i² = -1.");
    case SlipKind::PairwiseProduct:
        // For the same product this is 3+8i, from 1·3 and 2·4.
        return DrillSlip("Your answer multiplies the parts pairwise, but each part of one factor multiplies both "
                         "parts of the other.");
    case SlipKind::ConjugateProductNotDivided:
        // For (1+2i)/(3+4i), this is 11+2i, the product with 3−4i, before the division by 25.
        return tr("Your answer is the product with the conjugate, not yet divided by the divisor times its "
                  "conjugate.");
    case SlipKind::DivisorConjugateNotTaken:
        return tr("Your answer multiplies by the divisor where its conjugate belongs.");
    case SlipKind::PairwiseQuotient:
        return DrillSlip("Your answer divides the parts pairwise, but a quotient takes the conjugate of the divisor.");
    case SlipKind::ConjugateOfResult:
        return DrillSlip("Your answer is the conjugate of the result: its imaginary part has the wrong sign.");
    case SlipKind::PartsSwapped:
        return DrillSlip("Your answer has the real and the imaginary part swapped.");
    case SlipKind::HalfRoundedAwayFromZero:
        // A result of 2.0965 is given as 2.097 by this slip, but rounds to 2.096, whose last digit
        // is even.
        return DrillSlip(
            "Your answer rounds a half in the fourth decimal up, as at school, but halves go to the even digit.");
    case SlipKind::ConjugateAsNegative:
        return tr("Your answer is the negative of the number: the conjugate changes the sign of the imaginary part "
                  "only.");
    case SlipKind::RealAndImaginarySwapped:
        return tr("Your answer gives the other part: the real part is the term without i.");
    case SlipKind::ImaginaryPartWithI:
        return tr("Your answer keeps the i: the imaginary part is a real number, the coefficient of i.");
    case SlipKind::TimesConjugateAsSquare:
        // For 3+4i this is −7+24i, where the number times its conjugate is 25.
        return tr("Your answer is the square of the number, not the number times its conjugate.");
    case SlipKind::PowerRemainderMisread:
        // For i⁷ the remainder is 3, so the power is −i; any other remainder leads to one of the
        // other three values.
        return tr("Your answer is another power of i: take the remainder of the exponent divided by 4 again.");
    case SlipKind::InverseOfIAsI:
        return tr("Your answer takes the inverse of i as i, but 1/i = −i.");
    case SlipKind::SquareRootNotTaken:
        return tr("Your answer is the sum of the squares: the square root is not taken yet.");
    case SlipKind::SumOfPartMagnitudes:
        // For 3+4i this is 7, where the modulus is 5. The case above, with the root not taken,
        // would be 25.
        return tr("Your answer adds the sizes of the parts, but the modulus is the square root of the sum of their "
                  "squares.");
    case SlipKind::ImaginarySquareNegative:
        return tr("Your answer subtracts the square of the imaginary part: in the modulus both squares are added.");
    case SlipKind::OnlyOneRoot:
        return tr("Your answer gives one root only: there are two, separate them with a semicolon.");
    case SlipKind::DiscriminantSignDropped:
        // For z² + 2z + 5 = 0 the discriminant is 4 − 20 = −16; this slip gets 24, and so two real
        // roots.
        return tr("Your answer adds 4ac in the discriminant, where it is b² − 4ac.");
    case SlipKind::RootOfNegativeAsNegative:
        return tr("Your answer takes the root of a negative number as negative, but √(−n) = i√n.");
    case SlipKind::RootsNegated:
        // For z² − 3z + 2 = 0 this gives −1 and −2 in place of 1 and 2.
        return tr("Your answer has the roots' signs reversed: the formula starts with −b.");
    case SlipKind::ArctanWithoutQuadrant:
        // For −1+i the arctangent of −1 is −π/4, but the number lies in the second quadrant, at
        // 3π/4.
        return tr("Your answer takes the arctangent as it is, but the number lies in another quadrant.");
    case SlipKind::DegreesForRadians:
        return tr("Your answer gives degrees where radians were asked.");
    case SlipKind::RadiansForDegrees:
        return tr("Your answer gives radians where degrees were asked.");
    case SlipKind::OutsidePrincipalRange:
        // An argument given as 3π/2 has the right direction, but its principal value is −π/2.
        return tr("Your answer lies outside the principal range: bring it there by whole turns.");
    case SlipKind::ModulusNotRooted:
        return tr("Your answer takes the sum of the squares as the modulus, without its square root.");
    case SlipKind::CosineAndSineSwapped:
        return tr("Your answer swaps the cosine and the sine.");
    case SlipKind::FormNotAsked:
        return tr("Your answer is the right number, but not in the form asked.");
    case SlipKind::ArgumentsMultiplied:
        return tr("Your answer multiplies the arguments, but a product adds them.");
    case SlipKind::ArgumentsDivided:
        return tr("Your answer divides the arguments, but a quotient subtracts them.");
    case SlipKind::ModuliAdded:
        return tr("Your answer adds the moduli, but a product multiplies them.");
    case SlipKind::QuotientArgumentReversed:
        // With arguments of 60 and 20 degrees the quotient has 40 degrees; this slip gives −40.
        return tr("Your answer subtracts the arguments the wrong way round.");
    case SlipKind::ModulusNotRaised:
        return tr("Your answer leaves the modulus as it was: raise it to the power too.");
    case SlipKind::ArgumentNotMultiplied:
        return tr("Your answer leaves the argument as it was: multiply it by the power too.");
    case SlipKind::RootStepMissing:
        // Cube roots lie 360/3 = 120 degrees apart; without that step the same root comes out
        // three times.
        return tr("Your answer gives one root several times: the roots lie a whole turn apart, divided by their "
                  "number.");
    case SlipKind::ArgumentNotDivided:
        return tr("Your answer does not divide the argument by the root's degree.");
    case SlipKind::RootsNotSpread:
        // A root and its negative are 180 degrees apart, which is right for square roots but not
        // for the 120 degrees between cube roots.
        return tr("Your answer gives a root and its negative, but the roots are spread evenly around the circle.");
    }
    return {};
}

// Short phrases that are joined into one list, so they start in lower case and end without a full
// stop. They are also said aloud, so a phrase with signs needs its own wording in SpokenAsksText,
// as the form a+bi has.
QString PracticeText::AskText(AskKind ask)
{
    switch (ask) {
    case AskKind::InRadians:
        return tr("in radians");
    case AskKind::InDegrees:
        return tr("in degrees");
    case AskKind::PrincipalValue:
        // The range is open below and closed above: a negative real number has the argument π, not
        // −π.
        return tr("the principal value, above minus pi and up to pi");
    case AskKind::AnyArgument:
        return tr("any argument");
    case AskKind::PolarForm:
        return tr("in polar form");
    case AskKind::ExponentialForm:
        return tr("in exponential form");
    case AskKind::CartesianForm:
        return tr("in the form a+bi");
    case AskKind::AllRoots:
        return tr("all roots, between semicolons");
    }
    return {};
}

QString PracticeText::AsksText(const std::vector<AskKind>& asks)
{
    // Nothing asked gives an empty text, not an "Asked:" with nothing after it.
    if (asks.empty())
        return {};
    QStringList items;
    for (const AskKind ask : asks)
        items << AskText(ask);
    //: What an exercise asks beyond its question: %1 such as "in degrees; the principal value".
    return tr("Asked: %1.").arg(items.join(QStringLiteral("; ")));
}

QString PracticeText::SpokenAsksText(const std::vector<AskKind>& asks)
{
    if (asks.empty())
        return {};
    QStringList items;
    for (const AskKind ask : asks)
        //: The form a+bi said aloud.
        items << (ask == AskKind::CartesianForm ? tr("in the form a plus b i") : AskText(ask));
    // The source sentence is the one in AsksText, so a single translation serves both.
    return tr("Asked: %1.").arg(items.join(QStringLiteral("; ")));
}

// The forms come first where the exercise has them, since they show an answer in the form asked,
// such as polar; otherwise the exact values are written as a+bi. SpokenAnswers makes the same
// choice.
QString PracticeText::AnswersText(const PracticeExercise& exercise)
{
    if (exercise.answerForms.empty())
        return ValuesText(exercise.answers);
    QStringList texts;
    for (const Expr& form : exercise.answerForms)
        texts << QString::fromStdString(TextOf(form));
    return texts.join(QStringLiteral("; "));
}

QString PracticeText::SpokenAnswers(const PracticeExercise& exercise)
{
    std::vector<Expr> items;
    if (exercise.answerForms.empty())
        for (const ExactComplex& value : exercise.answers)
            items.push_back(Cx(value));
    else
        items = exercise.answerForms;
    // A single answer is said by itself. Several are wrapped into one list expression, so that
    // SpokenOf handles what is said between them.
    return Words(SpokenOf(items.size() == 1 ? items.front() : Op(ExprKind::List, std::move(items))));
}

// Shows how an answer was understood, leaving out a zero part: 3 and −4 give "3 − 4i", 0 and 2
// give "2i", 0 and −1 give "−i". If both parts are zero, the real part is written, so the text is
// "0" and never empty.
QString PracticeText::ReadingText(const AnswerNumber& number)
{
    const bool noRe = IsZeroPart(number.re);
    const bool noIm = IsZeroPart(number.im);
    if (noIm)
        return PartText(number.re);
    QString text;
    // The sign of the imaginary part is written here, spaced between two parts but close to the
    // number when it stands alone.
    if (!noRe)
        text = PartText(number.re) + (IsNegativePart(number.im) ? QStringLiteral(" − ") : QStringLiteral(" + "));
    else if (IsNegativePart(number.im))
        text = QChar(0x2212);
    // The sign is already in the text, so the part goes on without it; otherwise 3−4i would show
    // two minus signs.
    const AnswerPart magnitude = IsNegativePart(number.im) ? Negated(number.im) : number.im;
    // Only an exact 1 is left out before the i. A decimal one keeps its digit and is written "1i".
    const bool one = magnitude.exact && magnitude.exactValue == ExactReal(1);
    return text + (one ? QString() : PartText(magnitude)) + QLatin1Char('i');
}

// Follows ReadingText in what it leaves out, but gives tokens. The decimals −2.5 and 0.5 become
// minus, 2 point 5, plus, 0 point 5, i. Signs are tokens of their own, so the lambda below only
// ever gives sizes without a sign.
std::vector<PracticeToken> PracticeText::SpokenReading(const AnswerNumber& number)
{
    // A decimal part said as its sign and digits; an exact one as the core says it.
    const auto magnitude = [](const AnswerPart& part) {
        if (part.exact)
            return SpokenOf(Num(part.exactValue.Sign() < 0 ? -part.exactValue : part.exactValue));
        const std::string digits = DoubleText(std::fabs(part.decimal)).toStdString();
        // The text is cut at the point: 12.05 gives "12" and "05". The fraction stays text, so its
        // leading zero is kept and said.
        const std::size_t point = digits.find('.');
        if (point == std::string::npos)
            return std::vector<PracticeToken>{{PracticeTokenKind::Number, digits, {}}};
        return std::vector<PracticeToken>{
            {PracticeTokenKind::Number, digits.substr(0, point), digits.substr(point + 1)}};
    };
    std::vector<PracticeToken> tokens;
    const auto append = [&tokens](const std::vector<PracticeToken>& more) {
        tokens.insert(tokens.end(), more.begin(), more.end());
    };
    const bool noRe = IsZeroPart(number.re);
    const bool noIm = IsZeroPart(number.im);
    // A zero real part is left out only if an imaginary part follows; for the number 0 it is all
    // there is to say.
    if (!noRe || noIm) {
        if (IsNegativePart(number.re))
            tokens.push_back({PracticeTokenKind::Minus, {}, {}});
        append(magnitude(number.re));
    }
    if (noIm)
        return tokens;
    // A minus is said even at the beginning, as in "minus i"; a plus only after a real part.
    if (IsNegativePart(number.im))
        tokens.push_back({PracticeTokenKind::Minus, {}, {}});
    else if (!noRe)
        tokens.push_back({PracticeTokenKind::Plus, {}, {}});
    // The part still carries its sign here, so both 1 and −1 are tested, where ReadingText tests
    // the size alone.
    if (!(number.im.exact && (number.im.exactValue == ExactReal(1) || number.im.exactValue == ExactReal(-1))))
        append(magnitude(number.im));
    tokens.push_back({PracticeTokenKind::ImaginaryUnit, {}, {}});
    return tokens;
}

// No values give an empty text. ValuesAppended compares the end of a form with exactly this text,
// so a change to the separator matters there too.
QString PracticeText::ValuesText(const std::vector<ExactComplex>& values)
{
    QStringList texts;
    for (const ExactComplex& value : values)
        texts << QString::fromStdString(TextOf(Cx(value)));
    return texts.join(QStringLiteral("; "));
}

// Joins the tokens' words with single spaces, in the order given. The tokens 2, plus, i, pause,
// next item, 2, minus, i give "2 plus i, and 2 minus i". Each phrase is translated by itself and
// what it applies to follows it, so a translation has to make sense in front of its operand.
QString PracticeText::Words(const std::vector<PracticeToken>& tokens)
{
    QString words;
    for (const PracticeToken& token : tokens) {
        if (token.kind == PracticeTokenKind::Pause) {
            // A pause is a comma directly after the last word. At the beginning, or after another
            // pause, it adds nothing, so no comma stands alone or twice.
            if (!words.isEmpty() && !words.endsWith(QLatin1Char(',')))
                words += QLatin1Char(',');
            continue;
        }
        if (!words.isEmpty())
            words += QLatin1Char(' ');
        switch (token.kind) {
        case PracticeTokenKind::Number:
            words += QString::fromStdString(token.whole);
            if (!token.fraction.empty()) {
                words += QLatin1Char(' ') + DrillWord("point");
                // The digits are set apart, so that 3.14 is said "3 point 1 4" and not "3 point
                // 14".
                for (const char digit : token.fraction) {
                    words += QLatin1Char(' ');
                    words += QLatin1Char(digit);
                }
            }
            break;
        case PracticeTokenKind::Plus:
            words += DrillWord("plus");
            break;
        case PracticeTokenKind::Minus:
            words += DrillWord("minus");
            break;
        case PracticeTokenKind::PlusOrMinus:
            //: The sign "±" said aloud.
            words += tr("plus or minus");
            break;
        case PracticeTokenKind::Times:
            words += DrillWord("times");
            break;
        case PracticeTokenKind::DividedBy:
            words += DrillWord("divided by");
            break;
        case PracticeTokenKind::Over:
            //: A fraction's bar said aloud, as in "3 over 4".
            words += tr("over");
            break;
        case PracticeTokenKind::ImaginaryUnit:
            words += DrillWord("i");
            break;
        case PracticeTokenKind::SquareRootOf:
            words += tr("the square root of");
            break;
        case PracticeTokenKind::Squared:
            words += tr("squared");
            break;
        case PracticeTokenKind::ToThePower:
            //: Followed by the exponent, as in "i to the power 7".
            words += tr("to the power");
            break;
        case PracticeTokenKind::ModulusOf:
            words += tr("the modulus of");
            break;
        case PracticeTokenKind::ConjugateOf:
            words += tr("the conjugate of");
            break;
        case PracticeTokenKind::RealPartOf:
            words += tr("the real part of");
            break;
        case PracticeTokenKind::ImaginaryPartOf:
            words += tr("the imaginary part of");
            break;
        case PracticeTokenKind::Variable:
            words += QString::fromStdString(token.whole);
            // For a variable the second field is no row of decimals but a further word, added
            // whole: "z" with "1" gives "z 1".
            if (!token.fraction.empty())
                words += QLatin1Char(' ') + QString::fromStdString(token.fraction);
            break;
        case PracticeTokenKind::Equals:
            words += tr("equals");
            break;
        case PracticeTokenKind::NextItem:
            //: Between two answers or two statements said aloud, as in "2 plus i, and 2 minus i".
            words += tr("and");
            break;
        case PracticeTokenKind::Pi:
            //: The number π said aloud.
            words += tr("pi");
            break;
        case PracticeTokenKind::EulerE:
            //: Euler's number e said aloud, as in "e to the power i pi".
            words += tr("e");
            break;
        case PracticeTokenKind::CosineOf:
            words += tr("the cosine of");
            break;
        case PracticeTokenKind::SineOf:
            words += tr("the sine of");
            break;
        case PracticeTokenKind::ArgumentOf:
            words += tr("the argument of");
            break;
        case PracticeTokenKind::Degrees:
            //: After an angle's number, as in "30 degrees".
            words += tr("degrees");
            break;
        case PracticeTokenKind::AngleSign:
            //: The sign ∠ of a polar number said aloud, as in "2 at an angle of pi over 3".
            words += tr("at an angle of");
            break;
        case PracticeTokenKind::Cis:
            //: cis θ, short for cos θ + i sin θ, said aloud.
            words += tr("cis");
            break;
        case PracticeTokenKind::ExponentialOfI:
            //: e^(iθ) said aloud, followed by the angle: "e to the i times pi over 3".
            words += tr("e to the i times");
            break;
        case PracticeTokenKind::ArctangentOf:
            words += tr("the arctangent of");
            break;
        case PracticeTokenKind::RootOf:
            //: The n-th root, followed by its radicand: %1 is n, as in "the root of degree 3 of 8".
            words += tr("the root of degree %1 of").arg(QString::fromStdString(token.whole));
            break;
        case PracticeTokenKind::Pause:
            break;
        }
    }
    // A pause at the very end has nothing to separate, so its comma is taken off again.
    if (words.endsWith(QLatin1Char(',')))
        words.chop(1);
    return words;
}

// Gives one text for each line of the working, in order. SpokenWorkingLines does the same, so the
// entries at one index belong to the same line.
QStringList PracticeText::WorkingLines(const PracticeWorking& working)
{
    QStringList lines;
    for (const WorkingLine& line : working.lines)
        //: A line of the working: %1 what it does, %2 its mathematics.
        lines << tr("%1: %2").arg(StepText(line.step), LineText(line));
    return lines;
}

QStringList PracticeText::SpokenWorkingLines(const PracticeWorking& working)
{
    QStringList lines;
    for (const WorkingLine& line : working.lines) {
        std::vector<PracticeToken> tokens = SpokenOf(line.form);
        // The written line has " = " and the values at this place; here they are an equals token
        // and the values' own tokens.
        if (ValuesAppended(line)) {
            tokens.push_back({PracticeTokenKind::Equals, {}, {}});
            std::vector<Expr> values;
            for (const ExactComplex& value : line.values)
                values.push_back(Cx(value));
            // As in SpokenAnswers, one value is said alone and several as a list. The values are
            // moved out here, so they cannot be used afterwards.
            const std::vector<PracticeToken> spoken = SpokenOf(
                values.size() == 1 ? values.front() : Op(ExprKind::List, std::move(values)));
            tokens.insert(tokens.end(), spoken.begin(), spoken.end());
        }
        lines << tr("%1: %2").arg(StepText(line.step), Words(tokens));
    }
    return lines;
}

} // namespace velmora
