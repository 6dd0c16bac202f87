#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace velmora {

// A file written so that its target is either left as it was or holds every byte written, on
// disk: the bytes go to a temporary file beside the target, each write is checked as it is made
// (nothing waits in a buffer, so that a full disk cannot go unnoticed), the temporary file is
// synced to disk and only then renamed over the target. On any failure the temporary file is
// removed, the target stays untouched, and Failure() says at which step and why, in the
// system's own words. A SafeFile destroyed before Commit() leaves the target untouched too.
class SafeFile {
public:
    // Where a write failed, and the system's reason, such as "No space left on device", in the
    // user's language where the system has it.
    struct Error {
        enum class Step { Open, Write, Sync, Replace };
        Step step;
        QString reason;
    };

    explicit SafeFile(const QString& path);

    // Starts the temporary file; false, with Failure() set, when it cannot be made.
    bool Open();

    // Appends all of `bytes`: false, with Failure() set, when they could not all be written,
    // after which the file takes nothing more.
    bool Write(QByteArrayView bytes);

    // Puts all that was written in the target's place; false, with Failure() set and the
    // target untouched, when any step has failed.
    bool Commit();

    const std::optional<Error>& Failure() const { return failure_; }

private:
    bool Fail(Error::Step step, const QString& reason);

    QSaveFile file_;
    std::optional<Error> failure_;
};

// `bytes` as the whole content of the file at `path`, through a SafeFile: nothing, or why not.
std::optional<SafeFile::Error> WriteFileSafely(const QString& path, QByteArrayView bytes);

} // namespace velmora
