// A grid over a dataset: one row per record, one column per GridColumn. The
// selected row is the dataset's current record both ways: clicking a row moves
// the dataset there (posting the record left), and moving the dataset selects
// its row. Cells edit the current record through the model.
#pragma once

#include "DatasetTableModel.h"

#include <QTableView>

namespace vorlix::ui {

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return model_->dataSource(); }
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return model_->columns(); }
    int columnCount() const { return int(model_->columns().size()); }
    void setColumnTitle(int column, const QString& title) { model_->setColumnTitle(column, title); }
    DatasetTableModel& datasetModel() const { return *model_; }
    // The columns' widths as shown: each at least its design width, its title's
    // and its widest value's (see ColumnWidth.h). Applied when the data opens.
    int columnsWidth() const;

  private:
    void applyColumnWidths();
    void selectCurrentRow();
    void rowChosen(const QModelIndex& current);

    DatasetTableModel* model_;
    bool following_ = false;
};

}  // namespace vorlix::ui
