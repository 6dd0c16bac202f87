/*
 * Reads typed angles and polar numbers by recursive descent and turns the result back into
 * expressions. Read decodes the text once, splits it at semicolons and hands each item to an
 * ItemReader, or to ReadPracticeAnswer when LooksPolar finds no polar character in it. The
 * reader's methods share one cursor, at_, and move it past what they take, so the order of their
 * calls is the grammar. A fault unwinds to Read as a ReaderFailure, so a caller gets either the
 * items or one error. FormOfReading maps each item's kind and angle mark to an expression.
 */
#include "polar_answer.h"

#include "reader_cursor.h"

#include <cstdint>

namespace velmora::practice {

namespace {

// Besides the asterisk, takes the middle dot (U+00B7) and the multiplication sign (U+00D7).
bool IsTimes(char32_t c) { return c == '*' || c == 0xB7 || c == 0xD7; }

constexpr char32_t kAngleSign = 0x2220;
constexpr char32_t kPi = 0x03C0;
constexpr char32_t kRoot = 0x221A;

// Whether an item holds anything of an angle or a polar form.
bool LooksPolar(const std::vector<Character>& characters, std::size_t begin, std::size_t end)
{
    // One character is enough to decide, so a half-typed "5p/6" gets the polar reader's error.
    // "sqrt" has none of these letters, so "sqrt 2" alone goes to ReadPracticeAnswer.
    for (std::size_t k = begin; k < end; ++k) {
        const char32_t c = characters[k].code;
        if (c == kAngleSign || c == 'c' || c == 'e' || c == kPi || c == 'p' || c == 0xB0 || c == 0xBA || c == 'd')
            return true;
    }
    return false;
}

// Reads one item, from begin up to but not including end. A reader serves a single item: its
// cursor is not set back afterwards.
class ItemReader : private ReaderCursor {
public:
    ItemReader(std::string_view text, const std::vector<Character>& characters, std::size_t begin, std::size_t end)
        : ReaderCursor(text, characters, begin, end)
    {
    }

    PolarAnswerItem Polar()
    {
        PolarAnswerItem item;
        item.kind = PolarAnswerItem::Kind::Polar;
        // A modulus that is left out stays exactly 1, so "cis π/3" reads as 1∠π/3.
        item.modulus = {true, ExactReal(1), 1.0};
        SkipBlanks();
        const std::size_t start = at_;
        // A modulus is never negative: −2∠θ is no polar form.
        if (IsSign(Peek()))
            Fail(ReadProblem::UnexpectedCharacter);
        // A bracket may open a modulus, as in "(3/2)∠60°", or the form itself, as in "(cos θ + i
        // sin θ)". The first non-blank character after it decides, since no modulus starts with c.
        const bool trigonometricBracket = Peek() == '(' && NextAfterBlanks(at_ + 1) == 'c';
        if (!trigonometricBracket && StartsModulus(Peek())) {
            item.modulus = Modulus();
            SkipBlanks();
            if (IsTimes(Peek())) {
                ++at_;
                SkipBlanks();
            }
        }
        // The cursor has moved past the item's first character only if a modulus was read.
        item.angle = Form(at_ > start);
        EndOfItem();
        return item;
    }

    PolarAnswerItem AngleAlone()
    {
        // The kind is left at its default, Angle.
        PolarAnswerItem item;
        item.angle = Angle();
        EndOfItem();
        return item;
    }

private:
    // Looks ahead without moving the cursor; 0 stands for the end of the item.
    char32_t NextAfterBlanks(std::size_t from) const
    {
        while (from < end_ && IsBlank(characters_[from].code))
            ++from;
        return from < end_ ? characters_[from].code : 0;
    }

    // At a character that is not what belongs here.
    [[noreturn]] void Unexpected() const
    {
        // The end is tested first, so "2∠" reports a missing number and not a bad character. A
        // sign at this point, as the second one in "2∠−−π", also means that a number was due.
        if (AtEnd())
            Fail(ReadProblem::MissingNumber);
        if (IsOtherUnit(Peek()))
            Fail(ReadProblem::ImaginaryUnitIsI);
        if (Peek() == ')' || Peek() == '}')
            Fail(ReadProblem::UnbalancedBracket);
        Fail(IsSign(Peek()) ? ReadProblem::MissingNumber : ReadProblem::UnexpectedCharacter);
    }

