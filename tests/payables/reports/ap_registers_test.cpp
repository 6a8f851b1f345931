// Open payables, AP history, the cheque register and the purchase invoice
// register on small companies.
#include "ap_reports_fixture.h"
#include "payables/reports/APHistoryReport.h"
#include "payables/reports/APReportSelection.h"
#include "payables/reports/ChequeRegisterReport.h"
#include "payables/reports/OpenPayablesReport.h"
#include "payables/reports/PurchaseInvoiceRegisterReport.h"
#include "shell/Globals.h"

namespace vorlix::test {
namespace {

using payables::APReportInputs;

// Prints four reports over small sets of rows and compares pieces of the text with amounts worked
// out by hand. The base fixture supplies vendors, banks and an exchange rate; the derived one adds
// ledger accounts and invoices with detail lines, from which the tax is split off. Each run
// creates a fresh report, hands it the selection, opens its query and prints. The user's country
// is global state that changes headings and tax columns, so a test that depends on it sets it
// before the run.
class APRegistersTest : public APReportsTest {
  protected:
    APRegistersTest() {
        addVendor(1, "V1", "Acme");
        addVendor(2, "V2", "Zed", {}, false, 2);
        exec("UPDATE Currency SET ExchangeRate = 0.8 WHERE CurrencyID = 2");
        insert("Bank", {{"BankID", 1}, {"BankName", "First Bank"}});
        insert("Bank", {{"BankID", 2}, {"BankName", "Second Bank"}});
    }
    // The reports keep their data in differently named queries, so the caller passes a function
    // that picks the one to open. The selection is handed over before that query is opened.
    template <class Rpt>
    QString run(const APReportInputs& in, std::function<engine::Query&(Rpt&)> query) {
        Rpt rpt(db());
        rpt.select(in);
        query(rpt).open();
        return pages(rpt);
    }
    // The country outlives a single test, so it is reset here to keep one test's setting from
    // reaching the next. Tests of the derived fixture pass through this too.
    ~APRegistersTest() override { shell::UserCountry = "unknown"; }
};

TEST_P(APRegistersTest, OpenPayablesReadsTheStoredBalance) {
    // The last argument is the stored balance, which alone decides what is open. The unposted
    // payment of the full 100 below therefore changes nothing in the report.
    addInvoice({1, 1, "PAIDUNPOST", QDate(2024, 6, 1), 100, true, 100});
    addPayment(1, 1, QDate(2024, 6, 5), 1, 100, false);
    addInvoice({2, 1, "UNPOSTED", QDate(2024, 6, 2), 40, false, 40});
    addInvoice({3, 1, "CREDIT", QDate(2024, 6, 3), -15, true, -15});
    // The stored balance of 0 keeps this invoice out, although no payment for it was added.
    addInvoice({4, 1, "SETTLED", QDate(2024, 6, 4), 30, true, 0});
    addInvoice({5, 2, "Z-1", QDate(2024, 6, 4), 50, true, 50});
    const QString text = run<payables::TrptOpenPayables>({}, [](auto& r) -> engine::Query& { return r.qryAPInv; });
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains("PAIDUNPOST | 01 Jun 24 | 100.00 | 100.00"));
    EXPECT_TRUE(text.contains("Not Posted | UNPOSTED"));
    EXPECT_TRUE(text.contains("CREDIT | 03 Jun 24 | (15.00) | (15.00)"));
    EXPECT_FALSE(text.contains("SETTLED"));
    // Unposted invoices and credits count as well: 100 + 40 - 15 = 125. The domestic report total
    // then adds the other vendor's 50 at 0.8, giving 165.
    EXPECT_TRUE(text.contains("Vendor Total: | 125.00"));
    EXPECT_TRUE(text.contains("Vendor Total (Domestic): | 40.00"));
    EXPECT_TRUE(text.contains("Report Total (Domestic): | 165.00"));

