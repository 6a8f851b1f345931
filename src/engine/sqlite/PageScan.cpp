/*
 * Reads table rows straight from the bytes of a SQLite file without opening it as a database, so
 * that pages still whole can be read when the header or other pages are not. The constructor loads
 * the file into memory and settles the page size on which all page arithmetic rests. leafRows then
 * decodes one page, with payload gathering a cell's bytes across overflow pages and decodeRecord
 * splitting them into values. A page where one cell does not decode yields no rows at all, and
 * freePages lists the pages on the file's free list.
 */
#include "PageScan.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace vorlix::engine::sqlite {

namespace {

constexpr int kDatabaseHeaderSize = 100;
constexpr uchar kTableLeaf = 0x0D;

quint32 be32(const uchar* p) {
    return qFromBigEndian<quint32>(p);
}
quint16 be16(const uchar* p) {
    return qFromBigEndian<quint16>(p);
}

// A SQLite varint at p, not reading past end. Nullopt when it runs off the end.
std::optional<qint64> varint(const uchar*& p, const uchar* end) {
    quint64 v = 0;
    // Each byte gives seven bits, and a set high bit says that another follows; the ninth byte
    // gives all eight. 0x81 0x00 is (1 << 7) | 0 = 128. p is left after the last byte read.
    for (int i = 0; i < 9; ++i) {
        if (p >= end)
            return std::nullopt;
        const uchar b = *p++;
        if (i == 8)
            return qint64((v << 8) | b);
        v = (v << 7) | (b & 0x7f);
        if ((b & 0x80) == 0)
            return qint64(v);
    }
    return std::nullopt;
}

bool plausibleBtreePage(const uchar* p, int size) {
    const uchar type = p[0];
    if (type != 0x02 && type != 0x05 && type != 0x0A && type != 0x0D)
        return false;
    // Interior pages (0x02, 0x05) carry a four-byte child page number more in their header than
    // leaves do.
    const int header = (type == 0x02 || type == 0x05) ? 12 : 8;
    const int cells = be16(p + 3);
    // A stored 0 means 65536, which two bytes cannot hold.
    const int contentStart = be16(p + 5) == 0 ? 65536 : be16(p + 5);
    // The cell pointers must end before the cell contents start. Empty pages do not count, as they
    // say too little about the page size.
    return cells > 0 && header + 2 * cells <= contentStart && contentStart <= size;
}

// Decodes one record; nullopt when its header or values do not fit.
std::optional<QVariantList> decodeRecord(const QByteArray& record) {
    const auto* start = reinterpret_cast<const uchar*>(record.constData());
    const uchar* end = start + record.size();
    const uchar* p = start;
    const auto headerSize = varint(p, end);
    // The header size counts its own varint, so it is at least 1.
    if (!headerSize || *headerSize < 1 || *headerSize > record.size())
        return std::nullopt;
    const uchar* headerEnd = start + *headerSize;
    const uchar* body = headerEnd;
    QVariantList values;
    while (p < headerEnd) {
        // Bounded by headerEnd, so that a type code cannot run on into the values.
        const auto type = varint(p, headerEnd);
        if (!type)
            return std::nullopt;
        const qint64 t = *type;
        static constexpr int kIntSizes[] = {0, 1, 2, 3, 4, 6, 8};
        if (t == 0) {
            values << QVariant();
        } else if (t >= 1 && t <= 6) {
            const int n = kIntSizes[t];
            if (end - body < n)
                return std::nullopt;
            // Starting from -1 extends the sign: the single byte 0xFE gives (-1 << 8) | 0xFE = -2.
            qint64 v = (body[0] & 0x80) ? -1 : 0;
            for (int i = 0; i < n; ++i)
                v = qint64((quint64(v) << 8) | body[i]);
            body += n;
            values << v;
        } else if (t == 7) {
            if (end - body < 8)
                return std::nullopt;
            const quint64 bits = qFromBigEndian<quint64>(body);
            double d = 0;
            std::memcpy(&d, &bits, sizeof d);
            body += 8;
            values << d;
        } else if (t == 8 || t == 9) {
            // These two types stand for the constants 0 and 1 and take no bytes in the body.
            values << qint64(t - 8);
        } else if (t >= 12) {
            // Even types are blobs, odd ones text: 16 is a blob of two bytes, 17 a text of two
            // bytes. The length is compared with what is left before body moves.
            const qint64 n = (t - 12) / 2;
            if (end - body < n)
                return std::nullopt;
            const QByteArray bytes(reinterpret_cast<const char*>(body), qsizetype(n));
            body += n;
            if (t % 2 == 0)
                values << bytes;
            else
                values << QString::fromUtf8(bytes);
        } else {
            return std::nullopt;  // reserved types
        }
    }
    // Header and body must use up the record exactly; bytes left over mean that the two do not
    // belong together.
    if (body != end)
        return std::nullopt;
    return values;
}

}  // namespace

PageScan::PageScan(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    data_ = file.readAll();
    pageSize_ = detectPageSize(data_).value_or(0);
}

