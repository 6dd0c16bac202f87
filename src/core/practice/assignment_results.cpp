/*
 * Turns one pupil's results into a checksummed text file and reads such bytes back, refusing input
 * that strays from the written form. Writing builds the header lines and one tab-separated line an
 * exercise in a single string, then hashes that string for the closing line. Reading checks in a
 * fixed order: kind and format, then the closing checksum, then the lines one by one, with a
 * position that moves only past accepted lines and so tells where a malformed file fails. Both
 * directions share the field names, the escaping and the name tables, so a change to one side
 * needs its match in the other.
 */
#include "assignment_results.h"

#include "assignment.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <utility>

namespace velmora::practice {

namespace {

constexpr std::string_view kKindField = "velmora-results";
constexpr std::string_view kPupil = "pupil";
constexpr std::string_view kFinished = "finished";
constexpr std::string_view kTitle = "title";
constexpr std::string_view kAssignment = "assignment";
constexpr std::string_view kSeed = "seed";
constexpr std::string_view kTimeLimit = "time-limit";
constexpr std::string_view kExercise = "exercise";
constexpr std::string_view kEnd = "end";
// The reader matches this exactly, spaces included, so "pupil=Ann" is refused.
constexpr std::string_view kBetween = " = ";
constexpr std::string_view kSha256 = "sha256:";
// Must never become a name in kSlipIds, or that slip would be read back as no slip at all.
constexpr std::string_view kNoSlip = "-";
// ReadRow picks fields by position, so a column added or moved changes this count, the indices
// there and the order in WriteResults together.
constexpr std::size_t kRowFields = 10;
// Two hex digits a byte: 2 * 32 = 64.
constexpr std::size_t kDigestDigits = 2 * SHA256_DIGEST_SIZE;

// SlipId indexes this by enum value and SlipFromId searches it by name. The names are what files
// hold, so renaming one makes files already written with that slip fail as Malformed.
constexpr std::array<std::pair<SlipKind, std::string_view>, 38> kSlipIds{{
    {SlipKind::SubtrahendImaginarySignKept, "subtrahend-imaginary-sign-kept"},
    {SlipKind::ISquaredAsPlusOne, "i-squared-as-plus-one"},
    {SlipKind::PairwiseProduct, "pairwise-product"},
    {SlipKind::ConjugateProductNotDivided, "conjugate-product-not-divided"},
    {SlipKind::DivisorConjugateNotTaken, "divisor-conjugate-not-taken"},
    {SlipKind::PairwiseQuotient, "pairwise-quotient"},
    {SlipKind::ConjugateOfResult, "conjugate-of-result"},
    {SlipKind::PartsSwapped, "parts-swapped"},
    {SlipKind::HalfRoundedAwayFromZero, "half-rounded-away-from-zero"},
    {SlipKind::ConjugateAsNegative, "conjugate-as-negative"},
    {SlipKind::RealAndImaginarySwapped, "real-and-imaginary-swapped"},
    {SlipKind::ImaginaryPartWithI, "imaginary-part-with-i"},
    {SlipKind::TimesConjugateAsSquare, "times-conjugate-as-square"},
    {SlipKind::PowerRemainderMisread, "power-remainder-misread"},
    {SlipKind::InverseOfIAsI, "inverse-of-i-as-i"},
    {SlipKind::SquareRootNotTaken, "square-root-not-taken"},
    {SlipKind::SumOfPartMagnitudes, "sum-of-part-magnitudes"},
    {SlipKind::ImaginarySquareNegative, "imaginary-square-negative"},
    {SlipKind::OnlyOneRoot, "only-one-root"},
    {SlipKind::DiscriminantSignDropped, "discriminant-sign-dropped"},
    {SlipKind::RootOfNegativeAsNegative, "root-of-negative-as-negative"},
    {SlipKind::RootsNegated, "roots-negated"},
    {SlipKind::ArctanWithoutQuadrant, "arctan-without-quadrant"},
    {SlipKind::DegreesForRadians, "degrees-for-radians"},
    {SlipKind::RadiansForDegrees, "radians-for-degrees"},
    {SlipKind::OutsidePrincipalRange, "outside-principal-range"},
    {SlipKind::ModulusNotRooted, "modulus-not-rooted"},
    {SlipKind::CosineAndSineSwapped, "cosine-and-sine-swapped"},
    {SlipKind::FormNotAsked, "form-not-asked"},
    {SlipKind::ArgumentsMultiplied, "arguments-multiplied"},
    {SlipKind::ArgumentsDivided, "arguments-divided"},
    {SlipKind::ModuliAdded, "moduli-added"},
    {SlipKind::QuotientArgumentReversed, "quotient-argument-reversed"},
    {SlipKind::ModulusNotRaised, "modulus-not-raised"},
    {SlipKind::ArgumentNotMultiplied, "argument-not-multiplied"},
    {SlipKind::RootStepMissing, "root-step-missing"},
    {SlipKind::ArgumentNotDivided, "argument-not-divided"},
    {SlipKind::RootsNotSpread, "roots-not-spread"},
}};
// Every enumerator has its name, in order: a slip added to the enum must be named here too.
constexpr bool SlipIdsInEnumOrder()
{
    for (std::size_t i = 0; i < kSlipIds.size(); ++i)
        if (static_cast<std::size_t>(kSlipIds[i].first) != i)
            return false;
    return true;
}
// A slip inserted before RootsNotSpread raises its value above 37 and stops the build until it has
// a row. A row left out leaves an empty last pair of kind 0, which fails the order check. A slip
// added at the very end of the enum has to be named here in place of RootsNotSpread.
static_assert(static_cast<std::size_t>(SlipKind::RootsNotSpread) + 1 == kSlipIds.size() && SlipIdsInEnumOrder());

// Searched in both directions by value, so the order of rows is free, but VerdictId needs a row
// for each enumerator.
constexpr std::array<std::pair<ResultVerdict, std::string_view>, 4> kVerdictIds{{
    {ResultVerdict::Right, "right"},
    {ResultVerdict::Wrong, "wrong"},
    {ResultVerdict::Unreadable, "unreadable"},
    {ResultVerdict::Skipped, "skipped"},
}};

// Uppercase only, for writing and reading alike: "\xff" is refused where "\xFF" is taken.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// The length of the well-formed UTF-8 sequence of two bytes or more at text[i], or 0 when
// none starts there (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t MultiByteLength(std::string_view text, std::size_t i)
{
    // The lead byte gives the length and the top bits of the code, and each later byte adds six
    // bits. For C3 A9 the code starts as 3 and becomes (3 << 6) | 0x29 = 0xE9, so the length is 2.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07u;
    else
        return 0;
    // A sequence cut off by the end of the text counts as malformed, so its bytes are escaped one
    // at a time.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // The least code that needs this many bytes. E0 80 80 gives code 0, below 0x800, and is
    // refused as overlong.
    const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < shortest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Leaves no raw tab, line feed or other control byte in the output, which is what lets tabs
// separate a row's fields and line feeds end the lines. The backslash is itself doubled, so an
// escape can't be confused with text that looks like one.
void AppendEscaped(std::string& out, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
        } else if (const std::size_t length = byte >= 0x80 ? MultiByteLength(text, i) : 0; length > 0) {
            // The sequence is copied whole and i already stands after it, so the shared step at
            // the end of the loop is skipped.
            out.append(text.substr(i, length));
            i += length;
            continue;
        } else {
            // One escape a byte: 0x07 becomes "\x07" and a lone 0xFF becomes "\xFF".
            out += "\\x";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0x0Fu];
        }
        ++i;
    }
}

