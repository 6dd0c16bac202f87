/*
 * Writes results under file names not yet taken and keeps a copy for later when the folder cannot
 * be written. WriteNew does both: it writes a hidden file in the target folder, then renames it
 * into place. After a failure WriteOrKeep stores the bytes in the pending folder, headed by the
 * folder they were meant for; SendKept reads that line back and tries again. An empty reason means
 * success, and a kept copy is removed only after that.
 */
#include "results_delivery.h"

#include "journal.h"
#include "safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

const QString kExtension = QStringLiteral(".velmora-results");
const QString kKeptExtension = QStringLiteral(".velmora-pending");
constexpr int kLongestSlug = 40;

// The journal's own folder, so that results and pending copies lie beside it.
QString DataFolder()
{
    const std::filesystem::path journal = journal::DefaultJournalPath();
    return QString::fromStdString(journal.parent_path().string());
}

// Lower-case letters and digits of any script, every run of anything else one hyphen.
QString Slug(const QString& text, const QString& fallback)
{
    QString slug;
    // Compatibility forms such as full-width letters become the ordinary ones, and UCS-4 keeps a
    // letter outside the basic plane as one character. "Week 1: Sums!" becomes "week-1-sums-",
    // whose last hyphen is dropped below.
    for (const char32_t c : text.normalized(QString::NormalizationForm_KC).toLower().toUcs4()) {
        if (QChar::isLetterOrNumber(c))
            slug += QString::fromUcs4(&c, 1);
        else if (!slug.isEmpty() && !slug.endsWith(u'-'))
            slug += u'-';
    }
    // Cut before the hyphens are trimmed, because the cut itself can leave one at the end.
    slug.truncate(kLongestSlug);
    while (slug.endsWith(u'-'))
        slug.chop(1);
    return slug.isEmpty() ? fallback : slug;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// `from` renamed to `to` unless `to` exists: EEXIST then, and `from` left.
int RenameUnlessThere(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The kernel checks and renames in one step; a plain rename would replace a file already
    // there.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two mean that the kernel or the file system does not support the flag. Any other
    // error, EEXIST included, is the answer.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without an exclusive rename (a network share, say): a hard link is as exclusive.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return 0;
    }
    // EEXIST from the link is returned here too, and WriteNew then tries the next number.
    if (errno != EPERM && errno != EOPNOTSUPP)
        return errno;
    // Nor hard links: a look first, which another writer could beat only in the same instant.
    if (QFileInfo::exists(to))
        return EEXIST;
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

// `bytes` as "<base>[-N]<extension>" in `folder`, made when missing.
ResultsDelivery::Delivery WriteNew(const QString& folder, const QString& base, const QString& extension,
                                   const QByteArray& bytes)
{
    ResultsDelivery::Delivery delivery{folder, {}, {}};
    // Cleared so that an error left by some earlier call is not given as the reason below.
    errno = 0;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        delivery.reason = SystemReason(QFileInfo::exists(folder) ? ENOTDIR : errno != 0 ? errno : ENOENT);
        return delivery;
    }
    // A name no other program writes to, on this machine or another sharing the folder.
    const QString staged = QDir(folder).filePath(QStringLiteral(".") + base + u'.' + QSysInfo::machineHostName() + u'-'
                                                 + QString::number(QCoreApplication::applicationPid())
                                                 + QStringLiteral(".part"));
    // The staged file lies in `folder` itself, because a rename cannot cross file systems.
    if (const std::optional<SafeFile::Error> failure = WriteFileSafely(staged, bytes)) {
        delivery.reason = failure->reason;
        return delivery;
    }
    // Tries the plain name, then -2, -3 and so on while the name is taken; the staged file stays
    // for the next try. Success or any other error ends the loop.
    for (int n = 1;; ++n) {
        const QString name = base + (n > 1 ? u'-' + QString::number(n) : QString()) + extension;
        const QString path = QDir(folder).filePath(name);
        const int error = RenameUnlessThere(staged, path);
        if (error == 0) {
            delivery.path = path;
            return delivery;
        }
        if (error != EEXIST) {
            QFile::remove(staged);
            delivery.reason = SystemReason(error);
            return delivery;
        }
    }
}

} // namespace

