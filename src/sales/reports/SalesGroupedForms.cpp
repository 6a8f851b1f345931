/*
 * Holds the fixed table of the thirteen grouped sales reports, each with its SQL lines, group
 * levels, column layout and captions. build assembles the statements from shared join fragments
 * through sql() and reuses common cells and levels. salesGroupedForm builds the table on its first
 * call and returns entries by number; salesColumns gives the positions for the layout an entry
 * names. The group keys, SELECT columns and ORDER BY of an entry depend on each other and have to
 * change together.
 */
#include "sales/reports/SalesGroupedForms.h"

#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::sales {

namespace {

// Supplies ItemID and CustomerID, which several levels group by; other group keys have to come
// from the report's own columns. The text ends in a comma, so those columns cannot be empty.
const QString kSelect =
    "SELECT D.Quantity, D.ItemID, D.UnitPrice, I.GLYear, I.GLPeriod, I.CustomerID, I.ExchangeRate, ";
const QString kFrom = "FROM ARInvDet D LEFT OUTER JOIN ARInv I ON D.ARInvoiceID = I.ARInvoiceID";
const QString kItem = "LEFT OUTER JOIN Item It on D.ItemID = It.ItemID";
const QString kType = "LEFT OUTER JOIN ItemType T ON It.ItemTypeID = T.ItemTypeID";
// Two joins in one entry: the position of the WHERE line counts list entries, so this pair takes
// one place.
const QString kItemAndType =
    "LEFT OUTER JOIN Item It on D.ItemID = It.ItemID  LEFT OUTER JOIN ItemType T ON T.ItemTypeID = It.ItemTypeID";
// ItemType is ITy here because kCusType needs the alias T; for the same reason kType and kCusType
// cannot stand in one statement.
const QString kItemAndITy =
    "LEFT OUTER JOIN Item It on D.ItemID = It.ItemID  LEFT OUTER JOIN ItemType ITy ON ITy.ItemTypeID = It.ItemTypeID";
const QString kCustomer = "LEFT OUTER JOIN Customer C on I.CustomerID = C.CustomerID";
// Reads C, so kCustomer has to come before it in the list; the same holds for kCusType.
const QString kSalesman = "LEFT OUTER JOIN Salesman S ON C.SalesmanID = S.SalesmanID";
// Shares the alias S with kSalesman, so a statement can have only one of the two.
const QString kSubtype = "LEFT OUTER JOIN ItemSubtype S ON It.ItemSubtypeID = S.ItemSubtypeID";
const QString kCusType = "LEFT OUTER JOIN CusType T ON C.CustomerTypeID = T.CustomerTypeID";
// Replaced before every run.
const QString kWhere = "WHERE (I.Posted = true)";

// Line 0's own columns, the joins, ORDER BY. Each name in the order is
// followed by its group's key, so two groups of one name never interleave.
QStringList sql(const QString& columns, const QStringList& joins, const QString& orderBy) {
    QStringList lines{kSelect + columns, kFrom};
    lines += joins;
    lines << kWhere << orderBy;
    return lines;
}

const SalesLevel kTypeHeader{"ItemTypeID", {{"TypeName", 12, 0, true}}, 18};

std::vector<SalesGroupedForm> build() {
    using L = SalesLayout;
    const QStringList standard{kItem, kType, kCustomer};
    const SalesCell itemCells[] = {{"ItemNo", 12, 85}, {"ItemDescription", 100, 245}};
    const std::vector<SalesCell> customerCells{{"CustomerNo", 12, 65}, {"CustomerName", 79, 234}};
    const SalesLevel itemFooter{"ItemID", {}, 0, {itemCells[0], itemCells[1]}};

    // A copy, so the totals footer added here leaves kTypeHeader as it is for report 3. The
    // caption starts at 293, the last number of layout C in salesColumns.
    SalesLevel typeTotalsC = kTypeHeader;
    typeTotalsC.footerHeight = 30, typeTotalsC.rules = true, typeTotalsC.totalsTop = 4;
    typeTotalsC.caption = N_("Type Totals:"), typeTotalsC.captionLeft = 293, typeTotalsC.captionTop = 4;

    // 209 plus 102 is 311, which keeps the caption short of layout B's first column at 315.
    SalesLevel salesmanTotals{"SalesmanID", {{"FullName", 12, 0, true}}, 18, {}, 30, true, 4,
                              N_("Salesman Totals:"), 209, 4, 102};

    std::vector<SalesGroupedForm> forms;
    // The level has no header cells, so a type shows as one footer row. Its name cell ends at 192,
    // just before layout A's first column at 195.
    forms.push_back({1, "TrptSalesByType",
                     sql("It.ItemTypeID, T.TypeName, C.SalesmanID", standard, "ORDER BY T.TypeName, It.ItemTypeID"),
                     5, {{"ItemTypeID", {}, 0, {{"TypeName", 12, 180}}, 18}}, L::A, {{N_("Type"), 12, 0}}, 240});
    forms.push_back({2, "TrptSalesByTypeItem",
                     sql("It.ItemNo, It.ItemDescription, It.ItemTypeID, T.TypeName, C.SalesmanID", standard,
                         "ORDER BY T.TypeName, It.ItemTypeID, It.ItemNo, D.ItemID"),
                     5, {typeTotalsC, itemFooter}, L::C,
                     {{N_("Item no."), 12, 0}, {N_("Description"), 100, 0}}, 270});
    {
        SalesLevel type = kTypeHeader;
        type.footerHeight = 30, type.caption = N_("Type Totals:"), type.captionLeft = 293;
        SalesLevel item{"ItemID", {{"ItemNo", 12, 0}, {"ItemDescription", 95, 245}}, 18, {}, 30, true, 4,
                        N_("Item Totals:"), 293, 4};
        // Levels run from outer to inner and ORDER BY follows them: type, item, customer. Sorting
        // by customer before item would split one item into several groups with separate totals.
        forms.push_back({3, "TrptSalesByTypeItemCust",
                         sql("It.ItemNo, It.ItemDescription, It.ItemTypeID, T.TypeName, C.CustomerNo, "
                             "C.CustomerName, C.SalesmanID",
                             standard, "ORDER BY T.TypeName, It.ItemTypeID, It.ItemNo, D.ItemID, C.CustomerName, I.CustomerID"),
                         5, {type, item, {"CustomerID", {}, 0, {{"CustomerNo", 124, 61}, {"CustomerName", 188, 189}}}},
                         L::C, {{N_("Item"), 12, 0}, {N_("Customer"), 124, 0}}, 360});
    }
    const QStringList withSubtype{kItem, kType, kCustomer, kSubtype};
    forms.push_back({4, "TrptSalesByTypeSub",
                     sql("It.ItemTypeID, It.ItemSubtypeID, T.TypeName, S.SubtypeName, C.SalesmanID", withSubtype,
                         "ORDER BY T.TypeName, It.ItemTypeID, S.SubtypeName, It.ItemSubtypeID"),
                     6, {typeTotalsC, {"ItemSubtypeID", {}, 0, {{"SubtypeName", 200, 245}}}}, L::C,
                     {{N_("Type"), 12, 0}, {N_("Subtype"), 200, 0}}, 290});
    {
        SalesLevel type{"ItemTypeID", {{"TypeName", 12, 0, true}}, 16, {}, 30, false, 4, N_("Type Totals:"), 293, 4};
        // Of the two totals levels only this inner one has its rules switched on.
        SalesLevel subtype{"ItemSubtypeID", {{"SubtypeName", 12, 0, true}}, 16, {}, 30, true, 4,
                           N_("Subtype Totals:"), 293, 4};
        forms.push_back({5, "TrptSalesByTypeSubItem",
                         sql("It.ItemNo, It.ItemDescription, It.ItemTypeID, It.ItemSubtypeID, T.TypeName, "
                             "S.SubtypeName, C.SalesmanID",
                             withSubtype,
                             "ORDER BY T.TypeName, It.ItemTypeID, S.SubtypeName, It.ItemSubtypeID, It.ItemNo, D.ItemID"),
                         6, {type, subtype, itemFooter}, L::C,
                         {{N_("Item no."), 12, 0}, {N_("Description"), 100, 0}}, 350});
    }
    forms.push_back({6, "TrptSalesByCustomer",
                     sql("It.ItemTypeID, C.CustomerNo, C.CustomerName, C.SalesmanID", standard,
                         "ORDER BY C.CustomerName, I.CustomerID"),
                     5, {{"CustomerID", {}, 0, customerCells, 18}}, L::B, {{N_("Customer"), 12, 0}}, 260});
    {
        // The statement selects CustomerName and Phone but no CustomerNamePhone, so that field has
        // to be supplied outside the SQL, as does FullName in the salesman reports.
        SalesLevel customer{"CustomerID", {{"CustomerNo", 12, 0, true}, {"CustomerNamePhone", 84, 0, true}}, 18,
                            {}, 30, false, 0, N_("Customer Totals:"), 293, 0};
        SalesLevel type{"ItemTypeID", {}, 0, {}, 30, true, 4, N_("Type Totals:"), 293, 4};
        SalesLevel item{"ItemID", {}, 0, {{"TypeName", 12, 105}, {"ItemNo", 109, 0}, {"ItemDescription", 195, 193}}};
        forms.push_back({7, "TrptSalesByCustTypeItem",
                         sql("It.ItemNo, It.ItemDescription, It.ItemTypeID, T.TypeName, C.CustomerNo, "
                             "C.CustomerName, C.Phone, C.SalesmanID",
                             standard,
                             "ORDER BY C.CustomerName, I.CustomerID, T.TypeName, It.ItemTypeID, It.ItemNo, D.ItemID"),
                         5, {customer, type, item}, L::C,
                         {{N_("Type"), 12, 0}, {N_("Item no."), 109, 0}, {N_("Description"), 195, 0}}, 360});
    }
    const QStringList bySalesman{kItemAndType, kCustomer, kSalesman};
    // UpperFullName puts the first name before the last, in capitals, so salesmen sort by first
    // name regardless of case.
    const QString salesmanColumns = "S.FirstName, S.LastName, UPPER(S.FirstName + S.LastName) UpperFullName";
    forms.push_back({8, "TrptSalesBySalesman",
                     sql("It.ItemTypeID, C.SalesmanID, " + salesmanColumns, bySalesman,
                         "ORDER BY UpperFullName, C.SalesmanID"),
                     5, {{"SalesmanID", {}, 0, {{"FullName", 12, 180}}, 18}}, L::A, {{N_("Salesman"), 12, 0}}, 260});
    forms.push_back({9, "TrptSalesBySalesmanCustomer",
                     sql("It.ItemTypeID, C.CustomerName, C.CustomerNo, C.SalesmanID, " + salesmanColumns,
                         {kItemAndType, "LEFT OUTER JOIN Customer C ON I.CustomerID = C.CustomerID", kSalesman},
                         "ORDER BY UpperFullName, C.SalesmanID, C.CustomerName, I.CustomerID"),
                     5, {salesmanTotals, {"CustomerID", {}, 0, customerCells}}, L::B, {{N_("Customer"), 12, 0}}, 360});
    forms.push_back({10, "TrptSalesBySalesmanType",
                     sql("It.ItemTypeID, T.TypeName, C.CustomerName, C.CustomerNo, C.SalesmanID, C.CustomerTypeID, " +
                             salesmanColumns,
                         {kItem, kType, kCustomer, kSalesman},
                         "ORDER BY UpperFullName, C.SalesmanID, T.TypeName, It.ItemTypeID"),
                     6, {salesmanTotals, {"ItemTypeID", {}, 0, {{"TypeName", 134, 179}}}}, L::B,
                     {{N_("Salesman"), 12, 0}, {N_("Type"), 134, 0}}, 320});
    const QStringList byCusType{kItemAndITy, kCustomer, kCusType};
    // T is CusType in these joins, so TypeName is the customer type's name; in the item type
    // reports the same field holds the item type's name.
    forms.push_back({11, "TrptSalesByCusType",
                     sql("It.ItemTypeID, C.SalesmanID, C.CustomerTypeID, T.TypeName", byCusType,
                         "ORDER BY T.TypeName, C.CustomerTypeID"),
                     5, {{"CustomerTypeID", {}, 0, {{"TypeName", 12, 180}}, 18}}, L::A,
                     {{N_("Customer Type"), 12, 0}}, 310});
    forms.push_back({12, "TrptSalesByCusTypeCustomer",
                     sql("It.ItemTypeID, C.CustomerName, C.CustomerNo, C.SalesmanID, C.CustomerTypeID, T.TypeName",
                         byCusType, "ORDER BY T.TypeName, C.CustomerTypeID, C.CustomerName, I.CustomerID"),
                     5,
                     {{"CustomerTypeID", {{"TypeName", 12, 0, true}}, 18, {}, 30, true, 4, N_("Type Totals:"), 229, 4},
                      {"CustomerID", {}, 0, customerCells}},
                     L::B, {{N_("Customer"), 12, 0}}, 400});
    // Grouping by the capitals lets Canada and CANADA share one row, while the cell prints Country
    // as stored.
    forms.push_back({13, "TrptSalesByCountry",
                     sql("It.ItemTypeID, C.Country, UPPER(C.Country) as UpperCountry", {kItemAndType, kCustomer, ""},
                         "ORDER BY UpperCountry"),
                     5, {{"UpperCountry", {}, 0, {{"Country", 12, 180}}, 18}}, L::A, {{N_("Country"), 12, 0}}, 260});
    return forms;
}

}  // namespace

// Numbers start at 1 and select by position, not by the number stored in the entry: 4 returns
// forms[3], TrptSalesByTypeSub, so build has to append in number order. A number outside the table
// throws. The table is static, so the reference stays valid after the call.
const SalesGroupedForm& salesGroupedForm(int number) {
    static const std::vector<SalesGroupedForm> forms = build();
    if (number < 1 || number > int(forms.size()))
        throw std::out_of_range("sales report number");
    return forms[std::size_t(number - 1)];
}

// Layout B is A moved right by 120 and C is B moved by another 64: the first column goes from 195
// to 315 to 379. Within a layout the second group of four is the first plus 36 (195 and 231).
const SalesColumns& salesColumns(SalesLayout layout) {
    static const SalesColumns a{{195, 287, 391, 483}, 239, 435, {231, 323, 427, 519}, 109};
    static const SalesColumns b{{315, 407, 511, 603}, 359, 555, {351, 443, 547, 639}, 229};
    static const SalesColumns c{{379, 471, 575, 667}, 423, 619, {415, 507, 611, 703}, 293};
    return layout == SalesLayout::A ? a : layout == SalesLayout::B ? b : c;
}

}  // namespace vorlix::sales
