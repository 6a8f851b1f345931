// The texts a printed invoice computes: terms lines with the settings file's
// words, tax captions, address lines that move up, and the charged tax codes.
#include "platform/ProfileFile.h"
#include "receivables/print/InvoicePrintTexts.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace vorlix::receivables {
namespace {

// Checks the functions that turn an invoice's stored values into printed text. They need no
// database, so these are plain tests, most of them tables of input and expected output. The
// settings file comes in only through TermsWords::read, whose words are then passed to termsLine
// like any others.
TEST(InvoicePrintTexts, TermsLineTakesTheFirstTermThatIsSet) {
    const TermsWords words{"Terms", "C.O.D.", "Prepayment", "Payable on Receipt", "Net"};
    // The order is free text, then C.O.D., then prepayment; only without these do the discount and
    // the net days count. A discount without days prints "2% 0", a discount of 0 is left out with
    // its days, and net days of 0 or null give "Payable on Receipt".
    struct Case {
        InvoiceTerms terms;
        QString line;
    } cases[] = {
        {{2.0, QVariant(), 30, false, false, {}}, "Terms: 2% 0   Net 30"},
        {{1.5, 10, 0, false, false, {}}, "Terms: 1.5% 10   Payable on Receipt"},
        {{0.0, 10, 0, false, false, {}}, "Terms: Payable on Receipt"},
        {{QVariant(), QVariant(), QVariant(), false, false, {}}, "Terms: Payable on Receipt"},
        {{2.0, 10, 30, true, true, {}}, "Terms: C.O.D."},
        {{2.0, 10, 30, false, true, {}}, "Terms: Prepayment"},
        {{2.0, 10, 30, true, false, "End of month"}, "Terms: End of month"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(termsLine(words, c.terms), c.line);
}

// Only two words are written to the file; those without an entry, such as "C.O.D.", keep their
// default. Thirty net days then print as "Neto 30".
TEST(InvoicePrintTexts, SettingsFileWordsReplaceTheTranslatedOnesAsWritten) {
    QTemporaryDir dir;
    platform::ProfileFile settings(dir.filePath("Vorlix.ini"));
    settings.writeString("Invoice", "Net", "Neto");
    settings.writeString("Invoice", "Terms", "Condiciones");
    const TermsWords words = TermsWords::read(settings);
    EXPECT_EQ(words.cod, "C.O.D.");
    EXPECT_EQ(termsLine(words, {0.0, QVariant(), 30, false, false, {}}), "Condiciones: Neto 30");
}

// The description decides, not the name: "QST Quebec" prints the name alone, while a plain "QST"
// shows its rate. Rates are printed without trailing zeros, and a rate of 0 adds nothing to the
// name.
TEST(InvoicePrintTexts, TaxCaptionShowsTheRateExceptForQuebec) {
    EXPECT_EQ(taxDescriptionRate("QST", "QST Quebec", 9.975), "QST");
    EXPECT_EQ(taxDescriptionRate("GST", "GST", 7.5), "GST @ 7.5%");
    EXPECT_EQ(taxDescriptionRate("GST", "GST", 7), "GST @ 7%");
    EXPECT_EQ(taxDescriptionRate("QST", "QST", 9.975), "QST @ 9.975%");
    EXPECT_EQ(taxDescriptionRate("Exempt", "Exempt", 0), "Exempt");
    EXPECT_EQ(taxDescriptionRate("", "", 0), "");
}

// Without a second line the city and country each move up one, leaving the last line empty. The
// comma belongs to the province, so it prints even without a city and is missing in "Madrid
// 28001".
TEST(InvoicePrintTexts, AddressLinesMoveUpWithoutASecondLine) {
    struct Case {
        QString line2, city, province, zip, country;
        PrintedAddress printed;
    } cases[] = {
        {"Suite 4", "Toronto", "ON", "M5V 2T6", "Canada", {"Suite 4", "Toronto, ON  M5V 2T6", "Canada"}},
        {"", "Toronto", "ON", "M5V 2T6", "Canada", {"Toronto, ON  M5V 2T6", "Canada", ""}},
        {"", "", "ON", "", "", {", ON", "", ""}},
        {"", "Madrid", "", "28001", "", {"Madrid  28001", "", ""}},
    };
    for (const Case& c : cases) {
        const PrintedAddress a = printedAddress(c.line2, c.city, c.province, c.zip, c.country);
        EXPECT_EQ(QStringList({a.line2, a.line3, a.line4}),
                  QStringList({c.printed.line2, c.printed.line3, c.printed.line4}));
    }
}

// The first argument holds the line's codes, the other two those the invoice charges. P is dropped
// from "GPQ" because neither of them is P.
TEST(InvoicePrintTexts, LineShowsOnlyTheCodesTheInvoiceCharges) {
    EXPECT_EQ(applicableTaxCodes("GPQ", "G", "Q"), "GQ");
    EXPECT_EQ(applicableTaxCodes("P", "G", "Q"), "");
    EXPECT_EQ(applicableTaxCodes("QG", "G", ""), "G");
    EXPECT_EQ(applicableTaxCodes("GPQX", "X", ""), "");  // only the first three count
    EXPECT_EQ(applicableTaxCodes("", "G", "Q"), "");
}

}  // namespace
}  // namespace vorlix::receivables
