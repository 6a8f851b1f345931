/*
 * Decides whether an invoice header may be written, in two steps. InvoiceFacts::read gathers
 * values from the header and the lookup tables; firstFailingCheck then tests them in number order
 * without touching the database and returns the first failure. After a warning answered OK the
 * caller asks again with `from` one above the returned number, so the numbers must stay unique and
 * ascending. The facts are a snapshot, to be read again once the header changes.
 */
#include "receivables/invoices/InvoiceSaveChecks.h"

#include "engine/Currency.h"
#include "engine/Dataset.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

QString checkMoney(double x) {
    return engine::formatMoney(engine::Currency::fromDouble(x), ui::kAmountFormat);
}

double moneyOf(const engine::Dataset& t, const char* field) {
    return t.fieldByName(field).asCurrency().toDouble();
}

// An empty id counts as not existing, without a query. The statement must name its key :ID.
bool exists(engine::Database& db, const QString& sql, const QVariant& id) {
    if (id.isNull())
        return false;
    engine::Query q(db);
    q.setSql(sql);
    q.setParam("ID", id);
    q.open();
    return !q.isEmpty();
}

QString asCompanyDefines(const QString& first, const QString& second) {
    return first + "\n" + second;
}

QString codText(double posAmount) {
    const QString first = _("This customer has terms C.O.D. (Cash on Delivery)");
    // A payment that was entered but differs gets the short text; with no payment the text also
    // explains how to take the customer off C.O.D.
    if (posAmount != 0)
        return first + "\n" + _("so POS Payment must be the same as Invoice Amount.");
    return first + "\n" + _("so POS Payment must be entered.") + "\n\n" +
           _("To allow invoice to be entered without payment,") + "\n" +
           _("uncheck C.O.D. on the customer terms tab") + "\n" +
           _("(click the folder icon above or menu File | AR | Customers)") + "\n" +
           _("and reselect the customer to get the latest terms for this invoice.");
}

// Turns the one result of checkPeriod into check 1, 2, 3 or 4, so at most one of these four can
// fail for a header. Only number 4 is a warning the user can pass; the others end the save.
std::optional<InvoiceCheck> periodCheck(const InvoiceFacts& f, const ledger::CompanyPeriods& company) {
    using ledger::PeriodCheck;
    const auto refuse = [](int number, const QString& message,
                           InvoiceCheckKind kind = InvoiceCheckKind::Refusal) {
        return InvoiceCheck{number, kind, InvoiceFocus::Period, message};
    };
    switch (ledger::checkPeriod(f.period, company)) {
        case PeriodCheck::Ok:
            return std::nullopt;
        case PeriodCheck::FiscalYearUndefined:
            return refuse(1, asCompanyDefines(_("Current fiscal year is not yet defined..."),
                                              _("See \"Your Company\"")));
        case PeriodCheck::BeforeFiscalYear:
            return refuse(2, asCompanyDefines(_("GL Period is prior to current fiscal year "),
                                              _("as defined by \"Your Company\"")));
        case PeriodCheck::OutsideAllowed:
            return refuse(3, asCompanyDefines(_("GL Period is not within allowed range "),
                                              _("as defined by \"Your Company\"")));
        case PeriodCheck::OutsideExpected:
            return refuse(4,
                          asCompanyDefines(_("GL Period is not within expected range "),
                                           _("as defined by \"Your Company\".")),
                          InvoiceCheckKind::Warning);
    }
    // Reached only for a value outside the cases above, which then passes.
    return std::nullopt;
}

}  // namespace

// The line count comes from the caller, while the rest is read from the header's current values
// and the database. Facts about an empty customer or bank keep their defaults: not existing, and
// amounts of 0.
InvoiceFacts InvoiceFacts::read(engine::Database& db, const engine::Dataset& t, int lineCount) {
    InvoiceFacts f;
    f.period = {int(t.fieldByName("GLYear").asInteger()), int(t.fieldByName("GLPeriod").asInteger())};
    f.customerId = t.fieldByName("CustomerID").value();
    f.warehouseId = t.fieldByName("WarehouseID").value();
    f.currencyId = t.fieldByName("CurrencyID").value();
    f.posBankId = t.fieldByName("POSPmtBankID").value();
    f.invoiceDate = t.fieldByName("InvoiceDate").asDate();
    f.lineCount = lineCount;
    f.cod = t.fieldByName("COD").asBoolean();
    f.invoiceAmount = moneyOf(t, "InvoiceAmount");
    f.posAmount = moneyOf(t, "POSPmtAmount");
    f.owing = moneyOf(t, "Owing");
    f.warehouseExists = exists(db, "SELECT WarehouseID FROM Warehse WHERE WarehouseID = :ID", f.warehouseId);
    if (!f.customerId.isNull()) {
        engine::Query c(db);
        c.setSql("SELECT CreditLimit FROM Customer WHERE CustomerID = :ID");
        c.setParam("ID", f.customerId);
        c.open();
        f.customerExists = !c.isEmpty();
        // A customer that is gone gets limit 0, which check 15 takes as no limit; check 8 reports
        // the missing customer.
        f.creditLimit = f.customerExists ? c.fieldByName("CreditLimit").asCurrency().toDouble() : 0;
        engine::Query other(db);
        // This invoice is left out because its Owing comes from the header being saved; adding its
        // stored row as well would count it twice.
        other.setSql(
            "SELECT SUM(Owing) AS TotOwing FROM ARInv WHERE CustomerID = :ID AND ARInvoiceID <> :Inv "
            "AND Owing <> 0");
        other.setParam("ID", f.customerId);
        other.setParam("Inv", t.fieldByName("ARInvoiceID").value());
        other.open();
        f.otherOwing = other.isEmpty() ? 0 : other.fieldByName("TotOwing").asCurrency().toDouble();
    }
    if (!f.posBankId.isNull()) {
        engine::Query b(db);
        b.setSql("SELECT CurrencyID FROM Bank WHERE BankID = :ID");
        b.setParam("ID", f.posBankId);
        b.open();
        f.posBankExists = !b.isEmpty();
        // Without a bank row the currency stays null. Check 10 then reports the bank, and check 11
        // is skipped because it requires posBankExists.
        if (f.posBankExists)
            f.posBankCurrencyId = b.fieldByName("CurrencyID").value();
    }
    return f;
}

