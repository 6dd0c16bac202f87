#pragma once

#include "start_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// What the command line comes to: the options the window starts with, or, where the program
// ends at once, what it writes and the status it ends with.
struct CommandLineResult {
    StartOptions options;
    std::optional<int> exitStatus; // empty: go on and open the window
    QString output;                // for stdout
    QString errors;                // for stderr
};

// Reads `arguments`, the program's name first.
// - --help (-h) gives the usage on stdout, --version (-v) the line "velmora" and the version; both
//   end with status 0.
// - --seed N seeds the random source with N, a whole number from 0 to 4294967295 in decimal
//   digits, nothing before or after them.
// - --operators SET ticks the operators of SET at start and no others: a comma-separated list
//   whose items are runs of the characters "+", "-", "x", ":" ("x:") or the English names
//   "addition", "subtraction", "multiplication", "division" in any case ("multiplication,division").
// - --practice opens the Practice window with a set of the whole unit instead of the drill.
// - --no-journal keeps Practice from opening or writing its journal.
// - --profile NAME keeps Practice's progress under NAME, any text, in the same journal.
// - --class-review FOLDER opens the Class review window on the results files in FOLDER, of the
//   assignment in --assignment FILE when it is given; a folder that is not one, or an assignment
//   that cannot be read, ends with one line saying so on stderr and status 2.
// - Qt's own options (QtOptions) are accepted and left for TApplication.
// Anything else, an empty operator set included, ends with one line naming it and then the usage
// on stderr, and status 2. The usage and the program's own refusals come through the translators
// installed, in the context "CommandLine", naming the buttons as the window's catalogue does.
CommandLineResult ParseCommandLine(const QStringList& arguments);

// ParseCommandLine on the process's arguments, before the toolkit starts, so that none of it
// needs a display. Where the program is to end at once, writes what it has to say, in the
// desktop's language as the window would speak it, and ends the process; otherwise returns the
// options to start with.
StartOptions ReadCommandLine(int argc, char* argv[]);

} // namespace velmora
