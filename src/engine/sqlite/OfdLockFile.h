// Byte-range locks on company.lck between processes and workstations. Linux
// open-file-description locks: every open of the file is its own owner (two
// connections in one process conflict like two processes), and the kernel drops
// a process's locks when it dies. Each byte stands for one lock key.
//
// Locks live on the open file, not on the name: should company.lck be deleted
// or replaced while open, a process that opens the company afterwards locks a
// different file and sees none of them. stillInPlace() detects that.
//
// One owner may take the same byte shared and exclusive several times; the
// counts below keep the strongest mode still held, so releasing an exclusive
// hold downgrades to shared when shared holds remain.
#pragma once

#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <unordered_map>

namespace vorlix::engine::sqlite {

class OfdLockFile {
  public:
    // Opens (creating) the file. Throws EngineError(ReadOnlyCompany) when it may not
    // be written, ConnectionFailed when it cannot be opened for another reason.
    explicit OfdLockFile(const QString& path);
    ~OfdLockFile();
    OfdLockFile(const OfdLockFile&) = delete;
    OfdLockFile& operator=(const OfdLockFile&) = delete;

    // Never waits: false when another owner holds a conflicting lock. Throws
    // EngineError(LockFileLost) when the file is no longer in place, unless the
    // caller leaves that to a check to come (`checkFile` false: the commit of
    // the open transaction is refused when the file is lost).
    bool tryLock(off_t offset, bool exclusive, bool checkFile = true);
    // Releases one hold taken by tryLock; a byte not held is ignored.
    void unlock(off_t offset, bool exclusive);

    // True while the file open here is still the one its path names.
    bool stillInPlace() const;
    // Throws EngineError(LockFileLost) unless stillInPlace().
    void checkInPlace() const;

  private:
    struct Holds {
        int shared = 0;
        int exclusive = 0;
    };
    bool setLock(off_t offset, short type);

    QByteArray path_;
    int fd_ = -1;
    std::unordered_map<off_t, Holds> holds_;
};

}  // namespace vorlix::engine::sqlite
