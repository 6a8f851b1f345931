// Data of the sample AP invoices; see APInvoiceData.h. Each invoice amount is
// the sum of its lines; tax 1 paid on purchases is its own line on 1195.
#include "APInvoiceData.h"

#include "ui/language/Translate.h"

namespace vorlix::sample {
namespace {

// Short names keep the date pairs in the table narrow: {P, 8} is day 8 of the previous month.
constexpr When P = When::PrevMonth;
constexpr When C = When::CurMonth;
// Shared by the expense report and the two tax remittances, so these three carry the same invoice
// date.
constexpr SampleDay kEndOfPrev{When::EndOfPrevMonth, 0};
constexpr auto kText = APDescription::Text;

// clang-format off
constexpr APInvoice kInvoices[] = {
    {0, 10001, NumberFrom::PrevMonth, "R", kText, N_("Rent"), {P, 1}, {P, 1}, 1500.00, nullptr, 1, 0},
    {1, 10006, NumberFrom::Fixed, "1126001", kText, N_("Telephone"), {P, 8}, {P, 28}, 1027.20, nullptr, 1, 0},
    {2, 10003, NumberFrom::Fixed, "77203", kText, N_("Courier"), {P, 10}, {P, 15}, 251.85, nullptr, 1, 0},
    {3, 10002, NumberFrom::Fixed, "298220", kText, N_("Electricity"), {P, 10}, {P, 20}, 133.75, nullptr, 1, 0},
    {4, 10000, NumberFrom::Fixed, "103", kText, N_("Expense report"), kEndOfPrev, kEndOfPrev, 455.07, nullptr, 1,
     0},
    {5, 10009, NumberFrom::PrevMonth, "P", APDescription::Tax2Remittance, nullptr, kEndOfPrev, {C, 5},
     3127.43, nullptr, 1, 0},
    {6, 10008, NumberFrom::PrevMonth, "G", APDescription::Tax1Remittance, nullptr, kEndOfPrev, {C, 21},
     4034.58, nullptr, 1, 0},
    {7, 10001, NumberFrom::CurMonth, "R", kText, N_("Rent"), {C, 1}, {C, 1}, 1500.00, nullptr, 1, 0},
    {8, 10004, NumberFrom::Fixed, "30205", kText, N_("Office supplies"), {C, 2}, {C, 27}, 627.45, nullptr, 1, 0},
    {9, 10007, NumberFrom::Fixed, "88350", kText, N_("Inventory"), {C, 1}, {C, 26}, 82509.84, "1507", 1, 1},
    {10, 10005, NumberFrom::Fixed, "300229", kText, N_("Inventory"), {C, 1}, {C, 8}, 6267.60, "1508", 2, 2},
    {11, 10006, NumberFrom::Fixed, "1207231", kText, N_("Telephone"), {C, 8}, {C, 28}, 1003.13, nullptr, 1, 0},
};
// clang-format on

// clang-format off
constexpr APInvoiceLine kLines[] = {
    {0, 1, 57, 1500.00},
    {1, 1, 42, 450.00}, {1, 2, 54, 310.00}, {1, 3, 55, 200.00}, {1, 4, 13, 67.20},
    {2, 1, 41, 235.37}, {2, 2, 13, 16.48},
    {3, 1, 58, 125.00}, {3, 2, 13, 8.75},
    {4, 1, 39, 229.00}, {4, 2, 43, 112.00}, {4, 3, 45, 84.30}, {4, 4, 13, 29.77},
    {5, 1, 20, 3127.43},
    {6, 1, 13, -122.20}, {6, 2, 19, 4156.78},
    {7, 1, 57, 1500.00},
    {8, 1, 40, 586.40}, {8, 2, 13, 41.05},
    {9, 1, 14, 77112.00}, {9, 2, 13, 5397.84},
    {10, 1, 14, 6267.60},
    {11, 1, 42, 450.00}, {11, 2, 54, 287.50}, {11, 3, 55, 200.00}, {11, 4, 13, 65.63},
};
// clang-format on

}  // namespace

// The view covers a constant array with static storage, so callers may keep it, and the text
// pointers in its rows, without owning anything.
std::span<const APInvoice> sampleAPInvoices() {
    return kInvoices;
}

// Rows refer to invoices by id and to accounts by GLAccountID, not by account number: 13 is the
// account numbered 1195. Invoice 6 shows how a remittance is built. Its line of -122.20 takes back
// the previous month's purchase tax (67.20 + 16.48 + 8.75 + 29.77), and 4156.78 clears the tax
// payable, which leaves 4034.58.
std::span<const APInvoiceLine> sampleAPInvoiceLines() {
    return kLines;
}

// The two rent invoices share vendor and suffix "R", so the month tag alone keeps their numbers
// apart.
QString apInvoiceNumber(const APInvoice& inv, const SampleDates& dates) {
    const QString suffix = QString::fromLatin1(inv.number);
    switch (inv.numberFrom) {
        case NumberFrom::PrevMonth:
            return dates.prevMonthTag() + suffix;
        case NumberFrom::CurMonth:
            return dates.curMonthTag() + suffix;
        // No default label, so a compiler can warn when a new NumberFrom value is not handled
        // here. Until it is, such a value gets the bare text.
        case NumberFrom::Fixed:
            break;
    }
    return suffix;
}

}  // namespace vorlix::sample
