/*
 * Checks that a results file survives writing and reading unchanged, and that a cut, altered or
 * wrongly formed one is refused with an exact problem, line and value. Everything starts from
 * Example(): With() and Typed() vary it for the round trips through WriteResults and ReadResults,
 * while Body(), Replaced() and Resealed() edit its written text for the refusals. An edit that
 * leaves the closing line alone breaks the checksum; an edit that is resealed gets past the
 * checksum, so the fault in the line itself must be found. The slip names and the checksum text,
 * which the file is built from, have tests of their own.
 */
#include "practice/assignment_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::practice {
namespace {

using namespace std::string_literals;

// The damaged cases below quote this value's lines by number and text, so a changed field or an
// added row means changing their expected errors too.
AssignmentResults Example()
{
    AssignmentResults r;
    r.pupil = "Ann";
    r.finished = "2027-01-04T10:15:00+01:00";
    r.title = "Week 3";
    // Sha256Text puts the 7 characters "sha256:" before the hex digits; the case with another
    // digest cuts them off again with substr(7).
    r.assignmentChecksum = Sha256Text("format = 1\n");
    r.seed = 7;
    r.timeLimitMinutes = 20;
    // One row each for a right, a wrong and a skipped answer. The wrong one is a real slip: (1 +
    // i)(1 + i) is 1 + 2i + i², so taking i² as +1 gives 2 + 2i where 2i is right. A row with no
    // slip, like the first, is written with "-" in that field.
    r.rows = {
        {"cartesian.multiply",
         2,
         "3,-1;-2,5",
         "(3 − i)(−2 + 5i)",
         "-1+17i",
         "−1 + 17i",
         ResultVerdict::Right,
         {},
         0,
         12'500},
        {"cartesian.multiply", 2, "1,1;1,1", "(1 + i)(1 + i)", "2+2i", "2 + 2i", ResultVerdict::Wrong,
         SlipKind::ISquaredAsPlusOne, 1, 40'000},
        {"cartesian.modulus", 1, "3,4", "|3 + 4i|", "", "", ResultVerdict::Skipped, {}, 0, 0},
    };
    return r;
}

// The callable must take its argument by reference; one that took it by value would compile,
// change a copy and leave Example() as the result.
AssignmentResults With(auto change)
{
    AssignmentResults r = Example();
    change(r);
    return r;
}

// Whether `text` is well-formed UTF-8 with no control byte but the line ends and the row's tabs.
bool IsPlainUtf8Text(std::string_view text)
{
    // The loop has no step of its own: i moves on by one for an ASCII byte and by the whole
    // sequence for a longer character.
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            // CR is refused along with the other control bytes, so a CR in a pupil's answer passes
            // only if the writer escaped it.
            if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)
                return false;
            ++i;
            continue;
        }
        // Picks the sequence length from the first byte: "√" starts with 0xE2, so 3. Bytes from
        // 0x80 to 0xC1 give 0, since up to 0xBF they can only continue a character, and 0xC0 and
        // 0xC1 could only begin an overlong form.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
        // Has to come before the loop below, which reads up to length - 1 bytes past i and would
        // otherwise run over the end of a text cut inside a character.
        if (length == 0 || i + length > text.size())
            return false;
        // Each following byte must have 10 as its top two bits, which masking with 0xC0 and
        // comparing with 0x80 tests.
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0u) != 0x80u)
                return false;
        i += length;
    }
    return true;
}

struct RoundTripCase {
    AssignmentResults results;
    const char* why;
};

class ResultsRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Equality alone would not notice a raw line end or control byte that the reader happened to
// accept, so the text of the file is checked as well.
TEST_P(ResultsRoundTrip, ReadsBackWhatWasWrittenInPlainLines)
{
    const RoundTripCase& c = GetParam();
    const std::string file = WriteResults(c.results);
    const ResultsReading reading = ReadResults(file);
    // Fatal, because the next line dereferences the results, which a refused file does not have.
    ASSERT_FALSE(reading.error) << c.why << ": line " << reading.error->line << ": " << reading.error->value;
    EXPECT_EQ(*reading.results, c.results) << c.why;
    EXPECT_TRUE(IsPlainUtf8Text(file)) << c.why;
    // One line each: the kind, five header fields, the limit when set, the rows, the close.
    const auto lines = static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n'));
    // Example() gives 7 + 1 + 3 = 11 lines, and the case without limit or rows gives 7. A line end
    // inside a typed answer that was written unescaped would push the count up.
    EXPECT_EQ(lines, 7 + (c.results.timeLimitMinutes ? 1 : 0) + c.results.rows.size()) << c.why;
}

