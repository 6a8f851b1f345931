// The sample's 34 journal vouchers, all unposted: the opening entry two months
// back (fixed balances plus M months of activity, M = the month two back), two
// auto-reversing month-end currency conversions, one voucher per sample AP and
// AR invoice, and the previous month's general entries. Every voucher balances
// and its amount is its debit total, in home currency.
#include "APInvoiceData.h"
#include "ARInvoiceData.h"
#include "Fillers.h"
#include "SampleTable.h"

#include "ui/language/Translate.h"

#include <QStringList>

namespace vorlix::sample {
namespace {

// The values index kSourceCodes, so both must keep the same order.
enum class Source { GL, AP, AR };
constexpr const char* kSourceCodes[] = {"GL", "AP", "AR"};

// dateOf works out a month end by itself and ignores the day, hence the 0.
constexpr SampleDay kEndOfMonth2Back{When::EndOfMonth2Back, 0};
constexpr SampleDay kJVEndOfPrev{When::EndOfPrevMonth, 0};

// One JV row and its JVDet rows in compact form. The ids run from 0 to 33 without gaps; the
// voucher numbers and the counters in fillJVCtl rely on that.
struct Voucher {
    int id;
    Source source;
    // GL vouchers hold 0 here, which is also the id of a real invoice, so check source before
    // using it.
    int invoice;       // AP or AR invoice id
    SampleDay date;    // GL vouchers; AP and AR take the invoice's
    // A GL voucher with nullptr needs a row in kProfileTexts under its id, or its description
    // stays empty.
    const char* text;  // GL vouchers: fixed text, or nullptr for a text by profile
    // Must equal the sum of the positive amounts in lines, because fillJV stores it without adding
    // them up. Voucher 13 has a debit of 4156.78 against credits of 122.20 and 4034.58.
    double amount;     // debit total; the opening voucher's depends on M
    bool autoReverse;
    bool recurring;
    // Positive amounts are debits and negative ones credits, and each voucher sums to zero. An
    // amount in foreign currency is followed by a line that lifts it to home currency: in voucher
    // 4, 11857.50 on account 7 at a rate of 1.47 needs another 11857.50 x 0.47 = 5573.03 on
    // account 66.
    const char* lines;  // "account amount; ..." in Seq order; the opening voucher's depend on M
};

// fillJV and voucherLines test for this id before using the amount or the lines, which are only 0
// and nullptr in its row.
constexpr int kOpening = 0;

// clang-format off
constexpr Voucher kVouchers[] = {
    {0, Source::GL, 0, kEndOfMonth2Back, "Para registrar el inicio de la Empresa", 0, false, false, nullptr},
    {1, Source::GL, 0, kEndOfMonth2Back, nullptr, 24723, true, true,
     "2 7050; 66 -7050; 9 8695; 66 -8695; 3 938; 67 -938; 12 8040; 67 -8040"},
    {2, Source::AP, 0, {}, nullptr, 1500, false, false, "57 1500; 23 -1500"},
    {3, Source::AR, 0, {}, nullptr, 5394.80, false, false,
     "34 -400; 38 200; 14 -200; 34 -2670; 38 1695; 14 -1695; 19 -214.90; 20 -214.90; 4 3499.80"},
    {4, Source::AR, 1, {}, nullptr, 28530.53, false, false,
     "34 -5659.50; 38 3750; 14 -3750; 34 -1866.90; 38 1212.50; 14 -1212.50; 34 -9904.13; 38 6137.50; "
     "14 -6137.50; 7 11857.50; 66 5573.03"},
    {5, Source::AP, 1, {}, nullptr, 1027.20, false, false, "42 450; 54 310; 55 200; 13 67.20; 23 -1027.20"},
    {6, Source::AP, 2, {}, nullptr, 251.85, false, false, "41 235.37; 13 16.48; 23 -251.85"},
    {7, Source::AP, 3, {}, nullptr, 133.75, false, false, "58 125; 13 8.75; 23 -133.75"},
    {8, Source::AR, 2, {}, nullptr, 4949.91, false, false,
     "34 -1838.77; 38 1125; 14 -1125; 34 -819; 38 510; 14 -510; 34 -422.14; 38 235; 14 -235; 10 1316.20; "
     "67 1763.71"},
    {9, Source::AR, 3, {}, nullptr, 91322.56, false, false,
     "34 -2970; 38 2250; 14 -2250; 34 -1012.50; 38 675; 14 -675; 34 -37625; 38 28125; 14 -28125; 34 -12000; "
     "19 -3752.53; 20 -2912.53; 4 60272.56"},
    {10, Source::AR, 4, {}, nullptr, 4509.35, false, false,
     "34 -2625; 38 1575; 14 -1575; 34 -80; 38 40; 14 -40; 19 -189.35; 4 2894.35"},
    {11, Source::AP, 4, {}, nullptr, 455.07, false, false, "39 229; 43 112; 45 84.30; 13 29.77; 23 -455.07"},
    {12, Source::AP, 5, {}, nullptr, 3127.43, false, false, "20 3127.43; 23 -3127.43"},
    {13, Source::AP, 6, {}, nullptr, 4156.78, false, false, "13 -122.20; 19 4156.78; 23 -4034.58"},
    {14, Source::GL, 0, kJVEndOfPrev, "Para registrar pagos AR ingresado al viejo sistema", 76000, false, false,
     "1 51500; 2 18500; 3 6000; 5 -51500; 8 -18500; 11 -6000"},
    {15, Source::GL, 0, kJVEndOfPrev, "Para registrar depreciacion", 225, false, true,
     "17 -100; 18 -125; 62 100; 63 125"},
    {16, Source::GL, 0, kJVEndOfPrev, "Para devenga impuesto a las ganancias", 1750, false, true,
     "22 -1750; 74 1750"},
    {17, Source::GL, 0, kJVEndOfPrev, "Para registrar sueldos", 20250, false, true, "1 -20250; 33 20250"},
    {18, Source::GL, 0, kJVEndOfPrev, nullptr, 15, false, true, "44 15; 1 -15"},
    {19, Source::GL, 0, kJVEndOfPrev, nullptr, 12, false, true, "44 12; 2 -8; 66 -4"},
    {20, Source::GL, 0, kJVEndOfPrev, nullptr, 8.80, false, true, "44 8.80; 3 -4; 67 -4.80"},
    {21, Source::GL, 0, kJVEndOfPrev, nullptr, 32289.39, true, true,
     "2 16746; 66 -16746; 9 5928.75; 66 -5928.75; 3 8035.20; 67 -8035.20; 12 1579.44; 67 -1579.44"},
    {22, Source::AP, 7, {}, nullptr, 1500, false, false, "57 1500; 23 -1500"},
    {23, Source::AP, 9, {}, nullptr, 82509.84, false, false, "14 77112; 13 5397.84; 23 -82509.84"},
    {24, Source::AP, 10, {}, nullptr, 9401.40, false, false, "14 9401.40; 26 -6267.60; 66 -3133.80"},
    {25, Source::AR, 5, {}, nullptr, 449.91, false, false,
     "34 -82.50; 38 56.25; 14 -56.25; 34 -280; 19 -25.38; 20 -5.78; 4 393.66"},
    {26, Source::AP, 8, {}, nullptr, 627.45, false, false, "40 586.40; 13 41.05; 23 -627.45"},
    {27, Source::AR, 6, {}, nullptr, 85840.50, false, false,
     "34 -24750; 38 16875; 14 -16875; 34 -11025; 38 7650; 14 -7650; 34 -11550; 38 7365; 14 -7365; "
     "19 -3312.75; 20 -3312.75; 4 53950.50"},
    {28, Source::AR, 7, {}, nullptr, 813.30, false, false,
     "34 -110; 38 75; 14 -75; 34 -580; 19 -48.30; 4 738.30"},
    {29, Source::AR, 8, {}, nullptr, 10171.50, false, false,
     "34 -1100; 38 750; 14 -750; 34 -375; 38 225; 14 -225; 34 -4125; 38 2812.50; 14 -2812.50; 19 -392; "
     "20 -392; 4 6384"},
    {30, Source::AR, 9, {}, nullptr, 971.76, false, false,
     "34 -44; 38 30; 14 -30; 34 -15; 38 9; 14 -9; 34 -165; 38 112.50; 14 -112.50; 34 -21.75; 38 14.55; "
     "14 -14.55; 34 -2.40; 38 1.20; 14 -1.20; 34 -110.25; 38 76.50; 14 -76.50; 34 -8.90; 38 5.65; "
     "14 -5.65; " "34 -94.75; 38 58.75; 14 -58.75; 34 -77; 38 49.10; 14 -49.10; 19 -37.73; 20 -37.73; "
     "4 614.51"},
    {31, Source::AR, 10, {}, nullptr, 1672.68, false, false,
     "34 -132; 38 60; 14 -60; 34 -33.75; 38 13.50; 14 -13.50; 34 -123.75; 38 56.25; 14 -56.25; 34 -108.75; "
     "38 48.50; 14 -48.50; 34 -12; 38 4; 14 -4; 34 -165.38; 38 76.50; 14 -76.50; 34 -360.45; 38 152.55; "
     "14 -152.55; 34 -113.70; 38 47; 14 -47; 34 -115.50; 38 49.10; 14 -49.10; 7 776.85; 66 388.43"},
    {32, Source::AR, 11, {}, nullptr, 521.07, false, false,
     "34 -200; 34 -106.40; 34 -36.75; 38 25.50; 14 -25.50; 34 -40; 34 -80; 19 -32.42; 4 495.57"},
    {33, Source::AP, 11, {}, nullptr, 1003.13, false, false,
     "42 450; 54 287.50; 55 200; 13 65.63; 23 -1003.13"},
};
// clang-format on

// The opening voucher's lines: a fixed amount plus an amount per month of activity.
struct OpeningLine {
    // An account may appear twice, as 66 and 67 do; each entry becomes a line of its own.
    int account;
    // Signed like the voucher lines. The fixed amounts sum to zero by themselves and so do the
    // monthly ones, so the voucher balances for any number of months.
    double fixed;
    // With three months of activity, account 17 gets -4000 - 100 x 3 = -4300.
    double perMonth;
};

// clang-format off
constexpr OpeningLine kOpeningLines[] = {
    {1, 20000, 0},   {2, 15000, 0},        {66, 7050, 0},  {3, 700, 0},       {67, 938, 0},
    {5, 51500, 0},   {8, 18500, 0},        {66, 8695, 0},  {11, 6000, 0},     {67, 8040, 0},
    {14, 118296, 0}, {15, 8000, 0},        {16, 9000, 0},  {17, -4000, -100}, {18, -5000, -125},
    {22, 0, -1750},  {32, -262719, 11125}, {33, 0, 20250}, {34, 0, -79875},   {38, 0, 45000},
    {39, 0, 200},    {40, 0, 300},         {41, 0, 250},   {42, 0, 450},      {43, 0, 150},
    {44, 0, 80},     {54, 0, 250},         {55, 0, 200},   {57, 0, 1500},     {58, 0, 120},
    {62, 0, 100},    {63, 0, 125},         {74, 0, 1750},
};
// clang-format on

constexpr double kOpeningFixedDebits = 271719;
// Less than the sum of the positive perMonth values, which is 81850. Account 32 opens with a
// credit of 262719 that its 11125 a month only reduces, so it adds no debit: 81850 - 11125 =
// 70725. This holds while that account stays in credit, as it does for the at most 12 months used
// here.
constexpr double kOpeningMonthlyDebits = 70725;

// Texts by profile: the generic one translated, the United States one fixed; some
// are followed by the previous month and year and a rate, never translated.
struct ProfileText {
    // The rates quoted in these texts are also built into the amounts of kVouchers, so change both
    // together. At 1.47, the opening 15000 on account 2 needs 15000 x 0.47 = 7050, the first line
    // of voucher 1.
    int voucher;
    const char* generic;
    const char* unitedStates;
    // The month and year are appended with no separator, so a text with this flag must end in a
    // space.
    bool dated;
    const char* rate;
};

// clang-format off
constexpr ProfileText kProfileTexts[] = {
    {1, N_("To record mth-end currency conversion @ 1.47/2.34"),
     "To record mth-end currency conversion to USD @ 1.47/2.34", false, ""},
    {18, N_("To reconcile Domestic bank to "), "To reconcile USD bank to ", true, ""},
    {19, N_("To reconcile Foreign 1 bank to "), "To reconcile EUR bank to ", true, " @1.5"},
    {20, N_("To reconcile Foreign 2 bank to "), "To reconcile GBP bank to ", true, " @2.2"},
    {21, N_("To record mth-end currency conversion @ 1.5/2.2"),
     "To record mth-end currency conversion to USD @ 1.5/2.2", false, ""},
};
// clang-format on

QString profileText(int voucher, const SampleContext& ctx) {
    for (const ProfileText& t : kProfileTexts)
        if (t.voucher == voucher) {
            // The United States text bypasses translation, so it stays English whatever the
            // program's language.
            QString text = ctx.unitedStates() ? QString::fromLatin1(t.unitedStates) : _(t.generic);
            if (t.dated)
                text += QStringLiteral("%1/%2").arg(ctx.dates.prevMonth).arg(ctx.dates.prevMonthYear);
            // For voucher 19 in the United States profile, with March 2024 as the previous month,
            // the result is "To reconcile EUR bank to 3/2024 @1.5".
            return text + QLatin1String(t.rate);
        }
    return {};
}

struct Line {
    int account;
    engine::Currency amount;
};

// Returns the lines in the order fillJVDet numbers them. Only the opening voucher depends on
// monthsOfActivity; the others are parsed from their text in kVouchers.
QList<Line> voucherLines(const Voucher& v, int monthsOfActivity) {
    QList<Line> lines;
    if (v.id == kOpening) {
        for (const OpeningLine& l : kOpeningLines)
            lines.append({l.account, engine::Currency::fromDouble(l.fixed + l.perMonth * monthsOfActivity)});
        return lines;
    }
    // The text must not end in a semicolon: that would give an empty last item, and parts.at(1)
    // would be out of range.
    for (const QString& item : QString::fromLatin1(v.lines).split(QLatin1Char(';'))) {
        // simplified() drops the space left after each semicolon. Without it, " 66 -7050" would
        // split into an empty first part and the account would read as 0.
        const QStringList parts = item.simplified().split(QLatin1Char(' '));
        Line line{parts.at(0).toInt(), {}};
        engine::Currency::parse(parts.at(1), &line.amount);
        lines.append(line);
    }
    return lines;
}

// The id serves as a position in the list, so invoice n has to stay at position n; otherwise a
// voucher would take the date, number and vendor of another invoice.
const APInvoice& apInvoice(int id) {
    return sampleAPInvoices()[id];
}

// Relies on the same match of id and position as apInvoice.
const ARInvoice& arInvoice(int id) {
    return sampleARInvoices()[id];
}

}  // namespace

void fillJV(const SampleContext& ctx) {
    // The calendar month two back doubles as the count of months of activity, as if the company
    // had opened in January of that year. In May it is 3; in January it is 11, for November of the
    // year before.
    const int months = ctx.dates.month2Back;
    SampleTable table(ctx.db, "JV");
    for (const Voucher& v : kVouchers) {
        QDate date;
        QString text;
        // Only the pair that matches the source is set. The others stay invalid QVariants, and a
        // GL voucher leaves all four that way.
        QVariant vendor, apId, customer, arId;
        switch (v.source) {
            case Source::GL:
                date = ctx.dates.dateOf(v.date);
                text = v.text ? QString::fromLatin1(v.text) : profileText(v.id, ctx);
                break;
            case Source::AP: {
                const APInvoice& inv = apInvoice(v.invoice);
                // Taking the invoice's own date also puts the voucher's GLYear and GLPeriod in the
                // invoice's month.
                date = ctx.dates.dateOf(inv.date);
                // The AP number is worked out with the sample dates, while the AR number is fixed
                // text in the invoice data.
                text = QStringLiteral("Factura AP ") + apInvoiceNumber(inv, ctx.dates);
                vendor = inv.vendor;
                apId = inv.id;
                break;
            }
            case Source::AR: {
                const ARInvoice& inv = arInvoice(v.invoice);
                date = ctx.dates.dateOf(inv.date);
                text = QStringLiteral("Factura AR ") + QLatin1String(inv.number);
                customer = inv.customer;
                arId = inv.id;
                break;
            }
        }
        // With three months of activity the opening voucher comes to 70725 x 3 + 271719 = 483894.
        const double amount =
            v.id == kOpening ? kOpeningMonthlyDebits * months + kOpeningFixedDebits : v.amount;
        // The number is the id plus 1001, so the vouchers run from 1001 to 1034.
        table.append({{"JVID", v.id},
                      {"GLYear", date.year()},
                      {"GLPeriod", date.month()},
                      {"JVNumber", 1001 + v.id},
                      {"Source", kSourceCodes[int(v.source)]},
                      {"TransType", v.source == Source::GL ? "JV" : "Inv"},
                      {"TransDate", date},
                      {"TransDescription", text},
                      {"VendorID", vendor},
                      {"APInvoiceID", apId},
                      {"CustomerID", customer},
                      {"ARInvoiceID", arId},
                      {"JVAmount", money(amount)},
                      {"Posted", false},
                      {"AutoReverse", v.autoReverse},
                      {"Recurring", v.recurring}});
    }
}

void fillJVCtl(const SampleContext& ctx) {
    SampleTable table(ctx.db, "JVCtl");
    // One past the last voucher, id 33 and number 1034; raise both when a voucher is added to
    // kVouchers.
    table.append({{"NextJVID", 34}, {"NextJVNumber", 1035}});
}

// Has to pass the same month2Back that fillJV uses, or the opening voucher's lines would no longer
// add up to its JVAmount.
void fillJVDet(const SampleContext& ctx) {
    SampleTable table(ctx.db, "JVDet");
    for (const Voucher& v : kVouchers) {
        int seq = 0;
        for (const Line& line : voucherLines(v, ctx.dates.month2Back))
            table.append({{"JVID", v.id},
                          {"Seq", ++seq},
                          {"GLAccountID", line.account},
                          {"GLAmount", QVariant::fromValue(line.amount)}});
    }
}

}  // namespace vorlix::sample
