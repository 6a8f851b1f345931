// The entry window of one AP payment: the vendor, the bank it is paid from, how
// it is paid, the cheque or reference number, the date with its period, and
// Void for a spoiled cheque number. The row is saved by OK after its checks.
// Created for each use, modeless, freed on close; several may be open
// ("frmAPCheque", "frmAPCheque_1", ...), which is how posting knows one is open.
#pragma once

#include "engine/Currency.h"
#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "ledger/common/PaymentWindow.h"
#include "payables/payments/APPaymentLineRules.h"
#include "payables/payments/APPaymentRules.h"
#include "ui/controls/DataSource.h"

class QCheckBox;

namespace vorlix::shell {
class DateEdit;
}

namespace vorlix::payables {

class TfrmAPCheque : public ledger::PaymentWindow {
    Q_OBJECT
  public:
    static const ledger::LinedDocumentLayout& layout();

    TfrmAPCheque();
    ~TfrmAPCheque() override;

    // The stored payment `id`; false when there is none.
    bool startEdit(qint64 id);

    engine::Table tblAPCheq, tblAPInvChq;
    engine::Table tblAPInv;  // read-only: the invoices the lines show
    ui::DataSource dsAPCheq, dsAPInvChq;
    ledger::LinedDocument document;  // NextSeq and the line snapshot of the invoice lines
    PaymentLineIndex lineIndex;      // LineInvoiceIDs and LineSeqs

    // Handlers, public for tests.
    void btnVendorClick(const QString& firstKey = {});
    void cboPaidByChange(int item);
    void chkVoidClick(bool ticked);
    QWidget* controlAt(PaymentFocus focus) const;
    // The invoice lines.
    void btnDeleteClick();
    void popAutoCreateClick();
    void popInvoiceClick();
    // The picker of the invoice column; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});
    // Reads the stored lines' invoices and Seqs again (after lines were stored from outside).
    void readLineIndex();

  protected:
    engine::Table& headerTable() override { return tblAPCheq; }
    ui::DataSource& headerSource() override { return dsAPCheq; }
    engine::Table& lineTable() override { return tblAPInvChq; }
    ui::DataSource& lineSource() override { return dsAPInvChq; }
    ledger::LinedDocument& lineDocument() override { return document; }
    bool beginNewPayment() override;
    void headerChanged() override { dsAPCheqDataChange(); }
    void pickParty(const QString& firstKey) override { btnVendorClick(firstKey); }
    bool pending() const override;
    bool saveWork() override;
    bool paymentSaved() const override { return PaymentSaved; }
    bool dropWork() override;  // false when the lines could not be written back (the message shown)
    bool gridKey(QKeyEvent* event) override;
    bool headerKey(QObject* watched, QKeyEvent* event) override;

  private:
    void FormCreate();
    void setUpTable();
    QWidget* buildHeader();
    void dsAPCheqDataChange();
    void vendorChosen();
    APPaymentHeader header() const;
    bool savePayment();
    void setUpLineTable();
    QWidget* buildLines();
    void beforeLineChange(engine::Dataset& line, bool inserting);
    void lineBeforePost(engine::Dataset& line);
    void lineAfterPost(engine::Dataset& line);
    void lineAfterDelete();
    void setChequeAmount(std::optional<engine::Currency> amount);
    bool autoCreateLines();
    QString currentField() const;
    void focusColumn(const QString& field);

    QLineEdit *editVendorNo, *editVendorName;
    QToolButton *btnVendor, *btnVendors;
    QLabel* txtTerms;
    shell::DateEdit* editChequeDate;
    QCheckBox* chkVoid;
    engine::Currency oldPaymentAmount_;
    int deletedSeq_ = 0;
    bool PaymentSaved = false;
};

}  // namespace vorlix::payables