// Puts the same text into two header fields and two row fields, as they are written in different
// surroundings: a tab separates fields in a row but not in the header.
AssignmentResults Typed(std::string typed)
{
    return With([&](AssignmentResults& r) {
        r.rows[0].typed = typed;
        r.rows[1].read = typed;
        r.pupil = typed;
        r.title = typed;
    });
}

// The case with a NUL needs the s suffix on its literal; as a plain C string the text would end at
// the NUL and the bytes after it would go untested.
INSTANTIATE_TEST_SUITE_P(
    Texts, ResultsRoundTrip,
    testing::Values(
        RoundTripCase{Example(), "a plain file"},
        RoundTripCase{With([](AssignmentResults& r) {
                          r.timeLimitMinutes.reset();
                          r.rows.clear();
                          r.pupil.clear();
                          r.finished = "1999-12-31T23:59:59Z";
                          // The largest value 32 bits hold, 2^32 - 1.
                          r.seed = 4294967295u;
                      }),
                      "no limit, no rows, an empty name, UTC, the top seed"},
        RoundTripCase{Typed("\"quoted\", 'single' and \"\""), "quotes"},
        RoundTripCase{Typed("line one\nline two\r\nthree\rfour"), "line ends of every kind inside"},
        RoundTripCase{Typed("\tcell\tcell\t"), "tabs, which separate the row's fields"},
        RoundTripCase{Typed("=1+1"), "a formula"}, RoundTripCase{Typed("+1"), "a leading plus"},
        RoundTripCase{Typed("-1-i"), "a leading minus"}, RoundTripCase{Typed("@SUM(A1)"), "a leading at"},
        RoundTripCase{Typed("\\t is not a tab, \\x41 not an A, \\\\ two"), "backslashes that look like escapes"},
        RoundTripCase{Typed("  blanks around  "), "blanks at both ends are kept"},
        RoundTripCase{Typed("end = sha256:00\nexercise = x"), "a typed closing line and row"},
        RoundTripCase{Typed("a\0b\x01\x1F\x7F"s), "NUL and other control bytes"},
        RoundTripCase{Typed("\xFF\xFE broken \xC3\x28 overlong \xE0\x80\xAF surrogate \xED\xA0\x80 cut \xE2\x82"),
                      "bytes that are not UTF-8"},
        RoundTripCase{Typed("√−1 ≈ ±i, Ünïcödé, 𝑖² = −1"), "UTF-8 of two, three and four bytes, kept as it is"},
        RoundTripCase{Typed(std::string(1 << 20, 'x') + "\n" + std::string(1000, '=')), "a mebibyte pasted"},
        RoundTripCase{With([](AssignmentResults& r) {
                          r.rows.clear();
                          // Indexed by n % 4, so the verdicts repeat in this order however many
                          // slip kinds there are.
                          ResultVerdict verdicts[] = {ResultVerdict::Right, ResultVerdict::Wrong,
                                                      ResultVerdict::Unreadable, ResultVerdict::Skipped};
                          int n = 0;
                          // The comma makes push_back and ++n a single statement, which a loop
                          // without braces needs; split in two, ++n would run once, after the
                          // loop. Row 0 gets level 1, Right, 0 hints and 2^20 = 1048576
                          // milliseconds, and each later row doubles the time. The shift is done
                          // in 64 bits because from n = 11 the value would no longer fit a 32-bit
                          // int.
                          for (SlipKind slip : AllSlipKinds())
                              r.rows.push_back({"polar.roots", n + 1, "1,0", "x", "y", "z", verdicts[n % 4], slip, n,
                                                std::int64_t{1} << (n + 20)}),
                                  ++n;
                      }),
                      "every slip, every verdict, large times"}));

TEST(ResultsSlips, EveryKindHasItsOwnLowerCaseAsciiName)
{
    // Holds views and not copies, so the names SlipId returns must outlive the loop.
    std::set<std::string_view> seen;
    for (SlipKind slip : AllSlipKinds()) {
        const std::string_view id = SlipId(slip);
        // insert() reports false in second when the name is already there, which is how two kinds
        // sharing a name show up.
        EXPECT_TRUE(seen.insert(id).second) << id;
        // The empty name is ruled out separately, as all_of is true for an empty range.
        EXPECT_TRUE(!id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || c == '-';
        })) << id;
        EXPECT_EQ(SlipFromId(id), slip) << id;
    }
    // Pins the end of the list: a kind added after RootsNotSpread has to be named here too.
    EXPECT_EQ(AllSlipKinds().back(), SlipKind::RootsNotSpread);
    // "-" stands in a row for no slip, so it must not be read as one. The line after it shows that
    // the lookup minds upper and lower case.
    EXPECT_FALSE(SlipFromId("-"));
    EXPECT_FALSE(SlipFromId("I-squared-as-plus-one"));
}