    // Nothing but blanks may follow a whole item.
    void EndOfItem()
    {
        // Without this check "60° 5" would pass as 60° and the rest would be dropped unseen.
        SkipBlanks();
        if (AtEnd())
            return;
        if (IsOtherUnit(Peek()))
            Fail(ReadProblem::ImaginaryUnitIsI);
        Fail(Peek() == ')' || Peek() == '}' ? ReadProblem::UnbalancedBracket : ReadProblem::UnexpectedCharacter);
    }

    void Expect(char32_t c)
    {
        SkipBlanks();
        if (Peek() != c)
            Unexpected();
        ++at_;
    }

    // `open` is the index of the bracket being closed: when the item ends too soon, the error
    // points there and not at the end.
    void Close(char32_t c, std::size_t open)
    {
        SkipBlanks();
        if (AtEnd())
            FailAt(ReadProblem::UnbalancedBracket, open);
        if (Peek() != c)
            Unexpected();
        ++at_;
    }

    static bool StartsModulus(char32_t c)
    {
        return IsDigit(c) || c == '.' || c == ',' || c == kRoot || c == 's' || c == '(';
    }

    // "/ whole" after a number, if there; none of it may be a decimal.
    std::optional<std::int64_t> Denominator(const std::optional<Digits>& above)
    {
        // The number above the bar is passed in so that "1.5/2" fails here just as "3/1.5" does,
        // both at the bar. Zero is refused before a Rational is built from it.
        SkipBlanks();
        if (Peek() != '/')
            return std::nullopt;
        const std::size_t bar = at_;
        ++at_;
        SkipBlanks();
        const std::optional<Digits> below = DigitRun();
        if (!below)
            Unexpected();
        if (below->hasPoint || (above && above->hasPoint))
            FailAt(ReadProblem::DecimalInFraction, bar);
        const std::int64_t value = WholeValue(*below);
        if (value == 0)
            FailAt(ReadProblem::DivisionByZero, below->start);
        return value;
    }

    // Reads an optional coefficient, an optional root and an optional divisor, or the same in
    // brackets by recursion. "3√2/2" gives the scale 3/2 and the radicand 2, so exactly (3/2)√2;
    // "1.5√2" is kept only as a double.
    AnswerPart Modulus()
    {
        if (Peek() == '(') {
            const std::size_t open = at_;
            if (++depth_ > kDeepestBrackets)
                Fail(ReadProblem::UnexpectedCharacter);
            ++at_;
            SkipBlanks();
            const AnswerPart inside = Modulus();
            Close(')', open);
            --depth_;
            return inside;
        }
        const std::optional<Digits> coefficient = DigitRun();
        SkipBlanks();
        std::optional<std::int64_t> radicand;
        if (Peek() == kRoot || Peek() == 's') {
            if (Peek() == kRoot)
                ++at_;
            else if (!TakeWord("sqrt"))
                Fail(ReadProblem::UnexpectedCharacter);
            radicand = Radicand();
        } else if (!coefficient) {
            Unexpected();
        }
        const std::size_t start = coefficient ? coefficient->start : at_;
        const std::optional<std::int64_t> below = Denominator(coefficient);
        // Denominator has refused a bar beside a decimal, so no divisor is lost on this path.
        if (coefficient && coefficient->hasPoint) {
            const double value = DecimalValue(*coefficient);
            return {false, {}, radicand ? value * ExactReal::Surd(1, *radicand).ToDouble() : value};
        }
        // Exact arithmetic can overflow on long input. It is turned into a reading error here,
        // because Read catches only ReaderFailure.
        try {
            const Rational scale(coefficient ? WholeValue(*coefficient) : 1, below.value_or(1));
            const ExactReal value = radicand ? ExactReal::Surd(scale, *radicand) : ExactReal(scale);
            return {true, value, value.ToDouble()};
        } catch (const ExactOverflow&) {
            FailAt(ReadProblem::NumberTooLarge, start);
        }
    }

