#pragma once

namespace velmora {

// Reads the program's command line before the toolkit starts, so that none of it needs a display.
// --help (-h) writes the usage to stdout, --version (-v) the line "velmora" and the version; both
// end the process with status 0. Qt's own options (QtOptions) are left for TApplication. Anything
// else ends the process with one line naming it and the usage on stderr, and status 2.
void ReadCommandLine(int argc, char* argv[]);

} // namespace velmora
