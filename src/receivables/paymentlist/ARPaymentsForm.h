// The list of AR payments ("frmARPayments"), newest first: new, edit, delete,
// Copy -ve, find, filter, Outstanding, the Reconciled mark, the register, post,
// and the payment's customer. One instance, modeless; closing hides it after
// offering to post the unposted payments. It shows one customer's payments for
// the customers list.
#pragma once

#include "engine/Table.h"
#include "ledger/common/PaymentListWindow.h"
#include "receivables/customers/CustomerDocumentsList.h"
#include "ui/controls/DataSource.h"

namespace vorlix::receivables {

class TfrmARPayment;
class TfrmARPaymentsFilter;
class TfrmARPaymentsFind;

class TfrmARPayments : public ledger::PaymentListWindow, public CustomerDocumentsList {
    Q_OBJECT
  public:
    explicit TfrmARPayments(QWidget* parent = nullptr);
    ~TfrmARPayments() override;

    engine::Table tblARPmt;
    ui::DataSource dsARPmt;
    QAction* mnuOutstanding = nullptr;  // ticked while only unreconciled payments show

    void resetFromMenu(bool existed) override;
    void showCustomer(qint64 customerId, const QString& customerName) override;

    void mnuNewClick() override;
    void mnuDeleteClick() override;
    // Copy -ve: the reversing payment in a new entry window, its header unsaved.
    // Answers the window, nullptr when nothing was opened.
    TfrmARPayment* mnuCopyNegClick();
    void mnuPrintClick();
    void mnuPostClick();
    void mnuOutstandingClick();
    void mnuCustomerClick();
    void mnuRefreshClick() override;
    void imgFilterOffClick() override;
    void mnuFilterClick() override;
    void mnuFindClick();
    TfrmARPaymentsFind* findDialog();
    TfrmARPaymentsFilter* filterDialog();
    // Filters the list by the filter dialog's values when Filter is ticked, by
    // Outstanding alone otherwise; goes to the first payment and sets the caption.
    void refilter();
    QString caption() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void buildMenus(QMenuBar& bar) override;
    void buildButtons() override;
    void setupGrid() override;
    void showCaption() override;

  private:
    TfrmARPaymentsFilter* filter_ = nullptr;
    TfrmARPaymentsFind* find_ = nullptr;
};

}  // namespace vorlix::receivables
