/*
 * Turns assignment text into an Assignment or the first problem found, and writes an Assignment
 * back as text. Reading has two stages: SplitLines cuts the text into entries and remembers the
 * first faulty line, then Read checks the format, that faulty line and the required fields, in
 * this order, before Take converts the values one by one. The entries only view the caller's text,
 * while the result holds its own strings. Writer and reader share the same field names, so a
 * change to one of them affects both directions.
 */
#include "assignment_file.h"

#include "practice_families.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <vector>

namespace velmora::practice {

namespace {

constexpr std::string_view kFormat = "format";
constexpr std::string_view kTitle = "title";
constexpr std::string_view kSeed = "seed";
constexpr std::string_view kSkills = "skills";
constexpr std::string_view kExercises = "exercises";
constexpr std::string_view kTimeLimit = "time-limit";
constexpr std::string_view kFeedback = "feedback";
constexpr std::string_view kResults = "results";
// SplitLines refuses a field that is not listed here. A new field also needs a branch in Take,
// which passes over a field it does not know without an error.
constexpr std::array kFields{kFormat, kTitle, kSeed, kSkills, kExercises, kTimeLimit, kFeedback, kResults};
// The order decides which field is reported when several are missing.
constexpr std::array kRequired{kFormat, kTitle, kSeed, kSkills, kExercises};

constexpr std::string_view kEachExercise = "each";
constexpr std::string_view kAtEnd = "end";

// Both views point into the text given to the Reader, so an entry must not outlive it.
struct Entry {
    int line = 0;
    std::string_view field;
    std::string_view value;
};

// Counting '\r' as a blank is what makes CR LF line ends work, as lines are cut at '\n' only.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether `text` is well-formed UTF-8: no stray continuation bytes, overlong forms,
// surrogates or code points beyond U+10FFFF.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0x80) {
            // C0 and C1 could only begin overlong forms, and F5 upwards would exceed U+10FFFF, so
            // neither is accepted as a lead byte. The masks keep the lead byte's share of the code
            // point.
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2, code = lead & 0x1Fu;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3, code = lead & 0x0Fu;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4, code = lead & 0x07u;
            else
                return false;
            // Must come before the loop below, which reads up to length - 1 bytes past the lead.
            if (i + length > text.size())
                return false;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0u) != 0x80u)
                    return false;
                // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
                code = (code << 6) | (next & 0x3Fu);
            }
            // The smallest code point that needs this many bytes. E0 80 80 decodes to 0, below
            // 0x800, and is refused as overlong; ED A0 80 decodes to 0xD800, a surrogate.
            const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            if (code < shortest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
        }
        i += length;
    }
    return true;
}