std::optional<unsigned> HexValue(char c)
{
    const std::size_t at = kHexDigits.find(c);
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<unsigned>(at);
}

// The bytes that the escapes of `escaped` stand for; nullopt for a stray backslash or a byte
// the writer never leaves bare.
std::optional<std::string> Decoded(std::string_view escaped)
{
    std::string text;
    // An escape is longer than the byte it stands for, so the text never outgrows this.
    text.reserve(escaped.size());
    std::size_t i = 0;
    while (i < escaped.size()) {
        const auto byte = static_cast<unsigned char>(escaped[i]);
        if (byte == '\\') {
            if (i + 1 >= escaped.size())
                return std::nullopt;
            const char next = escaped[i + 1];
            if (next == '\\' || next == 't' || next == 'n' || next == 'r') {
                text += next == '\\' ? '\\' : next == 't' ? '\t' : next == 'n' ? '\n' : '\r';
                i += 2;
                continue;
            }
            // The escape takes four characters, i to i + 3, so all of them must lie within the
            // text.
            if (next != 'x' || i + 3 >= escaped.size())
                return std::nullopt;
            const std::optional<unsigned> high = HexValue(escaped[i + 2]);
            const std::optional<unsigned> low = HexValue(escaped[i + 3]);
            if (!high || !low)
                return std::nullopt;
            // For "\x1F", (1 << 4) | 15 = 31.
            text += static_cast<char>((*high << 4) | *low);
            i += 4;
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = byte >= 0x80 ? MultiByteLength(escaped, i) : 0; length > 0) {
            text.append(escaped.substr(i, length));
            i += length;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

// The text that AppendEscaped wrote as `escaped`; nullopt for anything it never writes, such
// as "\x41" for "A", so that a file read is the very file its results would be written as.
std::optional<std::string> Unescaped(std::string_view escaped)
{
    // Decoding alone would accept several spellings of one text. Escaping the result again and
    // comparing leaves just one: "\xC3\xA9" decodes to a well-formed sequence that the writer
    // leaves bare, so the two differ and the input is refused.
    std::optional<std::string> text = Decoded(escaped);
    std::string again;
    if (text)
        AppendEscaped(again, *text);
    if (!text || again != escaped)
        return std::nullopt;
    return text;
}

void AppendWhole(std::string& text, std::int64_t number)
{
    // The longest std::int64_t takes 20 characters with its sign, so the conversion can't run out
    // of room and its error goes unchecked.
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text.append(digits.data(), end);
}

// The whole number that `text` is, in decimal digits alone as the writer writes it (no leading
// zero), when it lies in lowest..highest.
std::optional<std::int64_t> WholeIn(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    // std::from_chars would accept "-5" and "007", so the first character is checked beforehand;
    // "0" alone passes.
    if (text.empty() || text.front() < '0' || text.front() > '9' || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for std::int64_t sets error, and trailing characters, as in "12 " or
    // "1\r", leave end short of the text's end.
    if (error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

void AppendHeader(std::string& out, std::string_view field, std::string_view escapedValue)
{
    out += field;
    out += kBetween;
    out += escapedValue;
    out += '\n';
}

std::string Escaped(std::string_view text)
{
    std::string out;
    AppendEscaped(out, text);
    return out;
}

std::string Whole(std::int64_t number)
{
    std::string out;
    AppendWhole(out, number);
    return out;
}

// The length is compared first, so the iterator past the prefix stays within the text. Uppercase
// digits are refused, since Sha256Text writes lowercase.
bool IsDigest(std::string_view text)
{
    return text.size() == kSha256.size() + kDigestDigits && text.starts_with(kSha256)
        && std::all_of(text.begin() + kSha256.size(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// "YYYY-MM-DDTHH:MM:SS" and then "Z" or "+HH:MM" / "-HH:MM", digits where the shape has them.
bool IsFinished(std::string_view text)
{
    constexpr std::string_view kWithOffset = "0000-00-00T00:00:00+00:00";
    constexpr std::string_view kUtc = "0000-00-00T00:00:00Z";
    // The length picks the shape, 20 characters for "Z" and 25 for an offset; any other length
    // then fails the comparison below.
    const std::string_view shape = text.size() == kUtc.size() ? kUtc : kWithOffset;
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char want = shape[i];
        const char got = text[i];
        // In the shape '0' stands for any digit and '+' for either sign, while other characters
        // must match as they are. Ranges aren't checked, so month 13 passes.
        if (want == '0' ? (got < '0' || got > '9') : want == '+' ? (got != '+' && got != '-') : got != want)
            return false;
    }
    return true;
}

// Reads one file, once: Read runs CheckClosing, which sets body_, before ReadBody, which fills
// lines_ and advances next_. Its views point into the caller's bytes, while the results it returns
// own their strings.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    ResultsReading Read()
    {
        const std::size_t firstEnd = bytes_.find('\n');
        const std::string_view first = bytes_.substr(0, firstEnd);
        const std::string kindPrefix = std::string(kKindField) + std::string(kBetween);
        // With no line end at all, input that is a beginning of the right first line, such as
        // "velmora-res" or nothing, is reported as cut short and not as a foreign file.
        if (firstEnd == std::string_view::npos && std::string_view(kindPrefix).starts_with(first))
            return Fail(ResultsProblem::CutShort, 0, {});
        if (!first.starts_with(kindPrefix))
            return Fail(ResultsProblem::NotResults, 0, {});
        const std::string_view format = first.substr(kindPrefix.size());
        // Empty when the format isn't a plain number, as in "1\r" after line ends were changed to
        // CR LF. That case goes on to the closing check, which reports the damage.
        const std::optional<std::int64_t> number = WholeIn(format, 0, INT32_MAX);
        if (number && *number > kResultsFormat)
            return Fail(ResultsProblem::NewerFormat, 1, std::string(format));
        // Damage first: a line end altered in transit is the file's fault, not the writer's.
        if (std::optional<ResultsError> error = CheckClosing())
            return Fail(std::move(*error));
        // Reached only when the checksum matches, so the file really was written with this format
        // text, for example "0".
        if (format != "1")
            return Fail(ResultsProblem::Malformed, 1, std::string(first));
        return ReadBody();
    }

private:
    static ResultsReading Fail(ResultsError error)
    {
        ResultsReading reading;
        reading.error = std::move(error);
        return reading;
    }

    static ResultsReading Fail(ResultsProblem problem, int line, std::string value)
    {
        return Fail(ResultsError{problem, line, std::move(value)});
    }

    // Finds the closing line, which must be the last, and checks what it says of the rest.
    std::optional<ResultsError> CheckClosing()
    {
        const std::string closingPrefix = std::string(kEnd) + std::string(kBetween);
        // The leading line feed ties the match to the start of a line. Text values can't imitate
        // it, because their own line feeds are escaped.
        const std::string anyClosing = '\n' + closingPrefix;
        if (!bytes_.ends_with('\n'))
            return ResultsError{ResultsProblem::CutShort, 0, {}};
        // Read has already matched the first line's prefix, so size() - 2 can't wrap around. In a
        // file of one line rfind finds nothing, and npos + 1 gives 0, the start of that line.
        const std::size_t lastStart = bytes_.rfind('\n', bytes_.size() - 2) + 1;
        const std::string_view last = bytes_.substr(lastStart, bytes_.size() - 1 - lastStart);
        if (!last.starts_with(closingPrefix) || !IsDigest(last.substr(closingPrefix.size()))) {
            // A closing line that has more after it was there once: the file was added to.
            if (bytes_.find(anyClosing) != std::string_view::npos)
                return ResultsError{ResultsProblem::ChecksumWrong, 0, {}};
            return ResultsError{ResultsProblem::CutShort, 0, {}};
        }
        body_ = bytes_.substr(0, lastStart);
        // The hash covers the bytes up to and including the line feed before the closing line,
        // just what WriteResults hashes.
        if (last.substr(closingPrefix.size()) != Sha256Text(body_))
            return ResultsError{ResultsProblem::ChecksumWrong, 0, {}};
        return std::nullopt;
    }

    // The lines after the first, each with its value once its field is known.
    ResultsReading ReadBody()
    {
        // The body ends with a line feed, so find succeeds for each line here. An empty line is
        // kept as an empty view, which matches no field and so is refused.
        std::string_view rest = body_.substr(body_.find('\n') + 1);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            lines_.push_back(rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
        AssignmentResults results;
        // The && chain is the file's line order: each step must accept the line at next_ before
        // the following one runs, and the first failure leaves next_ on the offending line. Rows
        // comes last because it takes all that remains.
        const bool complete = Text(kPupil, results.pupil) && Text(kFinished, results.finished, IsFinished)
            && Text(kTitle, results.title) && Text(kAssignment, results.assignmentChecksum, IsDigest) && Seed(results)
            && TimeLimit(results) && Rows(results);
        // lines_[0] is the file's second line, hence + 2. When a required line is missing at the
        // end, next_ equals lines_.size(), so the number is that of the closing line and the value
        // is empty.
        if (!complete)
            return Fail(ResultsProblem::Malformed, static_cast<int>(next_) + 2,
                        next_ < lines_.size() ? std::string(lines_[next_]) : "");
        ResultsReading reading;
        reading.results = std::move(results);
        return reading;
    }

    // The value of the line at next_ when it is of `field`; next_ moves past it only once the
    // value is taken, so that a failure names its line.
    std::optional<std::string_view> Value(std::string_view field) const
    {
        if (next_ >= lines_.size())
            return std::nullopt;
        const std::string_view line = lines_[next_];
        // The separator must follow the field at once, so a line "pupils = x" isn't taken for
        // "pupil".
        if (!line.starts_with(field) || !line.substr(field.size()).starts_with(kBetween))
            return std::nullopt;
        return line.substr(field.size() + kBetween.size());
    }

    // The step past a header line, taken only when its value was good; Rows moves next_ itself.
    bool Check(bool good)
    {
        if (good)
            ++next_;
        return good;
    }

    // Reads the text of `field` into `into` when it is the next line and `good` takes it.
    bool Text(std::string_view field, std::string& into, bool (*good)(std::string_view) = nullptr)
    {
        const std::optional<std::string_view> value = Value(field);
        // The value is unescaped before `good` sees it, so the checks work on the plain text.
        std::optional<std::string> plain = value ? Unescaped(*value) : std::nullopt;
        if (!plain || (good && !good(*plain)))
            return false;
        into = std::move(*plain);
        return Check(true);
    }

    bool Seed(AssignmentResults& results)
    {
        const std::optional<std::string_view> value = Value(kSeed);
        // The upper bound is the largest std::uint32_t, so the cast below loses nothing.
        const std::optional<std::int64_t> seed = value ? WholeIn(*value, 0, 0xFFFF'FFFF) : std::nullopt;
        if (seed)
            results.seed = static_cast<std::uint32_t>(*seed);
        return Check(seed.has_value());
    }

    bool TimeLimit(AssignmentResults& results)
    {
        const std::optional<std::string_view> value = Value(kTimeLimit);
        // The line is optional: when another field stands here, next_ stays put and Rows gets the
        // same line. A time-limit line with a bad value still fails.
        if (!value)
            return true;
        const std::optional<std::int64_t> minutes = WholeIn(*value, 1, kLongestTimeLimitMinutes);
        if (minutes)
            results.timeLimitMinutes = static_cast<int>(*minutes);
        return Check(minutes.has_value());
    }

    // Takes every line left, so an unknown, repeated or misplaced header line fails here. No rows
    // at all is accepted.
    bool Rows(AssignmentResults& results)
    {
        while (next_ < lines_.size()) {
            const std::optional<std::string_view> value = Value(kExercise);
            std::optional<ResultRow> row = value ? ReadRow(*value) : std::nullopt;
            if (!row)
                return false;
            results.rows.push_back(std::move(*row));
            ++next_;
        }
        return true;
    }

    static std::optional<ResultRow> ReadRow(std::string_view line)
    {
        std::array<std::string_view, kRowFields> fields;
        for (std::size_t i = 0; i < kRowFields; ++i) {
            const std::size_t tab = line.find('\t');
            // The first nine fields must end at a tab and the tenth must not contain one, so a row
            // with too few or too many fields is refused.
            if ((tab == std::string_view::npos) != (i + 1 == kRowFields))
                return std::nullopt;
            fields[i] = line.substr(0, tab);
            line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        }
        ResultRow row;
        std::array<std::string*, 5> texts{&row.skill, &row.given, &row.exercise, &row.typed, &row.read};
        // Positions of the text fields, paired by index with `texts`; position 1 is the level,
        // read as a number below.
        std::array<std::size_t, 5> textFields{0, 2, 3, 4, 5};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::optional<std::string> plain = Unescaped(fields[textFields[i]]);
            if (!plain)
                return std::nullopt;
            *texts[i] = std::move(*plain);
        }
        const std::optional<std::int64_t> level = WholeIn(fields[1], 1, INT32_MAX);
        const std::optional<std::int64_t> hints = WholeIn(fields[8], 0, INT32_MAX);
        const std::optional<std::int64_t> millis = WholeIn(fields[9], 0, INT64_MAX);
        const auto verdict = std::find_if(kVerdictIds.begin(), kVerdictIds.end(),
                                          [&](const auto& entry) { return entry.second == fields[6]; });
        // Of the text fields only the skill must not be empty; a skipped exercise, for one, has an
        // empty `read`.
        if (row.skill.empty() || !level || !hints || !millis || verdict == kVerdictIds.end())
            return std::nullopt;
        row.level = static_cast<int>(*level);
        row.hints = static_cast<int>(*hints);
        row.millis = *millis;
        row.verdict = verdict->first;
        // An unknown name refuses the row, so a slip that can't be read is never silently dropped.
        if (fields[7] != kNoSlip) {
            row.slip = SlipFromId(fields[7]);
            if (!row.slip)
                return std::nullopt;
        }
        return row;
    }

    // Not owned: the caller's bytes must outlive the Reader, as they do within ReadResults.
    std::string_view bytes_;
    // Everything before the closing line, set by CheckClosing once that line has the right form.
    std::string_view body_;
    std::vector<std::string_view> lines_; // the body's lines after the first
    // Index in lines_ of the line to read next, or of the one that failed.
    std::size_t next_ = 0;
};

// Dereferences the search result directly, which relies on kVerdictIds having a row for every
// verdict. No assertion guards that, so a new verdict needs its row there.
std::string_view VerdictId(ResultVerdict verdict)
{
    return std::find_if(kVerdictIds.begin(), kVerdictIds.end(),
                        [verdict](const auto& entry) { return entry.first == verdict; })
        ->second;
}

} // namespace

// The order of lines and fields must stay that of ReadBody and ReadRow, which accept no other.
// Values aren't checked here.
std::string WriteResults(const AssignmentResults& results)
{
    std::string out;
    AppendHeader(out, kKindField, Whole(kResultsFormat));
    AppendHeader(out, kPupil, Escaped(results.pupil));
    AppendHeader(out, kFinished, Escaped(results.finished));
    AppendHeader(out, kTitle, Escaped(results.title));
    AppendHeader(out, kAssignment, Escaped(results.assignmentChecksum));
    AppendHeader(out, kSeed, Whole(results.seed));
    // With no limit the line is left out altogether, which TimeLimit reads as no limit.
    if (results.timeLimitMinutes)
        AppendHeader(out, kTimeLimit, Whole(*results.timeLimitMinutes));
    for (const ResultRow& row : results.rows) {
        out += kExercise;
        out += kBetween;
        AppendEscaped(out, row.skill);
        out += '\t';
        AppendWhole(out, row.level);
        // Fields 2 to 5 of the row; ReadRow expects them in this order.
        for (const std::string* text : {&row.given, &row.exercise, &row.typed, &row.read}) {
            out += '\t';
            AppendEscaped(out, *text);
        }
        out += '\t';
        out += VerdictId(row.verdict);
        out += '\t';
        out += row.slip ? SlipId(*row.slip) : kNoSlip;
        out += '\t';
        AppendWhole(out, row.hints);
        out += '\t';
        AppendWhole(out, row.millis);
        out += '\n';
    }
    // Taken before the closing line is appended, so the line isn't part of its own checksum.
    const std::string checksum = Sha256Text(out);
    AppendHeader(out, kEnd, checksum);
    return out;
}

ResultsReading ReadResults(std::string_view bytes) { return Reader(bytes).Read(); }

std::string Sha256Text(std::string_view bytes)
{
    // Nettle's sequence: init, update with the bytes, then digest, which writes out the 32 bytes.
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    constexpr std::string_view kLower = "0123456789abcdef";
    std::string text(kSha256);
    for (const std::uint8_t byte : digest) {
        // High half first, so the byte 0x0F gives "0f" and leading zeros are kept; IsDigest counts
        // on the fixed length.
        text += kLower[byte >> 4];
        text += kLower[byte & 0x0Fu];
    }
    return text;
}

// A plain index by enum value, valid because the assertion on kSlipIds keeps row i for value i.
std::string_view SlipId(SlipKind slip) { return kSlipIds[static_cast<std::size_t>(slip)].second; }

// Matches the exact name; an unknown, empty or differently cased one gives nullopt.
std::optional<SlipKind> SlipFromId(std::string_view id)
{
    const auto found = std::find_if(kSlipIds.begin(), kSlipIds.end(),
                                    [id](const auto& entry) { return entry.second == id; });
    if (found == kSlipIds.end())
        return std::nullopt;
    return found->first;
}

const std::vector<SlipKind>& AllSlipKinds()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SlipKind> kinds = [] {
        std::vector<SlipKind> all;
        for (const auto& entry : kSlipIds)
            all.push_back(entry.first);
        return all;
    }();
    return kinds;
}

} // namespace velmora::practice