    // Takes one whole number, bare or in brackets. A bar is not part of it: "√2/2" leaves "/2" to
    // Modulus as the divisor of the whole root, and "√(1/2)" fails at the bar.
    std::int64_t Radicand()
    {
        SkipBlanks();
        const bool bracketed = Peek() == '(';
        const std::size_t open = at_;
        if (bracketed) {
            ++at_;
            SkipBlanks();
        }
        const std::optional<Digits> digits = DigitRun();
        if (!digits)
            Unexpected();
        if (digits->hasPoint)
            FailAt(ReadProblem::UnexpectedCharacter, digits->start + digits->text.find('.'));
        const std::int64_t radicand = WholeValue(*digits);
        if (radicand > kLargestRadicand)
            FailAt(ReadProblem::NumberTooLarge, digits->start);
        if (bracketed)
            Close(')', open);
        return radicand;
    }

    // What follows the modulus: the angle of one of the forms. After a modulus, cos and sin
    // stand in brackets: 2 cos θ + i sin θ is not 2(cos θ + i sin θ).
    AngleAnswer Form(bool afterModulus)
    {
        SkipBlanks();
        if (Peek() == kAngleSign) {
            ++at_;
            return Angle();
        }
        if (Peek() == '(') {
            const std::size_t open = at_;
            ++at_;
            SkipBlanks();
            if (!TakeWord("cos"))
                Unexpected();
            const AngleAnswer angle = Trigonometric();
            Close(')', open);
            return angle;
        }
        if (TakeWord("cis"))
            return Angle();
        // Kept so that the failure below points at "cos" itself, not at what follows it.
        const std::size_t cosine = at_;
        if (TakeWord("cos")) {
            if (afterModulus)
                FailAt(ReadProblem::UnexpectedCharacter, cosine);
            return Trigonometric();
        }
        if (Peek() == 'e') {
            ++at_;
            return Exponent();
        }
        Unexpected();
    }

    // After "cos": θ ± i sin θ.
    AngleAnswer Trigonometric()
    {
        const AngleAnswer cosine = Angle();
        SkipBlanks();
        if (!IsSign(Peek()))
            Unexpected();
        const bool negative = Peek() != '+';
        ++at_;
        SkipBlanks();
        if (Peek() != 'i')
            Unexpected();
        ++at_;
        SkipBlanks();
        if (IsTimes(Peek())) {
            ++at_;
            SkipBlanks();
        }
        if (!TakeWord("sin"))
            Unexpected();
        SkipBlanks();
        const std::size_t sineStart = at_;
        const AngleAnswer sine = Angle();
        // Mark, exact value and double all have to agree: "5π/6" matches "5/6π", as both are 5/6
        // with the mark Pi, but "0.5π" does not match "π/2", and "60°" does not match "π/3".
        if (!(sine == cosine))
            FailAt(ReadProblem::AnglesDiffer, sineStart);
        // cos θ − i sin θ lies at −θ, so "cos 60° − i sin 60°" gives −60°.
        return negative ? Negated(cosine) : cosine;
    }

    // After "e": ^(iθ), ^{iθ} or ^iθ.
    AngleAnswer Exponent()
    {
        SkipBlanks();
        if (Peek() != '^')
            Unexpected();
        ++at_;
        SkipBlanks();
        // Stays 0 for the form without a bracket. There Angle takes all it can, so "e^iπ/3" has
        // the angle π/3 and is not a third of e^(iπ).
        char32_t closing = 0;
        const std::size_t open = at_;
        if (Peek() == '(' || Peek() == '{') {
            closing = Peek() == '(' ? ')' : '}';
            ++at_;
            SkipBlanks();
        }
        // e^(−iθ) is e^(i(−θ)).
        bool negative = false;
        if (IsSign(Peek())) {
            negative = Peek() != '+';
            ++at_;
            SkipBlanks();
        }
        if (Peek() != 'i')
            Unexpected();
        ++at_;
        SkipBlanks();
        // No blanks need skipping after the sign, since Angle starts by skipping them.
        if (IsTimes(Peek()))
            ++at_;
        const AngleAnswer angle = Angle();
        if (closing != 0)
            Close(closing, open);
        // Angle may have taken a sign of its own, so "e^(−i(−π/3))" comes out at +π/3.
        return negative ? Negated(angle) : angle;
    }

