#pragma once

#include <clocale>
#include <string>

namespace velmora {

// Puts the whole C locale into a comma-decimal one for its lifetime, as the window runs
// under the user's locale; the previous locale comes back at the end. The build makes
// de_DE.UTF-8 in the build tree and the tests find it through LOCPATH.
class CommaDecimalLocale {
public:
    CommaDecimalLocale()
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        saved_ = previous ? previous : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
            if (std::setlocale(LC_ALL, name)) {
                name_ = name;
                break;
            }
        }
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // Null when no comma-decimal locale could be set.
    const char* name() const { return name_; }

private:
    std::string saved_;
    const char* name_ = nullptr;
};

} // namespace velmora
