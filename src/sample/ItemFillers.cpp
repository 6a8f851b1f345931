// The sample's items with their types and subtypes, and the item counters.
// Stocked items 1-9 carry the company's default sales, COGS and inventory
// accounts; labour and the sundry items a sales account only.
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

namespace vorlix::sample {
namespace {

constexpr int kWeightedAverage = 1;

// The types are referred to by id from both kSubtypes and kItems, so an id changed in kTypes must
// change in those tables too.
struct ItemType {
    int id;
    const char* name;
    // Also decides in fillItemType whether CostingMethod is set: Widgets get 1, Labor gets null.
    bool inventory;
    bool nonSales;
};

constexpr ItemType kTypes[] = {
    {1, N_("Widgets"), true, false},  {2, N_("Sprockets"), true, false}, {3, N_("Sundry items"), false, true},
    {4, N_("Brackets"), true, false}, {5, N_("Labor"), false, false},
};

struct ItemSubtype {
    int id;
    const char* name;
    int type;
};

// An item's type and subtype must agree, and these fillers do not check it: item 4 has type 4 and
// subtype 3, and subtype 3 belongs to type 4. Type 3 has no subtypes, so its items use 0.
constexpr ItemSubtype kSubtypes[] = {
    {1, N_("Widget Classic"), 1}, {2, N_("Widget Modern"), 1},    {3, N_("Bracket Plastic"), 4},
    {4, N_("Bracket Steel"), 4},  {5, N_("Sprocket Compact"), 2}, {6, N_("Sprocket Regular"), 2},
    {7, N_("Labor"), 5},
};

struct Item {
    int id;
    const char* number;
    const char* description;
    int type;
    int subtype;  // 0: none
    int salesAccount;
    // Kept in step by hand with the inventory flag of the item's type: types 1, 2 and 4 hold the
    // stocked items, types 3 and 5 the others.
    bool stocked;  // carries the COGS and inventory accounts
    const char* taxCodes;
    double unitPrice;   // 0: none
    double wgtAvgCost;  // 0: none
};

// Ids and numbers are separate sequences with gaps, so neither follows from the other or from the
// row's position: item 6 is number 1007 and item 10003 is number 1017.
constexpr Item kItems[] = {
    {1, "1001", N_("Widget Type A"), 1, 1, 34, true, "PGH", 22.00, 15.20},
    {2, "1002", N_("Widget Type B"), 1, 2, 34, true, "PGH", 7.50, 4.51},
    {3, "1003", N_("Widget Type C"), 1, 2, 34, true, "PGH", 82.50, 56.60},
    {4, "1004", N_("Bracket - Widget Type A"), 4, 3, 34, true, "PGH", 7.25, 4.87},
    {5, "1005", N_("Bracket - Widget Type B"), 4, 3, 34, true, "PGH", 0.80, 0.42},
    {6, "1007", N_("Bracket - Widget Type C"), 4, 4, 34, true, "PGH", 36.75, 25.51},
    {7, "1009", N_("Sprocket - Small"), 2, 5, 34, true, "PGH", 8.90, 5.68},
    {8, "1010", N_("Sprocket - Med"), 2, 6, 34, true, "PGH", 18.95, 11.87},
    {9, "1011", N_("Sprocket - Large"), 2, 6, 34, true, "PGH", 38.50, 24.83},
    {10, "1013", N_("Labor"), 5, 7, 34, false, "GH", 80.00, 0},
    {10003, "1017", N_("Freight"), 3, 0, 73, false, "GH", 0, 0},
    {10004, "1018", N_("Job Materials"), 3, 0, 34, false, "GH", 0, 0},
    {10005, "1019", N_("Job Expenses"), 3, 0, 34, false, "GH", 0, 0},
};

// Turns the table's 0 into a null column instead of a zero amount. Labor, with price 80.00 and
// cost 0, gets a price and a null cost; Freight gets null for both.
QVariant moneyOrNull(double amount) {
    return amount ? money(amount) : null();
}

}  // namespace

void fillItemType(const SampleContext& ctx) {
    SampleTable table(ctx.db, "ItemType");
    for (const ItemType& t : kTypes)
        table.append({{"ItemTypeID", t.id},
                      {"TypeName", _(t.name)},
                      {"Inventory", t.inventory},
                      {"CostingMethod", t.inventory ? QVariant(kWeightedAverage) : null()},
                      {"NonSales", t.nonSales}});
}

void fillItemSubtype(const SampleContext& ctx) {
    SampleTable table(ctx.db, "ItemSubtype");
    for (const ItemSubtype& s : kSubtypes)
        table.append({{"ItemSubtypeID", s.id}, {"SubtypeName", _(s.name)}, {"ItemTypeID", s.type}});
}

// Accounts 38 and 14 are the pair that the AR invoice vouchers move stock cost between, as in "38
// 3750; 14 -3750", so changing them here means changing kVouchers as well.
void fillItem(const SampleContext& ctx) {
    SampleTable table(ctx.db, "Item");
    for (const Item& i : kItems)
        table.append({{"ItemID", i.id},
                      {"ItemNo", i.number},
                      {"ItemDescription", _(i.description)},
                      {"SalesGLAccountID", i.salesAccount},
                      {"COGSGLAccountID", i.stocked ? QVariant(38) : null()},
                      {"InventoryGLAccountID", i.stocked ? QVariant(14) : null()},
                      {"TaxCodes", i.taxCodes},
                      {"UnitPrice", moneyOrNull(i.unitPrice)},
                      {"WgtAvgCost", moneyOrNull(i.wgtAvgCost)},
                      {"Suspended", false},
                      {"Notes", QString()},
                      {"ItemTypeID", i.type},
                      {"ItemSubtypeID", i.subtype ? QVariant(i.subtype) : null()}});
}

// The item counters are constants, one past the highest values in kItems: number 1019 gives 1020
// and id 10005 gives 10006. An added item needs them raised by hand, or they would point at values
// already taken.
void fillItemCtl(const SampleContext& ctx) {
    SampleTable table(ctx.db, "ItemCtl");
    table.append({{"NextItemNo", 1020},
                  {"NextItemID", 10006},
                  {"NextInvAdjustmentID", 4},
                  {"NextInvReceiptID", 3},
                  {"NextInvReceiptNo", 1003}});
}

}  // namespace vorlix::sample
