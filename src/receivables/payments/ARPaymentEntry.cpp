// One AR payment being entered: see ARPaymentEntry.h.
#include "receivables/payments/ARPaymentEntry.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "ledger/common/DocumentPeriodFields.h"
#include "shell/ShellContext.h"
#include "shell/services/DateEdit.h"
#include "shell/services/EditError.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

using engine::Currency;
using engine::DatasetState;

namespace {

// Keeps one payment row and its lines in step from start to save or cancel. The constructor puts
// the row's rules on the table before opening it; startNew and startEdit then tell the lines which
// payment they belong to. savePayment gathers the payment's facts, runs the checks over them one
// after another and posts the row when none stops it, while cancel puts the lines back before it
// drops the row's changes. Banks and currencies are read by small queries that give null when no
// row matches.
QVariant valueOf(engine::Database& db, const QString& sql, const char* param, const QVariant& value) {
    engine::Query q(db);
    q.setSql(sql);
    q.setParam(param, value);
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

QVariant customerCurrency(engine::Database& db, const QVariant& customerId) {
    return valueOf(db, "SELECT CurrencyID FROM Customer WHERE CustomerID = :CustomerID", "CustomerID",
                   customerId);
}

// Null matches nothing, not even another null, so a bank without a currency never counts as being
// in the customer's currency.
bool sameId(const QVariant& a, const QVariant& b) {
    return !a.isNull() && !b.isNull() && a.toLongLong() == b.toLongLong();
}

}  // namespace

ARPaymentEntry::ARPaymentEntry(engine::Database& db) : tblARPmt(db, "ARPmt"), lines(db, tblARPmt), db_(db) {
    tblARPmt.name = "tblARPmt";
    tblARPmt.beforeEdit = [](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean())
            throw std::runtime_error(postedPaymentMessage().toStdString());
    };
    // The row is read again when it is locked: another workstation may have posted it meanwhile.
    tblARPmt.afterEdit = [this](engine::Dataset& t) {
        if (t.fieldByName("Posted").asBoolean()) {
            // The row is already in edit here, so it is cancelled first; otherwise the refused
            // payment would stay in edit.
            t.cancel();
            throw std::runtime_error(postedPaymentMessage().toStdString());
        }
        lines.paymentEditStarted();
    };
    shell::installEditError(tblARPmt);
    shell::installEditError(lines.tblARInvPmt);
    tblARPmt.onNewRecord = [this](engine::Dataset& t) {
        // The id comes from the lines' document, so lines.beginNew must run before the row is
        // appended, as startNew does.
        t.fieldByName("PaymentID").setValue(lines.document.id());
        t.fieldByName("PaymentDate").setValue(QDate::currentDate());
        t.fieldByName("Reconciled").setValue(false);
        t.fieldByName("Posted").setValue(false);
        t.fieldByName("PaidBy").setValue(2);
    };
    tblARPmt.open();
    setUpFields();
}

void ARPaymentEntry::setUpFields() {
    shell::DateEdit::bindDateField(tblARPmt.fieldByName("PaymentDate"));
    tblARPmt.fieldByName("ChequeAmount").displayFormat = "#,###,##0.00#;(#,###,##0.00#)";
    ledger::bindPeriodFields(tblARPmt);
    ledger::periodFollowsDate(tblARPmt, "PaymentDate");
    // Throwing refuses the new customer, since the lines already there pay invoices of the present
    // one.
    tblARPmt.fieldByName("CustomerID").onValidate = [this](engine::Field&) {
        if (lines.document.lineCount() > 0)
            throw std::runtime_error(
                _("Customer cannot be changed unless invoices are removed first").toStdString());
    };
    tblARPmt.fieldByName("CustomerID").onChange = [this](engine::Field&) { customerChanged(); };
}

// The bank follows the customer's currency: the first bank by name in it; none keeps the bank there is.
void ARPaymentEntry::customerChanged() {
    const engine::Field& customer = tblARPmt.fieldByName("CustomerID");
    if (customer.isNull())
        return;
    const QVariant currency = customerCurrency(db_, customer.value());
    const QVariant bankId = tblARPmt.fieldByName("BankID").value();
    // For a customer in currency 2, a bank already in currency 2 stays even if another comes first
    // by name; a bank in currency 1, or no bank, goes on to the search below.
    if (!bankId.isNull() &&
        sameId(valueOf(db_, "SELECT CurrencyID FROM Bank WHERE BankID = :BankID", "BankID", bankId),
               currency))
        return;
    const QVariant first =
        valueOf(db_, "SELECT BankID FROM Bank WHERE CurrencyID = :CurrencyID ORDER BY BankName NOCASE",
                "CurrencyID", currency);
    if (!first.isNull())
        tblARPmt.fieldByName("BankID").setValue(first);
}

