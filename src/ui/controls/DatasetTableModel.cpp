#include "ui/controls/DatasetTableModel.h"

#include <QFont>
#include <algorithm>

namespace vorlix::ui {

using engine::DatasetState;

namespace {
// Rows kept as text; beyond this the cache starts again, which only costs a refetch.
constexpr int kCacheRows = 2000;
// Rows announced at first until the view tells what it shows; each fetchMore
// announces four times as many.
constexpr qint64 kFirstRows = 50;
}  // namespace

DatasetTableModel::DatasetTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DatasetTableModel::setDataSource(DataSource* source) {
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &DataSource::layoutChanged, this, &DatasetTableModel::resetKeepingShownRows);
        connect(source_, &DataSource::stateChanged, this, [this] {
            const DatasetState state = dataset() != nullptr ? dataset()->state() : DatasetState::Inactive;
            if (state == DatasetState::Edit) {
                currentRecordChanged();
            } else if (state == DatasetState::Insert) {
                resetAll(true);  // one row more; the stored rows are as they were
            } else if (state == DatasetState::Inactive || !emptied_) {
                // Closed, a row posted or abandoned. Opened over no rows shown,
                // the layout change that follows at once shows the rows.
                resetKeepingShownRows();
            }
        });
        connect(source_, &DataSource::recordChanged, this, &DatasetTableModel::currentRecordChanged);
    }
    resetAll();
}

void DatasetTableModel::setRowsShown(int rows) {
    firstRows_ = std::max(rows, 1) + 1;
    tellGridRows();
}

// A dataset given to the source later, or reopened, reads its first page to the size told.
void DatasetTableModel::tellGridRows() const {
    if (firstRows_ > 0 && source_ && source_->dataset())
        source_->dataset()->setGridRows(int(firstRows_));
}

void DatasetTableModel::setColumns(std::vector<GridColumn> columns) {
    defaultColumns_ = columns.empty();
    columns_ = std::move(columns);
    resetAll();
}

