#include "safe_file.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <unistd.h>

namespace velmora {

namespace {

// The system's own words for `error`, in the user's language where the system has them.
QString SystemReason(int error)
{
    char buffer[256];
    // GNU's strerror_r, which may return a text of its own instead of filling the buffer.
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

} // namespace

SafeFile::SafeFile(const QString& path) : file_(path) {}

bool SafeFile::Open()
{
    // QSaveFile refuses a target that may not be written with a sentence of its own; the
    // system's reason, such as a read-only file system, tells the user more.
    const QByteArray target = QFile::encodeName(file_.fileName());
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
        return Fail(Error::Step::Open, SystemReason(errno));
    // Unbuffered: written through a buffer, Qt 6.4's commit() flushes it without noticing a full
    // disk and replaces the target with what little fitted.
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        // Qt's own sentence where no call to the system failed, such as for a folder's name.
        return Fail(Error::Step::Open, errno != 0 ? SystemReason(errno) : file_.errorString());
    return true;
}

bool SafeFile::Write(QByteArrayView bytes)
{
    if (failure_ || !file_.isOpen())
        return false;
    // Straight to the system, whose error is then the one reported. A nearly full disk takes
    // part of a write without an error; the rest then tells why not.
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(file_.handle(), bytes.data(), static_cast<std::size_t>(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Fail(Error::Step::Write, SystemReason(written < 0 ? errno : EIO));
        bytes = bytes.sliced(written);
    }
    return true;
}

bool SafeFile::Commit()
{
    if (failure_ || !file_.isOpen())
        return false;
    // QSaveFile syncs before its rename too, but does not say when that fails: a disk that could
    // not keep the data would then have replaced the target all the same.
    int synced;
    do
        synced = ::fsync(file_.handle());
    while (synced != 0 && errno == EINTR);
    if (synced != 0)
        return Fail(Error::Step::Sync, SystemReason(errno));
    if (!file_.commit())
        return Fail(Error::Step::Replace, file_.errorString());
    return true;
}

bool SafeFile::Fail(Error::Step step, const QString& reason)
{
    failure_ = Error{step, reason};
    // The temporary file goes at once, not only when this object does.
    if (file_.isOpen()) {
        file_.cancelWriting();
        file_.commit();
    }
    return false;
}

std::optional<SafeFile::Error> WriteFileSafely(const QString& path, QByteArrayView bytes)
{
    SafeFile file(path);
    if (file.Open() && file.Write(bytes))
        file.Commit();
    return file.Failure();
}

} // namespace velmora