std::optional<int> PageScan::detectPageSize(const QByteArray& file) {
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    // A readable header decides the page size, if it names a power of two from 512 to 65536.
    // Otherwise the size is guessed from the pages themselves.
    if (file.size() >= kDatabaseHeaderSize && file.startsWith("SQLite format 3")) {
        const int size = be16(bytes + 16) == 1 ? 65536 : be16(bytes + 16);
        if (size >= 512 && size <= 65536 && (size & (size - 1)) == 0)
            return size;
    }
    std::optional<int> best;
    double bestShare = 0.5;  // at least half the pages must look like b-tree pages
    // Tries each size and keeps the one with the largest share of plausible pages; on a tie the
    // smaller stays. With 11 pages and 6 plausible among the 10 after the first, the share is 0.6.
    for (int size = 512; size <= 65536; size *= 2) {
        const qint64 pages = file.size() / size;
        if (pages < 2)
            break;
        qint64 plausible = 0;
        // Starts at the second page, because the first begins with the file header and not with a
        // b-tree page type.
        for (qint64 n = 1; n < pages; ++n)
            plausible += plausibleBtreePage(bytes + n * size, size);
        const double share = double(plausible) / double(pages - 1);
        if (share > bestShare) {
            bestShare = share;
            best = size;
        }
    }
    return best;
}

const uchar* PageScan::page(qint64 number) const {
    // Page numbers count from 1. Number 0, which ends the chains in the file, answers null like a
    // number out of range.
    if (number < 1 || number > pageCount())
        return nullptr;
    return reinterpret_cast<const uchar*>(data_.constData()) + (number - 1) * pageSize_;
}

int PageScan::usableSize() const {
    // Byte 20 of the header is the space reserved at the end of each page: 4096 with 32 reserved
    // leaves 4064. A value that would leave too little room is ignored.
    const int reserved = data_.size() > 20 ? uchar(data_.at(20)) : 0;
    return pageSize_ - (reserved < pageSize_ - 480 ? reserved : 0);
}

// The payload of a cell of `size` bytes: its local part, then the overflow chain.
std::optional<QByteArray> PageScan::payload(const uchar* cell, const uchar* pageEnd, qint64 size) const {
    const qint64 usable = usableSize();
    const qint64 maxLocal = usable - 35;
    const qint64 minLocal = (usable - 12) * 32 / 255 - 23;
    qint64 local = size;
    if (size > maxLocal) {
        // With 4096 usable bytes maxLocal is 4061 and minLocal 489. A payload of 5000 keeps 489 +
        // 4511 % 4092 = 908 bytes here, and the other 4092 fill exactly one overflow page.
        local = minLocal + (size - minLocal) % (usable - 4);
        if (local > maxLocal)
            local = minLocal;
    }
    // A payload that overflows is followed by the four-byte number of its first overflow page,
    // which must fit on this page too.
    if (pageEnd - cell < local + (local < size ? 4 : 0))
        return std::nullopt;
    QByteArray out(reinterpret_cast<const char*>(cell), qsizetype(local));
    qint64 next = local < size ? be32(cell + local) : 0;
    // A chain that ends early meets page 0 and fails; the hop count stops one that runs in a
    // circle.
    for (qint64 hops = 0; out.size() < size; ++hops) {
        const uchar* overflow = page(next);
        if (!overflow || hops > pageCount())
            return std::nullopt;
        // The first four bytes of an overflow page name the next one, so it holds four bytes less
        // of the payload.
        const qint64 take = std::min<qint64>(size - out.size(), usable - 4);
        out.append(reinterpret_cast<const char*>(overflow + 4), qsizetype(take));
        next = be32(overflow);
    }
    return out;
}

std::vector<ScannedRow> PageScan::leafRows(qint64 number) const {
    const uchar* start = page(number);
    if (!start)
        return {};
    // On page 1 the b-tree header comes after the file header, yet cell offsets still count from
    // the start of the page.
    const uchar* header = start + (number == 1 ? kDatabaseHeaderSize : 0);
    const uchar* end = start + usableSize();
    if (header[0] != kTableLeaf)
        return {};
    const int cells = be16(header + 3);
    if (header + 8 + 2 * cells > end)
        return {};
    std::vector<ScannedRow> rows;
    for (int i = 0; i < cells; ++i) {
        const int offset = be16(header + 8 + 2 * i);
        // A cell must lie after the pointer array and inside the usable part of the page.
        if (offset < header + 8 + 2 * cells - start || start + offset >= end)
            return {};
        const uchar* p = start + offset;
        // A cell holds the payload size, the row id and then the payload, so these two reads must
        // stay in this order.
        const auto size = varint(p, end);
        const auto rowId = varint(p, end);
        if (!size || !rowId || *size < 0)
            return {};
        const auto bytes = payload(p, end, *size);
        const auto values = bytes ? decodeRecord(*bytes) : std::nullopt;
        if (!values)
            return {};
        rows.push_back({*rowId, *values});
    }
    return rows;
}

std::set<qint64> PageScan::freePages() const {
    std::set<qint64> pages;
    if (data_.size() < kDatabaseHeaderSize || !data_.startsWith("SQLite format 3"))
        return pages;
    // Bytes 32 to 35 name the first trunk page of the free list; 0 means there is none and the
    // loop does not run.
    qint64 trunk = be32(reinterpret_cast<const uchar*>(data_.constData()) + 32);
    while (const uchar* p = page(trunk)) {
        if (!pages.insert(trunk).second)
            break;  // a loop in a damaged list
        // The count comes from the file, so it is capped at what a page can hold: (4096 - 8) / 4 =
        // 1022 numbers.
        const qint64 leaves = std::min<qint64>(be32(p + 4), (usableSize() - 8) / 4);
        for (qint64 i = 0; i < leaves; ++i)
            pages.insert(be32(p + 8 + 4 * i));
        trunk = be32(p);
    }
    return pages;
}

}  // namespace vorlix::engine::sqlite
