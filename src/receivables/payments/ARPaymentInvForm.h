// The invoice picker of an AR payment's lines ("frmARPaymentInv"): the
// customer's posted invoices the caller's filter leaves, in invoice-number
// order, with a find box on the number. Created once and kept.
#pragma once

#include "engine/Table.h"
#include "ui/pickers/Pickers.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::receivables {

class TfrmARPaymentInv : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmARPaymentInv(QWidget* parent = nullptr);
    ~TfrmARPaymentInv() override;

    static TfrmARPaymentInv& instance();

    QChar FirstKey;  // the key typed in the caller's cell; null for none
    engine::Table tblARInv;

    void SetInvoiceID(qint64 id);  // 0 or not listed: the first row
    qint64 GetInvoiceID();         // 0 when the list is empty
    // Filters by request.baseFilter, positions, shows modally; nullopt when cancelled.
    std::optional<QVariant> pick(const ui::PickRequest& request);
    // Appends `c` to the find box when an invoice number starts so (any case); else beeps.
    bool findKeyPress(QChar c);

    QLineEdit* editFindInvoiceNo;
    ui::DBGrid* DBGrid1;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override;

  private:
    ui::DataSource* dataSource_;
    QPushButton *btnOK, *btnCancel;
};

}  // namespace vorlix::receivables
