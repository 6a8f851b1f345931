// A table model over a dataset for DBGrid. Rows are read one at a time through
// Dataset::visitRow as the view asks for them, and kept in a small cache, so
// that a grid over a million rows opens and jumps to its end at once: only the
// engine's pages around the rows on screen are ever fetched. The rows are
// announced in growing batches (fetchMore), so a big query is not counted
// through before its first rows show. While the dataset edits or inserts, the
// current record shows its edit buffer.
#pragma once

#include "ui/controls/DataSource.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <functional>
#include <vector>

namespace vorlix::ui {

struct GridColumn {
    QString fieldName;
    QString title;  // empty: the field's display label
    int width = 0;  // design pixels; 0 leaves the view's default. The grid widens it to fit title and values.
    Qt::Alignment alignment = {};       // cells; empty: right for numbers, left otherwise
    Qt::Alignment titleAlignment = {};  // title; empty: the header's default
    bool boldTitle = false;             // marks the column that names the current order
    QString widest;                     // the widest value, when the field's type does not tell it ("9999")
    bool stretch = false;               // takes the width the window gains
};

class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetTableModel(QObject* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    // Empty: every visible field, titled with its display label.
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    void setColumnTitle(int column, const QString& title);
    void setColumnBoldTitle(int column, bool bold);
    // The model row of the dataset's current record, -1 when none.
    int currentRow() const;
    // Makes the record at model row `row` current (posting the record left).
    void moveToRow(int row);
    // After the dataset moved: starts again over a row found by key (its rows
    // then counted from it, not from the first row) or over positions, and
    // announces the rows up to the current one.
    void followDataset();
    // Announces rows before the first one announced (over a row found by key);
    // returns how many.
    int fetchBefore();
    // The rows are counted from a row found by key: the first row is not row 0.
    bool keyFramed() const { return frame_ != 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // While held, no more rows are announced (the view's range clamped after a reset is not the user scrolling).
    void holdFetching(bool hold) { fetchHeld_ = hold; }
    // Announces rows until `row` is one of them (or the set ends).
    void fetchThrough(int row);
    // Announces every row: counts the set through (a user's Ctrl+End).
    void fetchToEnd();
    // The rows the view shows at once, the one cut by its bottom edge
    // included: it announces one more at first (so that a view does not fetch
    // more on its own), and its dataset reads as many as its first page.
    void setRowsShown(int rows);
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Makes the row current (posting the record left), edits and writes the
    // field; a refusal shows its message and answers false.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

Q_SIGNALS:
    // setData() was refused and its message shown.
    void editRefused();
    // followDataset() put the rows of a new row found by key in place of the
    // last one's, as many each side: the rows changed, the model was not reset.
    void frameMoved();

private:
    engine::Dataset* dataset() const;
    engine::Field* fieldOf(int column) const;
    bool editingRow(int row) const;
    int insertRow() const;
    QStringList rowTexts(int row) const;
    QStringList currentTexts() const;
    // keepRows: the stored rows did not change (a record being inserted).
    void resetAll(bool keepRows = false);
    void resetKeepingShownRows();
    bool moveFrame();
    void tellGridRows() const;
    // Announces the rows up to `limit`, the most that may be known so far.
    void announceUpTo(qint64 limit);
    void currentRecordChanged();

    QPointer<DataSource> source_;
    std::vector<GridColumn> columns_;
    bool defaultColumns_ = true;
    // The dataset row of model row r is r + top_: a position, or over a row
    // found by key (frame_ its id) the distance from that row.
    qint64 datasetRowOf(int row) const;
    qint64 currentDatasetRow() const;
    void readRow(qint64 datasetRow, const std::function<void()>& fn) const;
    qint64 countFrom(qint64 limit) const;

    mutable qint64 count_ = -1;
    qint64 limit_ = 0;      // rows announced so far at most
    qint64 firstRows_ = 0;  // announced at first; 0 until the view tells what it shows
    bool emptied_ = false;  // the last reset found no open dataset: no rows
    quint64 frame_ = 0;
    qint64 top_ = 0;
    bool fetchHeld_ = false;
    mutable QHash<qint64, QStringList> cache_;
    mutable std::vector<int> fieldAt_;  // each column's field by place in the dataset, -1 unknown
};

}  // namespace vorlix::ui