std::optional<InvoiceCheck> firstFailingCheck(const InvoiceFacts& f, const ledger::CompanyPeriods& company,
                                              const QDate& today, int from) {
    using Kind = InvoiceCheckKind;
    // Made only when starting from 0. In a run from 1 to 8 an empty customer is caught by check 8
    // instead, since customerExists is then false.
    if (from <= 0 && f.customerId.isNull())
        return InvoiceCheck{0, Kind::Refusal, InvoiceFocus::Customer,
                            _("'Customer'") + _(" must be entered")};
    if (from <= 4)
        if (auto check = periodCheck(f, company); check && check->number >= from)
            return check;
    const auto fails = [&](int number, bool failed, Kind kind, InvoiceFocus focus,
                           const QString& message) -> std::optional<InvoiceCheck> {
        // Checks below `from` count as passed, whatever their condition says.
        if (number < from || !failed)
            return std::nullopt;
        return InvoiceCheck{number, kind, focus, message};
    };
    // The whole array is built before it is searched, so every condition and message is evaluated,
    // even for checks that pass or are skipped; they must work on any facts and have no side
    // effects. Check 7 adds 1 to both amounts because qFuzzyCompare is relative and does not work
    // against 0.
    const std::optional<InvoiceCheck> checks[] = {
        fails(5, f.warehouseId.isNull(), Kind::Refusal, InvoiceFocus::Warehouse,
              _("'Warehouse'") + _(" must be entered")),
        fails(6, f.lineCount == 0, Kind::Refusal, InvoiceFocus::Lines, _("Items have not been entered")),
        fails(7, f.cod && !qFuzzyCompare(1 + f.posAmount, 1 + f.invoiceAmount), Kind::PaymentError,
              InvoiceFocus::Lines, codText(f.posAmount)),
        fails(8, !f.customerExists, Kind::Refusal, InvoiceFocus::Customer, _("Customer no longer exists")),
        fails(9, !f.warehouseExists, Kind::Refusal, InvoiceFocus::Warehouse, _("Warehouse no longer exists")),
        fails(10, !f.posBankId.isNull() && !f.posBankExists, Kind::PaymentError, InvoiceFocus::Lines,
              _("POS Payment Bank no longer exists.")),
        fails(11, f.posBankExists && f.posBankCurrencyId != f.currencyId, Kind::PaymentError,
              InvoiceFocus::Lines, _("POS Payment Bank must be same currency as customer.")),
        fails(12, f.invoiceAmount == 0, Kind::Warning, InvoiceFocus::Lines,
              _("Invoice amount is zero.") + "\n" +
                  _("Note: It will not show on the invoices list if \"Outstanding\" is selected.")),
        fails(13, f.invoiceDate > today.addDays(30), Kind::Refusal, InvoiceFocus::Date,
              _("Invoice date is too far in the future")),
        fails(14, f.invoiceDate > today, Kind::Warning, InvoiceFocus::Date,
              _("Invoice Date is a future date.")),
        fails(15, f.owing > 0 && f.creditLimit > 0 && f.owing + f.otherOwing > f.creditLimit, Kind::Warning,
              InvoiceFocus::InvoiceNo, creditLimitText(f.creditLimit, f.owing, f.otherOwing)),
    };
    // The lowest failing number wins. A date 31 days ahead fails both 13 and 14 and is refused by
    // 13; at 30 days ahead only the warning 14 remains.
    for (const auto& check : checks)
        if (check)
            return check;
    return std::nullopt;
}

// With a limit of 1,000, 300 owing here and 800 on other invoices, the total is 1,100 and the
// limit is exceeded by 100. The excess is positive only when check 15 fails; otherwise the text is
// built and dropped.
QString creditLimitText(double creditLimit, double owing, double otherOwing) {
    return "Límite de crédito " + checkMoney(creditLimit) + " superado por " +
           checkMoney(owing + otherOwing - creditLimit) + "\n\n" + "Otras facturas " + checkMoney(otherOwing) + "\n" +
           "+ esta factura " + checkMoney(owing) + "\n" + "= total " + checkMoney(owing + otherOwing);
}

}  // namespace vorlix::receivables
