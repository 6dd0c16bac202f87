#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder in one of the states a user's disk can be in, holding the given files, for a test of
// writing into it. Full and read-only folders are a small tmpfs of their own when the test runs
// as root, as CI does, unmounted as the folder goes. (A mount namespace of the test's own would
// hold only the thread that made it, and Qt's file dialog reads folders in another thread.)
// Otherwise a full disk is a file size limit (RLIMIT_FSIZE) for as long as the folder lives, and
// a read-only folder one without write permission, or immutable for root; where none of this can
// be had, Skip() says why.
class ScratchFolder {
public:
    enum class State {
        Writable,
        // Not a byte free.
        Full,
        // The files fit, and 4 KiB beside them: a larger write is taken in part before it fails.
        NearlyFull,
        ReadOnly,
        // A folder that does not exist, in one that does.
        Missing,
    };

    ScratchFolder(State state, const QMap<QString, QByteArray>& files) : state_(state)
    {
        if (!outer_.isValid()) {
            skip_ = QStringLiteral("no temporary folder");
            return;
        }
        path_ = outer_.filePath(QStringLiteral("folder"));
        if (state == State::Missing) {
            reason_ = QStringLiteral("No such file or directory");
            return;
        }
        QDir().mkpath(path_);
        const bool small = state == State::Full || state == State::NearlyFull || state == State::ReadOnly;
        mounted_ = small && Mount(files);
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            Put(file.key(), file.value());
        if (state == State::Full) {
            if (mounted_)
                FillUp();
            else
                LimitFileSize(0);
            reason_ = mounted_ ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
        } else if (state == State::NearlyFull) {
            if (!mounted_)
                LimitFileSize(4096);
            reason_ = mounted_ ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
        } else if (state == State::ReadOnly) {
            MakeReadOnly();
        }
    }

    ~ScratchFolder()
    {
        if (limit_) {
            setrlimit(RLIMIT_FSIZE, &*limit_);
            std::signal(SIGXFSZ, SIG_DFL);
        }
        if (immutable_)
            SetImmutable(false);
        if (!mounted_)
            chmod(QFile::encodeName(path_).constData(), 0755);
        else
            umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Why the state could not be made, empty when it was.
    QString Skip() const { return skip_; }

    QString Path() const { return path_; }
    QString FilePath(const QString& name) const { return path_ + u'/' + name; }

    // What the system says of a write that this state refuses, as Qt gives it in English.
    QString Reason() const { return reason_; }

    // The names in the folder, hidden ones too.
    QStringList Names() const
    {
        return QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // A file's bytes, or nothing when there is no such file.
    std::optional<QByteArray> Content(const QString& name) const
    {
        QFile file(FilePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

private:
    bool Mount(const QMap<QString, QByteArray>& files)
    {
        if (geteuid() != 0)
            return false;
        // tmpfs counts in pages: one for each file, and one spare for a nearly full one.
        qsizetype pages = state_ == State::NearlyFull ? 1 : 0;
        for (const QByteArray& bytes : files)
            pages += (bytes.size() + 4095) / 4096;
        const QByteArray options = "size=" + QByteArray::number(std::max<qsizetype>(pages, 1) * 4096);
        return mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, options.constData()) == 0;
    }

    void Put(const QString& name, const QByteArray& bytes)
    {
        QFile file(FilePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            skip_ = QStringLiteral("cannot write ") + name;
    }

    void FillUp()
    {
        QFile filler(FilePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'f');
        while (filler.write(page) > 0) {
        }
    }

    void LimitFileSize(rlim_t bytes)
    {
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        // Beyond the limit a write fails with EFBIG instead of the signal ending the test.
        std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &limited) == 0)
            limit_ = previous;
        else
            skip_ = QStringLiteral("neither a tmpfs nor a file size limit: ") + QString::fromLocal8Bit(strerror(errno));
    }

    void MakeReadOnly()
    {
        const QByteArray path = QFile::encodeName(path_);
        if (mounted_) {
            if (mount("tmpfs", path.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
                reason_ = QStringLiteral("Read-only file system");
                return;
            }
        } else if (geteuid() != 0) {
            chmod(path.constData(), 0555);
            reason_ = QStringLiteral("Permission denied");
            return;
        } else if (SetImmutable(true)) {
            immutable_ = true;
            reason_ = QStringLiteral("Operation not permitted");
            return;
        }
        skip_ = QStringLiteral("neither a read-only tmpfs nor an immutable folder: ")
            + QString::fromLocal8Bit(strerror(errno));
    }

    bool SetImmutable(bool on)
    {
        const int folder = open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (folder < 0)
            return false;
        int flags = 0;
        bool done = ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        close(folder);
        return done;
    }

    State state_;
    QTemporaryDir outer_;
    QString path_;
    QString skip_;
    QString reason_;
    bool mounted_ = false;
    bool immutable_ = false;
    std::optional<rlimit> limit_;
};
