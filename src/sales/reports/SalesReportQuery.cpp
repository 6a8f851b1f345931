/*
 * Turns the wizard's choice into SQL conditions, date parameters and captions without touching the
 * database. The catalog entry of the report decides how the WHERE line starts, which filters count
 * and which label takes each caption. build appends to the line in a fixed order: start, period,
 * dates, filters. The layout values of the grouped reports come last, because they depend on the
 * captions collected before.
 */
#include "sales/reports/SalesReportQuery.h"

#include "shell/services/CountryPattern.h"
#include "sales/reports/SalesReportCatalog.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::sales {

namespace {

// Each start is a complete WHERE clause, so the conditions that follow can all begin with " AND ".
QString baseText(SalesBase base, const SalesReportChoice& choice) {
    switch (base) {
        case SalesBase::Register: return "WHERE (I.Posted = true)";
        case SalesBase::NonSalesAlways: return "WHERE (I.Posted = true) AND (T.NonSales <> true)";
        case SalesBase::NonSalesUnlessType:
            // Non-sales types are left out only while no type is chosen: itemTypeId 0 adds the
            // NonSales test, itemTypeId 5 drops it, so that a chosen non-sales type still yields
            // rows.
            return choice.itemTypeId < 1 ? "WHERE (I.Posted = true) AND (T.NonSales <> true)"
                                         : "WHERE (I.Posted = true)";
        case SalesBase::NonSalesUnlessTypeITy:
            return choice.itemTypeId < 1 ? "WHERE (I.Posted = true) AND (ITy.NonSales <> true)"
                                         : "WHERE (I.Posted = true)";
    }
    return {};
}

// The id goes into the text as a number and needs no quoting; the column comes from literals in
// build.
QString idCondition(const char* column, qint64 id) {
    return QStringLiteral(" AND (%1 = %2)").arg(QLatin1String(column)).arg(id);
}

// Several filters may share one label; the gap separates their captions and is left out before the
// first.
void join(QString& label, const QString& caption) {
    if (!label.isEmpty())
        label += "     ";
    label += caption;
}

}  // namespace

QString salesPeriodCaption(int period, int year) {
    // The zero is part of the translated prefix: 3 and 2024 give "Period: 03/2024", 11 gives
    // "Period: 11/2024".
    return (period >= 10 ? _("Period: ") : _("Period: 0")) + QString::number(period) + "/" + QString::number(year);
}

SalesReportQuery SalesReportQuery::build(int report, const SalesReportChoice& c, const QString& dateFormat) {
    const SalesReportEntry& entry = salesReport(report);
    const bool grouped = entry.base != SalesBase::Register;
    SalesReportQuery q;
    q.whereLine = baseText(entry.base, c);

    if (c.glPeriod > 0) {
        // The register takes the one period, the grouped reports everything up to it within the
        // year: period 3 of 2024 becomes GLPeriod = 3 or GLPeriod <= 3, which leaves the grouped
        // ones the rows for year-to-date figures.
        q.whereLine += QStringLiteral(" AND (I.GLYear = %1) AND (I.GLPeriod %2 %3)")
                           .arg(c.glYear)
                           .arg(grouped ? "<=" : "=")
                           .arg(c.glPeriod);
        q.lblPeriod = salesPeriodCaption(c.glPeriod, c.glYear);
        if (grouped)
            q.lblPeriodColumn = (c.glPeriod >= 10 ? _("------- Period ") : _("------- Period 0")) +
                                QString::number(c.glPeriod) + "/" + QString::number(c.glYear) + " ------";
    }

    const auto dateText = [&dateFormat](const QDate& d) { return engine::formatDate(d, dateFormat); };
    // Dates narrow the period condition rather than replace it; only the caption is overwritten.
    // An invalid date means that end is open.
    if (c.dateFrom.isValid() && c.dateTo.isValid()) {
        q.lblPeriod = dateText(c.dateFrom) + " - " + dateText(c.dateTo);
        q.whereLine += " AND (I.InvoiceDate BETWEEN :DateFrom AND :DateTo)";
        // The order must match the placeholders in the text, since the parameters are taken by
        // position.
        q.params = {{"DateFrom", c.dateFrom}, {"DateTo", c.dateTo}};
    } else if (c.dateFrom.isValid()) {
        q.lblPeriod = _("From: ") + dateText(c.dateFrom);
        q.whereLine += " AND (I.InvoiceDate >= :DateFrom)";
        q.params = {{"DateFrom", c.dateFrom}};
    } else if (c.dateTo.isValid()) {
        q.lblPeriod = _("To: ") + dateText(c.dateTo);
        q.whereLine += " AND (I.InvoiceDate <= :DateTo)";
        q.params = {{"DateTo", c.dateTo}};
    }

    for (const SalesFilterUse& use : entry.filters) {
        QString condition, caption;
        switch (use.filter) {
            case SalesFilter::Salesman:
                if (c.salesmanId > 0)
                    condition = idCondition("C.SalesmanID", c.salesmanId), caption = _("Salesman: ") + c.salesmanText;
                break;
            case SalesFilter::Customer:
                if (c.customerId > 0)
                    condition = idCondition("I.CustomerID", c.customerId), caption = _("Customer: ") + c.customerText;
                break;
            case SalesFilter::ItemType:
                if (c.itemTypeId > 0)
                    condition = idCondition("It.ItemTypeID", c.itemTypeId), caption = _("Type: ") + c.itemTypeText;
                break;
            case SalesFilter::Subtype:
                if (c.itemSubtypeId > 0)
                    condition = idCondition("It.ItemSubtypeID", c.itemSubtypeId),
                    caption = _("Subtype: ") + c.itemSubtypeText;
                break;
            case SalesFilter::Item:
                if (c.itemId > 0)
                    condition = idCondition("D.ItemID", c.itemId), caption = _("Item: ") + c.itemText;
                break;
            case SalesFilter::Currency:
                // The invoice's own currency: its customer's may have changed since.
                if (c.currencyId > 0)
                    condition = idCondition("I.CurrencyID", c.currencyId), caption = "Moneda: " + c.currencyText;
                break;
            case SalesFilter::Country:
                if (!c.country.isEmpty())
                    condition = " AND " + shell::countryCondition(c.country),
                    caption = _("Country: ") + c.country;
                break;
        }
        // Nothing was chosen for this filter, so neither a condition nor a caption is added.
        if (condition.isEmpty())
            continue;
        q.whereLine += condition;
        join(use.label == CaptionLabel::Selection    ? q.lblSelection
             : use.label == CaptionLabel::Selection2 ? q.lblSelection2
                                                     : q.lblPeriod,
             caption);
    }

    if (!grouped)
        return q;
    // With a second selection text the first moves up from 19 to 5 and the second takes 19;
    // otherwise the defaults keep the single line at 19.
    if (!q.lblSelection2.isEmpty()) {
        q.selectionTop = 5;
        q.selection2Top = 19;
    }
    q.selectedPeriod = c.glPeriod;
    q.yearToDateOnly = c.glPeriod == 0;
    // Copied after the filter loop, because a filter may have added its caption to lblPeriod.
    if (q.yearToDateOnly)
        q.yearToDateCaption = q.lblPeriod;
    return q;
}

}  // namespace vorlix::sales
