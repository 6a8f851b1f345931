/*
 * Copies a database file block by block through the file object SQLite already has open, and
 * throws an EngineError on a failed step. The first block must pass the header check before
 * anything is written, so a wrong source leaves the output untouched. The size is read once at the
 * start and bounds the whole loop.
 */
#include "DatabaseFileCopy.h"

#include <sqlite3.h>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vorlix::engine::sqlite {

namespace {

constexpr qint64 kFileCopyBlock = 1024 * 1024;

[[noreturn]] void fileCopyFailed(const QString& why) {
    throw EngineError(IoError, QStringLiteral("Cannot copy the company database: %1").arg(why));
}

// The header of a database file: its magic text, and a page size that the
// file's length is a whole number of.
bool looksLikeDatabase(const unsigned char* header, qint64 fileSize) {
    static const char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    if (fileSize < 100 || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return false;
    // The page size is stored big-endian in two bytes, where 65536 does not fit and is written as
    // 1: bytes 0x10 0x00 give 4096, bytes 0x00 0x01 give 65536.
    const int stored = (header[16] << 8) | header[17];
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    return pageSize >= 512 && fileSize % pageSize == 0;
}

}  // namespace

bool copyDatabaseFile(sqlite3* db, QFile& out, const CopyProgress& progress) {
    sqlite3_file* source = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &source) != SQLITE_OK || !source ||
        !source->pMethods)
        fileCopyFailed(QStringLiteral("the database file is not open"));
    sqlite3_int64 total = 0;
    if (source->pMethods->xFileSize(source, &total) != SQLITE_OK)
        fileCopyFailed(QStringLiteral("the size of the database file cannot be read"));
    if (total == 0)
        fileCopyFailed(QStringLiteral("the database file is empty"));
    // total is above zero here, so the block is never empty and each pass of the loop moves
    // forward.
    std::vector<unsigned char> block(std::size_t(std::min<qint64>(kFileCopyBlock, total)));
    for (qint64 done = 0; done < total;) {
        if (progress && !progress(done, total))
            return false;
        const int length = int(std::min<qint64>(qint64(block.size()), total - done));
        // A read past the end of a file that has become shorter answers a short-read code, not
        // SQLITE_OK, so it ends the copy too.
        if (source->pMethods->xRead(source, block.data(), length, done) != SQLITE_OK)
            fileCopyFailed(QStringLiteral("the database file cannot be read"));
        if (done == 0 && !looksLikeDatabase(block.data(), total))
            fileCopyFailed(QStringLiteral("the file read is no database"));
        if (out.write(reinterpret_cast<const char*>(block.data()), length) != length)
            fileCopyFailed(out.errorString());
        done += length;
    }
    if (progress)
        progress(total, total);  // complete: the answer no longer matters
    return true;
}

}  // namespace vorlix::engine::sqlite
