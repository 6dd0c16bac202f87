/*
 * Builds the message in pieces: the problem picks the phrase after the path, and the set-aside
 * name and the detail are added only when not empty. The line comes without a newline at its end.
 */
#include "journal_error.h"

namespace velmora::journal {

std::string ErrorLine(const JournalError& error)
{
    // Stays as it is for Unavailable, whose case only breaks.
    const char* what = "cannot be used";
    switch (error.problem) {
    case JournalProblem::Corrupt:
        what = "is damaged";
        break;
    case JournalProblem::NewerSchema:
        what = "was written by a newer Velmora";
        break;
    case JournalProblem::ReadOnly:
        what = "may not be written";
        break;
    case JournalProblem::Full:
        what = "has no room left on its disk";
        break;
    case JournalProblem::Unavailable:
        break;
    }
    std::string line = "velmora: the journal " + error.path + " " + what;
    if (!error.setAside.empty())
        line += " and was moved to " + error.setAside;
    line += "; Practice goes on without saving";
    if (!error.detail.empty())
        line += " (" + error.detail + ")";
    return line;
}

} // namespace velmora::journal