bool ARPaymentEntry::startNew() {
    const std::optional<qint64> id = takeARPaymentId(db_);
    if (!id)
        return false;
    lines.beginNew(*id);
    PaymentSaved = false;
    tblARPmt.append();
    return true;
}

bool ARPaymentEntry::startEdit(qint64 id) {
    if (!tblARPmt.locate({"PaymentID"}, {id}))
        return false;
    // The row is only located here, not put in edit; its posted checks run when an edit starts.
    lines.beginStored(id);
    return true;
}

bool ARPaymentEntry::isNew() const {
    return tblARPmt.state() == DatasetState::Insert;
}

bool ARPaymentEntry::pending() const {
    const DatasetState s = tblARPmt.state();
    // Lines can differ from what was stored while the row itself is in Browse, so the lines'
    // snapshot counts too.
    return s == DatasetState::Edit || s == DatasetState::Insert || lines.document.snapshotTaken();
}

ARPaymentFacts ARPaymentEntry::facts() const {
    const engine::Dataset& t = tblARPmt;
    ARPaymentFacts f;
    f.customerId = t.fieldByName("CustomerID").asInteger();
    f.bankId = t.fieldByName("BankID").asInteger();
    f.paidBy = int(t.fieldByName("PaidBy").asInteger());
    f.chequeNo = t.fieldByName("ChequeNo").asString();
    f.paymentDate = t.fieldByName("PaymentDate").asDate();
    f.period = {int(t.fieldByName("GLYear").asInteger()), int(t.fieldByName("GLPeriod").asInteger())};
    f.lineCount = lines.document.lineCount();
    if (!t.fieldByName("ChequeAmount").isNull())
        f.chequeAmount = t.fieldByName("ChequeAmount").asCurrency();
    f.linesTotal = lines.linesTotal;
    if (f.bankId != 0) {
        f.bankCurrencyId =
            valueOf(db_, "SELECT CurrencyID FROM Bank WHERE BankID = :BankID", "BankID", f.bankId);
        // Asked apart from the currency, because a null currency may mean a missing bank or a bank
        // without a currency.
        f.bankExists =
            !valueOf(db_, "SELECT BankID FROM Bank WHERE BankID = :BankID", "BankID", f.bankId).isNull();
    }
    if (f.customerId != 0)
        f.customerCurrencyId = customerCurrency(db_, f.customerId);
    return f;
}

bool ARPaymentEntry::savePayment(const QDate& today) {
    const auto company = ledger::CompanyPeriods::read(shell::shell().tblCompany());
    const ARPaymentFacts payment = facts();
    int from = 1;
    // Each pass looks for the first failing check from number `from` on. The facts are read once,
    // which holds because the one answer that changes the row also ends the save.
    while (const auto check = firstFailingCheck(payment, company, today, from)) {
        if (focus)
            focus(check->focus);
        switch (check->kind) {
            case PaymentCheckKind::Refusal:
                ui::dialogs().error(check->message);
                return false;
            case PaymentCheckKind::Warning:
                if (ui::dialogs().okCancel(check->message, ui::Answer::Cancel, _("Warning")) !=
                    ui::Answer::Ok)
                    return false;
                // An accepted warning is not asked twice: after check 4 the search goes on at 5.
                from = check->number + 1;
                break;
            case PaymentCheckKind::AmountQuestion:
                // Yes only fills in the lines' total; the save still stops, and the next one reads
                // the facts again with the new amount.
                if (ui::dialogs().yesNo(check->message) == ui::Answer::Yes)
                    tblARPmt.fieldByName("ChequeAmount").setValue(QVariant::fromValue(lines.linesTotal));
                return false;
        }
    }
    tblARPmt.post();
    // Set after post, so a post that throws leaves it as it was.
    PaymentSaved = true;
    return true;
}

void ARPaymentEntry::cancel() {
    lines.restore();
    if (tblARPmt.state() != DatasetState::Browse)
        tblARPmt.cancel();
}

}  // namespace vorlix::receivables
