// Data of the sample AR invoices; see ARInvoiceData.h. Amounts are fixed:
// line amounts are Quantity x UnitPrice in cents, each tax is rounded on its
// own, and the invoice amount is the lines plus the taxes.
#include "ARInvoiceData.h"

#include "ui/language/Translate.h"

#include <iterator>

namespace vorlix::sample {
namespace {

constexpr When Prev = When::PrevMonth;
constexpr When Cur = When::CurMonth;

// clang-format off
constexpr ARInvoice kARInvoices[] = {
    {0, "10251", 10000, 1, {Prev, 4}, nullptr, 0, 0, 30, nullptr, 1, 0, true, true, "PGH",
     {3070.00, 3070.00, 3070.00}, 3499.80},
    {1, "10252", 10002, 1, {Prev, 7}, N_("Widget A Kits"), 2, 10, 30, "Klaus", 2, 1.47, false, false, "PGH",
     {11857.50, 11857.50, 11857.50}, 11857.50},
    {2, "10253", 10017, 2, {Prev, 12}, N_("Widget C Kits"), 0, 0, 0, "7820-1", 3, 2.34, false, false, "PGH",
     {1316.20, 1316.20, 1316.20}, 1316.20},
    {3, "10254", 10004, 1, {Prev, 15}, N_("Widgets (special price)"), 0, 0, 30, nullptr, 1, 0, true, true, "PGH",
     {41607.50, 53607.50, 53607.50}, 60272.56},
    {4, "10255", 10001, 2, {Prev, 24}, nullptr, 0, 0, 30, nullptr, 1, 0, true, false, "PGH",
     {2705.00, 2705.00, 2705.00}, 2894.35},
    {5, "10256", 10003, 1, {Cur, 1}, N_("Widget C (installed)"), 0, 0, 30, nullptr, 1, 0, true, true, "PGH",
     {82.50, 362.50, 362.50}, 393.66},
    {6, "10257", 10000, 1, {Cur, 2}, N_("Widget C Kits"), 0, 0, 30, nullptr, 1, 0, true, true, "PGH",
     {47325.00, 47325.00, 47325.00}, 53950.50},
    {7, "10258", 10001, 2, {Cur, 2}, nullptr, 0, 0, 30, nullptr, 1, 0, true, false, "PGH",
     {110.00, 690.00, 690.00}, 738.30},
    {8, "10259", 10004, 1, {Cur, 2}, N_("Widgets (special price)"), 0, 0, 30, nullptr, 1, 0, true, true, "PGH",
     {5600.00, 5600.00, 5600.00}, 6384.00},
    {9, "10260", 10003, 1, {Cur, 2}, nullptr, 0, 0, 30, nullptr, 1, 0, true, true, "PGH",
     {539.05, 539.05, 539.05}, 614.51},
    {10, "10261", 10002, 2, {Cur, 3}, nullptr, 2, 10, 30, nullptr, 2, 1.5, false, false, "PGH",
     {776.85, 776.85, 776.85}, 776.85},
    {11, "10262", 10001, 1, {Cur, 3}, N_("Repairs and scheduled maintenance"), 0, 0, 30, nullptr, 1, 0, true, false,
     "GHP", {463.15, 463.15, 36.75}, 495.57},
};
// clang-format on

// clang-format off
constexpr ARInvoiceLine kARLines[] = {
    {0, 2, 5, 500, 0.80, nullptr},
    {0, 3, 7, 300, 8.90, nullptr},
    {1, 1, 1, 250, 15.40, nullptr},
    {1, 2, 4, 250, 5.08, nullptr},
    {1, 3, 9, 250, 26.95, nullptr},
    {2, 1, 3, 20, 39.29, nullptr},
    {2, 2, 6, 20, 17.50, nullptr},
    {2, 3, 8, 20, 9.02, nullptr},
    {3, 1, 1, 150, 19.80, nullptr},
    {3, 2, 2, 150, 6.75, nullptr},
    {3, 3, 3, 500, 75.25, nullptr},
    {3, 4, kLabourItem, 150, 80.00, N_("Installation")},
    {4, 1, 2, 350, 7.50, nullptr},
    {4, 2, 5, 100, 0.80, nullptr},
    {5, 1, 3, 1, 82.50, nullptr},
    {5, 2, kLabourItem, 3.5, 80.00, N_("Installation of widgets")},
    {6, 1, 3, 300, 82.50, nullptr},
    {6, 2, 6, 300, 36.75, nullptr},
    {6, 3, 9, 300, 38.50, nullptr},
    {7, 1, 1, 5, 22.00, nullptr},
    {7, 2, kLabourItem, 7.25, 80.00, N_("Installation of widgets")},
    {8, 1, 1, 50, 22.00, nullptr},
    {8, 2, 2, 50, 7.50, nullptr},
    {8, 3, 3, 50, 82.50, nullptr},
    {9, 1, 1, 2, 22.00, nullptr},
    {9, 2, 2, 2, 7.50, nullptr},
    {9, 3, 3, 2, 82.50, nullptr},
    {9, 4, 4, 3, 7.25, nullptr},
    {9, 5, 5, 3, 0.80, nullptr},
    {9, 6, 6, 3, 36.75, nullptr},
    {9, 7, 7, 1, 8.90, nullptr},
    {9, 8, 8, 5, 18.95, nullptr},
    {9, 9, 9, 2, 38.50, nullptr},
    {10, 1, 1, 4, 22.00, nullptr},
    {10, 2, 2, 3, 7.50, nullptr},
    {10, 3, 3, 1, 82.50, nullptr},
    {10, 4, 4, 10, 7.25, nullptr},
    {10, 5, 5, 10, 0.80, nullptr},
    {10, 6, 6, 3, 36.75, nullptr},
    {10, 7, 7, 27, 8.90, nullptr},
    {10, 8, 8, 4, 18.95, nullptr},
    {10, 9, 9, 2, 38.50, nullptr},
    {11, 1, kLabourItem, 2.5, 80.00, N_("Repair main widget assembly")},
    {11, 2, kLabourItem, 1.33, 80.00, N_("Install new support bracket")},
    {11, 3, 6, 1, 36.75, nullptr},
    {11, 4, kLabourItem, 0.5, 80.00, N_("Clean, lubricate, and rotate sprockets")},
    {11, 5, kLabourItem, 1, 80.00, N_("Check fluid levels, switches and levers")},
};
// clang-format on

// Unit cost of items 1..9 on the invoice lines, in home currency.
constexpr double kSaleUnitCosts[] = {15.00, 4.50, 56.25, 4.85, 0.40, 25.50, 5.65, 11.75, 24.55};

}  // namespace

// Each tax has its own base, found by its letter in taxableCodes. On invoice 5, code P covers the
// goods, 82.50, and code G the goods and labour, 362.50. The taxes are 5.775 and 25.375, rounded
// to 5.78 and 25.38, and the amount is 362.50 + 5.78 + 25.38 = 393.66. Amounts are in the
// invoice's own currency, and the exchange rate is not applied to them.
std::span<const ARInvoice> sampleARInvoices() {
    return kARInvoices;
}

// Seq is a stored key, not a position: the lines of invoice 0 start at 2. A changed quantity or
// price must be carried into the invoice's taxable bases and amount, and into the customer
// balance, since nothing here adds them up.
std::span<const ARInvoiceLine> sampleARInvoiceLines() {
    return kARLines;
}

// Items 1 to 9 have a unit cost; 0, negative numbers and the labour item 10 do not. The upper
// limit follows the length of the cost table, so a tenth cost would turn kLabourItem into goods.
bool isStockedItem(int item) {
    return item >= 1 && item <= int(std::size(kSaleUnitCosts));
}

// Call this only for an item that isStockedItem() accepts, as the index is not checked here.
double saleUnitCost(int item) {
    // Item numbers start at 1 and the array at 0: item 1 costs 15.00, item 9 costs 24.55.
    return kSaleUnitCosts[item - 1];
}

}  // namespace vorlix::sample
