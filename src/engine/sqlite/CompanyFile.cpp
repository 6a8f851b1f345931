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
    bool valid = false;  // the magic string and a power-of-two page size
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
    const std::optional<int> pageSize =
        old.valid ? std::optional(old.pageSize) : PageScan::detectPageSize(content);
    if (!pageSize || content.size() < *pageSize)
        throw EngineError(TableDamaged, QStringLiteral("Nothing in %1 can be read any more").arg(path));
    const qint64 pages = content.size() / *pageSize;
    QByteArray header = old.valid ? content.left(kHeaderSize) : freshHeader(*pageSize, pages);
    auto* b = reinterpret_cast<uchar*>(header.data());
    qToBigEndian<quint32>(quint32(pages), b + 28);
    std::memcpy(b + 92, b + 24, 4);
    if (old.valid && content.size() < old.pagesClaimed * *pageSize)
        std::memset(b + 32, 0, 8);  // the free list may reach into the lost pages
    if (!file.resize(pages * *pageSize) || !file.seek(0) || file.write(header) != kHeaderSize ||
        !file.flush())
        throw EngineError(IoError, QStringLiteral("Cannot write %1").arg(path));
}

struct LostRoot {
    QByteArray name, table;
    bool index = false;
};

// The schema of a mended file, opened with writable_schema so that it loads
// even though it names pages beyond the end.
class SchemaEditor {
  public:
    explicit SchemaEditor(const QString& path) {
        const int rc =
            sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK || !exec("PRAGMA writable_schema = ON"))
            throw EngineError(TableDamaged, QStringLiteral("Nothing in %1 can be read any more").arg(path));
    }
    ~SchemaEditor() { sqlite3_close_v2(db_); }
    SchemaEditor(const SchemaEditor&) = delete;
    SchemaEditor& operator=(const SchemaEditor&) = delete;

    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    std::vector<LostRoot> rootsBeyond(qint64 pages) {
        std::vector<LostRoot> lost;
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db_, "SELECT name, tbl_name, type = 'index' FROM sqlite_master WHERE rootpage > ?",
                           -1, &q, nullptr);
        sqlite3_bind_int64(q, 1, pages);
        while (sqlite3_step(q) == SQLITE_ROW)
            lost.push_back({reinterpret_cast<const char*>(sqlite3_column_text(q, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(q, 1)),
                            sqlite3_column_int(q, 2) != 0});
        sqlite3_finalize(q);
        return lost;
    }

    void moveRoot(const QByteArray& name, qint64 page) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db_, "UPDATE sqlite_master SET rootpage = ? WHERE name = ?", -1, &q, nullptr);
        sqlite3_bind_int64(q, 1, page);
        sqlite3_bind_text(q, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_step(q);
        sqlite3_finalize(q);
    }

  private:
    sqlite3* db_ = nullptr;
};

// A b-tree whose root page was cut off makes SQLite refuse the whole schema.
// Each such root becomes a new empty leaf page at the end of the file, so that
// the schema loads; answers the tables concerned, which repair then rebuilds
// from the pages their rows are still on.
QStringList replaceLostRoots(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw EngineError(IoError, QStringLiteral("Cannot write %1").arg(path));
    const int pageSize = readHeader(file.read(kHeaderSize)).pageSize;
    const qint64 pages = file.size() / pageSize;
    SchemaEditor schema(path);
    const std::vector<LostRoot> lost = schema.rootsBeyond(pages);
    QStringList tables;
    if (lost.empty())
        return tables;
    schema.exec("BEGIN");
    for (const LostRoot& root : lost) {
        QByteArray leaf(pageSize, '\0');
        leaf[0] = char(root.index ? 0x0A : 0x0D);
        qToBigEndian<quint16>(quint16(pageSize % 65536),
                              reinterpret_cast<uchar*>(leaf.data()) + 5);  // no cells
        const qint64 page = file.size() / pageSize + 1;
        if (!file.seek(file.size()) || file.write(leaf) != pageSize)
            throw EngineError(IoError, QStringLiteral("Cannot write %1").arg(path));
        schema.moveRoot(root.name, page);
        tables << QString::fromUtf8(root.table);
    }
    QByteArray count(4, '\0');
    qToBigEndian<quint32>(quint32(file.size() / pageSize), reinterpret_cast<uchar*>(count.data()));
    if (!file.seek(28) || file.write(count) != 4 || !file.flush())
        throw EngineError(IoError, QStringLiteral("Cannot write %1").arg(path));
    file.close();
    if (!schema.exec("COMMIT"))
        throw EngineError(TableDamaged, QStringLiteral("The schema of %1 cannot be mended").arg(path));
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
