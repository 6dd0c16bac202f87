#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Where an assignment's results files go and how they get there. A results file is named
// "<title>-<pupil>-<YYYYMMDD-HHMMSS>.velmora-results", the title and the pupil's name as
// lower-case words between hyphens, and "-2", "-3" ... before the extension where a file of that
// name is there already: nothing is ever written over another file. Each file is written whole
// to a name of its own beside the target and only then given its name, so that under its name
// there is a complete file or none, whatever happens to the program or the machine meanwhile.
//
// Results that their folder cannot take are kept, with the folder they are for, in the pupil's
// own "pending" folder beside the journal, and written there later (SendKept).
class ResultsDelivery {
public:
    // What became of one results file.
    struct Delivery {
        QString path;     // written: the file; not: the folder it was for
        QString reason;   // empty when written: the system's reason why not, such as "Permission denied"
        QString keptPath; // the copy kept in the pending folder, while there is one
    };

    // $XDG_DATA_HOME/velmora/results, beside the journal.
    static QString DefaultFolder();
    // $XDG_DATA_HOME/velmora/pending, where results wait for their folder.
    static QString PendingFolder();
    // The folder an assignment's `results` field names, as an absolute path: the field's own
    // when absolute, relative to `assignmentFolder` when not, DefaultFolder() when empty.
    static QString FolderFor(const std::string& results, const QString& assignmentFolder);
    // The file's name without "-N" and the extension.
    static QString BaseName(const std::string& title, const QString& pupil, const QDateTime& finished);

    // `bytes` written into `folder` (made when missing) as BaseName's file.
    static Delivery Write(const QString& folder, const QString& base, const QByteArray& bytes);
    // Write, and when that fails, the bytes kept in PendingFolder() for `folder` (keptPath set;
    // left empty when even that fails).
    static Delivery WriteOrKeep(const QString& folder, const QString& base, const QByteArray& bytes);
    // The results kept at `keptPath` written to their folder; the kept copy removed once they are.
    static Delivery SendKept(const QString& keptPath);
    // Every kept results file sent, oldest first.
    static std::vector<Delivery> SendAllKept();
};

} // namespace velmora
