// The "GL Accounts" page of the vendor window: the vendor's default expense
// accounts, one row each, numbered by Seq in the order they are added. Rows
// are written at once (Cancel of the vendor keeps them) and every change puts
// the vendor into edit. The account of a row is chosen in the GL account
// picker, opened by a typed key, a double click or the pick button.
#pragma once

#include "engine/Table.h"
#include "ui/controls/DataSource.h"

#include <QWidget>

class QPushButton;

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::payables {

class TfrmVendor;

class VendorAccountsPage : public QWidget {
    Q_OBJECT
  public:
    explicit VendorAccountsPage(TfrmVendor& vendor);
    ~VendorAccountsPage() override;

    // Opens the rows on first use, re-reads them afterwards, focuses the grid.
    void openAccounts();
    // Stores a pending row: its account must be given and exist; a new row
    // takes the vendor's highest Seq + 1. False after showing the refusal (the
    // row stays pending, the grid has the focus).
    bool saveRow();
    // Drops a pending row.
    void cancelRow();

    engine::Table tblVendGLAC;
    ui::DataSource dsVendGLAC;
    ui::DBGrid* gridAccounts;
    QPushButton *btnNewGL, *btnPickGL, *btnDeleteGL;

    // Appends a row after the vendor is stored and in edit.
    void btnNewGLClick();
    void btnDeleteGLClick();
    // The GL account picker for the current row, `firstKey` typed (empty for none).
    void pickAccount(const QString& firstKey);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool pending() const;
    void enterKey();
    void tblVendGLACBeforePost();
    TfrmVendor& vendor_;
    bool saving_ = false;  // a save (and its message box) is under way
};

}  // namespace vorlix::payables
