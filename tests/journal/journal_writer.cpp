// Appends numbered entries to a journal and writes each number to standard output once its
// Append has returned: the tests kill it with SIGKILL and then look for every number written.
//
//   journal_writer PATH PROFILE COUNT    (COUNT 0: until killed)

#include "journal.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <variant>

namespace {

bool WriteLine(const std::string& line)
{
    const std::string text = line + "\n";
    return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

} // namespace

int main(int argc, char** argv)
{
    using namespace velmora;
    long long count = 0;
    if (argc != 4 || std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), count).ec != std::errc{}) {
        std::fputs("usage: journal_writer PATH PROFILE COUNT\n", stderr);
        return 2;
    }
    auto opened = journal::Journal::Open(argv[1]);
    if (auto* error = std::get_if<journal::JournalError>(&opened)) {
        std::fprintf(stderr, "%s\n", journal::ErrorLine(*error).c_str());
        return 1;
    }
    journal::Journal& journal = std::get<journal::Journal>(opened);
    for (long long n = 1; count == 0 || n <= count; ++n) {
        char number[24];
        const std::string typed(number, std::to_chars(number, number + sizeof number, n).ptr);
        journal::JournalEntry entry;
        entry.profile = argv[2];
        entry.attempt = {{n, 20000},
                         "cartesian.multiply",
                         2,
                         "3,4;1,-2",
                         practice::Verdict::Wrong,
                         practice::SlipKind::ISquaredAsPlusOne,
                         0,
                         false};
        entry.question = "(3+4i) x (1-2i)";
        entry.typed = typed;
        entry.read = typed;
        const auto appended = journal.Append(entry);
        if (auto* error = std::get_if<journal::JournalError>(&appended)) {
            std::fprintf(stderr, "%s\n", journal::ErrorLine(*error).c_str());
            return 1;
        }
        if (!WriteLine(typed))
            return 1;
    }
    return 0;
}
