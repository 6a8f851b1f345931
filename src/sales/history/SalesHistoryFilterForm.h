// The sales history filter ("frmSalesHistoryFilter", "Sales History Filter"):
// salesman, customer, item type and subtype, item, country, year, period,
// dates and invoice number. OK narrows the sales history window (creating it
// when missing) and shows it; Cancel puts back what the dialog held when
// shown; Reset empties it without touching the window. One instance, kept;
// its choices persist until Reset. The item list, the customer list and the
// AR invoice window preset it and apply it without showing it.
#pragma once

#include "sales/common/SalesSelection.h"
#include "sales/selection/SalesSelectionControls.h"
#include "shell/lists/QueryListFilterDialog.h"
#include "shell/mainwindow/MenuWindow.h"
#include "ui/windows/SalesHistoryPreset.h"

class QLineEdit;
class QPushButton;

namespace vorlix::ledger {
class GLFilterNumberBox;
}

namespace vorlix::sales {

class TfrmSalesHistoryFilter : public shell::QueryListFilterDialog,
                               public shell::MenuWindow,
                               public ui::SalesHistoryPreset {
    Q_OBJECT
  public:
    TfrmSalesHistoryFilter();
    ~TfrmSalesHistoryFilter() override;

    SalesSelectionControls* controls;
    ledger::GLFilterNumberBox *year, *period;
    QLineEdit* editInvoiceNo;
    QPushButton *btnOK, *btnCancel, *btnReset;

    // The selection as it stands (year and period nullopt under All or when not a whole number).
    SalesSelection selection() const;

    void btnOKClick() override;
    void btnCancelClick() override;
    void btnResetClick() override;

    // The main menu resets the dialog before showing it.
    void resetFromMenu(bool existed) override;
    // The AR invoice window: with neither a customer nor an item the dialog
    // is shown for the user; otherwise both are preset with every year and applied.
    void presetAndApply(qint64 customerId, qint64 itemId) override;

    // The openers of the item and customer lists: right checked, browser and
    // dialog found or created, the dialog reset and preset, then applied.
    static void openOnItem(qint64 itemId);
    static void openOnCustomer(qint64 customerId);
    // Resets the dialog when it exists; a failure is ignored.
    static void resetQuietly();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    static TfrmSalesHistoryFilter& preparedForOpener();
    void applyPreset(qint64 customerId, qint64 itemId);
    void showCentred();

    struct Shown;
    std::unique_ptr<Shown> saved_;
};

}  // namespace vorlix::sales
