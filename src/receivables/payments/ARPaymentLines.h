// The invoice lines of one AR payment ("ARInvPmt"), without a widget: the
// line table with the invoice and account values it shows, the checks before a
// line is stored, the fill commands, AutoCreate, and what the payment keeps
// about its lines: LinesTotal, NextSeq, the invoice and Seq lists and the
// snapshot that Cancel writes back. Lines are stored as they are entered.
#pragma once

#include "engine/Currency.h"
#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "ledger/common/PaymentEntry.h"
#include "receivables/payments/ARPaymentLineRules.h"

#include <array>
#include <functional>
#include <memory>

namespace vorlix::receivables {

class ARPaymentLines {
  public:
    static const ledger::LinedDocumentLayout& layout();

    // `payment` ("ARPmt", open) outlives this object; a line change puts it into edit.
    ARPaymentLines(engine::Database& db, engine::Table& payment);

    engine::Table tblARInvPmt;
    engine::Table tblARInv;  // read-only: the invoices the lines show
    ledger::LinedDocument document;
    ledger::PaymentLineIndex index;  // LineInvoiceIDs and LineSeqs
    engine::Currency linesTotal;     // LinesTotal

    // Told the grid column of a refused line before the refusal is thrown.
    std::function<void(const QString& column)> focusColumn;
    // True while the user is cancelling: a line then is not checked.
    std::function<bool()> cancelling;

    // A new payment `id`: no lines, LinesTotal 0, NextSeq 1.
    void beginNew(qint64 id);
    // The stored payment `id`; its lists are read when it goes into edit.
    void beginStored(qint64 id);
    // The payment went into edit: LinesTotal is its stored amount, NextSeq and
    // the lists come from its stored lines.
    void paymentEditStarted();

    bool hasCurrentLine();
    // The fill commands on the current line (put into edit; a new one when there is none).
    void payNoDiscount();
    void payTakeDiscount();
    void payIfEligible();
    void writeOff();

    // Replaces the lines by one line for each posted invoice of the payment's
    // customer still owing, in invoice-number order; asks before replacing
    // lines, tells of each unposted invoice left out. False when nothing was done.
    bool autoCreate(const QString& customerName);

    // Cancel: the line's edit dropped and the lines put back as they were before
    // the first change, in one transaction. Errors reach the caller, the lines unchanged.
    void restore();

  private:
    void setUpFields();
    void beforeLineChange(engine::Dataset& line, bool inserting);
    void lineBeforePost(engine::Dataset& line);
    void lineAfterPost(engine::Dataset& line);
    void lineAfterDelete();
    void lineCalcFields(engine::Dataset& line);
    static DiscountTerms termsOf(const engine::Dataset& line);  // the calculated fields lag a changed invoice
    void checkAccountId(const engine::Field& id, engine::Table& list, bool mainAccount);
    void writeOffChanged(engine::Field& amount);
    void setAmounts(const LineAmounts& amounts);
    void editCurrentLine();
    [[noreturn]] void refuse(const QString& column, const QString& message);
    [[noreturn]] void stopSilently(const QString& column);

    engine::Table& payment_;
    engine::Table tblGLAccnt_;
    std::array<std::unique_ptr<engine::Table>, 3> subAccounts_;
    engine::Currency oldLineAmount_;  // OldLineAmount
    int deletedSeq_ = 0;              // DeletedSeq
};

}  // namespace vorlix::receivables
