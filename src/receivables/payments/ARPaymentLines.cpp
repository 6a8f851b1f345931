// AR payment lines: see ARPaymentLines.h.
#include "receivables/payments/ARPaymentLines.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "shell/services/DateEdit.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

using engine::Currency;
using engine::DatasetState;
using engine::FieldType;

namespace {

// Keeps the invoice lines of one AR payment, driven mostly by events of tblARInvPmt. beginNew or
// beginStored limits the table to a payment, and paymentEditStarted loads the running total, the
// duplicate index and the next Seq. After that the before-events put the payment in edit, take a
// snapshot and remember the old amount, lineBeforePost checks the line, and the after-events bring
// linesTotal and index up to date. The fill commands and autoCreate change lines through the same
// table, so they pass through the same handlers.
constexpr const char* kMoneyFormat = "#,###,##0.00#;(#,###,##0.00#)";

// Keeps an empty cell apart from a zero, which the line rules treat as different results.
std::optional<Currency> amountOf(const engine::Field& f) {
    return f.isNull() ? std::nullopt : std::optional<Currency>(f.asCurrency());
}

QVariant variantOf(const std::optional<Currency>& x) {
    return x ? QVariant::fromValue(*x) : QVariant();
}

QString lineWithUndoHint(const QString& first) {
    return first + "\n" + _("Make changes or press Esc to undo");
}

QString subAccountField(int n) {
    return QString("WriteOffSubAccount%1ID").arg(n);
}

}  // namespace

// Names the payment table, its line table, the key that joins them and the line columns. The
// lookup and calculated fields from setUpFields are not listed, as they are derived from these
// columns.
const ledger::LinedDocumentLayout& ARPaymentLines::layout() {
    static const ledger::LinedDocumentLayout payment{
        "ARPmt",
        "ARInvPmt",
        "PaymentID",
        {"ARInvoiceID", "PaymentID", "Seq", "PaymentAmount", "DiscTakenAmount", "WriteOffAmount",
         "WriteOffGLAccountID", "WriteOffSubAccount1ID", "WriteOffSubAccount2ID", "WriteOffSubAccount3ID"}};
    return payment;
}

