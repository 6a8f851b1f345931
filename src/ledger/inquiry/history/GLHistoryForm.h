// The GL history window ("frmGLHistory"): the read-only list of the posted
// ledger lines of "GLHist.DAT" with their account key and names, narrowed by
// the GL history filter, in one of twelve orders, limited to the first 100 to
// 1,500,000 rows. It prints and exports what it shows and opens the source
// document or voucher of a row. One instance, modeless; closing hides it.
//
// Other windows change it through the numbered lines of qryGLHist: line 10 is
// the condition (the filter and the openers write it), line 11 the order and
// line 12 the row limit (both the window's own).
#pragma once

#include "ledger/inquiry/history/GLHistoryQuery.h"
#include "ledger/inquiry/GLInquiry.h"
#include "engine/Query.h"
#include "shell/mainwindow/MenuWindow.h"

#include <QWidget>
#include <array>

class QAction;
class QComboBox;
class QMenuBar;
class QToolButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class TfrmGLHistory : public QWidget, public GLInquiryWindow, public shell::MenuWindow {
    Q_OBJECT
  public:
    explicit TfrmGLHistory(QWidget* parent = nullptr);
    ~TfrmGLHistory() override;

    engine::Query qryGLHist;
    QAction* mnuFilter = nullptr;  // ticked while a condition is in force
    ui::DBGrid* DBGrid1 = nullptr;
    QComboBox* cboMax = nullptr;
    QToolButton* imgFilterOff = nullptr;

    // Focuses the grid, makes the first row current, captions the window
    // ("(Filtered)" while mnuFilter is ticked) and shows the filter-off image
    // exactly then; on the first showing it also sizes the window to 12 rows.
    void FormShow() override;

    // Ticks mnuFilter when `conditionLine` is not empty (unticks it otherwise),
    // writes it as line 10 and reopens the query; an engine error is shown and
    // leaves the query closed.
    void setConditionLine(const QString& conditionLine);
    // The filter dialog's OK: setConditionLine; without a condition, the
    // period-descending order comes back when another order is in force. Then FormShow.
    void applyFilter(const QString& conditionLine) override;
    // The main menu: resets the filter dialog and shows the whole history in
    // the period-descending order.
    void resetFromMenu(bool existed) override;

    // Writes line 11 of the order, reopens on the first row, ticks its entry
    // and makes its column title the only bold one.
    void sortBy(GLHistorySort sort);
    GLHistorySort sortOrder() const { return sortOrder_; }
    void mnuSortPeriodDescendingClick() { sortBy(GLHistorySort::PeriodDesc); }
    // A click on a column title: sorts after the click has been handled.
    void DBGrid1TitleClick(int column);
    // The Max list: writes line 12 and reopens (also after an error).
    void cboMaxChange(int index);

    void mnuPrintClick();
    void mnuExportClick();
    void mnuCopyJVClick();
    void mnuFilterClick();
    void imgFilterOffClick();
    void mnuSourceClick();
    void mnuJVClick();
    void mnuRefreshClick();

    // Empties the criteria of the GL history filter when the dialog exists
    // (a failure is ignored); the window is left as it is.
    static void resetFilterDialog();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    QMenuBar* buildMenus();
    void buildButtonBar();
    void setupGrid();
    // Closes the query, writes `text` into line `line` and opens it again.
    void reopenWith(int line, const QString& text);
    // Ticks the order's menu entries and makes its column title the only bold one.
    void showSortOrder(GLHistorySort sort);
    // No condition; the period-descending order comes back when another is in force.
    void showWholeHistory();
    bool hasRow();

    ui::DataSource* dsGLHist = nullptr;
    std::array<QAction*, kGLHistorySortCount> sortActions_{};
    GLHistorySort sortOrder_ = GLHistorySort::PeriodDesc;
    ui::ListWindowFrame* frame_ = nullptr;
};

}  // namespace vorlix::ledger
