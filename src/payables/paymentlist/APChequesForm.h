// The list of AP payments ("frmAPCheques"), newest first: new payments, edit,
// delete, Copy -ve, find, filter, the Outstanding view, sort, print, the
// Reconciled mark, cheque printing, post, and the payment's vendor. One
// instance, modeless; closing hides it after offering to post the unposted
// payments. It shows one vendor's payments for the vendor list.
#pragma once

#include "engine/Table.h"
#include "ledger/common/PaymentListWindow.h"
#include "payables/paymentlist/APChequesListRules.h"
#include "ui/controls/DataSource.h"

namespace vorlix::payables {

class TfrmAPCheque;
class TfrmAPChequesFilter;
class TfrmAPChequesFind;

class TfrmAPCheques : public ledger::PaymentListWindow {
    Q_OBJECT
  public:
    explicit TfrmAPCheques(QWidget* parent = nullptr);
    ~TfrmAPCheques() override;

    engine::Table tblVendor;  // the vendors' numbers, names, phones and e-mails, asked once each
    engine::Table tblAPCheq;
    ui::DataSource dsAPCheq;
    QAction* mnuOutstanding = nullptr;  // ticked while only unreconciled payments show

    // The menu always brings every payment, without a filter; the order stays.
    void resetFromMenu(bool existed) override;

    void mnuNewClick() override;
    void mnuDeleteClick() override;
    // Copy -ve: the reversing payment in a new entry window, its header unsaved.
    // Answers the window, nullptr when nothing was opened.
    TfrmAPCheque* mnuCopyNegClick();
    void mnuPrintClick();
    void mnuPrintChequesClick();
    void mnuPostClick();
    void mnuOutstandingClick();
    void mnuVendorClick();
    void mnuRefreshClick() override;
    void mnuFilterClick() override;
    void imgFilterOffClick() override;
    void mnuFindClick();
    TfrmAPChequesFilter* filterDialog();
    TfrmAPChequesFind* findDialog();

    // The filter dialog's OK: filters by `choice`, or turns the filter off when nothing is chosen.
    void applyFilter(const APChequesFilterChoice& choice);
    const APChequesFilterChoice& filterChoice() const { return choice_; }
    // The vendor list's Payments: the filter with only `vendorId` chosen.
    void showVendorPayments(qint64 vendorId);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;
    void showCaption() override;

  private:
    // Applies the filter text and caption of the current view.
    void showView();

    APChequesFilterChoice choice_;
    TfrmAPChequesFilter* filter_ = nullptr;
    TfrmAPChequesFind* find_ = nullptr;
};

}  // namespace vorlix::payables