// The lookup tables are opened before the line table whose fields read from them. The handlers
// capture this, so the object must stay where it is for as long as tblARInvPmt can raise events.
ARPaymentLines::ARPaymentLines(engine::Database& db, engine::Table& payment)
    : tblARInvPmt(db, "ARInvPmt"),
      tblARInv(db, "ARInv"),
      document(db, layout()),
      payment_(payment),
      tblGLAccnt_(db, "GLAccnt") {
    tblARInv.name = "tblARInv";
    tblARInv.readOnly = true;
    tblARInv.open();
    tblGLAccnt_.cacheLookups = true;
    tblGLAccnt_.open();
    for (int i = 0; i < 3; ++i) {
        subAccounts_[size_t(i)] = std::make_unique<engine::Table>(db, QString("GLAcSub%1").arg(i + 1));
        subAccounts_[size_t(i)]->cacheLookups = true;
        subAccounts_[size_t(i)]->open();
    }
    tblARInvPmt.name = "tblARInvPmt";
    tblARInvPmt.setIndexName("PaymentIDSeq");
    // Must come before the display formats below, since InvoiceDate, Owing, DiscountAmount and
    // others exist as fields only once this has run.
    setUpFields();
    tblARInvPmt.open();
    shell::DateEdit::bindDateField(tblARInvPmt.fieldByName("InvoiceDate"));  // shown as the payment date is
    for (const char* field :
         {"Owing", "InvoiceAmount", "PaymentAmount", "DiscTakenAmount", "WriteOffAmount", "DiscountAmount"})
        tblARInvPmt.fieldByName(field).displayFormat = kMoneyFormat;

    tblARInvPmt.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName("PaymentID").setValue(document.id());
    };
    tblARInvPmt.beforeInsert = [this](engine::Dataset& d) { beforeLineChange(d, true); };
    tblARInvPmt.beforeEdit = [this](engine::Dataset& d) { beforeLineChange(d, false); };
    // Seq is saved while the row is still current; by the time lineAfterDelete runs, the row is
    // gone and index could not be told which entry to drop.
    tblARInvPmt.beforeDelete = [this](engine::Dataset& d) {
        beforeLineChange(d, false);
        deletedSeq_ = int(d.fieldByName("Seq").asInteger());
    };
    tblARInvPmt.beforePost = [this](engine::Dataset& d) { lineBeforePost(d); };
    tblARInvPmt.afterPost = [this](engine::Dataset& d) { lineAfterPost(d); };
    tblARInvPmt.afterDelete = [this](engine::Dataset&) { lineAfterDelete(); };
    tblARInvPmt.onCalcFields = [this](engine::Dataset& d) { lineCalcFields(d); };

    // Refuses an invoice that another line of this payment already holds. The line's own Seq goes
    // along so that it can be told apart from the others. An empty invoice passes here and is
    // refused in lineBeforePost.
    tblARInvPmt.fieldByName("ARInvoiceID").onValidate = [this](engine::Field& f) {
        if (f.isNull())
            return;
        const QVariant number = tblARInv.lookup({"ARInvoiceID"}, {f.asInteger()}, "InvoiceNo");
        if (const auto refusal = index.duplicateRefusal(
                f.asInteger(), int(tblARInvPmt.fieldByName("Seq").asInteger()), number.toString()))
            throw std::runtime_error(refusal->toStdString());
    };
    // Choosing an invoice fills the three amounts at once, for typed entries and for autoCreate
    // alike. The row is already in edit by then, so editCurrentLine inside payIfEligible does
    // nothing.
    tblARInvPmt.fieldByName("ARInvoiceID").onChange = [this](engine::Field& f) {
        if (!f.isNull())
            payIfEligible();
    };
    tblARInvPmt.fieldByName("WriteOffAmount").onChange = [this](engine::Field& f) { writeOffChanged(f); };
    tblARInvPmt.fieldByName("WriteOffGLAccountID").onValidate = [this](engine::Field& f) {
        checkAccountId(f, tblGLAccnt_, true);
    };
    for (int i = 0; i < 3; ++i)
        tblARInvPmt.fieldByName(subAccountField(i + 1)).onValidate = [this, i](engine::Field& f) {
            checkAccountId(f, *subAccounts_[size_t(i)], false);
        };
}

// Adds the fields that ARInvPmt does not hold itself. The invoice fields follow ARInvoiceID and
// the account names follow their ID columns, so a changed ID is enough to change what they show.
void ARPaymentLines::setUpFields() {
    auto invoice = [&](const char* name, FieldType type, int size = 0) {
        tblARInvPmt.addLookupField({name, type, size}, {"ARInvoiceID"}, tblARInv, {"ARInvoiceID"}, name);
    };
    invoice("InvoiceNo", FieldType::String, 10);
    invoice("InvoiceDate", FieldType::Date);
    invoice("Owing", FieldType::Currency);
    invoice("InvoiceAmount", FieldType::Currency);
    invoice("DiscPC", FieldType::Float);
    invoice("DiscDays", FieldType::Smallint);
    tblARInvPmt.addLookupField({"WriteOffGLAccount", FieldType::String, 10}, {"WriteOffGLAccountID"},
                               tblGLAccnt_, {"GLAccountID"}, "GLAccount");
    tblARInvPmt.addLookupField({"AccountName", FieldType::String, 50}, {"WriteOffGLAccountID"}, tblGLAccnt_,
                               {"GLAccountID"}, "AccountName");
    for (int i = 1; i <= 3; ++i) {
        engine::Table& list = *subAccounts_[size_t(i - 1)];
        tblARInvPmt.addLookupField({QString("SubAccount%1").arg(i), FieldType::String, 5},
                                   {subAccountField(i)}, list, {"SubAccountID"}, "SubAccount");
        tblARInvPmt.addLookupField({QString("SubAccount%1Name").arg(i), FieldType::String, 12},
                                   {subAccountField(i)}, list, {"SubAccountID"}, "SubAccountName");
    }
    tblARInvPmt.addCalculatedField({"DiscountAmount", FieldType::Currency});
    tblARInvPmt.addCalculatedField({"DiscountDate", FieldType::Date});
    tblARInvPmt.addCalculatedField({"AccountNamewSubs", FieldType::String, 89});
}