    APReportInputs zed;
    // The id picks the rows, while the name is the text expected in the heading, so a test has to
    // set both.
    zed.vendorId = 2;
    zed.vendorName = "Zed";
    const QString one = run<payables::TrptOpenPayables>(zed, [](auto& r) -> engine::Query& { return r.qryAPInv; });
    EXPECT_FALSE(one.contains("Acme"));
    EXPECT_TRUE(one.contains("Vendor: Zed"));
}

TEST_P(APRegistersTest, HistoryListsInvoicesAndPayments) {
    addType(3, "Parts");
    exec("UPDATE Vendor SET VendorTypeID = 3 WHERE VendorID = 2");
    addInvoice({1, 1, "A-1", QDate(2024, 3, 5), 100});
    // Left unposted, yet the history lists it and includes its 60 in the payment total.
    addPayment(1, 1, QDate(2024, 3, 5), 1, 60, false, "000101");
    addInvoice({2, 1, "A-2", QDate(2024, 4, 1), 20});
    addInvoice({3, 2, "Z-1", QDate(2024, 3, 10), 50});
    // Method 3 without a number: the line goes straight from the method's text to the amount.
    addPayment(2, 2, QDate(2024, 3, 12), 3, 50, true, "", 3);
    const auto history = [](auto& r) -> engine::Query& { return r.qryAPHistory; };

    const QString all = run<payables::TrptAPHistory>({}, history);
    SCOPED_TRACE(all.toStdString());
    // On one day the invoice comes before the payment.
    EXPECT_TRUE(all.contains("05 Mar 24 | A-1 | 100.00\nFirst Bank | 05 Mar 24 |            | Cheque | 000101 | 60.00\n"));
    EXPECT_TRUE(all.contains("First Bank | 12 Mar 24 |            | Transferencia | 50.00"));
    // 100 + 20 + 50, with the second vendor's 50 taken at face value and not converted to 40.
    EXPECT_TRUE(all.contains("3 invoices   170.00"));
    EXPECT_TRUE(all.contains("2 payments   110.00"));

    APReportInputs in;
    in.vendorTypeId = 3;
    in.typeName = "Parts";
    const QString parts = run<payables::TrptAPHistory>(in, history);
    EXPECT_FALSE(parts.contains("A-1"));
    EXPECT_TRUE(parts.contains("1 invoices   50.00"));
    EXPECT_TRUE(parts.contains("Type: Parts"));

    in = {};
    // Starting on 6 March cuts off the invoice and the payment of the day before, leaving 20 + 50
    // = 70 in invoices and one payment of 50.
    in.dateFrom = QDate(2024, 3, 6);
    in.dateTo = QDate(2024, 4, 30);
    const QString dates = run<payables::TrptAPHistory>(in, history);
    EXPECT_TRUE(dates.contains("2 invoices   70.00")) << dates.toStdString();
    EXPECT_TRUE(dates.contains("1 payments   50.00"));
    EXPECT_TRUE(dates.contains("06 Mar 24 - 30 Apr 24"));

    in = {};
    // Only the invoice of 1 April falls in this period. With no payments left, the closing line
    // shows the count without an amount.
    in.period = 4;
    const QString invoicesOnly = run<payables::TrptAPHistory>(in, history);
    EXPECT_TRUE(invoicesOnly.contains("1 invoices   20.00"));
    EXPECT_TRUE(invoicesOnly.contains("\n0 payments\n")) << invoicesOnly.toStdString();
}

TEST_P(APRegistersTest, ChequeRegisterListsNumberedChequesByBank) {
    addPayment(1, 1, QDate(2024, 3, 5), 0, 60, true, "000101");
    // Method 2 and bank 2. The cheque is unposted but still listed, as the report total of 60 + 80
    // + 70 = 210 shows.
    addPayment(2, 1, QDate(2024, 3, 6), 0, 70, false, "000102", 2, 2);
    addPayment(3, 2, QDate(2024, 3, 7), 0, 80, true, "000103");
    // A void cheque stays in the register with its amount: the 140 for the first bank is 60 + 80.
    exec("UPDATE APCheq SET Void = true WHERE ChequeID = 3");
    addPayment(4, 2, QDate(2024, 3, 8), 0, 90, true, "");          // no number
    addPayment(5, 2, QDate(2024, 3, 9), 0, 95, true, "000104", 3);  // a transfer
    const auto cheques = [](auto& r) -> engine::Query& { return r.qryAPCheq; };

    const QString all = run<payables::TrptChequeRegister>({}, cheques);
    SCOPED_TRACE(all.toStdString());
    EXPECT_TRUE(all.startsWith("Cheque Register"));
    EXPECT_TRUE(all.contains("First Bank\n000101 | 05 Mar 24 | 60.00 | V1 | Acme\n000103 | 07 Mar 24 | 80.00 | V2 | Zed\n"
                             "Bank Total: | 140.00\nSecond Bank\n000102"));
    EXPECT_TRUE(all.contains("Report Total: | 210.00"));
    // The two payments left out are the cheque without a number and the transfer, which is dropped
    // even though it has one.
    EXPECT_FALSE(all.contains("90.00"));
    EXPECT_FALSE(all.contains("95.00"));

    // Changes the wording of both the title and the number column; the bank chosen below is
    // independent of it.
    shell::UserCountry = "United States";
    APReportInputs in;
    in.bankId = 2;
    in.bankName = "Second Bank";
    const QString second = run<payables::TrptChequeRegister>(in, cheques);
    EXPECT_TRUE(second.startsWith("Check Register | Bank: Second Bank\n")) << second.toStdString();
    EXPECT_TRUE(second.contains("Check no."));
    EXPECT_FALSE(second.contains("000101"));
}

// Gives the register accounts that differ in the tax word in their names, because the names decide
// which detail lines count as tax. The invoices all belong to the first vendor and share one date,
// so the expected lines differ only in number and amounts.
class PurchaseRegisterTest : public APRegistersTest {
  protected:
    PurchaseRegisterTest() {
        addAccounts({{10, "2100"}, {11, "2110"}, {12, "2120"}, {13, "2130"}, {14, "6100"}, {15, "2140"}});
        const std::pair<int, const char*> names[] = {{10, "GST on Purchases"}, {11, "PST Paid"}, {12, "VAT Input"},
                                                     {13, "Iva Acreditable"}, {14, "Office Rent"}, {15, "IVA Soportado"}};
        for (auto [id, name] : names)
            exec(QString("UPDATE GLAccnt SET AccountName = '%1' WHERE GLAccountID = %2").arg(name).arg(id));
        // The 226 is 22 + 4 + 200. Where GST is the tax, only the 22 is split off and the 4 on the
        // PST account stays in the net amount of 204.
        addRegisterInvoice(1, "P-1", 226, {{10, 22}, {11, 4}, {14, 200}});
        addRegisterInvoice(2, "P-2", 120, {{12, 20}, {14, 100}});
        addRegisterInvoice(3, "P-3", 116, {{13, 16}, {14, 100}});
        addRegisterInvoice(4, "P-4", 116, {{15, 16}, {14, 100}});
        // These three are kept out of the register by their description. They vary in capitals and
        // in the accent, and neither may make a difference.
        addRegisterInvoice(5, "DECL-1", 10, {{14, 10}}, "DECLARACIÓN de impuestos junio");
        addRegisterInvoice(6, "DECL-2", 10, {{14, 10}}, "declaración De Impuestos julio");
        addRegisterInvoice(7, "DECL-3", 10, {{14, 10}}, "Declaracion de impuestos mayo");
        addInvoice({8, 1, "UNPOSTED", QDate(2024, 6, 1), 10, false});
    }
    // The invoice amount is not worked out from the lines, so the caller has to pass lines that
    // add up to it, or the expected split no longer makes sense.
    void addRegisterInvoice(qint64 id, const QString& number, double amount,
                            std::initializer_list<std::pair<int, double>> lines, const QString& description = {}) {
        addInvoice({id, 1, number, QDate(2024, 6, 1), amount});
        exec(QString("UPDATE APInv SET Description = '%1' WHERE APInvoiceID = %2").arg(description).arg(id));
        int seq = 0;
        // Lines are numbered from 1 in the order given.
        for (auto [account, glAmount] : lines)
            insert("APInvDet", {{"APInvoiceID", id}, {"Seq", ++seq}, {"GLAccountID", account}, {"GLAmount", glAmount}});
    }
    // Hides the function of the same name in the base class, which is why the call inside has to
    // name that class.
    QString run(const APReportInputs& in = {}) {
        return APRegistersTest::run<payables::TrptPurchaseInvoiceRegister>(
            in, [](auto& r) -> engine::Query& { return r.qryAPInv; });
    }
};

TEST_P(PurchaseRegisterTest, SplitsTheTaxByCountry) {
    struct Case {
        const char* country;
        const char* heading;
        std::vector<const char*> lines;
    } cases[] = {
        {"Australia", "GST", {"P-1 | 01 Jun 24 | Acme | 204.00 | 204.00 | 22.00 | 22.00 | 226.00",
                              "P-2 | 01 Jun 24 | Acme | 120.00 | 120.00 | 0.00 | 0.00 | 120.00"}},
        {"United Kingdom", "VAT", {"P-2 | 01 Jun 24 | Acme | 100.00 | 100.00 | 20.00 | 20.00 | 120.00",
                                   "P-1 | 01 Jun 24 | Acme | 226.00"}},
        {"Mexico", "IVA", {"P-1 | 01 Jun 24 | Acme | 204.00", "P-2 | 01 Jun 24 | Acme | 100.00",
                           "P-3 | 01 Jun 24 | Acme | 116.00 | 116.00 | 0.00",
                           "P-4 | 01 Jun 24 | Acme | 100.00 | 100.00 | 16.00"}},
    };
    // Each round sets the country before a new report is built, so the heading and the split both
    // come from that setting.
    for (const Case& c : cases) {
        shell::UserCountry = c.country;
        const QString text = run();
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QString("| %1 | Domestic | Total").arg(c.heading))) << c.country;
        for (const char* line : c.lines)
            EXPECT_TRUE(text.contains(line)) << c.country << ": " << line;
        for (const char* absent : {"DECL-", "UNPOSTED"})
            EXPECT_FALSE(text.contains(absent)) << absent;
    }
}

