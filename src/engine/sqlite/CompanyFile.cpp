#include "CompanyFile.h"

#include "../EngineError.h"
#include "PageScan.h"
#include "SqliteCompanyConnection.h"
#include "SqliteMaintenance.h"

#include <sqlite3.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <memory>
#include <vector>

namespace vorlix::engine::sqlite {

namespace {

constexpr int kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes

QString companyFile(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(Database::kFileName));
}

bool writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

struct Header {
    bool valid = false;       // the magic string and a power-of-two page size
    int pageSize = 0;
    qint64 pagesClaimed = 0;  // the header's page count when SQLite would trust it, else 0
};

Header readHeader(const QByteArray& head) {
    Header h;
    if (head.size() < kHeaderSize || std::memcmp(head.constData(), kMagic, sizeof kMagic) != 0)
        return h;
    const auto* b = reinterpret_cast<const uchar*>(head.constData());
    const int raw = qFromBigEndian<quint16>(b + 16);
    h.pageSize = raw == 1 ? 65536 : raw;
    h.valid = h.pageSize >= 512 && h.pageSize <= 65536 && (h.pageSize & (h.pageSize - 1)) == 0;
    if (qFromBigEndian<quint32>(b + 24) == qFromBigEndian<quint32>(b + 92))
        h.pagesClaimed = qFromBigEndian<quint32>(b + 28);
    return h;
}

// Cut short, no header, or a size that is not whole pages.
bool visiblyDamaged(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;  // unreadable: SQLite says why at open
    const Header h = readHeader(file.read(kHeaderSize));
    return !h.valid || file.size() % h.pageSize != 0 || file.size() < h.pagesClaimed * h.pageSize;
}

QString keepDamagedCopy(const QString& path) {
    QString copy = path + QStringLiteral(".damaged");
    for (int n = 2; QFile::exists(copy); ++n)
        copy = path + QStringLiteral(".damaged%1").arg(n);
    if (!QFile::copy(path, copy))
        throw EngineError(IoError, QStringLiteral("Cannot keep a copy of the damaged file as %1").arg(copy));
    return copy;
}

// A header as SQLite writes it for a new file, for `pages` pages of `pageSize`;
// the free list is left empty (pages on the old one are only leaked).
QByteArray freshHeader(int pageSize, qint64 pages) {
    QByteArray h(kHeaderSize, '\0');
    auto* b = reinterpret_cast<uchar*>(h.data());
    std::memcpy(b, kMagic, sizeof kMagic);
    qToBigEndian<quint16>(pageSize == 65536 ? 1 : quint16(pageSize), b + 16);
    b[18] = b[19] = 1;  // rollback journal
    b[21] = 64;
    b[22] = b[23] = 32;
    qToBigEndian<quint32>(1, b + 24);  // change counter
    qToBigEndian<quint32>(quint32(pages), b + 28);
    qToBigEndian<quint32>(1, b + 40);  // schema cookie
    qToBigEndian<quint32>(4, b + 44);  // schema format
    qToBigEndian<quint32>(1, b + 56);  // UTF-8
    qToBigEndian<quint32>(1, b + 92);  // valid for change counter 1
    qToBigEndian<quint32>(SQLITE_VERSION_NUMBER, b + 96);
    return h;
}

// Gives the file a header SQLite accepts and whole pages only, counted as the
// file holds them; missing pages then read as out of range, not as zeros.
void mendHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw EngineError(IoError, QStringLiteral("Cannot write %1").arg(path));
    const QByteArray content = file.readAll();
    const Header old = readHeader(content);
    const std::optional<int> pageSize = old.valid ? std::optional(old.pageSize) : PageScan::detectPageSize(content);
    if (!pageSize || content.size() < *pageSize)
        throw EngineError(TableDamaged, QStringLiteral("Nothing in %1 can be read any more").arg(path));
    const qint64 pages = content.size() / *pageSize;
    QByteArray header = old.valid ? content.left(kHeaderSize) : freshHeader(*pageSize, pages);
    auto* b = reinterpret_cast<uchar*>(header.data());
    qToBigEndian<quint32>(quint32(pages), b + 28);
    std::memcpy(b + 92, b + 24, 4);
    if (old.valid && content.size() < old.pagesClaimed * *pageSize)
        std::memset(b + 32, 0, 8);  // the free list may reach into the lost pages
    if (!file.resize(pages * *pageSize) || !file.seek(0) || file.write(header) != kHeaderSize || !file.flush())
        throw EngineError(IoError, QStringLiteral("Cannot write %1").arg(path));
}