void ARPaymentLines::beginNew(qint64 id) {
    document.beginNew(id);
    tblARInvPmt.setRange({id}, {id});
    index.clear();
    linesTotal = Currency();
}

// The total and the index start out empty even though lines may exist; paymentEditStarted fills
// them.
void ARPaymentLines::beginStored(qint64 id) {
    document.beginStored(id);
    tblARInvPmt.setRange({id}, {id});
    index.clear();
    linesTotal = Currency();
}

// Loads the bookkeeping that line changes build on. The total starts from the payment's
// ChequeAmount and is not summed from the lines; an empty cheque amount counts as zero.
void ARPaymentLines::paymentEditStarted() {
    linesTotal = amountOf(payment_.fieldByName("ChequeAmount")).value_or(Currency());
    // A separate query reads the lines, so the current row of tblARInvPmt does not move.
    engine::Query q(payment_.database());
    q.sql = {"SELECT ARInvoiceID, Seq FROM ARInvPmt", "WHERE PaymentID = :PaymentID", "ORDER BY Seq"};
    q.setParam("PaymentID", document.id());
    q.open();
    index.clear();
    int last = 0;
    for (q.first(); !q.eof(); q.next()) {
        index.add(q.field(0).asInteger(), int(q.field(1).asInteger()));
        last = qMax(last, int(q.field(1).asInteger()));
    }
    // Numbering continues after the highest Seq and leaves gaps alone: 1, 2 and 5 give 6, and a
    // payment without lines starts at 1.
    document.setNextSeq(last + 1);
}

// A line being inserted counts as current even before it is posted.
bool ARPaymentLines::hasCurrentLine() {
    return tblARInvPmt.state() == DatasetState::Insert || !tblARInvPmt.isEmpty();
}

// Runs before a line is inserted, edited or deleted. It puts the payment itself in edit, because
// changing a line changes the payment, and keeps the amount that linesTotal must later give back.
void ARPaymentLines::beforeLineChange(engine::Dataset& line, bool inserting) {
    if (payment_.state() == DatasetState::Browse)
        payment_.edit();
    // Taken before the change reaches the table, so that restore has the earlier lines to return
    // to.
    document.takeSnapshot();
    // A line being edited keeps the amount captured when its edit began.
    if (line.state() == DatasetState::Browse)
        oldLineAmount_ =
            inserting ? Currency() : amountOf(line.fieldByName("PaymentAmount")).value_or(Currency());
}

// Does not return: the exception is what stops the post. The focus is moved first, as nothing
// after the throw would run.
void ARPaymentLines::refuse(const QString& column, const QString& message) {
    if (focusColumn)
        focusColumn(column);
    throw std::runtime_error(message.toStdString());
}

// Like refuse but without a message, for cases where the user has just answered a dialog.
void ARPaymentLines::stopSilently(const QString& column) {
    if (focusColumn)
        focusColumn(column);
    throw ui::SilentRefusal();
}

// Accepts an empty or zero ID as no account. Otherwise the ID must be found and must not be
// suspended; looking up the key by itself gives null when there is no such row.
void ARPaymentLines::checkAccountId(const engine::Field& id, engine::Table& list, bool mainAccount) {
    if (id.isNull() || id.asInteger() == 0)
        return;
    const QString key = mainAccount ? "GLAccountID" : "SubAccountID";
    list.forgetLookups();  // an account added or suspended meanwhile counts
    if (list.lookup({key}, {id.asInteger()}, key).isNull())
        throw std::runtime_error((mainAccount ? _("GL Account not found...") + "\n" +
                                                    _("Press Esc or enter a different account no")
                                              : _("Subaccount not found...") + "\n" +
                                                    _("Select a different subaccount or press Esc to undo"))
                                     .toStdString());
    if (list.lookup({key}, {id.asInteger()}, "Suspended").toBool())
        throw std::runtime_error(
            (mainAccount ? _("GL Account has been suspended") : _("Subaccount has been suspended"))
                .toStdString());
}

