#include "shell/SingleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace tarabead {

SingleInstanceLock::SingleInstanceLock(const QString& path, std::chrono::milliseconds refreshEvery)
    : path_(path), lock_(path) {
    lock_.setStaleLockTime(static_cast<int>(StaleAfter.count()));
    refreshTimer_.setInterval(refreshEvery);
    QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { Refresh(); });
}

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// True when the first line of a lock file is a process id, as every copy writes it.
bool NamesAProcess(const QByteArray& content) {
    bool number = false;
    const qint64 pid = content.left(content.indexOf('\n')).trimmed().toLongLong(&number);
    return number && pid > 0;
}

}  // namespace

SingleInstanceLock::Result SingleInstanceLock::TryAcquire() {
    problem_.clear();
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        problem_ = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return Result::Unavailable;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock_.tryLock(0)) {
            refreshTimer_.start();
            return Result::Acquired;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            problem_ = lock_.error() == QLockFile::PermissionError
                           ? QStringLiteral("%1: %2").arg(path_, SystemReason(EACCES))
                           : QStringLiteral("%1 cannot be made").arg(path_);
            return Result::Unavailable;
        }
        if (attempt > 0) break;
        switch (ClearLeftover()) {
            case Leftover::Cleared:
                continue;
            case Leftover::MaybeLive:
                return Result::HeldByAnotherCopy;
            case Leftover::Unusable:
                return Result::Unavailable;
        }
    }
    return Result::HeldByAnotherCopy;
}

SingleInstanceLock::Leftover SingleInstanceLock::ClearLeftover() {
    const QByteArray path = QFile::encodeName(path_);
    struct stat where {};
    if (::lstat(path.constData(), &where) != 0) return Leftover::Cleared;  // gone meanwhile
    if (S_ISDIR(where.st_mode)) {
        // Only an empty folder is taken away; anything in it may be someone's.
        if (::rmdir(path.constData()) == 0) return Leftover::Cleared;
        problem_ = QStringLiteral("%1 is a folder").arg(path_);
        return Leftover::Unusable;
    }
    if (!S_ISREG(where.st_mode)) {
        problem_ = QStringLiteral("%1 is not a file").arg(path_);
        return Leftover::Unusable;
    }
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // No copy could read it either, so none can tell whether its owner lives.
        return ::unlink(path.constData()) == 0 || errno == ENOENT ? Leftover::Cleared
                                                                  : Leftover::MaybeLive;
    }
    QByteArray content(256, '\0');
    const ssize_t got = ::read(fd, content.data(), static_cast<std::size_t>(content.size()));
    content.truncate(got > 0 ? got : 0);
    Leftover verdict = Leftover::MaybeLive;
    // A copy holds its lock file open with an exclusive file lock, taken before it writes its
    // process id. A file that names no process and that nobody holds is left by no live copy;
    // one that is held is being written by a copy starting this instant.
    if (!NamesAProcess(content) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Removed while still held, and only if the name still leads to the file judged, so a
        // copy that has meanwhile made a fresh lock keeps it.
        struct stat judged {
        }, now{};
        if (::fstat(fd, &judged) == 0 && ::lstat(path.constData(), &now) == 0 &&
            judged.st_dev == now.st_dev && judged.st_ino == now.st_ino &&
            ::unlink(path.constData()) == 0) {
            verdict = Leftover::Cleared;
        }
    }
    ::close(fd);
    return verdict;
}

void SingleInstanceLock::Refresh() {
    // A fresh modification time tells other copies that the owner is still alive.
    QFile file(path_);
    if (file.open(QIODevice::Append)) {
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    }
}

}  // namespace tarabead
