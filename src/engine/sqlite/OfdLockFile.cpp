/*
 * Takes one-byte locks on a file and counts the holds on each byte, so that the kernel is asked
 * only when the strongest mode held has to change. tryLock looks in holds_ first and calls setLock
 * for a mode not yet covered; unlock takes the counts back down and weakens or drops the kernel
 * lock to match. One descriptor serves for the object's whole life, since the locks belong to it.
 */
#include "OfdLockFile.h"

#include "../EngineError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace vorlix::engine::sqlite {

OfdLockFile::OfdLockFile(const QString& path) : path_(path.toLocal8Bit()) {
    // Without O_CLOEXEC a program started from this process would inherit the open file
    // description and keep its locks alive after the close here.
    fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0)
        throw EngineError(errno == EACCES || errno == EROFS ? ReadOnlyCompany : ConnectionFailed,
                          QStringLiteral("Cannot open the lock file %1: %2")
                              .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
}

OfdLockFile::~OfdLockFile() {
    ::close(fd_);  // releases every lock of this open file description
}

bool OfdLockFile::setLock(off_t offset, short type) {
    // The braces also zero l_pid, which the kernel requires for open-file-description locks.
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    return ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
}

bool OfdLockFile::stillInPlace() const {
    // Device and inode together identify a file, so one created anew under the same name does not
    // match.
    struct stat open {}, named {};
    return ::fstat(fd_, &open) == 0 && ::stat(path_.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

void OfdLockFile::checkInPlace() const {
    if (!stillInPlace())
        throw EngineError(LockFileLost,
                          QStringLiteral("The lock file %1 was deleted or replaced while the company was open, so "
                                         "other workstations no longer see this one's locks. Nothing more is "
                                         "saved: close the company and open it again.")
                              .arg(QString::fromLocal8Bit(path_)));
}

bool OfdLockFile::tryLock(off_t offset, bool exclusive, bool checkFile) {
    if (checkFile)
        checkInPlace();
    Holds& h = holds_[offset];
    // An exclusive hold covers a shared request. Asking the kernel for F_RDLCK then would turn the
    // exclusive lock into a shared one.
    const bool covered = exclusive ? h.exclusive > 0 : (h.shared > 0 || h.exclusive > 0);
    if (!covered && !setLock(offset, exclusive ? F_WRLCK : F_RDLCK)) {
        // The lookup above created an entry for this byte; without holds it is removed, so that
        // holds_ lists only bytes held.
        if (h.shared == 0 && h.exclusive == 0)
            holds_.erase(offset);
        return false;
    }
    ++(exclusive ? h.exclusive : h.shared);
    return true;
}

void OfdLockFile::unlock(off_t offset, bool exclusive) {
    const auto it = holds_.find(offset);
    if (it == holds_.end())
        return;
    Holds& h = it->second;
    int& count = exclusive ? h.exclusive : h.shared;
    if (count == 0)
        return;
    --count;
    if (h.exclusive > 0)
        return;
    // A shared hold given back while others remain needs no kernel call, as the lock is already
    // shared.
    if (h.shared > 0) {
        if (exclusive)
            setLock(offset, F_RDLCK);  // a downgrade never conflicts
        return;
    }
    setLock(offset, F_UNLCK);
    holds_.erase(it);
}

}  // namespace vorlix::engine::sqlite