// Keeps the account in step with the write-off amount. An empty or zero amount clears the account
// and its three subaccounts, so no account stays behind on a line that writes nothing off.
void ARPaymentLines::writeOffChanged(engine::Field& amount) {
    engine::Field& account = tblARInvPmt.fieldByName("WriteOffGLAccountID");
    if (amount.isNull() || amount.asCurrency() == Currency()) {
        account.clear();
        for (int i = 1; i <= 3; ++i)
            tblARInvPmt.fieldByName(subAccountField(i)).clear();
        return;
    }
    // An account already on the line survives a change from one non-zero amount to another.
    if (!account.isNull())
        return;
    // The default account comes from the currency of the payment's customer. Without one the
    // account stays empty, and lineBeforePost then refuses the line until one is entered.
    engine::Query q(payment_.database());
    q.sql = {"SELECT Currency.DfltWriteOffGLAccountID FROM Customer",
             "JOIN Currency ON Currency.CurrencyID = Customer.CurrencyID",
             "WHERE Customer.CustomerID = :CustomerID"};
    q.setParam("CustomerID", payment_.fieldByName("CustomerID").value());
    q.open();
    if (!q.isEmpty() && !q.field(0).isNull())
        account.setValue(q.field(0).value());
}

// The last gate before a line is stored; each refusal leaves by exception, so reaching the end
// means the post goes ahead. Missing values are tested first, then the accounts, then the amounts.
void ARPaymentLines::lineBeforePost(engine::Dataset& line) {
    // Comes first so that a line given up during a cancel raises no questions or error messages.
    if (cancelling && cancelling())
        throw ui::SilentRefusal();
    if (line.fieldByName("ARInvoiceID").isNull())
        refuse("InvoiceNo", lineWithUndoHint(_("Field ") + _("'Invoice'") + _(" must have a value...")));
    const std::optional<Currency> writeOff = amountOf(line.fieldByName("WriteOffAmount"));
    const engine::Field& account = line.fieldByName("WriteOffGLAccountID");
    if (writeOff.value_or(Currency()) != Currency() && account.isNull())
        refuse("WriteOffGLAccount",
               lineWithUndoHint(_("Field ") + _("'Write-off GL Account'") + _(" must have a value...")));
    // Only existence is tested here. Suspension is tested in checkAccountId when the ID itself is
    // validated, so a line whose account was suspended later can still be stored with its old
    // account.
    if (!account.isNull() &&
        tblGLAccnt_.lookup({"GLAccountID"}, {account.asInteger()}, "GLAccountID").isNull())
        refuse("WriteOffGLAccount", lineWithUndoHint(_("GL Account not found...")));
    static const char* const kSubNotFound[] = {
        N_("Subaccount 1 not found..."), N_("Subaccount 2 not found..."), N_("Subaccount 3 not found...")};
    for (int i = 1; i <= 3; ++i) {
        const engine::Field& sub = line.fieldByName(subAccountField(i));
        if (!sub.isNull() &&
            subAccounts_[size_t(i - 1)]->lookup({"SubAccountID"}, {sub.asInteger()}, "SubAccountID").isNull())
            refuse(QString("SubAccount%1").arg(i), lineWithUndoHint(_(kSubNotFound[i - 1])));
    }
    const Currency owing = amountOf(line.fieldByName("Owing")).value_or(Currency());
    bool answeredWriteOff = false;
    // Each pass handles the first finding, and only a No to the write-off question leads to
    // another pass. With 100.00 owing, 90.00 paid and an account set, the question offers 10.00;
    // after No the next pass finds nothing and the short payment is stored.
    while (const auto check = checkLineAmounts(owing,
                                               {amountOf(line.fieldByName("PaymentAmount")),
                                                amountOf(line.fieldByName("DiscTakenAmount")), writeOff},
                                               !account.isNull(), answeredWriteOff)) {
        if (check->kind == LineCheckKind::Refusal)
            refuse(check->column, check->message);
        if (check->kind == LineCheckKind::Warning) {
            if (ui::dialogs().okCancel(check->message, ui::Answer::Cancel, _("Warning")) != ui::Answer::Ok)
                stopSilently(check->column);
            // The amounts have not changed, so another pass would give the same warning again; OK
            // therefore has to end the loop.
            break;
        }
        if (ui::dialogs().yesNo(check->message) == ui::Answer::Yes) {
            // Yes fills in the write-off but still stops the post, so the user sees the new amount
            // and posts again. In the example above 90.00 and 10.00 then cover the owing and the
            // line passes.
            line.fieldByName("WriteOffAmount").setValue(QVariant::fromValue(check->remaining));
            stopSilently(check->column);
        }
        answeredWriteOff = true;
    }
    // Taken last so that a refused line uses up no number; an edited line keeps the one it has.
    if (line.fieldByName("Seq").isNull())
        line.fieldByName("Seq").setValue(document.takeSeq());
}

