// One invoice as a CSV file laid out like the printed invoice: the heading
// blocks, the "Same" ship-to form, note rows under their line, the totals
// block leaving out a zero tax and an empty company message, the credit title.
#include "../print/print_fixture.h"

#include "receivables/exports/InvoiceCsv.h"
#include "receivables/print/ARInvoicePrintData.h"

#include <QTemporaryDir>

namespace vorlix::receivables {
namespace {

// Turns one stored invoice into rows of CSV fields and checks them by position, then checks
// separately how rows are written to a file. The fixture's helper loads the invoice through the
// print data and passes it on with the company details. Rows arrive with their texts already
// quoted, so tests join them with plain commas. A change in the number of heading rows moves the
// later indexes.
class InvoiceCsv : public test::PrintTest {
  protected:
    // The invoice is selected before the data is opened, so that opening reads that invoice. The
    // terms words are passed in because the print data takes its wording from the caller.
    CsvRows rowsOf(qint64 id, const InvoiceCompany& company) {
        ARInvoicePrintData data(db(), TermsWords{"Terms", "C.O.D.", "Prepayment", "Payable on Receipt", "Net"});
        data.selectInvoice(id);
        data.open();
        return invoiceCsvRows(data, company);
    }
    static QString joined(const QStringList& row) { return row.join(','); }
};

TEST_P(InvoiceCsv, InvoiceWithNotesSameShipToAndNoSecondTax) {
    addPrintInvoice(7, "1234", "Description = '12\" pipe'");
    // The note mixes CR LF and LF line ends; both must split it, giving three rows under the item
    // with the text in the description column.
    addPrintLine(7, 1, 1.5, 10, "Blue\r\nLarge\nBoxed");
    addPrintLine(7, 2, 2, 12.25);
    const InvoiceCompany company = layoutSettings().company;  // no message

    const CsvRows rows = rowsOf(7, company);
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), 6);
    // 16 rows down to the column headings, 2 items, 3 note rows, 5 rows from Subtotal to the
    // terms, then a blank row and 2 company rows: 29 in all, so the last index is 28.
    ASSERT_EQ(rows.size(), 16u + 2 + 3 + 5 + 3);
    EXPECT_EQ(joined(rows[0]), "\"Test Ltd\",Invoice,,,,");
    EXPECT_EQ(joined(rows[1]), "\"5 Bay St, Toronto\",,,,,");
    EXPECT_EQ(joined(rows[2]), "\"Tel: 416-555-0100\",,,,,");
    EXPECT_EQ(joined(rows[3]), ",,,,,");
    EXPECT_EQ(joined(rows[5]), "Sold to,Ship to,Invoice no.,,,");
    EXPECT_EQ(joined(rows[6]), "\"Acme Ltd.\",Same,\"1234\",,,");
    EXPECT_EQ(joined(rows[7]), "\"1 King St\",,Invoice Date,,,");
    EXPECT_EQ(rows[8][1], "");
    EXPECT_EQ(rows[8][2], "05/03/2026");
    EXPECT_EQ(rows[9][1], "");
    EXPECT_EQ(rows[10].mid(1, 2), QStringList({"", "\"PO-1234\""}));
    EXPECT_EQ(joined(rows[13]), "\"12\"\" pipe\",,,,,");
    EXPECT_EQ(joined(rows[15]), "Quantity,Item no.,Description,Unit Price,Tax,Amount");
    EXPECT_EQ(joined(rows[16]), "1.5,\"1\",\"Widget\",10,\"G\",15");
    EXPECT_EQ(joined(rows[17]), ",,\"Blue\",,,");
    EXPECT_EQ(joined(rows[18]), ",,\"Large\",,,");
    EXPECT_EQ(joined(rows[19]), ",,\"Boxed\",,,");
    EXPECT_EQ(joined(rows[20]), "2,\"1\",\"Widget\",12.25,\"G\",24.5");
    // The items add up to 15 + 24.5 = 39.5, yet 100 is expected: the totals come from the invoice
    // record and are not summed from the lines.
    EXPECT_EQ(joined(rows[21]), ",,,,Subtotal,100");
    EXPECT_EQ(joined(rows[22]), ",,,,\"GST @ 7%\",7");
    EXPECT_EQ(joined(rows[23]), ",,,,Invoice Amount,107");
    EXPECT_EQ(rows[25][5].left(7), "\"Terms:");
    EXPECT_EQ(joined(rows[26]), ",,,,,");
    EXPECT_EQ(joined(rows[27]), "\"Test Ltd     R123\",,,,,");
    EXPECT_EQ(joined(rows[28]), "\"5 Bay St, Toronto   Tel: 416-555-0100\",,,,,");
}

TEST_P(InvoiceCsv, CreditNoteWithShipToAndCompanyMessage) {
    exec("UPDATE Customer SET ShipToName = 'Dock 4', ShipToAddressLine1 = '9 Pier Rd', "
         "CustomerMessage = 'Thanks' WHERE CustomerID = 1");
    // The negative amount is what turns the title into "Credit Note"; nothing else set here marks
    // the invoice as one.
    addPrintInvoice(8, "C-1", "InvoiceAmount = -53.5");
    InvoiceCompany company = layoutSettings().company;
    company.message = "Pay within 30 days";
    // An empty phone leaves its heading row in place but blank, while in the closing rows the
    // phone and the tax number disappear together with the spacing and "Tel:" before them.
    company.phone.clear();
    company.taxNo.clear();

    const CsvRows rows = rowsOf(8, company);
    EXPECT_EQ(rows[0][1], "Credit Note");
    EXPECT_EQ(rows[2][0], "");
    EXPECT_EQ(rows[6][1], "\"Dock 4\"");
    EXPECT_EQ(rows[7][1], "\"9 Pier Rd\"");
    EXPECT_EQ(rows[16][0], "\"Thanks\"");
    // The closing rows are counted from the end, because the company message adds rows before them
    // and the index from the top would depend on the rows between.
    const std::size_t n = rows.size();
    EXPECT_EQ(joined(rows[n - 5]), ",,,,,");
    EXPECT_EQ(joined(rows[n - 4]), "\"Pay within 30 days\",,,,,");
    EXPECT_EQ(joined(rows[n - 2]), "\"Test Ltd\",,,,,");
    EXPECT_EQ(joined(rows[n - 1]), "\"5 Bay St, Toronto\",,,,,");
}

TEST(InvoiceCsvFile, LinesEndWithCrLfAndAnUnwritableFileThrows) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ARInvoice1234.csv");
    // Fields are written as given, without quotes being added; quoting is done earlier, when the
    // rows are built. An empty first field still gets its comma.
    writeCsvRows({{"a", "b"}, {"", "c"}}, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("a,b\r\n,c\r\n"));
    // The folder "missing" does not exist and is not created, so the write fails with an exception
    // instead of returning quietly.
    EXPECT_THROW(writeCsvRows({{"a"}}, dir.filePath("missing/x.csv")), std::runtime_error);
}

VORLIX_BOTH_BACKENDS(InvoiceCsv);

}  // namespace
}  // namespace vorlix::receivables