QString ResultsDelivery::DefaultFolder() { return DataFolder() + QStringLiteral("/results"); }

QString ResultsDelivery::PendingFolder() { return DataFolder() + QStringLiteral("/pending"); }

QString ResultsDelivery::FolderFor(const std::string& results, const QString& assignmentFolder)
{
    if (results.empty())
        return DefaultFolder();
    const QString named = QString::fromStdString(results);
    // A relative path counts from the assignment's folder, not the current directory: "../results"
    // beside /srv/maths/week1 gives /srv/maths/results.
    return QDir::cleanPath(QFileInfo(named).isAbsolute() ? named : QDir(assignmentFolder).absoluteFilePath(named));
}

QString ResultsDelivery::BaseName(const std::string& title, const QString& pupil, const QDateTime& finished)
{
    return Slug(QString::fromStdString(title), QStringLiteral("assignment")) + u'-'
        + Slug(pupil, QStringLiteral("pupil")) + u'-' + finished.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

ResultsDelivery::Delivery ResultsDelivery::Write(const QString& folder, const QString& base, const QByteArray& bytes)
{
    return WriteNew(folder, base, kExtension, bytes);
}

ResultsDelivery::Delivery ResultsDelivery::WriteOrKeep(const QString& folder, const QString& base,
                                                       const QByteArray& bytes)
{
    Delivery delivery = Write(folder, base, bytes);
    if (delivery.reason.isEmpty())
        return delivery;
    // The folder on the first line and the results after it, in one file, so that a kept copy
    // never loses where it goes.
    const Delivery kept = WriteNew(PendingFolder(), base, kKeptExtension, folder.toUtf8() + '\n' + bytes);
    // The first failure's reason stays even when the copy is kept, so the caller must look at
    // keptPath to learn whether there is one.
    if (kept.reason.isEmpty())
        delivery.keptPath = kept.path;
    return delivery;
}

ResultsDelivery::Delivery ResultsDelivery::SendKept(const QString& keptPath)
{
    QFile file(keptPath);
    if (!file.open(QIODevice::ReadOnly))
        return {keptPath, file.errorString(), {}};
    const QByteArray kept = file.readAll();
    file.close();
    // Only the first line break separates; the results may hold more. Without one, `end` is -1:
    // the folder is empty, the default is used and mid(0) takes the whole file.
    const qsizetype end = kept.indexOf('\n');
    const QString folder = QString::fromUtf8(kept.left(std::max<qsizetype>(end, 0)));
    // A number added when the copy was kept stays in the name: "x-2.velmora-pending" is sent with
    // the base "x-2".
    const QString base = QFileInfo(keptPath).completeBaseName();
    Delivery delivery = Write(folder.isEmpty() ? DefaultFolder() : folder, base, kept.mid(end + 1));
    // Removed only after the delivery stands, so an interruption between the two leaves two copies
    // rather than none.
    if (delivery.reason.isEmpty())
        QFile::remove(keptPath);
    else
        delivery.keptPath = keptPath;
    return delivery;
}

std::vector<ResultsDelivery::Delivery> ResultsDelivery::SendAllKept()
{
    std::vector<Delivery> deliveries;
    // Time alone sorts the newest first; reversed, the oldest copy is sent first. The list is
    // complete before SendKept removes files from the folder.
    const QFileInfoList kept = QDir(PendingFolder())
                                   .entryInfoList({QStringLiteral("*") + kKeptExtension}, QDir::Files,
                                                  QDir::Time | QDir::Reversed);
    // One failure does not stop the rest; each file gets its own Delivery.
    for (const QFileInfo& file : kept)
        deliveries.push_back(SendKept(file.filePath()));
    return deliveries;
}

} // namespace velmora
