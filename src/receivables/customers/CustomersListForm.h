// The customers list ("frmCustomers"): the party list over the customers,
// filtered by salesman, type, currency, country and suspension, from which
// one customer's invoices, payments and sales history are opened. One
// instance; closing hides it.
#pragma once

#include "shell/lists/PartyListWindow.h"

namespace vorlix::receivables {

class TfrmCustomersFilter;

class TfrmCustomers : public shell::PartyListWindow {
    Q_OBJECT
  public:
    explicit TfrmCustomers(QWidget* parent = nullptr);

    // The open list, nullptr when none.
    static TfrmCustomers* find();
    // Opens the list as the invoice and payment entries and the picker's "Add
    // or edit customers" do, after the right "Customers": filter reset, brought
    // up, positioned on `customerId` (first row when not listed). nullptr when
    // the right is refused.
    static TfrmCustomers* open(qint64 customerId);

    // The filter dialog, nullptr until the first Filter command.
    TfrmCustomersFilter* frmCustomersFilter = nullptr;

    void mnuInvoicesClick();
    void mnuPaymentsClick();
    void mnuSalesHistoryClick();

  protected:
    std::unique_ptr<report::Report> makeReport() override;
    std::unique_ptr<QDialog> makeImportDialog() override;
    QDialog& filterDialog() override;
    void resetFilterDialog() override;

  private:
    void showDocuments(const QString& window, const QString& right, const QString& caption);
};

}  // namespace vorlix::receivables
