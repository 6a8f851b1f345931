// A grid over a dataset: one row per record, one column per GridColumn. The
// selected row is the dataset's current record both ways: clicking a row moves
// the dataset there (posting the record left), and moving the dataset selects
// its row. Cells edit the current record through the model; a cell whose text
// the field refuses shows the message once and keeps its editor open on the
// text for correction, whatever ended the edit (Enter, Tab, a click elsewhere).
#pragma once

#include "ui/controls/DatasetTableModel.h"

#include <QFont>
#include <QPointer>
#include <QTableView>
#include <optional>

namespace vorlix::ui {

class GridMenu;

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
    // The width a list window's grid needs to show every column: the columns,
    // a pixel of rule each, the scroll bar at `screenScale` and the frame.
    int fittingWidth(double screenScale) const;

    // Writes the text of the cell being edited, if any, and closes its editor.
    // False when the field refused it: the message was shown and the editor
    // stays open, with the focus and the text.
    bool commitEditor();

    // Where the grid's pop-up menu opens, in screen coordinates: at the mouse
    // after a right click, under the current cell after Shift+F10 or the menu
    // key. A grid that shows its own menu on customContextMenuRequested shows
    // it with popupUnder(menu, menuAnchor()); see GridMenu.h.
    QRect menuAnchor() const;

  protected:
    bool viewportEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void applyColumnWidths();
    int measureColumn(int column, const engine::Dataset* dataset) const;
    void selectCurrentRow();
    int rowsPerPage() const;
    void followViewportHeight();
    void tellRowsShown();
    void revealRowsAbove();
    void rowChosen(const QModelIndex& current);

    DatasetTableModel* model_;
    GridMenu* menu_;
    // The fields and font the column widths were measured for; none after a change of columns.
    std::optional<QStringList> measuredFor_;
    QFont measuredFont_;
    std::vector<int> measuredWidths_;
    bool measuredOpen_ = false;  // measured with the dataset open (its values' widths known)
    bool following_ = false;
    int rowsShown_ = 0;  // rows the viewport holds, a part-shown one too; 0 until sized
    bool committing_ = false;       // a commit (and its refusal's message box) is under way
    bool refused_ = false;          // the model refused the commit under way
    QPointer<QWidget> keptEditor_;  // refused: the next close of this editor is skipped
};

}  // namespace vorlix::ui