// Moves linesTotal by the difference only: with a total of 500.00, a line changed from 40.00 to
// 55.00 gives 515.00. A new line has an old amount of zero and so adds its full payment.
void ARPaymentLines::lineAfterPost(engine::Dataset& line) {
    tblARInvPmt.flushBuffers();
    linesTotal =
        linesTotal + amountOf(line.fieldByName("PaymentAmount")).value_or(Currency()) - oldLineAmount_;
    // Cleared so that the same old amount cannot be subtracted twice.
    oldLineAmount_ = Currency();
    const int seq = int(line.fieldByName("Seq").asInteger());
    // Removed and added again because the edit may have put a different invoice on the same Seq.
    index.remove(seq);
    index.add(line.fieldByName("ARInvoiceID").asInteger(), seq);
}

void ARPaymentLines::lineAfterDelete() {
    tblARInvPmt.flushBuffers();
    // oldLineAmount_ holds the deleted line's payment, captured by beforeLineChange. With no lines
    // left the total is set to zero outright, dropping any difference carried over from the
    // ChequeAmount it started from.
    linesTotal = document.lineCount() == 0 ? Currency() : linesTotal - oldLineAmount_;
    oldLineAmount_ = Currency();
    index.remove(deletedSeq_);
}

// Reads the terms through the lookup fields, so they belong to the invoice now on the line.
DiscountTerms ARPaymentLines::termsOf(const engine::Dataset& line) {
    DiscountTerms terms;
    terms.invoiceAmount = amountOf(line.fieldByName("InvoiceAmount")).value_or(Currency());
    terms.discPC = line.fieldByName("DiscPC").asFloat();
    terms.discDays = int(line.fieldByName("DiscDays").asInteger());
    terms.invoiceDate = line.fieldByName("InvoiceDate").asDate();
    return terms;
}

// Derives the discount and the full account name for display. Without discount terms both discount
// fields are set to null, which shows as blank and not as zero.
void ARPaymentLines::lineCalcFields(engine::Dataset& line) {
    const DiscountTerms terms = termsOf(line);
    line.fieldByName("DiscountAmount").setValue(variantOf(discountAmountOf(terms)));
    const QDate discountDate = discountDateOf(terms);
    line.fieldByName("DiscountDate").setValue(discountDate.isValid() ? QVariant(discountDate) : QVariant());
    QString name = line.fieldByName("AccountName").asString();
    // Subaccounts that are not set are skipped without a gap: with the first and third set, the
    // name reads like "Bad debts - East - Retail".
    for (int i = 1; i <= 3; ++i)
        if (!line.fieldByName(subAccountField(i)).isNull())
            name += " - " + line.fieldByName(QString("SubAccount%1Name").arg(i)).asString();
    line.fieldByName("AccountNamewSubs").setValue(name);
}

// Leaves a line that is already in insert or edit as it is, so the fill commands work on a
// half-entered line too. A payment without lines gets a new one.
void ARPaymentLines::editCurrentLine() {
    if (tblARInvPmt.state() != DatasetState::Browse)
        return;
    if (tblARInvPmt.isEmpty())
        tblARInvPmt.append();
    else
        tblARInvPmt.edit();
}

// Replaces all three amounts, so nothing from an earlier fill command remains. Writing
// WriteOffAmount also brings in writeOffChanged, which supplies or clears the account.
void ARPaymentLines::setAmounts(const LineAmounts& amounts) {
    tblARInvPmt.fieldByName("PaymentAmount").setValue(variantOf(amounts.payment));
    tblARInvPmt.fieldByName("DiscTakenAmount").setValue(variantOf(amounts.discount));
    tblARInvPmt.fieldByName("WriteOffAmount").setValue(variantOf(amounts.writeOff));
}

void ARPaymentLines::payNoDiscount() {
    editCurrentLine();
    // The namespace is spelled out because the method of the same name would otherwise hide the
    // rule function.
    setAmounts(receivables::payNoDiscount(amountOf(tblARInvPmt.fieldByName("Owing")).value_or(Currency())));
}