TEST_P(PurchaseRegisterTest, CountryIsAParameterAndTheRateTheInvoices) {
    // The doubled apostrophe is how SQL writes a single one inside quotes; the selection below
    // passes the name with just one and must still find the vendor.
    exec("UPDATE Vendor SET Country = 'Côte d''Ivoire' WHERE VendorID = 1");
    // Only this invoice changes currency and its vendor is left alone, so the conversion has to
    // follow the invoice: net 100 becomes 80 and tax 20 becomes 16 at 0.8.
    exec("UPDATE APInv SET CurrencyID = 2 WHERE APInvoiceID = 2");
    APReportInputs in;
    in.country = "Côte d'Ivoire";
    in.period = 6;
    shell::UserCountry = "United Kingdom";
    const QString text = run(in);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains("Period: 06     Country: Côte d'Ivoire"));
    EXPECT_TRUE(text.contains("P-2 | 01 Jun 24 | Acme | 100.00 | 80.00 | 20.00 | 16.00 | 120.00"));
    // The net total adds domestic amounts, 226 + 80 + 116 + 116 = 538, and the tax total holds
    // only the converted 16.
    EXPECT_TRUE(text.contains("Report Total: | 538.00 | 16.00")) << "domestic sums";

    // The whole text must be compared as one country name, which no vendor has, so nothing is
    // listed. Pasted into the SQL instead, its last part would be true for each row and P-1 would
    // appear.
    in.country = "x' OR 'a'='a";
    EXPECT_FALSE(run(in).contains("P-1"));
}

VORLIX_BOTH_BACKENDS(APRegistersTest);
// Named separately because tests written for a derived fixture form a suite of their own, which
// the line for the base fixture does not cover.
VORLIX_BOTH_BACKENDS(PurchaseRegisterTest);

}  // namespace
}  // namespace vorlix::test
