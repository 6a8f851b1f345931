// Rows read straight from the pages of a company.DAT file, without its
// b-trees: what repair falls back on when a table's root or inner pages are
// damaged but the leaf pages holding its rows are intact. Only the file format
// is used (header, table leaf pages, records, overflow chains); every length
// and offset is checked against the page, so a damaged page yields nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <optional>
#include <set>
#include <vector>

namespace vorlix::engine::sqlite {

struct ScannedRow {
    qint64 rowId = 0;
    QVariantList values;  // one per record column: Null, qint64, double, QString or QByteArray
};

class PageScan {
  public:
    // Reads the file at `path` whole. An unreadable file gives no pages.
    explicit PageScan(const QString& path);

    int pageSize() const { return pageSize_; }
    qint64 pageCount() const { return pageSize_ > 0 ? data_.size() / pageSize_ : 0; }

    // The rows of page `page` (1-based) when it is a table leaf page whose cells
    // all check out; otherwise none.
    std::vector<ScannedRow> leafRows(qint64 page) const;
    // The pages on the free list, as far as the list can be followed.
    std::set<qint64> freePages() const;

    // The page size the header gives, or, when the header is gone, the size at
    // which the most pages start with a valid b-tree page header. Nullopt when none fits.
    static std::optional<int> detectPageSize(const QByteArray& file);

  private:
    const uchar* page(qint64 number) const;
    int usableSize() const;
    std::optional<QByteArray> payload(const uchar* cell, const uchar* pageEnd, qint64 size) const;

    QByteArray data_;
    int pageSize_ = 0;
};

}  // namespace vorlix::engine::sqlite
