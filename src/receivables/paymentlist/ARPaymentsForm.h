// The list of AR payments ("frmARPayments"), newest first: new, edit, delete,
// Copy -ve, find, filter, Outstanding, the Reconciled mark, the register, post,
// and the payment's customer. One instance, modeless; closing hides it after
// offering to post the unposted payments. It shows one customer's payments for
// the customers list.
#pragma once

#include "engine/Table.h"
#include "receivables/customers/CustomerDocumentsList.h"
#include "shell/mainwindow/MenuWindow.h"
#include "ui/controls/DataSource.h"

#include <QWidget>

class QAction;

namespace vorlix::ui {
class DBGrid;
class ListWindowFrame;
}  // namespace vorlix::ui

namespace vorlix::receivables {

class TfrmARPayment;
class TfrmARPaymentsFilter;
class TfrmARPaymentsFind;

class TfrmARPayments : public QWidget, public shell::MenuWindow, public CustomerDocumentsList {
    Q_OBJECT
  public:
    explicit TfrmARPayments(QWidget* parent = nullptr);
    ~TfrmARPayments() override;

    engine::Table tblARPmt;
    ui::DataSource dsARPmt;
    ui::DBGrid* DBGrid1 = nullptr;
    QAction* mnuFilter = nullptr;       // ticked while the filter dialog's filter applies
    QAction* mnuOutstanding = nullptr;  // ticked while only unreconciled payments show
    QAction *mnuReconciled = nullptr, *popReconciled = nullptr;
    QAction *popPhone = nullptr, *popEMail = nullptr;

    void FormShow() override;
    void resetFromMenu(bool existed) override;
    void showCustomer(qint64 customerId, const QString& customerName) override;

    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    // Copy -ve: the reversing payment in a new entry window, its header unsaved.
    // Answers the window, nullptr when nothing was opened.
    TfrmARPayment* mnuCopyNegClick();
    void mnuPrintClick();
    void mnuPostClick();
    void mnuReconciledClick();
    void mnuOutstandingClick();
    void mnuCustomerClick();
    void mnuRefreshClick();
    void popPhoneClick();
    void popEMailClick();
    void imgFilterOffClick();
    void mnuFilterClick();
    void mnuFindClick();
    TfrmARPaymentsFind* findDialog();
    TfrmARPaymentsFilter* filterDialog();
    // Sorts by the index named; the matching menu item is ticked.
    void sortBy(const QString& indexName);
    void DBGrid1TitleClick(int column);
    // Stands on the first listed payment with `reference` (exact, case-sensitive)
    // and, when not 0, of `customerId`; false when there is none.
    bool findPayment(const QString& reference, qint64 customerId);
    // Filters the list by the filter dialog's values when Filter is ticked, by
    // Outstanding alone otherwise; goes to the first payment and sets the caption.
    void refilter();
    QString caption() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate();
    void buildMenus();
    void setupGrid();
    void dsARPmtDataChange();
    bool hasPayment();
    qint64 currentId();
    void showEntry(TfrmARPayment* window);
    void showCaption();

    ui::ListWindowFrame* frame_ = nullptr;
    TfrmARPaymentsFilter* filter_ = nullptr;
    TfrmARPaymentsFind* find_ = nullptr;
};

}  // namespace vorlix::receivables