// The whole string is compared, so the "sha256:" prefix and the lower-case digits are fixed along
// with the digest itself.
TEST(ResultsChecksum, IsNettlesSha256InLowerCaseHex)
{
    // FIPS 180-2's examples.
    EXPECT_EQ(Sha256Text("abc"), "sha256:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Text(""), "sha256:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

using P = ResultsProblem;

// The lengths run from the empty file to the file without its final line end. Even a cut inside
// the first line must be CutShort and not NotResults, and a closing line that lacks only its line
// end is still a cut.
TEST(DamagedResults, EveryCutIsCutShortNeverComplete)
{
    const std::string file = WriteResults(Example());
    for (std::size_t length = 0; length < file.size(); ++length) {
        const ResultsReading reading = ReadResults(std::string_view(file).substr(0, length));
        EXPECT_FALSE(reading.results) << "cut at " << length;
        ASSERT_TRUE(reading.error) << "cut at " << length;
        EXPECT_EQ(reading.error->problem, P::CutShort) << "cut at " << length;
    }
}

// The file with its closing line written again for the body as it now is: what a writer
// that got the format wrong would give.
std::string Resealed(std::string body) { return body + "end = " + Sha256Text(body) + "\n"; }

// Everything before the closing line, with the last row's line end kept so that Resealed() can
// append directly. The position found in one written text is used in another, which works because
// both calls must give the same bytes.
std::string Body() { return WriteResults(Example()).substr(0, WriteResults(Example()).rfind("end = ")); }

// Changes the first match alone, so the searched text has to be specific enough to hit the
// intended line.
std::string Replaced(std::string text, std::string_view what, std::string_view with)
{
    const std::size_t at = text.find(what);
    // An ASSERT cannot be used in a function that returns a value. If the text is not found, the
    // replace() below throws std::out_of_range, so a stale case cannot pass unnoticed.
    EXPECT_NE(at, std::string::npos) << what;
    return text.replace(at, what.size(), with);
}

std::string CrLf(std::string_view text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? "\r\n" : std::string(1, c);
    return out;
}

struct DamagedCase {
    std::string bytes;
    ResultsError expected;
    const char* why;
};

// Each text has one accepted spelling: "\x41" is refused because A is written as it is, and "07"
// because 7 is.
class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsRefusedWithItsProblem)
{
    const DamagedCase& c = GetParam();
    const ResultsReading reading = ReadResults(c.bytes);
    EXPECT_FALSE(reading.results) << c.why;
    // Fatal, since the comparison below dereferences the error.
    ASSERT_TRUE(reading.error) << c.why;
    EXPECT_EQ(*reading.error, c.expected) << c.why << ": " << static_cast<int>(reading.error->problem) << " line "
                                          << reading.error->line << " " << reading.error->value;
}

const std::string kFile = WriteResults(Example());

// Example()'s lines: 1 kind, 2 pupil, 3 finished, 4 title, 5 assignment, 6 seed, 7 limit,
// 8..10 rows, 11 the close.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    testing::Values(
        DamagedCase{Replaced(kFile, "-1+17i", "-1+18i"), {P::ChecksumWrong, 0, {}}, "a typed answer altered"},
        DamagedCase{Replaced(kFile, "pupil = Ann", "pupil = Bob"), {P::ChecksumWrong, 0, {}}, "the name altered"},
        DamagedCase{Replaced(kFile, "\tright\t", "\twrong\t"), {P::ChecksumWrong, 0, {}}, "a verdict altered"},
        DamagedCase{kFile.substr(0, kFile.size() - 2) + (kFile[kFile.size() - 2] == '0' ? "1\n" : "0\n"),
                    {P::ChecksumWrong, 0, {}},
                    "the checksum's last digit altered"},
        DamagedCase{kFile + "exercise = more\n", {P::ChecksumWrong, 0, {}}, "a line added after the close"},
        DamagedCase{CrLf(kFile), {P::ChecksumWrong, 0, {}}, "every line end turned into CR LF"},
        DamagedCase{kFile.substr(0, kFile.rfind("end = ")), {P::CutShort, 0, {}}, "the closing line lost"},
        DamagedCase{"velmora-results = 2\nwhatever a later version writes\n",
                    {P::NewerFormat, 1, "2"},
                    "a newer format, refused before its checksum"},
        DamagedCase{Replaced(kFile, "velmora-results = 1", "velmora-results = 10"),
                    {P::NewerFormat, 1, "10"},
                    "format 10, not 1"},
        DamagedCase{"format = 1\ntitle = Week 3\nseed = 7\n", {P::NotResults, 0, {}}, "an assignment file"},
        DamagedCase{"\x89PNG\r\n\x1A\n"s, {P::NotResults, 0, {}}, "a picture"},
        DamagedCase{"velmora-results=1\n", {P::NotResults, 0, {}}, "the kind written otherwise"},
        DamagedCase{Resealed(Replaced(Body(), "velmora-results = 1", "velmora-results = 01")),
                    {P::Malformed, 1, "velmora-results = 01"},
                    "the format with a leading zero"},
        DamagedCase{Resealed(Replaced(Body(), "pupil = Ann\n", "")),
                    {P::Malformed, 2, "finished = 2027-01-04T10:15:00+01:00"},
                    "a field left out"},
        DamagedCase{Resealed(Replaced(Body(), "pupil = Ann", "pupil = A\\qnn")),
                    {P::Malformed, 2, "pupil = A\\qnn"},
                    "an escape never written"},
        DamagedCase{Resealed(Replaced(Body(), "pupil = Ann", "pupil = Ann\\x4")),
                    {P::Malformed, 2, "pupil = Ann\\x4"},
                    "a cut hex escape"},
        DamagedCase{Resealed(Replaced(Body(), "pupil = Ann", "pupil = \\x41nn")),
                    {P::Malformed, 2, "pupil = \\x41nn"},
                    "an escape for a byte written as it is"},
        DamagedCase{Resealed(Replaced(Body(), "pupil = Ann", "pupil = \\xC3\\xA9")),
                    {P::Malformed, 2, "pupil = \\xC3\\xA9"},
                    "escapes for UTF-8 written as it is"},
        DamagedCase{
            Resealed(Replaced(Body(), "seed = 7", "seed = 07")), {P::Malformed, 6, "seed = 07"}, "a leading zero"},
        DamagedCase{Resealed(Replaced(Body(), "pupil = Ann", "pupil = A\x01nn")),
                    {P::Malformed, 2, "pupil = A\x01nn"},
                    "a raw control byte"},
        DamagedCase{Resealed(Replaced(Body(), "pupil = Ann", "pupil = A\xFFnn")),
                    {P::Malformed, 2, "pupil = A\xFFnn"},
                    "a raw byte that is not UTF-8"},
        DamagedCase{Resealed(Replaced(Body(), "10:15:00+01:00", "10:15+01:00")),
                    {P::Malformed, 3, "finished = 2027-01-04T10:15+01:00"},
                    "a time without seconds"},
        DamagedCase{Resealed(Replaced(Body(), "assignment = sha256:", "assignment = md5:")),
                    {P::Malformed, 5, "assignment = md5:" + Example().assignmentChecksum.substr(7)},
                    "another digest"},
        DamagedCase{
            Resealed(Replaced(Body(), "seed = 7", "seed = -7")), {P::Malformed, 6, "seed = -7"}, "a negative seed"},
        DamagedCase{Resealed(Replaced(Body(), "time-limit = 20", "time-limit = 0")),
                    {P::Malformed, 7, "time-limit = 0"},
                    "no time at all"},
        DamagedCase{Resealed(Replaced(Body(), "\tright\t", "\tcorrect\t")),
                    {P::Malformed, 8,
                     "exercise = cartesian.multiply\t2\t3,-1;-2,5\t(3 − i)(−2 + 5i)\t-1+17i\t−1 + 17i\tcorrect\t-\t0"
                     "\t12500"},
                    "a verdict never written"},
        DamagedCase{
            Resealed(Replaced(Body(), "\ti-squared-as-plus-one\t", "\tsquared\t")),
            {P::Malformed, 9,
             "exercise = cartesian.multiply\t2\t1,1;1,1\t(1 + i)(1 + i)\t2+2i\t2 + 2i\twrong\tsquared\t1\t40000"},
            "a slip never named"},
        DamagedCase{
            Resealed(Replaced(Body(), "\t1\t40000", "\t-1\t40000")),
            {P::Malformed, 9,
             "exercise = cartesian.multiply\t2\t1,1;1,1\t(1 + i)(1 + i)\t2+2i\t2 + 2i\twrong\ti-squared-as-plus-"
             "one\t-1\t40000"},
            "negative hints"},
        DamagedCase{
            Resealed(Replaced(Body(), "\t1\t40000", "\t1")),
            {P::Malformed, 9,
             "exercise = cartesian.multiply\t2\t1,1;1,1\t(1 + i)(1 + i)\t2+2i\t2 + 2i\twrong\ti-squared-as-plus-"
             "one\t1"},
            "a field short"},
        DamagedCase{
            Resealed(Replaced(Body(), "\t1\t40000", "\t1\t40000\t")),
            {P::Malformed, 9,
             "exercise = cartesian.multiply\t2\t1,1;1,1\t(1 + i)(1 + i)\t2+2i\t2 + 2i\twrong\ti-squared-as-plus-"
             "one\t1\t40000\t"},
            "a field too many"},
        DamagedCase{Resealed(Body() + "note = hand-written\n"),
                    {P::Malformed, 11, "note = hand-written"},
                    "a field this format does not have"}));

} // namespace
} // namespace velmora::practice