// The whole number that `text` is, in decimal digits alone, when it lies in lowest..highest.
std::optional<std::int64_t> WholeIn(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    // std::from_chars would take a minus sign, and "-0" would then pass as 0 where the lowest
    // value is 0.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that is no digit, so "12a" is caught by the end
    // pointer; a number too large for 64 bits is caught by the error code. Leading zeros are
    // accepted: "007" is 7.
    if (error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

// Serves for one Read: the entries and the assignment pile up in its members, and Read moves the
// assignment out at the end.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    AssignmentReading Read()
    {
        SplitLines();
        // A later format may write anything at all: its version decides first.
        if (const Entry* format = Find(kFormat); format && format->value != "1")
            return Fail({AssignmentProblem::UnknownFormat,
                         format->line,
                         std::string(kFormat),
                         std::string(format->value),
                         {},
                         kAssignmentFormat,
                         kAssignmentFormat});
        // Comes before the search for missing fields, so a misspelt "sed = 5" is reported as an
        // unknown field on its line and not as a missing seed.
        if (lineError_)
            return Fail(*lineError_);
        for (std::string_view field : kRequired)
            if (!Find(field))
                return Fail({AssignmentProblem::MissingField, 0, std::string(field), {}, {}, 0, 0});
        // Entries are taken in file order, so of several bad values the topmost is reported.
        for (const Entry& entry : entries_)
            if (std::optional<AssignmentError> error = Take(entry))
                return Fail(*error);
        AssignmentReading reading;
        // Optional fields that had no entry still hold the defaults of Assignment here.
        reading.assignment = std::move(assignment_);
        return reading;
    }

private:
    static AssignmentReading Fail(AssignmentError error)
    {
        AssignmentReading reading;
        reading.error = std::move(error);
        return reading;
    }

    // The pointer is good only until entries_ grows again, so Read calls this for an entry's value
    // only after SplitLines has finished.
    const Entry* Find(std::string_view field) const
    {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [field](const Entry& e) { return e.field == field; });
        return found == entries_.end() ? nullptr : &*found;
    }

    void SplitLines()
    {
        std::string_view rest = text_;
        // Left in place, the byte-order mark would become part of the first field's name.
        if (rest.starts_with("\xEF\xBB\xBF"))
            rest.remove_prefix(3);
        int number = 0;
        while (!rest.empty()) {
            // Skipped lines count too, so that a reported number matches the line in the file.
            ++number;
            const std::size_t end = rest.find('\n');
            // On a last line without '\n', end is npos: substr then takes all that remains, and
            // rest becomes empty, which ends the loop.
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            const std::string_view content = Trimmed(line);
            // Tested before the UTF-8 check, so a comment line may hold any bytes.
            if (content.empty() || content.front() == '#')
                continue;
            if (!IsUtf8(content)) {
                LineError({AssignmentProblem::NotUtf8, number, {}, {}, {}, 0, 0});
                continue;
            }
            // Only the first "=" separates: "title = a = b" has the value "a = b".
            const std::size_t equals = content.find('=');
            if (equals == std::string_view::npos) {
                LineError({AssignmentProblem::NotFieldAndValue, number, {}, std::string(content), {}, 0, 0});
                continue;
            }
            // An empty value still makes an entry; whether it is allowed is decided in Take.
            const Entry entry{number, Trimmed(content.substr(0, equals)), Trimmed(content.substr(equals + 1))};
            if (std::find(kFields.begin(), kFields.end(), entry.field) == kFields.end())
                LineError({AssignmentProblem::UnknownField, number, std::string(entry.field), {}, {}, 0, 0});
            else if (Find(entry.field))
                LineError({AssignmentProblem::RepeatedField, number, std::string(entry.field), {}, {}, 0, 0});
            else
                entries_.push_back(entry);
        }
    }

    void LineError(AssignmentError error)
    {
        // Keeps the topmost faulty line only. SplitLines carries on after it, because a format
        // line further down must still be found.
        if (!lineError_)
            lineError_ = std::move(error);
    }

    static std::optional<AssignmentError> NotWhole(const Entry& entry, std::int64_t lowest, std::int64_t highest)
    {
        return AssignmentError{AssignmentProblem::NotWholeNumber,
                               entry.line,
                               std::string(entry.field),
                               std::string(entry.value),
                               {},
                               lowest,
                               highest};
    }

    // Stores one entry's value in assignment_, or returns what is wrong with it. Since SplitLines
    // keeps each field once, no branch runs twice in a reading. The format entry matches no
    // branch, as Read has already checked it.
    std::optional<AssignmentError> Take(const Entry& entry)
    {
        if (entry.field == kTitle) {
            if (entry.value.empty())
                return AssignmentError{AssignmentProblem::EmptyTitle, entry.line, std::string(kTitle), {}, {}, 0, 0};
            assignment_.title = std::string(entry.value);
        } else if (entry.field == kSeed) {
            // The largest 32-bit unsigned value, so the cast to the seed's type loses nothing.
            constexpr std::int64_t kHighest = 0xFFFF'FFFF;
            const std::optional<std::int64_t> seed = WholeIn(entry.value, 0, kHighest);
            if (!seed)
                return NotWhole(entry, 0, kHighest);
            assignment_.seed = static_cast<std::uint32_t>(*seed);
        } else if (entry.field == kExercises) {
            const std::optional<std::int64_t> count = WholeIn(entry.value, 1, kMostAssignedExercises);
            if (!count)
                return NotWhole(entry, 1, kMostAssignedExercises);
            assignment_.exercises = static_cast<int>(*count);
        } else if (entry.field == kTimeLimit) {
            const std::optional<std::int64_t> minutes = WholeIn(entry.value, 1, kLongestTimeLimitMinutes);
            if (!minutes)
                return NotWhole(entry, 1, kLongestTimeLimitMinutes);
            assignment_.timeLimitMinutes = static_cast<int>(*minutes);
        } else if (entry.field == kFeedback) {
            if (entry.value == kEachExercise)
                assignment_.feedback = FeedbackPolicy::AfterEach;
            else if (entry.value == kAtEnd)
                assignment_.feedback = FeedbackPolicy::AtEnd;
            else
                return AssignmentError{AssignmentProblem::UnknownFeedback,
                                       entry.line,
                                       std::string(kFeedback),
                                       std::string(entry.value),
                                       {},
                                       0,
                                       0};
        } else if (entry.field == kResults) {
            if (entry.value.empty())
                return AssignmentError{
                    AssignmentProblem::EmptyResults, entry.line, std::string(kResults), {}, {}, 0, 0};
            // Kept as written; a relative folder is not resolved here.
            assignment_.results = std::string(entry.value);
        } else if (entry.field == kSkills) {
            return TakeSkills(entry);
        }
        return std::nullopt;
    }

    // Checks and adds the items from left to right. After an error the earlier items remain in
    // assignment_, which does no harm because Read then returns the error without the assignment.
    std::optional<AssignmentError> TakeSkills(const Entry& entry)
    {
        const auto error = [&entry](AssignmentProblem problem, std::string_view value) {
            return AssignmentError{problem, entry.line, std::string(kSkills), std::string(value), {}, 0, 0};
        };
        std::string_view rest = entry.value;
        while (true) {
            const std::size_t comma = rest.find(',');
            // An empty list or a comma at the end leaves an empty item, which fails for want of a
            // colon. A list that passes therefore has at least one skill.
            const std::string_view item = Trimmed(rest.substr(0, comma));
            const std::size_t colon = item.find(':');
            if (colon == std::string_view::npos)
                return error(AssignmentProblem::NotSkillAndLevel, item);
            const std::string_view id = Trimmed(item.substr(0, colon));
            const std::string_view levelText = Trimmed(item.substr(colon + 1));
            const PracticeSkill* skill = FindPracticeSkill(id);
            if (!skill)
                return error(AssignmentProblem::UnknownSkill, id);
            const auto levels = static_cast<std::int64_t>(skill->Levels().size());
            // Levels count from 1 up to as many as the skill has. Text that is not a number at
            // all, such as the "1:2" left from "id:1:2", ends up as LevelOutOfRange too.
            const std::optional<std::int64_t> level = WholeIn(levelText, 1, levels);
            if (!level) {
                AssignmentError outOfRange = error(AssignmentProblem::LevelOutOfRange, levelText);
                outOfRange.skill = std::string(id);
                outOfRange.lowest = 1;
                outOfRange.highest = levels;
                return outOfRange;
            }
            // The level plays no part: the same skill at two different levels is also a repeat.
            const bool repeated = std::any_of(assignment_.skills.begin(), assignment_.skills.end(),
                                              [skill](const AssignedSkill& s) { return s.skill == skill; });
            if (repeated)
                return error(AssignmentProblem::RepeatedSkill, id);
            assignment_.skills.push_back({skill, static_cast<int>(*level)});
            // Must be tested before moving on: npos + 1 wraps to 0, so the last item would be read
            // again and refused as repeated.
            if (comma == std::string_view::npos)
                return std::nullopt;
            rest = rest.substr(comma + 1);
        }
    }

    std::string_view text_;
    std::vector<Entry> entries_;
    std::optional<AssignmentError> lineError_;
    Assignment assignment_;
};

