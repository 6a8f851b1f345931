// The print data over stored invoices: unprinted ones in text order, one
// invoice by id, the calculated taxes, subtotal, terms and address lines, and
// the lines with item names, amounts and charged codes.
#include "print_fixture.h"

#include "receivables/print/ARInvoicePrintData.h"

namespace vorlix::receivables {
namespace {

// Opens ARInvoicePrintData over stored invoices and reads back what a report would print. Moving
// through qryARInv sets the current invoice, and tblARInvDet then gives that invoice's lines. An
// invoice has to be selected before open(), otherwise the unprinted ones are listed.
class PrintData : public test::PrintTest {
  protected:
    const TermsWords words{"Terms", "C.O.D.", "Prepayment", "Payable on Receipt", "Net"};
};

// Invoice numbers are ordered as text, so "1000" comes before "999". "998" is already printed and
// left out.
TEST_P(PrintData, UnprintedInvoicesInTextOrderWithTheirCalculatedFields) {
    addPrintInvoice(1, "999");
    addPrintInvoice(2, "1000", "DiscPC = 2, NetDays = 30, PaidAmount = 50");
    addPrintInvoice(3, "998", "Printed = true");
    addPrintLine(2, 1, 3, 12.345);
    addPrintLine(2, 2, 1, 5, "Blue\nLarge");
    // This tax exists, but the invoice does not charge it, so its caption must stay empty and its
    // amount 0.00.
    insert("Tax", {{"TaxID", 2},
                   {"TaxName", "PST"},
                   {"Rate", 8.0},
                   {"TaxCode", "P"},
                   {"TaxDescription", "PST"},
                   {"TaxGLAccountID", 1}});

    ARInvoicePrintData data(db(), words);
    data.open();
    QStringList seen;
    for (data.qryARInv.first(); !data.qryARInv.eof(); data.qryARInv.next())
        seen << data.qryARInv.fieldByName("InvoiceNo").asString();
    EXPECT_EQ(seen, QStringList({"1000", "999"}));

    // The loop ran to the end, so the cursor goes back to invoice 1000 before its fields and lines
    // are read.
    data.qryARInv.first();
    const auto field = [&](const char* name) { return data.qryARInv.fieldByName(name).displayText(); };
    EXPECT_EQ(field("Terms"), "Terms: 2% 0   Net 30");
    EXPECT_EQ(field("Tax1DescriptionRate"), "GST @ 7%");
    EXPECT_EQ(field("Tax2DescriptionRate"), "");
    EXPECT_EQ(field("Tax1Amount"), "7.00");
    EXPECT_EQ(field("Tax2Amount"), "0.00");
    // The lines add up to 42.04, so the subtotal comes from the invoice's own amounts and not from
    // them.
    EXPECT_EQ(field("Subtotal"), "100.00");
    EXPECT_EQ(field("AddressLine2P"), "Toronto, ON  M5V 2T6");
    EXPECT_EQ(field("AddressLine3P"), "Canada");
    EXPECT_EQ(field("ShiptoAddressLine2P"), "");

    QStringList lines;
    for (data.tblARInvDet.first(); !data.tblARInvDet.eof(); data.tblARInvDet.next()) {
        const auto line = [&](const char* name) { return data.tblARInvDet.fieldByName(name).displayText(); };
        lines << QStringList(
                     {line("ItemNo"), line("ItemDescription"), line("ExtAmount"), line("ApplicableTaxCodes")})
                     .join(' ');
    }
    // 3 x 12.345 = 37.035 is rounded to 37.04. The second line's own text does not show up in
    // ItemDescription.
    EXPECT_EQ(lines, QStringList({"1 Widget 37.04 G", "1 Widget 5.00 G"}));
}

// Selecting by id replaces the unprinted filter: printed invoice 3 is found and unprinted invoice
// 1 is not.
TEST_P(PrintData, OneInvoiceByIdPrintedOrNot) {
    addPrintInvoice(1, "999");
    addPrintInvoice(3, "998", "Printed = true");
    ARInvoicePrintData data(db(), words);
    data.selectInvoice(3);
    data.open();
    EXPECT_EQ(data.qryARInv.recordCount(), 1);
    EXPECT_EQ(data.qryARInv.fieldByName("InvoiceNo").asString(), "998");
}

VORLIX_BOTH_BACKENDS(PrintData);

}  // namespace
}  // namespace vorlix::receivables
