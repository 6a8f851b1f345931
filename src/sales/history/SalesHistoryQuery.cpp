/*
 * Builds the sales history SQL as a list of separate lines and prepares a query to run it. Callers
 * replace single lines by their index constants, so the position of each clause in lines() is part
 * of the contract. The SQL computes unrounded amounts that serve for sorting, while the amounts on
 * display are calculated per row and rounded to cents. prepare runs once for a query; apply may
 * then run before any opening.
 */
#include "sales/history/SalesHistoryQuery.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "shell/services/CountryPattern.h"
#include "sales/common/SalesLineAmounts.h"
#include "shell/services/LookUpTexts.h"

namespace vorlix::sales {

namespace {

// The part after the semicolon is for negative values and sets them in parentheses: -1234.5 reads
// (1,234.50). Amounts show two decimals and a third if there is one; prices go up to five.
const char* const kMoneyFormat = "#,###,##0.00#;(#,###,##0.00#)";
const char* const kPriceFormat = "#,###,##0.00###;(#,###,##0.00###)";

}  // namespace

// ExtAmount1, Domestic1, Profit1 and FullName1 exist so that ORDER BY can use them; the fields
// without the 1 are the calculated ones of prepare. The clauses that get replaced (FROM, WHERE,
// ORDER BY, TOP) each have an entry of their own, so none may be merged with a neighbour or moved
// without its index constant.
QStringList SalesHistoryQuery::lines() {
    return {
        "SELECT D.ARInvoiceID, D.Seq, D.Quantity, D.ItemID, D.UnitPrice, D.UnitCost, I.GLYear, I.GLPeriod, "
        "I.InvoiceDate, I.InvoiceNo, I.CustomerID, I.ExchangeRate, It.ItemNo, It.ItemDescription, "
        "It.ItemTypeID, C.CustomerName, C.SalesmanID, S.FirstName, S.LastName, "
        "(D.Quantity * D.UnitPrice) AS ExtAmount1, "
        "IF(I.ExchangeRate <>0 THEN D.Quantity * D.UnitPrice * I.ExchangeRate ELSE D.Quantity * D.UnitPrice) "
        "AS Domestic1, "
        "IF(I.ExchangeRate <>0 THEN COALESCE(D.Quantity * D.UnitPrice * I.ExchangeRate,0) - "
        "COALESCE(D.Quantity * D.UnitCost,0) ELSE COALESCE(D.Quantity * D.UnitPrice,0) - "
        "COALESCE(D.Quantity * D.UnitCost,0)) AS Profit1, S.FirstName + S.LastName AS FullName1",
        lineDrivenFrom(),
        "LEFT OUTER JOIN Item It on D.ItemID = It.ItemID LEFT OUTER JOIN ItemType Ity on Ity.ItemTypeID = "
        "It.ItemTypeID",
        "LEFT OUTER JOIN Customer C on I.CustomerID = C.CustomerID",
        "LEFT OUTER JOIN Salesman S on C.SalesmanID = S.SalesmanID",
        unfilteredWhere(),
        sorts()[defaultSort()].orderBy,
        topLine(0)};
}

// The position in this table is the sort's identity: the menu, the window's current sort and
// titleClickSort use it. Where an order has two directions, the ascending entry comes first and
// the descending one directly after it. The name becomes the menu action's object name and the
// column is the grid field that gets the sort mark. Entries end in D.Seq, so the lines of one
// invoice keep their order.
const std::array<SalesHistoryQuery::Sort, 22>& SalesHistoryQuery::sorts() {
    static const std::array<Sort, 22> all = {{
        {"mnuSortPeriodAscending", "ORDER BY I.GLYear, I.GLPeriod, I.InvoiceDate, I.InvoiceNo, D.Seq",
         "Periodppyyyy", false, true},
        {"mnuSortPeriodDescending",
         "ORDER BY I.GLYear DESC, I.GLPeriod DESC, I.InvoiceDate DESC, I.InvoiceNo DESC, D.Seq",
         "Periodppyyyy", true, true},
        {"mnuSortDateAscending", "ORDER BY I.InvoiceDate, I.InvoiceNo, D.Seq", "InvoiceDate", false, true},
        {"mnuSortDateDescending", "ORDER BY I.InvoiceDate DESC, I.InvoiceNo DESC, D.Seq", "InvoiceDate", true,
         true},
        {"mnuSortInvoiceNoAscending", "ORDER BY I.InvoiceNo, D.Seq", "InvoiceNo", false, true},
        {"mnuSortInvoiceNoDescending", "ORDER BY I.InvoiceNo DESC, D.Seq", "InvoiceNo", true, true},
        {"mnuSortCustomer", "ORDER BY C.CustomerName, I.InvoiceDate, I.InvoiceNo, D.Seq", "CustomerName",
         false, false},
        {"mnuSortItemNo", "ORDER BY It.ItemNo, I.InvoiceDate, I.InvoiceNo, D.Seq", "ItemNo", false, false},
        {"mnuSortItemDescription", "ORDER BY It.ItemDescription, I.InvoiceDate, I.InvoiceNo, D.Seq",
         "ItemDescription", false, false},
        {"mnuSortQuantityAscending", "ORDER BY D.Quantity, I.InvoiceDate, I.InvoiceNo, D.Seq", "Quantity",
         false, true},
        {"mnuSortQuantityDescending", "ORDER BY D.Quantity DESC, I.InvoiceDate, I.InvoiceNo, D.Seq",
         "Quantity", true, true},
        {"mnuSortUnitPriceAscending", "ORDER BY D.UnitPrice, I.InvoiceDate, I.InvoiceNo, D.Seq", "UnitPrice",
         false, true},
        {"mnuSortUnitPriceDescending", "ORDER BY D.UnitPrice DESC, I.InvoiceDate, I.InvoiceNo, D.Seq",
         "UnitPrice", true, true},
        {"mnuSortAmountAscending", "ORDER BY ExtAmount1, I.InvoiceDate, I.InvoiceNo, D.Seq", "ExtAmount",
         false, true},
        {"mnuSortAmountDescending", "ORDER BY ExtAmount1 DESC, I.InvoiceDate, I.InvoiceNo, D.Seq",
         "ExtAmount", true, true},
        {"mnuSortDomesticAscending", "ORDER BY Domestic1, I.InvoiceDate, I.InvoiceNo, D.Seq", "Domestic",
         false, true},
        {"mnuSortDomesticDescending", "ORDER BY Domestic1 DESC, I.InvoiceDate, I.InvoiceNo, D.Seq",
         "Domestic", true, true},
        {"mnuSortUnitCostAscending", "ORDER BY D.UnitCost, I.InvoiceDate, I.InvoiceNo, D.Seq", "UnitCost",
         false, true},
        {"mnuSortUnitCostDescending", "ORDER BY D.UnitCost DESC, I.InvoiceDate, I.InvoiceNo, D.Seq",
         "UnitCost", true, true},
        {"mnuSortProfitAscending", "ORDER BY Profit1, I.InvoiceDate, I.InvoiceNo, D.Seq", "Profit", false,
         true},
        {"mnuSortProfitDescending", "ORDER BY Profit1 DESC, I.InvoiceDate, I.InvoiceNo, D.Seq", "Profit",
         true, true},
        {"mnuSortSalesman", "ORDER BY FullName1, I.InvoiceDate, I.InvoiceNo, D.Seq", "FullName", false,
         false},
    }};
    return all;
}

// Period descending, so the newest lines come first and are the ones kept when the row limit cuts
// the list.
int SalesHistoryQuery::defaultSort() {
    return 1;
}

// Picks the sort for a title click, or -1 for a column without one. Invoice no. has entries 4 and
// 5: coming from sort 1 a click gives 4, the next 5, then 4 again. Date has 2 and 3: coming from
// sort 1 it gives 3, then 2, then 3.
int SalesHistoryQuery::titleClickSort(const QString& column, int current) {
    const auto& all = sorts();
    int first = -1;
    for (int i = 0; i < int(all.size()); ++i)
        if (column == all[i].column) {
            // The first match is the ascending entry, as pairs are stored ascending first; first +
            // 1 below relies on that.
            first = i;
            break;
        }
    // A column with a single order returns that order however often it is clicked.
    if (first < 0 || !all[first].hasDirections)
        return first;
    // Period and Date start from their descending order, the others from ascending.
    const bool byTime = column == "Periodppyyyy" || column == "InvoiceDate";
    if (byTime)
        return current == first + 1 ? first : first + 1;
    return current == first ? first + 1 : first;
}

const QStringList& SalesHistoryQuery::limitTexts() {
    static const QStringList texts = {"100", "1,000", "10,000", "100,000", "1,000,000", "1,500,000"};
    return texts;
}

QString SalesHistoryQuery::topLine(int limitIndex) {
    static const char* const counts[] = {"100", "1000", "10000", "100000", "1000000", "1500000"};
    // An index outside the list is pulled to the nearest end: -1, a combo box without a choice,
    // gives "TOP 100", and 9 gives "TOP 1500000".
    return QString("TOP ") + counts[qBound(0, limitIndex, 5)];
}

QString SalesHistoryQuery::unfilteredWhere() {
    return "WHERE (I.Posted = true) AND (Ity.NonSales <> true)";
}

// Starts from the invoice lines. fromLine has the counterpart that starts from the invoice; both
// use the aliases D and I, so the remaining lines fit either.
QString SalesHistoryQuery::lineDrivenFrom() {
    return "FROM ARInvDet D LEFT OUTER JOIN ARInv I ON D.ARInvoiceID = I.ARInvoiceID";
}

// Tests the same fields as whereLine. A new criterion belongs in both, or the window would be
// narrowed without being marked as filtered.
bool SalesHistoryQuery::filtered(const SalesSelection& s) {
    return s.salesmanId > 0 || s.itemId > 0 || s.customerId > 0 || s.itemTypeId > 0 || s.itemSubtypeId > 0 ||
           s.year || s.period || !s.invoiceNo.isEmpty() || !s.country.isEmpty() || s.dateFrom.isValid() ||
           s.dateTo.isValid();
}

// Adds one AND condition per criterion that is set. Customer 7 with year 2021 gives "WHERE
// (I.Posted = true) AND (Ity.NonSales <> true) AND (I.CustomerID = 7) AND (I.GLYear = 2021)".
QString SalesHistoryQuery::whereLine(const SalesSelection& s) {
    // A chosen item type is read whatever its non-sales flag.
    QString where = s.itemTypeId > 0 ? "WHERE (I.Posted = true)" : unfilteredWhere();
    const auto add = [&where](const QString& condition) { where += " AND " + condition; };
    // Takes integers only, which can stand in the SQL as they are; typed text goes through
    // sqlLiteral or countryCondition instead.
    const auto number = [](const char* field, qint64 n) { return QString("(%1 = %2)").arg(field).arg(n); };
    if (s.salesmanId > 0)
        add(number("C.SalesmanID", s.salesmanId));
    if (s.itemId > 0)
        add(number("D.ItemID", s.itemId));
    if (s.customerId > 0)
        add(number("I.CustomerID", s.customerId));
    // The item's own type and subtype: the type table has an ItemTypeID too.
    if (s.itemTypeId > 0)
        add(number("It.ItemTypeID", s.itemTypeId));
    if (s.itemSubtypeId > 0)
        add(number("It.ItemSubtypeID", s.itemSubtypeId));
    // The optional itself is tested, not its number: no value means All.
    if (s.year)
        add(number("I.GLYear", *s.year));
    if (s.period)
        add(number("I.GLPeriod", *s.period));
    if (!s.invoiceNo.isEmpty())
        add("(InvoiceNo = " + shell::sqlLiteral(s.invoiceNo) + ")");
    // Both ends of the range are included, and one date alone leaves the other side open. The
    // parameter names must match those set in apply.
    if (s.dateFrom.isValid() && s.dateTo.isValid())
        add("(I.InvoiceDate BETWEEN :DateFrom AND :DateTo)");
    else if (s.dateFrom.isValid())
        add("(I.InvoiceDate >= :DateFrom)");
    else if (s.dateTo.isValid())
        add("(I.InvoiceDate <= :DateTo)");
    if (!s.country.isEmpty())
        add(shell::countryCondition(s.country));
    return where;
}

QString SalesHistoryQuery::fromLine(const SalesSelection& s) {
    // Criteria found through the invoice start the join from ARInv. Item, type, salesman or dates
    // alone start from the lines: customer 7 with item 42 reads from ARInv, item 42 alone from
    // ARInvDet.
    const bool byHeader =
        s.customerId > 0 || s.year || s.period || !s.invoiceNo.isEmpty() || !s.country.isEmpty();
    return byHeader ? "FROM ARInv I LEFT OUTER JOIN ARInvDet D ON I.ARInvoiceID = D.ARInvoiceID"
                    : lineDrivenFrom();
}

// Rewrites FROM and WHERE on a closed query and leaves ORDER BY and TOP as they are. The caller
// opens the query afterwards.
void SalesHistoryQuery::apply(engine::Query& query, const SalesSelection& s) {
    query.close();
    query.sql[kFromLine] = fromLine(s);
    query.sql[kWhereLine] = whereLine(s);
    // Without a date the parameters stay as they were: the statement names none.
    if (s.dateFrom.isValid())
        query.setParam("DateFrom", s.dateFrom);
    if (s.dateTo.isValid())
        query.setParam("DateTo", s.dateTo);
}

void SalesHistoryQuery::prepare(engine::Query& query, const QString& dateFormat) {
    using engine::FieldType;
    query.sql = lines();
    query.readOnly = true;
    // Seven characters hold the longest usual text, such as "12/2021".
    query.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    query.addCalculatedField({"ExtAmount", FieldType::Currency});
    query.addCalculatedField({"Domestic", FieldType::Currency});
    query.addCalculatedField({"Profit", FieldType::Currency});
    query.addCalculatedField({"FullName", FieldType::String, 60});
    // Fills the calculated fields from the row's stored ones. The rounding is that of
    // SalesLineAmounts, so a sum can differ by fractions of a cent from the unrounded SQL columns
    // used for sorting.
    query.onCalcFields = [](engine::Dataset& d) {
        const auto number = [&d](const char* field) { return d.fieldByName(field).asFloat(); };
        d.fieldByName("Periodppyyyy")
            .setValue(periodText(d.fieldByName("GLPeriod").asInteger(), d.fieldByName("GLYear").asInteger()));
        const SalesLineAmounts line = SalesLineAmounts::of(number("Quantity"), number("UnitPrice"),
                                                           number("UnitCost"), number("ExchangeRate"));
        d.fieldByName("ExtAmount").setValue(line.amount);
        d.fieldByName("Domestic").setValue(line.domestic);
        d.fieldByName("Profit").setValue(line.profit);
        d.fieldByName("FullName")
            .setValue(shell::SalesmanFullName(d.fieldByName("FirstName").asString(),
                                              d.fieldByName("LastName").asString()));
    };
    // The display formats are set again after each opening, on the fields as they are then.
    // dateFormat is captured by value because the handler outlives this call.
    query.afterOpen = [dateFormat](engine::Dataset& d) {
        d.fieldByName("InvoiceDate").displayFormat = dateFormat;
        for (const char* field : {"UnitPrice", "UnitCost"})
            d.fieldByName(field).displayFormat = kPriceFormat;
        for (const char* field : {"ExtAmount", "Domestic", "Profit"})
            d.fieldByName(field).displayFormat = kMoneyFormat;
    };
}

}  // namespace vorlix::sales