// A b-tree whose root page was cut off makes SQLite refuse the whole schema.
// Each such root becomes a new empty leaf page at the end of the file, so that
// the schema loads; answers the tables concerned, which repair then rebuilds
// from the pages their rows are still on.
QStringList replaceLostRoots(const QString& path) {
    sqlite3* raw = nullptr;
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
            ? raw
            : (sqlite3_close_v2(raw), nullptr),
        sqlite3_close_v2);
    auto exec = [&](const QByteArray& sql) {
        if (!db || sqlite3_exec(db.get(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw EngineError(TableDamaged, QStringLiteral("Nothing in %1 can be read any more").arg(path));
    };
    exec("PRAGMA writable_schema = ON");  // loads a schema that names pages beyond the end
    const qint64 pages = QFileInfo(path).size() / PageScan(path).pageSize();
    struct Lost {
        QByteArray name, table;
        bool index;
    };
    std::vector<Lost> lost;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db.get(), "SELECT name, tbl_name, type FROM sqlite_master WHERE type IN ('table', 'index') "
                                 "AND rootpage > 0 AND rootpage > ?", -1, &list, nullptr);
    sqlite3_bind_int64(list, 1, pages);
    while (list && sqlite3_step(list) == SQLITE_ROW)
        lost.push_back({reinterpret_cast<const char*>(sqlite3_column_text(list, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(list, 1)),
                        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(list, 2)), "index") == 0});
    sqlite3_finalize(list);
    if (lost.empty())
        return {};

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw EngineError(IoError, QStringLiteral("Cannot write %1").arg(path));
    const int pageSize = int(file.size() / pages);
    QStringList tables;
    exec("BEGIN");
    for (qint64 i = 0; i < qint64(lost.size()); ++i) {
        QByteArray leaf(pageSize, '\0');
        leaf[0] = char(lost[i].index ? 0x0A : 0x0D);
        qToBigEndian<quint16>(quint16(pageSize == 65536 ? 0 : pageSize), reinterpret_cast<uchar*>(leaf.data()) + 5);
        file.seek(file.size());
        file.write(leaf);
        sqlite3_stmt* move = nullptr;
        sqlite3_prepare_v2(db.get(), "UPDATE sqlite_master SET rootpage = ? WHERE name = ?", -1, &move, nullptr);
        sqlite3_bind_int64(move, 1, pages + i + 1);
        sqlite3_bind_text(move, 2, lost[i].name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(move);
        sqlite3_finalize(move);
        tables << QString::fromUtf8(lost[i].table);
    }
    QByteArray count(4, '\0');
    qToBigEndian<quint32>(quint32(pages + qint64(lost.size())), reinterpret_cast<uchar*>(count.data()));
    file.seek(28);
    file.write(count);
    file.close();
    exec("COMMIT");
    tables.removeDuplicates();
    return tables;
}

}  // namespace

CompanyFolderState inspectCompanyFolder(const QString& folder) {
    if (QDir(folder).entryList({QString::fromLatin1(Database::kFileName)}, QDir::Files).isEmpty())
        return CompanyFolderState::NoCompany;
    const QString path = companyFile(folder);
    if (visiblyDamaged(path))
        return CompanyFolderState::Damaged;
    const QString lockFile = QDir(folder).filePath(QString::fromLatin1(Database::kLockFileName));
    if (!writable(folder) || !writable(path) || (QFile::exists(lockFile) && !writable(lockFile)))
        return CompanyFolderState::ReadOnly;
    try {
        SqliteCompanyConnection connection(folder);
        return connection.tableDef(QStringLiteral("Company")) ? CompanyFolderState::Company
                                                               : CompanyFolderState::NoCompany;
    } catch (const EngineError& e) {
        if (e.code() == ReadOnlyCompany)
            return CompanyFolderState::ReadOnly;
        return e.code() == TableDamaged ? CompanyFolderState::Damaged : CompanyFolderState::NoCompany;
    }
}

QString repairCompanyFolder(const QString& folder) {
    const QString path = companyFile(folder);
    const QString copy = keepDamagedCopy(path);
    mendHeader(path);
    const QStringList rootless = replaceLostRoots(path);
    SqliteCompanyConnection connection(folder);
    SqliteMaintenance(connection).repairAll(rootless);
    return copy;
}

}  // namespace vorlix::engine::sqlite
