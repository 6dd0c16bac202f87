#include "safe_file.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <cerrno>

#include <unistd.h>

namespace velmora {

SafeFile::SafeFile(const QString& path) : file_(path) {}

bool SafeFile::Open()
{
    // QSaveFile refuses a target that may not be written with a sentence of its own; the
    // system's reason, such as a read-only file system, tells the user more.
    const QByteArray target = QFile::encodeName(file_.fileName());
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
        return Fail(Error::Step::Open, qt_error_string(errno));
    // Unbuffered, so that each write reaches the system at once and its failure is seen: through
    // a buffer, Qt 6.4's commit() flushes without noticing a full disk and replaces the target
    // with what little fitted.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(Error::Step::Open, file_.errorString());
    return true;
}

bool SafeFile::Write(QByteArrayView bytes)
{
    if (failure_ || !file_.isOpen())
        return false;
    // A nearly full disk takes part of a write without an error; the rest then tells why not.
    while (!bytes.isEmpty()) {
        const qint64 written = file_.write(bytes.data(), bytes.size());
        if (written <= 0)
            return Fail(Error::Step::Write, file_.errorString());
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
        return Fail(Error::Step::Sync, qt_error_string(errno));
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