void DatasetTableModel::setColumnTitle(int column, const QString& title) {
    columns_.at(column).title = title;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void DatasetTableModel::setColumnBoldTitle(int column, bool bold) {
    columns_.at(column).boldTitle = bold;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

engine::Dataset* DatasetTableModel::dataset() const {
    return source_ && source_->active() ? source_->dataset() : nullptr;
}

engine::Field* DatasetTableModel::fieldOf(int column) const {
    engine::Dataset* ds = dataset();
    if (ds == nullptr || column < 0 || column >= int(columns_.size()))
        return nullptr;
    // Every cell painted asks: the field's place is kept, and checked by name
    // since the dataset may have opened again with other fields meanwhile.
    const QString& name = columns_[column].fieldName;
    fieldAt_.resize(columns_.size(), -1);
    int& at = fieldAt_[column];
    if (at >= 0 && at < ds->fieldCount() && ds->field(at).name() == name)
        return &ds->field(at);
    engine::Field* found = ds->findField(name);
    for (at = ds->fieldCount() - 1; at >= 0 && &ds->field(at) != found;)
        --at;
    return found;
}

// The model row of the record being inserted; -1 when not inserting. An
// appended record shows after the rows announced, an inserted one at the current row.
int DatasetTableModel::insertRow() const {
    engine::Dataset* ds = dataset();
    if (ds == nullptr || ds->state() != DatasetState::Insert)
        return -1;
    if (ds->appending()) {
        if (count_ < 0)
            count_ = countFrom(limit_);
        return int(count_);
    }
    return int(std::max<qint64>(currentDatasetRow() - top_, 0));
}

qint64 DatasetTableModel::currentDatasetRow() const {
    engine::Dataset* ds = dataset();
    if (frame_ != 0 && ds->keyFrameId() == frame_)
        return *ds->keyFrameCurrent();
    return ds->recNo();
}

qint64 DatasetTableModel::datasetRowOf(int row) const {
    // Rows after an inserted one sit one place lower in the dataset.
    const int inserting = insertRow();
    return (inserting >= 0 && row > inserting ? row - 1 : row) + top_;
}

qint64 DatasetTableModel::countFrom(qint64 limit) const {
    return frame_ != 0 ? dataset()->keyFrameRows(top_, limit) : dataset()->countAtMost(limit);
}

void DatasetTableModel::readRow(qint64 datasetRow, const std::function<void()>& fn) const {
    engine::Dataset* ds = dataset();
    if (frame_ == 0)
        ds->visitRow(datasetRow, fn);
    else if (ds->keyFrameId() == frame_)
        ds->visitKeyFrameRow(datasetRow, fn);
}

void DatasetTableModel::moveToRow(int row) {
    engine::Dataset* ds = dataset();
    if (ds == nullptr)
        return;
    if (frame_ == 0)
        ds->setRecNo(row);
    else if (ds->keyFrameId() == frame_)
        ds->moveToKeyFrameRow(row + top_);
}

void DatasetTableModel::followDataset() {
    engine::Dataset* ds = dataset();
    if (ds == nullptr || ds->state() != DatasetState::Browse)
        return;
    if (ds->keyFrameId() != frame_) {
        if (!moveFrame())
            resetAll();
    } else if (frame_ != 0)
        while (currentRow() < 0 && fetchBefore() > 0) {
        }
}

int DatasetTableModel::fetchBefore() {
    engine::Dataset* ds = dataset();
    if (frame_ == 0 || ds == nullptr || ds->keyFrameId() != frame_ || ds->state() != DatasetState::Browse)
        return 0;
    rowCount();
    constexpr qint64 step = 4 * kFirstRows;
    const qint64 more = ds->keyFrameRows(top_ - step, step);
    if (more == 0)
        return 0;
    beginInsertRows({}, 0, int(more) - 1);
    top_ -= more;
    limit_ += more;
    count_ += more;
    endInsertRows();
    return int(more);
}

int DatasetTableModel::currentRow() const {
    engine::Dataset* ds = dataset();
    if (ds == nullptr)
        return -1;
    const int inserting = insertRow();
    return inserting >= 0 ? inserting : int(currentDatasetRow() - top_);
}

bool DatasetTableModel::editingRow(int row) const {
    engine::Dataset* ds = dataset();
    return ds != nullptr && ds->state() != DatasetState::Browse && row == currentRow();
}

// Each key typed in a picker finds a row again: when the new row has as many
// rows announced on each side as the last one had, the rows change in place,
// which costs far less than a reset and leaves the columns as they are.
bool DatasetTableModel::moveFrame() {
    engine::Dataset* ds = dataset();
    if (frame_ == 0 || ds->keyFrameId() == 0 || count_ < 0)
        return false;
    const qint64 frameRows = ds->keyFramePage();
    const qint64 top = -ds->keyFrameRows(-frameRows, frameRows);
    if (top != top_ || frameRows - top != limit_ || ds->keyFrameRows(top, limit_) != count_)
        return false;
    frame_ = ds->keyFrameId();
    cache_.clear();
    if (count_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(int(count_) - 1, columnCount() - 1));
    Q_EMIT frameMoved();
    return true;
}

void DatasetTableModel::resetAll(bool keepRows) {
    tellGridRows();
    beginResetModel();
    count_ = -1;
    if (!keepRows) {
        cache_.clear();
        engine::Dataset* ds = dataset();
        frame_ = ds != nullptr ? ds->keyFrameId() : 0;
        // Over a row found by key, a screenful (the rows read with it) is announced on each
        // side, and one row more below, as on a first page: rows that only just fit would
        // leave the grid nowhere to scroll, and it would read a batch more at once.
        const qint64 frameRows = frame_ != 0 ? ds->keyFramePage() : 0;
        top_ = frame_ != 0 ? -ds->keyFrameRows(-frameRows, frameRows) : 0;
        limit_ = (frame_ != 0 ? frameRows + 1 : firstRows_ > 0 ? firstRows_ : kFirstRows) - top_;
    }
    if (defaultColumns_) {
        columns_.clear();
        if (engine::Dataset* ds = dataset())
            for (int i = 0; i < ds->fieldCount(); ++i)
                if (ds->field(i).visible)
                    columns_.push_back({ds->field(i).name(), {}, 0});
    }
    emptied_ = dataset() == nullptr;
    endResetModel();
}

// Rows can be read only while the dataset browses, and a record is often
// inserted right after a post, before anything is painted: the rows that were
// shown (those nearest the current one) are read again at once, so that they
// still show while the new record is typed.
void DatasetTableModel::resetKeepingShownRows() {
    // A closed dataset tells its state, then its layout: shown empty once is enough.
    if (emptied_ && dataset() == nullptr) {
        tellGridRows();  // a dataset given to the source meanwhile
        return;
    }
    QList<qint64> shown = cache_.keys();
    const quint64 frame = frame_;
    resetAll();
    engine::Dataset* ds = dataset();
    if (ds == nullptr || ds->state() != DatasetState::Browse || shown.isEmpty() || frame != frame_)
        return;
    const qint64 current = currentDatasetRow();
    if (!shown.contains(current))
        shown << current;  // the row just posted was shown from its edit buffer
    std::sort(shown.begin(), shown.end(),
              [current](qint64 a, qint64 b) { return std::abs(a - current) < std::abs(b - current); });
    const int rows = rowCount();
    for (const qint64 row : shown.mid(0, kFirstRows))
        if (row - top_ >= 0 && row - top_ < rows)
            rowTexts(int(row - top_));
}

void DatasetTableModel::currentRecordChanged() {
    const int row = currentRow();
    if (row < 0)
        return;
    cache_.remove(row);
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const {
    engine::Dataset* ds = dataset();
    if (parent.isValid() || ds == nullptr)
        return 0;
    if (count_ < 0)
        count_ = countFrom(limit_);
    return int(count_) + (insertRow() >= 0 ? 1 : 0);
}

bool DatasetTableModel::canFetchMore(const QModelIndex& parent) const {
    return !fetchHeld_ && !parent.isValid() && dataset() != nullptr && count_ >= 0 && count_ == limit_;
}

void DatasetTableModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        announceUpTo(limit_ * 4);
}

void DatasetTableModel::announceUpTo(qint64 limit) {
    limit_ = limit;
    const qint64 more = countFrom(limit_);
    if (more <= count_)
        return;
    const int first = int(count_) + (insertRow() >= 0 ? 1 : 0);
    beginInsertRows({}, first, first + int(more - count_) - 1);
    count_ = more;
    endInsertRows();
}

void DatasetTableModel::fetchThrough(int row) {
    rowCount();
    while (row >= count_ && canFetchMore({}))
        fetchMore({});
}

void DatasetTableModel::fetchToEnd() {
    rowCount();
    // Rows counted by position: one count of the whole set, not a probe of
    // every growing batch on the way (each one reads the rows before it).
    if (frame_ == 0 && canFetchMore({}))
        announceUpTo(dataset()->recordCount() + 1);
    while (canFetchMore({}))
        fetchMore({});
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QStringList DatasetTableModel::currentTexts() const {
    QStringList texts;
    texts.reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c) {
        const engine::Field* f = fieldOf(c);
        texts << (f != nullptr ? f->displayText() : QString());
    }
    return texts;
}

QStringList DatasetTableModel::rowTexts(int row) const {
    if (editingRow(row))
        return currentTexts();
    const qint64 datasetRow = datasetRowOf(row);
    if (const auto it = cache_.constFind(datasetRow); it != cache_.constEnd())
        return *it;
    engine::Dataset* ds = dataset();
    // Other rows can be read only while browsing; they show blank until then.
    if (ds->state() != DatasetState::Browse)
        return {};
    QStringList texts;
    readRow(datasetRow, [&] { texts = currentTexts(); });
    if (cache_.size() >= kCacheRows)
        cache_.clear();
    cache_.insert(datasetRow, texts);
    return texts;
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || dataset() == nullptr)
        return {};
    if (role == Qt::DisplayRole)
        return rowTexts(index.row()).value(index.column());
    if (role == Qt::EditRole) {
        const engine::Field* f = editingRow(index.row()) ? fieldOf(index.column()) : nullptr;
        return f != nullptr ? f->text() : rowTexts(index.row()).value(index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        if (const Qt::Alignment a = columns_.at(index.column()).alignment; a != Qt::Alignment())
            return QVariant::fromValue(Qt::AlignVCenter | a);
        const engine::Field* f = fieldOf(index.column());
        const bool numeric = f != nullptr && f->type() != engine::FieldType::String &&
                             f->type() != engine::FieldType::Memo && f->type() != engine::FieldType::Date &&
                             f->type() != engine::FieldType::Boolean;
        return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = columns_[section];
    if (role == Qt::FontRole && column.boldTitle) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::TextAlignmentRole && column.titleAlignment != Qt::Alignment())
        return QVariant::fromValue(Qt::AlignVCenter | column.titleAlignment);
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (!column.title.isEmpty())
        return column.title;
    const engine::Field* f = fieldOf(section);
    return f != nullptr ? f->displayLabel : column.fieldName;
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const engine::Field* f = fieldOf(index.column());
    if (f != nullptr && !f->readOnly && f->kind() == engine::FieldKind::Data && !dataset()->readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DatasetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    engine::Field* f = fieldOf(index.column());
    if (role != Qt::EditRole || f == nullptr)
        return false;
    engine::Dataset* ds = dataset();
    const bool written = source_->guarded([&] {
        if (index.row() != currentRow())
            moveToRow(index.row());
        if (ds->state() == DatasetState::Browse)
            ds->edit();
        f->setText(value.toString());
    });
    if (!written)
        Q_EMIT editRefused();
    return written;
}

}  // namespace vorlix::ui