void AppendWhole(std::string& text, std::int64_t number)
{
    // The longest 64-bit number takes 20 characters with its sign, so the conversion always fits
    // and error needs no check.
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text.append(digits.data(), end);
}

void AppendField(std::string& text, std::string_view field)
{
    text += field;
    text += " = ";
}

} // namespace

AssignmentReading ReadAssignment(std::string_view text) { return Reader(text).Read(); }

// Checks nothing itself. Title and results go out as they stand, so they must have no line breaks
// and no blanks at either end, which reading would trim; each skill pointer must be set.
std::string WriteAssignment(const Assignment& assignment)
{
    std::string text;
    AppendField(text, kFormat);
    AppendWhole(text, kAssignmentFormat);
    text += '\n';
    AppendField(text, kTitle);
    text += assignment.title;
    text += '\n';
    AppendField(text, kSeed);
    AppendWhole(text, assignment.seed);
    text += '\n';
    AppendField(text, kSkills);
    for (std::size_t i = 0; i < assignment.skills.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += assignment.skills[i].skill->Id();
        text += ':';
        AppendWhole(text, assignment.skills[i].level);
    }
    text += '\n';
    AppendField(text, kExercises);
    AppendWhole(text, assignment.exercises);
    text += '\n';
    // Without a limit the whole line is left out, since the reader has no value that means "none".
    if (assignment.timeLimitMinutes) {
        AppendField(text, kTimeLimit);
        AppendWhole(text, *assignment.timeLimitMinutes);
        text += '\n';
    }
    AppendField(text, kFeedback);
    text += assignment.feedback == FeedbackPolicy::AtEnd ? kAtEnd : kEachExercise;
    text += '\n';
    // An empty folder must not be written: the reader refuses "results =" with nothing after it,
    // and takes a missing line as the empty default.
    if (!assignment.results.empty()) {
        AppendField(text, kResults);
        text += assignment.results;
        text += '\n';
    }
    return text;
}

} // namespace velmora::practice
