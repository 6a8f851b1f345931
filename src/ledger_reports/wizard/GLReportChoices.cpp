/*
 * Holds the wizard's decisions as functions that keep no state. Typed texts are first turned into
 * numbers or refused, the resulting period is then checked as a whole, and the same filters yield
 * both a caption for the reader and conditions for the SQL. The format lists are translated at
 * each call, so they match the stored formats only while the language is the same.
 */
#include "ledger_reports/wizard/GLReportChoices.h"

#include "ledger_reports/statements/StatementNames.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger_reports {

namespace {

// Blank text, letters and numbers too large for an int all give 0, which typedPeriod then refuses
// as out of range.
int wholeNumberOrZero(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool isLedgerReport(GLReportItem item) {
    return item == GLReportItem::GeneralLedger || item == GLReportItem::GeneralLedgerSummary;
}

QStringList translated(std::initializer_list<ColumnFormat> formats) {
    QStringList names;
    for (ColumnFormat format : formats)
        names << _(englishName(format));
    return names;
}

// The separator goes in only when something precedes it, so a caption never starts with a dash.
void appendPart(QString& caption, const QString& part) {
    if (!caption.isEmpty())
        caption += " - ";
    caption += part;
}

}  // namespace

// Returns the untranslated text; callers pass it through _() when they show it.
const char* itemText(GLReportItem item) {
    switch (item) {
        case GLReportItem::GeneralLedger:
            return N_("General Ledger");
        case GLReportItem::GeneralLedgerSummary:
            return N_("General Ledger Summary");
        case GLReportItem::TrialBalance:
            return N_("Trial Balance");
        case GLReportItem::BalanceSheet:
            return N_("Balance Sheet");
        case GLReportItem::IncomeStatement:
            return N_("Income Statement");
        case GLReportItem::CustomStatements:
            return N_("Custom Financial Statements");
        case GLReportItem::Charts:
            return N_("Charts");
    }
    return "";
}

// Steps back one period from the one containing today: in period 5 of 2024 the result is 4/2024,
// and in period 1 of 2024 it is 12/2023.
ledger::FiscalPeriod defaultReportPeriod(const QDate& today, int yearEndMonth) {
    const ledger::FiscalPeriod current = ledger::fiscalPeriodOf(today, yearEndMonth);
    if (current.period > 1)
        return {current.year, current.period - 1};
    return {current.year - 1, 12};
}

std::optional<int> typedPeriod(const QString& text) {
    const int period = wholeNumberOrZero(text);
    if (period < 1 || period > 12)
        return std::nullopt;
    return period;
}

std::optional<int> typedYear(const QString& text) {
    const int year = ledger::yearFromTwoDigits(wholeNumberOrZero(text));
    // A negative result from the conversion is the sign of a refused year.
    if (year < 0)
        return std::nullopt;
    return year;
}

QString periodMessage() {
    return _("Period must be between 1 and 12");
}

QString periodToMessage() {
    return _("Period To must be between 1 and 12 if entered");
}

QString yearMessage() {
    return _("Period invalid...") + "\n" + _("Enter year as 2 digits.") + "\n" +
           _("Example: for 2017 enter 17");
}

bool periodToSetsYearTo(GLReportItem item, int yearTo) {
    return !isLedgerReport(item) || yearTo == 0;
}

// The order of the checks decides which message the user sees. For 3/2024 to 3/2024 the first one
// answers, before the later test could say that the end must come after the start. From 3/2024 to
// 5/2024 passes all of them, and a Period To of 0 skips the last.
std::optional<PeriodRefusal> checkReportPeriod(GLReportItem item, const ReportPeriod& chosen) {
    if (chosen.periodTo == chosen.period && chosen.yearTo == chosen.year)
        return PeriodRefusal{PeriodEdit::PeriodTo, _("Do not enter Period To unless selecting a range of periods")};
    if (chosen.yearTo >= 1 && chosen.yearTo != chosen.year)
        return PeriodRefusal{PeriodEdit::YearTo,
                             _("Periods must be in the same fiscal year (for this report).") + "\n" +
                                 _("Fiscal Year To (if entered) must be same as Fiscal Year From.")};
    // The two ledger reports compare year and period together; the others compare period numbers
    // alone, so period 5 to period 3 is refused whatever Year To holds.
    if (chosen.periodTo >= 1) {
        const bool notAfter = isLedgerReport(item)
                                  ? ledger::PeriodKey(chosen.yearTo, chosen.periodTo) <=
                                        ledger::PeriodKey(chosen.year, chosen.period)
                                  : chosen.periodTo <= chosen.period;
        if (notAfter)
            return PeriodRefusal{PeriodEdit::PeriodTo, _("Period To (if entered) must be after Period From")};
    }
    return std::nullopt;
}

QString laterYearWarning() {
    return QString::fromUtf8(
        "El período es posterior al año fiscal actual.\n\n"
        "Los saldos iniciales pueden no haberse transferido o pueden estar desactualizados si se han "
        "ingresado más asientos.\n\n"
        "Truco: puede transferir saldos sin cerrar el año.\n"
        "Menu Archivo | General | Tu Empresa | el boton de Cierre de año");
}

QString periodCaption(GLReportItem item, const ReportPeriod& chosen) {
    QString caption = _("Period: ") + QString::number(chosen.period) + "/" + QString::number(chosen.year);
    if (chosen.periodTo >= 1) {
        // The trial balance takes a single year, so its caption does not depend on Year To.
        const int yearTo = item == GLReportItem::TrialBalance ? chosen.year : chosen.yearTo;
        caption += " - " + QString::number(chosen.periodTo) + "/" + QString::number(yearTo);
    }
    return caption;
}

QString filterCaption(const ReportFilters& filters, bool withAccount) {
    QString caption;
    for (int list = 0; list < 3; ++list)
        if (filters.subAccountID[list] != 0)
            appendPart(caption, filters.subAccountName[list]);
    // The account is tested by its id, not by its text, just as filterConditions does, so caption
    // and SQL agree on whether it is filtered.
    if (withAccount && filters.accountID != 0) {
        appendPart(caption, filters.account);
        caption += " - " + filters.accountName;
    }
    return caption;
}

// Each condition starts with " AND", so the text must be appended to a WHERE clause that already
// has a condition. The array counts from 0 and the columns from 1: list 0 with id 7 on alias a
// gives " AND (a.Subaccount1ID = 7)".
QString filterConditions(const ReportFilters& filters, const QString& alias, bool withAccount) {
    QString conditions;
    for (int list = 0; list < 3; ++list)
        if (filters.subAccountID[list] != 0)
            conditions += QString(" AND (%1.Subaccount%2ID = %3)")
                              .arg(alias)
                              .arg(list + 1)
                              .arg(filters.subAccountID[list]);
    if (withAccount && filters.accountID != 0)
        conditions += QString(" AND (%1.GLAccountID = %2)").arg(alias).arg(filters.accountID);
    return conditions;
}

QStringList balanceFormats() {
    return translated({ColumnFormat::BalanceSimple, ColumnFormat::BalanceComparePeriod,
                       ColumnFormat::BalanceCompareYear, ColumnFormat::BalanceCompareBudget});
}

QStringList netChangeFormats() {
    return translated({ColumnFormat::NetChangeSimple, ColumnFormat::NetChangeComparePeriod,
                       ColumnFormat::NetChangeCompareYear, ColumnFormat::NetChangeCompareBudget});
}

// Looks for a part of the name rather than the whole, so a stored format can select a family
// without being one of the four names returned. Callers must still allow for a name that is not in
// the list.
std::optional<QStringList> formatsFor(const QString& storedFormat) {
    if (isNetChangeFamily(storedFormat))
        return netChangeFormats();
    if (storedFormat.contains(_(englishName(ColumnFormat::BalanceSimple))) ||
        storedFormat.contains(_("Balance: Compare")))
        return balanceFormats();
    return std::nullopt;
}

}  // namespace vorlix::ledger_reports