// Takes the discount whatever its date. It is worked out afresh from the terms, so it does not
// depend on the calculated DiscountAmount being current.
void ARPaymentLines::payTakeDiscount() {
    editCurrentLine();
    setAmounts(receivables::payTakeDiscount(amountOf(tblARInvPmt.fieldByName("Owing")).value_or(Currency()),
                                            discountAmountOf(termsOf(tblARInvPmt))));
}

void ARPaymentLines::payIfEligible() {
    editCurrentLine();
    const DiscountTerms terms = termsOf(tblARInvPmt);
    setAmounts(receivables::payIfEligible(amountOf(tblARInvPmt.fieldByName("Owing")).value_or(Currency()),
                                          discountAmountOf(terms), discountDateOf(terms),
                                          payment_.fieldByName("PaymentDate").asDate()));
}

void ARPaymentLines::writeOff() {
    editCurrentLine();
    setAmounts(receivables::writeOffAll(amountOf(tblARInvPmt.fieldByName("Owing")).value_or(Currency())));
}

// Replaces the lines with one for each posted invoice the customer still owes on. Returns false if
// nothing is outstanding or the user declines; true does not promise lines, since unposted
// invoices are skipped.
bool ARPaymentLines::autoCreate(const QString& customerName) {
    engine::Query q(payment_.database());
    q.sql = {"SELECT ARInvoiceID, InvoiceNo, Posted", "FROM ARInv", "WHERE CustomerID = :CustomerID",
             "AND Owing <> 0", "ORDER BY InvoiceNo"};
    q.setParam("CustomerID", payment_.fieldByName("CustomerID").value());
    q.open();
    if (q.isEmpty()) {
        ui::dialogs().information(_("There are no outstanding invoices for ") + "'" + customerName + "'" +
                                  ".");
        return false;
    }
    // An unfinished line is dropped before the count, even if the user then declines the
    // replacement.
    if (tblARInvPmt.state() != DatasetState::Browse)
        tblARInvPmt.cancel();
    if (document.lineCount() > 0) {
        if (ui::dialogs().okCancel(_("AutoCreate will replace previous invoice payment lines.")) !=
            ui::Answer::Ok)
            return false;
        tblARInvPmt.first();
        // Deleting row by row runs the delete handlers, which keep the snapshot, linesTotal and
        // index right. The loop ends because each deletion shrinks the payment's range.
        while (!tblARInvPmt.isEmpty())
            tblARInvPmt.deleteRecord();
    }
    ui::WaitCursor wait;
    // Every way out of the loop has to enable the controls again, which is why the outer catch
    // does so before passing the error on.
    tblARInvPmt.disableControls();
    try {
        for (q.first(); !q.eof(); q.next()) {
            if (!q.field(2).asBoolean()) {
                ui::dialogs().information(_("Invoice no. ") + "'" + q.field(1).asString() + "'" +
                                          _(" was not included because it has not been posted yet."));
                continue;
            }
            tblARInvPmt.append();
            try {
                // Setting the invoice is enough to fill the line through payIfEligible. An owing
                // of 100.00 with an eligible 2.00 discount becomes 98.00 plus 2.00, which adds up
                // as lineBeforePost demands.
                tblARInvPmt.fieldByName("ARInvoiceID").setValue(q.field(0).value());
                tblARInvPmt.post();
            } catch (...) {
                // Drops the failed line so the table is not left in insert; lines posted before it
                // stay.
                tblARInvPmt.cancel();
                throw;
            }
        }
    } catch (...) {
        tblARInvPmt.enableControls();
        throw;
    }
    tblARInvPmt.enableControls();
    tblARInvPmt.first();
    return true;
}

// Puts back the lines as they were at the snapshot. A line still being edited is cancelled first,
// so that it cannot be posted over the restored ones.
void ARPaymentLines::restore() {
    if (tblARInvPmt.state() != DatasetState::Browse)
        tblARInvPmt.cancel();
    try {
        document.restoreLines();
    } catch (...) {
        // Refreshed on failure as well, so that the table shows the rows as they now are.
        tblARInvPmt.refresh();
        throw;
    }
    tblARInvPmt.refresh();
}

}  // namespace vorlix::receivables