    // exact and value hold the same number, so both have to change sign together.
    static AngleAnswer Negated(AngleAnswer angle)
    {
        if (angle.exact)
            angle.exact = -*angle.exact;
        angle.value = -angle.value;
        return angle;
    }

    bool TakePi()
    {
        if (Peek() == kPi) {
            ++at_;
            return true;
        }
        return TakeWord("pi");
    }

    bool TakeDegrees()
    {
        if (Peek() == 0xB0 || Peek() == 0xBA) {
            ++at_;
            return true;
        }
        // The longer word is tried first, so that "deg" cannot claim the start of "degrees".
        return TakeWord("degrees") || TakeWord("deg");
    }

    // Each of the forms gets its angle here. One sign is taken, then a bracketed angle by
    // recursion or a plain one by AngleBody: "−(−π/3)" gives π/3, while two signs in a row fail.
    AngleAnswer Angle()
    {
        SkipBlanks();
        bool negative = false;
        if (IsSign(Peek())) {
            negative = Peek() != '+';
            ++at_;
            SkipBlanks();
        }
        AngleAnswer angle;
        if (Peek() == '(') {
            const std::size_t open = at_;
            if (++depth_ > kDeepestBrackets)
                Fail(ReadProblem::UnexpectedCharacter);
            ++at_;
            angle = Angle();
            Close(')', open);
            --depth_;
            // (1/3)π, (60)°: a bracketed bare number takes a mark after it.
            if (angle.mark == AngleMark::None) {
                // An inner angle that has its mark already skips this, so in "(60°)°" the second
                // mark stays unread and the caller refuses it.
                SkipBlanks();
                if (TakePi())
                    angle.mark = AngleMark::Pi;
                else if (TakeDegrees())
                    angle.mark = AngleMark::Degrees;
            }
        } else {
            angle = AngleBody();
        }
        return negative ? Negated(angle) : angle;
    }

    // number [/ whole] [π [/ whole]] [° | deg], with the number left out only before π.
    AngleAnswer AngleBody()
    {
        // The divisor may stand before π or after it, not both: "5/6π" and "5π/6" both give 5/6,
        // while the second bar in "5/6π/2" is left for the caller to refuse.
        const std::optional<Digits> number = DigitRun();
        std::optional<std::int64_t> below = Denominator(number);
        SkipBlanks();
        const std::size_t markAt = at_;
        AngleAnswer angle;
        if (TakePi()) {
            angle.mark = AngleMark::Pi;
            if (!below)
                below = Denominator(number);
        } else if (!number) {
            Unexpected();
        }
        SkipBlanks();
        const std::size_t degreesAt = at_;
        // Looked for even after π, so that "π/3°" is reported as a repeated unit and not as a
        // stray character.
        if (TakeDegrees()) {
            if (angle.mark == AngleMark::Pi)
                FailAt(ReadProblem::UnitRepeated, degreesAt);
            angle.mark = AngleMark::Degrees;
        }
        // exact stays empty for a decimal, which keeps 0.5π distinct from an exact π/2.
        if (number && number->hasPoint) {
            angle.value = DecimalValue(*number);
            return angle;
        }
        try {
            // A number left out counts as 1: "−π/2" arrives here as 1/2, and Angle puts the sign
            // on afterwards.
            const Rational q(number ? WholeValue(*number) : 1, below.value_or(1));
            angle.exact = q;
            angle.value = q.ToDouble();
        } catch (const ExactOverflow&) {
            FailAt(ReadProblem::NumberTooLarge, number ? number->start : markAt);
        }
        return angle;
    }

