#pragma once

#include <string>

namespace velmora::journal {

// Why the journal cannot be used; Practice goes on without saving.
enum class JournalProblem {
    Corrupt,     // not a journal, or damaged: set aside under a dated name
    NewerSchema, // written by a newer Velmora: left as it is
    ReadOnly,    // the file or its folder may not be written
    Full,        // no room left on the disk, or the file may grow no further
    Unavailable, // any other failure to open, read or write it
};

struct JournalError {
    JournalProblem problem = JournalProblem::Unavailable;
    std::string path;     // the journal's file
    std::string detail;   // SQLite's or the system's own words, for standard error
    std::string setAside; // where a corrupt journal was moved, or ""
};

// The one line for standard error: the path, the problem and the detail, in English.
std::string ErrorLine(const JournalError& error);

} // namespace velmora::journal
