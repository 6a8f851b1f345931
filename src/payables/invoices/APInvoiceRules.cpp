// AP invoice entry rules: see APInvoiceRules.h.
#include "payables/invoices/APInvoiceRules.h"

#include "engine/DisplayFormat.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "shell/masters/ControlTable.h"
#include "shell/services/Rounding.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

using engine::Currency;

// The id is set by the callback while takeFromControlTable has the control row open, so it means
// something only when that call returns true; otherwise the caller gets nullopt and never the
// initial 0.
std::optional<qint64> takeAPInvoiceId(engine::Database& db) {
    const shell::ControlTableAccess access{
        "APInvCtl.DAT", 100, std::chrono::milliseconds(1),
        _("Unable to open AP Control table exclusively...") + "\n" + _("Please try again later.")};
    qint64 id = 0;
    if (!shell::takeFromControlTable(
            db, access, [&](engine::Table& row) { id = shell::takeId(row, "NextInvoiceID", 1); }))
        return std::nullopt;
    return id;
}

// Reads the terms afresh on each call. For an unknown id the result keeps its defaults: found is
// false, there is no discount and the delay is 0 days, so callers that need a real vendor must
// test found.
VendorTerms VendorTerms::read(engine::Database& db, qint64 vendorId) {
    engine::Query q(db);
    q.sql = {
        "SELECT VendorNo, VendorName, DefaultInvDescription, CurrencyID, DiscPC, DiscDays, DelayDays, "
        "Suspended FROM Vendor",
        "WHERE VendorID = :VendorID"};
    q.setParam("VendorID", vendorId);
    q.open();
    VendorTerms v;
    if (q.isEmpty())
        return v;
    v.found = true;
    v.suspended = q.fieldByName("Suspended").asBoolean();
    v.number = q.fieldByName("VendorNo").asString();
    v.name = q.fieldByName("VendorName").asString();
    v.defaultDescription = q.fieldByName("DefaultInvDescription").asString();
    v.currencyId = q.fieldByName("CurrencyID").value();
    // A negative stored percentage is raised to 0, which keeps the rule that 0 means no discount.
    v.discPC = qMax(0.0, q.fieldByName("DiscPC").asFloat());
    v.discDays = int(q.fieldByName("DiscDays").asInteger());
    v.delayDays = int(q.fieldByName("DelayDays").asInteger());
    return v;
}

// With 10 discount days an invoice of 5 March gives 15 March; with 0 or fewer days the result is
// null, not the invoice date itself.
QVariant VendorTerms::discountDate(const QDate& invoiceDate) const {
    if (discDays < 1)
        return {};
    return invoiceDate.addDays(discDays);
}

// Existence is tested first, because the suspended message needs the number and name, which are
// empty for a vendor that was not found.
std::optional<QString> vendorRefusal(const VendorTerms& vendor) {
    if (!vendor.found)
        return _("Vendor not found");
    if (vendor.suspended)
        return _("Vendor ") + "'" + vendor.number + ": " + vendor.name + "'" + _(" has been suspended");
    return std::nullopt;
}

QList<qint64> vendorDefaultAccounts(engine::Database& db, qint64 vendorId) {
    engine::Query q(db);
    q.sql = {"SELECT GLAccountID FROM VendGLAC", "WHERE VendorID=:VendorID", "ORDER BY Seq"};
    q.setParam("VendorID", vendorId);
    q.open();
    QList<qint64> accounts;
    // The accounts come in Seq order, and an account listed twice is returned twice. A vendor
    // without defaults gives an empty list.
    for (q.first(); !q.eof(); q.next())
        accounts << q.field(0).asInteger();
    return accounts;
}

// The percentage is a whole figure, so 2 means 2%: 250.00 x 2 = 500, rounded and then divided by
// 100, gives 5.00. Rounding comes before the division, so it acts on the hundredfold amount. Only
// a zero amount is excluded; a negative one gives a negative discount.
std::optional<Currency> discountAmount(Currency invoiceAmount, double discPC) {
    if (invoiceAmount == Currency() || discPC <= 0)
        return std::nullopt;
    return Currency::fromDouble(shell::RoundAmount(invoiceAmount.toDouble() * discPC) / 100);
}

// For an invoice of 500.00 with 200.00 paid and a discount of 10.00, 290.00 is owing if the
// discount was taken and 300.00 if not.
Currency owingOf(Currency invoiceAmount, Currency paidAmount, Currency discount, bool discountTaken) {
    const Currency owing = invoiceAmount - paidAmount;
    return discountTaken ? owing - discount : owing;
}

namespace {

struct AccountRow {
    bool found = false, suspended = false;
};

// `subList` 0 reads the main accounts and 1 to 3 the matching sub-account table. The number
// becomes part of the table name, which a query parameter cannot supply, so callers must keep it
// in that range; the id itself is bound. No row gives found = false with suspended also false, so
// test found first.
AccountRow readAccount(engine::Database& db, int subList, const QVariant& id) {
    engine::Query q(db);
    q.sql = {subList == 0 ? QString("SELECT Suspended FROM GLAccnt WHERE GLAccountID = :ID")
                          : QString("SELECT Suspended FROM GLAcSub%1 WHERE SubAccountID = :ID").arg(subList)};
    q.setParam("ID", id);
    q.open();
    if (q.isEmpty())
        return {};
    return {true, q.field(0).asBoolean()};
}

QString undoHint(const QString& message) {
    return message + "\n" + _("Make changes or press Esc to undo");
}

}  // namespace