    // Brackets open at the moment, counted over Modulus and Angle together. The cap on it bounds
    // their recursion however many brackets are typed.
    int depth_ = 0;
};

enum class ItemMode { PolarOrCartesian, Angle };

PolarReading Read(std::string_view text, ItemMode mode)
{
    PolarReading reading;
    const std::vector<Character> characters = Decoded(text);
    bool blank = true;
    for (const Character& c : characters)
        blank = blank && IsBlank(c.code);
    if (blank) {
        // The error is borrowed from ReadPracticeAnswer, so blank input is reported alike
        // whichever reader is asked.
        reading.error = ReadPracticeAnswer(text).error;
        return reading;
    }
    try {
        std::size_t begin = 0;
        for (;;) {
            std::size_t end = begin;
            while (end < characters.size() && characters[end].code != ';')
                ++end;
            std::size_t first = begin;
            while (first < end && IsBlank(characters[first].code))
                ++first;
            // Positions count characters from 1: in "60;;30" the second item is empty at index 3,
            // so the error names ";" at 4. At the end of the text there is no character to name.
            if (first == end) {
                ReaderFailure failure{{ReadProblem::EmptyItem, end < characters.size() ? ";" : "", end + 1}};
                throw failure;
            }
            ItemReader reader(text, characters, begin, end);
            if (mode == ItemMode::Angle) {
                reading.items.push_back(reader.AngleAlone());
            } else if (LooksPolar(characters, begin, end)) {
                reading.items.push_back(reader.Polar());
            } else {
                // begin and end count characters, while substr needs bytes, and a character such
                // as "√" takes several.
                const std::size_t from = characters[begin].byte;
                const std::size_t to = end < characters.size() ? characters[end].byte : text.size();
                PracticeReading cartesian = ReadPracticeAnswer(text.substr(from, to - from));
                if (cartesian.error) {
                    // The position was counted within the slice. With begin at 6, a fault at 4 in
                    // the item is at 10 in the whole text.
                    cartesian.error->position += begin;
                    throw ReaderFailure{*cartesian.error};
                }
                PolarAnswerItem item;
                item.kind = PolarAnswerItem::Kind::Cartesian;
                // The slice holds no semicolon, so the reading has just one number.
                item.cartesian = cartesian.numbers.front();
                reading.items.push_back(item);
            }
            if (end >= characters.size())
                break;
            // After a final semicolon begin equals the size, and the next round reports an empty
            // item.
            begin = end + 1;
        }
    } catch (const ReaderFailure& failure) {
        // Items read before the fault are dropped, so no partial answer gets through.
        reading.items.clear();
        reading.error = failure.error;
    }
    return reading;
}

Expr PartForm(const AnswerPart& part) { return part.exact ? Num(part.exactValue) : DecimalOf(part.decimal); }

Expr AngleReadForm(const AngleAnswer& angle)
{
    switch (angle.mark) {
    case AngleMark::Pi:
        // PiTimes is used for exact coefficients; a decimal one is written as a product with π,
        // which keeps it as the decimal that was typed.
        return angle.exact ? PiTimes(*angle.exact) : Op(ExprKind::Product, {DecimalOf(angle.value), PiTimes(1)});
    case AngleMark::Degrees:
        return angle.exact ? DegreesOf(*angle.exact) : Op(ExprKind::Degrees, {DecimalOf(angle.value)});
    case AngleMark::None:
        break;
    }
    return angle.exact ? Num(ExactReal(*angle.exact)) : DecimalOf(angle.value);
}

Expr ItemForm(const PolarAnswerItem& item)
{
    switch (item.kind) {
    case PolarAnswerItem::Kind::Cartesian:
        // One decimal part rules out an exact complex number. The sum below then writes each part
        // by itself, so an exact part beside a decimal one stays exact.
        if (item.cartesian.re.exact && item.cartesian.im.exact)
            return Cx({item.cartesian.re.exactValue, item.cartesian.im.exactValue});
        return Op(ExprKind::Sum,
                  {PartForm(item.cartesian.re), Op(ExprKind::Product, {PartForm(item.cartesian.im), I()})});
    case PolarAnswerItem::Kind::Polar:
        return Op(ExprKind::Polar, {PartForm(item.modulus), AngleReadForm(item.angle)});
    case PolarAnswerItem::Kind::Angle:
        break;
    }
    return AngleReadForm(item.angle);
}

} // namespace

PolarReading ReadPolarAnswer(std::string_view text) { return Read(text, ItemMode::PolarOrCartesian); }

PolarReading ReadAngleAnswer(std::string_view text) { return Read(text, ItemMode::Angle); }

Expr FormOfReading(const PolarReading& reading)
{
    if (reading.items.size() == 1)
        return ItemForm(reading.items.front());
    std::vector<Expr> items;
    for (const PolarAnswerItem& item : reading.items)
        items.push_back(ItemForm(item));
    return Op(ExprKind::List, std::move(items));
}

} // namespace velmora::practice
