#include "spoken_working.h"

#include <cstddef>
#include <optional>
#include <string>

namespace velmora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Letters of any script count as letters: every byte of a character beyond ASCII is one.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

constexpr std::string_view kSquared = "²";
constexpr std::string_view kMinusSign = "−";
constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kEmDash = "—";
constexpr std::string_view kEnDash = "–";
constexpr std::string_view kSubscriptZero = "₀";
// A blank, a no-break space and a narrow one, which French writes before a colon.
constexpr std::string_view kBlanks[] = {" ", "\u00a0", "\u202f"};

class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    std::vector<SpokenToken> Read()
    {
        while (at_ < line_.size()) {
            if (Starts(kSquared)) {
                Push(SpokenKind::Squared, kSquared.size());
            } else if (Starts(kMinusSign)) {
                Push(SpokenKind::Minus, kMinusSign.size());
            } else if (Starts(kSubscriptZero.substr(0, 2)) && at_ + 2 < line_.size()
                       && static_cast<unsigned char>(line_[at_ + 2]) >= 0x80
                       && static_cast<unsigned char>(line_[at_ + 2]) <= 0x89) {
                // "z₁" is "z 1".
                FlushText();
                tokens_.push_back(
                    {SpokenKind::Number, std::string(1, static_cast<char>('0' + (line_[at_ + 2] & 0x0f))), {}});
                at_ += kSubscriptZero.size();
            } else if (Starts(kEmDash) || Starts(kEnDash)) {
                // A dash between words, as Ukrainian writes before a predicate, is a break; no
                // dictionary of that language names it, and it would be named in English.
                Push(SpokenKind::Pause, kEmDash.size());
            } else if (Starts(kEllipsis)) {
                at_ += kEllipsis.size();
            } else {
                ReadCharacter(line_[at_]);
            }
        }
        FlushText();
        return std::move(tokens_);
    }

private:
    bool Starts(std::string_view what) const { return line_.substr(at_).starts_with(what); }
    char At(std::size_t at) const { return at < line_.size() ? line_[at] : '\0'; }
    // The last character before `at` that is not a blank, or '\0'.
    char Before(std::size_t at) const
    {
        while (at > 0 && line_[at - 1] == ' ')
            --at;
        return at > 0 ? line_[at - 1] : '\0';
    }
    char After(std::size_t at) const
    {
        while (at < line_.size() && line_[at] == ' ')
            ++at;
        return At(at);
    }

    void ReadCharacter(char c)
    {
        if (IsDigit(c) || (c == '.' && IsDigit(At(at_ + 1)))) {
            ReadNumber();
        } else if (c == '+') {
            Push(SpokenKind::Plus, 1);
        } else if (c == '-') {
            if (at_ > 0 && IsLetter(At(at_ - 1)) && IsLetter(At(at_ + 1))) {
                text_ += c;
                ++at_;
            } else {
                Push(SpokenKind::Minus, 1);
            }
        } else if (c == '=') {
            Push(SpokenKind::Equals, 1);
        } else if (c == '/') {
            Push(SpokenKind::Over, 1);
        } else if (c == '(' || c == ')') {
            if (c == ')' && At(at_ + 1) == '(')
                Operator(SpokenKind::Times, 2);
            else
                Push(std::nullopt, 1);
        } else if (c == ':' || c == ';') {
            // " : " between an exercise's brackets is its operator; any other is a break.
            if (c == ':' && Before(at_) == ')' && After(at_ + 1) == '(')
                Operator(SpokenKind::DividedBy, 1);
            else
                Push(SpokenKind::Pause, 1);
        } else if (c == 'x' && Before(at_) == ')' && After(at_ + 1) == '(' && At(at_ + 1) == ' ') {
            Operator(SpokenKind::Times, 1);
        } else if (c == 'i' && IsImaginaryUnit()) {
            Push(SpokenKind::ImaginaryUnit, 1);
        } else if (IsNamingLetter()) {
            FlushText();
            tokens_.push_back({SpokenKind::Letter, std::string(1, c), {}});
            ++at_;
        } else {
            text_ += c;
            ++at_;
        }
    }

    // An "i" that is not part of a word: after a number, a sign, a bracket or a blank, and
    // before anything but a letter.
    bool IsImaginaryUnit() const
    {
        const char before = at_ > 0 ? line_[at_ - 1] : ' ';
        const bool startsAlone = IsDigit(before) || before == '+' || before == '-' || before == '(' || before == ')'
            || before == ' ' || line_.substr(0, at_).ends_with(kMinusSign);
        return startsAlone && (!IsLetter(At(at_ + 1)) || line_.substr(at_ + 1).starts_with(kSquared));
    }

    // A Latin letter standing alone before a square or a subscript: "c²", "z₁".
    bool IsNamingLetter() const
    {
        const char c = line_[at_];
        const bool latin = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool alone = at_ == 0 || !IsLetter(line_[at_ - 1]);
        const std::string_view after = line_.substr(at_ + 1);
        const bool named = after.starts_with(kSquared)
            || (after.size() >= 3 && after.substr(0, 2) == kSubscriptZero.substr(0, 2)
                && static_cast<unsigned char>(after[2]) >= 0x80 && static_cast<unsigned char>(after[2]) <= 0x89);
        return latin && alone && named;
    }

    void ReadNumber()
    {
        FlushText();
        SpokenToken number{SpokenKind::Number, {}, {}};
        std::string* digits = &number.whole;
        for (; at_ < line_.size(); ++at_) {
            const char c = line_[at_];
            if (IsDigit(c))
                digits->push_back(c);
            else if (c == '.' && digits == &number.whole && IsDigit(At(at_ + 1)))
                digits = &number.fraction;
            else
                break;
        }
        if (number.whole.empty())
            number.whole.push_back('0');
        tokens_.push_back(std::move(number));
    }

    void Operator(SpokenKind kind, std::size_t length)
    {
        Push(SpokenKind::Pause, 0);
        Push(kind, 0);
        Push(SpokenKind::Pause, length);
    }

    // A token of `kind`, or none, for the `length` bytes at the reading place.
    void Push(std::optional<SpokenKind> kind, std::size_t length)
    {
        FlushText();
        if (kind)
            tokens_.push_back({*kind, {}, {}});
        at_ += length;
    }

    // The words read since the last sign, blanks at either end dropped: the tokens are read
    // apart.
    void FlushText()
    {
        std::string_view words = text_;
        for (bool trimmed = true; trimmed;) {
            trimmed = false;
            for (const std::string_view blank : kBlanks) {
                if (words.starts_with(blank)) {
                    words.remove_prefix(blank.size());
                    trimmed = true;
                }
                if (words.ends_with(blank)) {
                    words.remove_suffix(blank.size());
                    trimmed = true;
                }
            }
        }
        if (!words.empty())
            tokens_.push_back({SpokenKind::Text, std::string(words), {}});
        text_.clear();
    }

    std::string_view line_;
    std::size_t at_ = 0;
    std::string text_;
    std::vector<SpokenToken> tokens_;
};

} // namespace

std::vector<SpokenToken> SpokenWorkingLine(std::string_view line) { return LineReader(line).Read(); }

} // namespace velmora