// Checks a single cell as it is typed. Empty and 0 pass so that the user can clear a cell; whether
// the account is required is decided later by lineRefusal.
std::optional<QString> accountEntryRefusal(engine::Database& db, int subList, const QVariant& id) {
    if (id.isNull() || id.toLongLong() == 0)
        return std::nullopt;
    const AccountRow row = readAccount(db, subList, id);
    if (subList == 0) {
        if (!row.found)
            return _("GL Account not found...") + "\n" + _("Press Esc or enter a different account no");
        if (row.suspended)
            return _("GL Account has been suspended");
        return std::nullopt;
    }
    if (!row.found)
        return _("Subaccount not found...") + "\n" + _("Select a different subaccount or press Esc to undo");
    if (row.suspended)
        return _("Subaccount has been suspended");
    return std::nullopt;
}

// Checks the whole line and returns the first failure, the account before its sub-accounts. Only
// existence is tested, not suspension, which accountEntryRefusal handles on entry. Sub-accounts
// are optional when null, but a 0 is looked up like any other id.
std::optional<LineRefusal> lineRefusal(engine::Database& db, const QVariant& accountId,
                                       const QVariant (&subAccountIds)[3]) {
    if (accountId.isNull())
        return LineRefusal{"GLAccount", undoHint(_("'GL Account'") + _(" must be entered..."))};
    if (!readAccount(db, 0, accountId).found)
        return LineRefusal{"GLAccount", undoHint(_("GL Account not found..."))};
    // N_ only marks the texts for translation; _() translates the chosen one when it is returned,
    // so the static array holds the untranslated texts.
    static const char* const notFound[3] = {N_("Subaccount 1 not found..."), N_("Subaccount 2 not found..."),
                                            N_("Subaccount 3 not found...")};
    // The array index is one less than the sub-account number: i = 1 looks in GLAcSub2 and reports
    // the column SubAccount2.
    for (int i = 0; i < 3; ++i)
        if (!subAccountIds[i].isNull() && !readAccount(db, i + 1, subAccountIds[i]).found)
            return LineRefusal{QString("SubAccount%1").arg(i + 1), undoHint(_(notFound[i]))};
    return std::nullopt;
}

QString postedInvoiceMessage() {
    // The second sentence is stored in Spanish and shown as it stands.
    return _("Posted invoices cannot be changed...") + "\n\n" +
           QString(
               "Para hacer cambios, Ud debe deregistrar el factura usando el botón en el extremo superior "
               "derecho.");
}

namespace {

QString amountText(Currency amount) {
    return engine::formatMoney(amount, "#,###,##0.00#");
}

}  // namespace

// Stops at the first problem, so the order of the tests decides what the user hears first.
// `warningsAnswered` lets only the warnings through; every hard refusal is still returned.
std::optional<InvoiceRefusal> checkAPInvoiceHeader(const APInvoiceHeader& h,
                                                   const ledger::CompanyPeriods& company, const QDate& today,
                                                   bool warningsAnswered) {
    if (h.invoiceNo.trimmed().isEmpty())
        return InvoiceRefusal{InvoiceFocus::InvoiceNo, _("'Invoice no.'") + _(" must be entered")};
    if (!h.invoiceAmount)
        return InvoiceRefusal{InvoiceFocus::Amount, _("'Invoice Amount'") + _(" must be entered")};
    const ledger::PeriodCheck period = ledger::checkPeriod(h.period, company);
    const bool warning = period == ledger::PeriodCheck::OutsideExpected;
    // Only OutsideExpected can be passed by an answer. Any other result except Ok blocks the save,
    // even with `warningsAnswered` set.
    if (period != ledger::PeriodCheck::Ok && !(warning && warningsAnswered))
        return InvoiceRefusal{InvoiceFocus::Period, ledger::periodCheckMessage(period), warning};
    // Tested before the totals, since an invoice of 0.00 without lines would otherwise match its
    // lines' total and pass.
    if (h.lineCount == 0)
        return InvoiceRefusal{InvoiceFocus::Lines, _("GL Amounts have not been entered")};
    // The match must be exact. With an invoice of 100.00 and lines of 90.00, d is 10.00 and the
    // user is told to increase the lines by 10.00; with lines of 120.00, d is -20.00, shown as a
    // decrease of 20.00.
    const Currency d = *h.invoiceAmount - h.linesTotal;
    if (d != Currency()) {
        const bool increase = d > Currency();
        return InvoiceRefusal{InvoiceFocus::Amount,
                              _("Invoice Amount does not match the total of the GL Amounts: ") +
                                  amountText(h.linesTotal) + "\n" + _("If the invoice amount ") +
                                  amountText(*h.invoiceAmount) +
                                  (increase ? _(" is correct, increase the GL amount(s) by ")
                                            : _(" is correct, decrease the GL amount(s) by ")) +
                                  amountText(increase ? d : -d)};
    }
    if (!h.vendorExists)
        return InvoiceRefusal{InvoiceFocus::Vendor, _("Vendor no longer exists")};
    // The hard limit must come before the future-date warning, which would otherwise catch these
    // dates and let them through once answered. If today is 1 March, 31 March gets the warning and
    // 1 April is refused. An empty date passes both tests.
    if (h.invoiceDate.isValid() && h.invoiceDate > today.addDays(30))
        return InvoiceRefusal{InvoiceFocus::InvoiceDate, _("Invoice date is too far in the future")};
    if (h.invoiceDate.isValid() && h.invoiceDate > today && !warningsAnswered)
        return InvoiceRefusal{InvoiceFocus::InvoiceDate, _("Invoice Date is a future date."), true};
    return std::nullopt;
}

}  // namespace vorlix::payables
