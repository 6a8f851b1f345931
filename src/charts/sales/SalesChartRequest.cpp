/*
 * Turns the wizard's selection into SQL for the sales chart statements. The start of the WHERE
 * clause depends on whether an item type is chosen, applySalesFilters adds the conditions and foot
 * lines to it, and setSalesDates supplies the date parameters. All of these must be given the same
 * request, because the parameters set have to be the ones the conditions name.
 */
#include "charts/sales/SalesChartRequest.h"

#include "engine/DisplayFormat.h"
#include "engine/Query.h"
#include "sales/common/CountryPattern.h"
#include "sales/history/SalesHistoryQuery.h"
#include "ui/language/Translate.h"

namespace vorlix::charts {

// An exchange rate of 0 counts as no conversion: 2 units at 100 give 200 with rate 0 and 300 with
// rate 1.5. Without the test such an invoice would add nothing.
const char* const kSalesAmountLine =
    "SUM(IF(I.ExchangeRate =0 THEN (D.Quantity * D.UnitPrice) ELSE (D.Quantity * D.UnitPrice * "
    "I.ExchangeRate))) AS DomesticAmount";
const char* const kSalesFromLine = "FROM ARInvDet D LEFT OUTER JOIN ARInv I ON D.ARInvoiceID = I.ARInvoiceID";
const char* const kSalesItemAndTypeJoin =
    "LEFT OUTER JOIN Item It on D.ItemID = It.ItemID  LEFT OUTER JOIN ItemType Ity on Ity.ItemTypeID = "
    "It.ItemTypeID";
const char* const kSalesItemJoin = "LEFT OUTER JOIN Item It on D.ItemID = It.ItemID";
const char* const kSalesCustomerJoin = "LEFT OUTER JOIN Customer C on I.CustomerID = C.CustomerID";

namespace {

// Ids of 0 or below mean nothing chosen; for dates one valid end is enough.
bool inForce(const SalesChartRequest& r, SalesFilter filter) {
    const sales::SalesSelection& s = r.selection;
    switch (filter) {
        case SalesFilter::Salesman:
            return s.salesmanId > 0;
        case SalesFilter::Customer:
            return s.customerId > 0;
        case SalesFilter::ItemType:
            return s.itemTypeId > 0;
        case SalesFilter::Subtype:
            return s.itemSubtypeId > 0;
        case SalesFilter::Item:
            return s.itemId > 0;
        case SalesFilter::Country:
            return !s.country.isEmpty();
        case SalesFilter::Dates:
            return s.dateFrom.isValid() || s.dateTo.isValid();
    }
    return false;
}

QString label(const char* text, bool translated) {
    return translated ? _(text) : QString::fromUtf8(text);
}

}  // namespace

// True only if the chart offers the item type filter as well: a type chosen in the request but
// absent from `uses` does not widen the WHERE clause.
bool chosenItemType(const SalesChartRequest& r, std::initializer_list<SalesFilterUse> uses) {
    for (const SalesFilterUse& use : uses)
        if (use.filter == SalesFilter::ItemType)
            return inForce(r, SalesFilter::ItemType);
    return false;
}

QString salesWhereStart(bool itemTypeChosen) {
    return itemTypeChosen ? "WHERE (I.Posted = true)" : sales::SalesHistoryQuery::unfilteredWhere();
}

// Each condition begins with AND, so `where` must already hold a first condition, as
// salesWhereStart gives. The statement must also join the tables whose aliases are used: C for the
// salesman, It for type and subtype.
void applySalesFilters(const SalesChartRequest& r, std::initializer_list<SalesFilterUse> uses, QString& where,
                       QStringList* foot) {
    const sales::SalesSelection& s = r.selection;
    const auto id = [&where](const char* field, qint64 value) {
        where += QString(" AND (%1 = %2)").arg(field).arg(value);
    };
    const auto date = [&r](const QDate& d) { return engine::formatDate(d, r.dateFormat); };
    for (const SalesFilterUse& use : uses) {
        if (!inForce(r, use.filter))
            continue;
        QString line;
        switch (use.filter) {
            case SalesFilter::Salesman:
                id("C.SalesmanID", s.salesmanId);
                line = label("Salesman: ", use.translatedFoot) + r.salesmanText;
                break;
            case SalesFilter::Customer:
                id("I.CustomerID", s.customerId);
                line = label("Customer: ", use.translatedFoot) + r.customerText;
                break;
            case SalesFilter::ItemType:
                id("It.ItemTypeID", s.itemTypeId);
                line = label("Type: ", use.translatedFoot) + r.itemTypeText;
                break;
            case SalesFilter::Subtype:
                id("It.ItemSubtypeID", s.itemSubtypeId);
                line = label("Subtype: ", use.translatedFoot) + r.subtypeText;
                break;
            case SalesFilter::Item:
                id("D.ItemID", s.itemId);
                line = label("Item: ", use.translatedFoot) + r.itemText;
                break;
            case SalesFilter::Country:
                where += " AND " + sales::countryCondition(s.country);
                line = label("Country: ", use.translatedFoot) + s.country;
                break;
            case SalesFilter::Dates:
                // BETWEEN takes in both end dates. The last branch needs no test, since inForce
                // has made sure that at least one end is valid.
                if (s.dateFrom.isValid() && s.dateTo.isValid()) {
                    where += " AND (I.InvoiceDate BETWEEN :DateFrom AND :DateTo)";
                    line = date(s.dateFrom) + " - " + date(s.dateTo);
                } else if (s.dateFrom.isValid()) {
                    where += " AND (I.InvoiceDate >= :DateFrom)";
                    line = _("From: ") + date(s.dateFrom);
                } else {
                    where += " AND (I.InvoiceDate <= :DateTo)";
                    line = _("To: ") + date(s.dateTo);
                }
                break;
        }
        if (foot)
            *foot << line;
    }
}

// Sets exactly the ends that are valid, by the same tests as the Dates conditions; the statement
// therefore has to be built with SalesFilter::Dates among its uses whenever a date is given.
void setSalesDates(engine::Query& query, const SalesChartRequest& r) {
    if (r.selection.dateFrom.isValid())
        query.setParam("DateFrom", r.selection.dateFrom);
    if (r.selection.dateTo.isValid())
        query.setParam("DateTo", r.selection.dateTo);
}

}  // namespace vorlix::charts
