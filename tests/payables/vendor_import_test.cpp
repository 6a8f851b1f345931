// Import of vendors from comma-separated text.
#include "engine/Table.h"
#include "payables/vendorlist/ImportVendorsForm.h"
#include "payables/vendorlist/VendorImport.h"
#include "payables_fixture.h"
#include "support/company/ImportFile.h"

#include <QLineEdit>
#include <QPushButton>

namespace vorlix::payables {
namespace {

using test::PayablesTest;

// Runs the import once through PersonImport directly and once through the dialog, and compares the
// vendor table with the lines of the file. The direct tests cover skipped and repeated lines, id
// numbering, order and the refusal of a parallel run. The dialog test covers the checks made
// before the import starts. The csv helper writes the text to a file and gives its path; messages
// and scripted answers go through the company's dialogs.
class VendorImportTest : public PayablesTest {
  protected:
    // Gives the table as one string, with "; " between vendors and "-" for an empty field, so one
    // comparison covers the rows and their order.
    std::string vendors() {
        return rowsOf("SELECT VendorID, VendorNo, VendorName, ZipCode, CurrencyID, Suspended FROM Vendor ORDER BY "
                      "VendorID");
    }
    test::ImportFile csv{"vendors.csv"};
};

TEST_P(VendorImportTest, EmptyCounterGivesOneTwoThreeSkipsHalfLinesAndAsksAboutRepeatedNumbers) {
    ui::ScriptedDialogs& dialogs = company.dialogs();
    // The answer must be waiting before the run, which stops to ask about the repeated vendor.
    dialogs.answer(ui::Answer::Yes);
    int steps = 0;
    ledger::ImportObserver observer;
    observer.progress = [&steps](qint64, qint64) { ++steps; };
    ledger::PersonImport(db(), vendorImportKind())
        .run(csv.write("V1,Acme,,,,,123456789012,,,,,\n"
                       "V2,,,,,,,,,,,\n"
                       ",Nameless,,,,,,,,,,\n"
                       "V3,Bolt,,,,,,,,,,\n"
                       "v1,Again,,,,,,,,,,\n"
                       "V4,Cog,,,,,,,,,,\n"),
             observer);
    // Lines without a number or a name take no id, so V3 gets 2. The repeated v1, matched without
    // regard to case, does use up 3, and V4 gets 4. The twelve-digit zip is cut to ten characters.
    EXPECT_EQ(vendors(), "1 V1 Acme 1234567890 1 False; 2 V3 Bolt - 1 False; 4 V4 Cog - 1 False");
    EXPECT_EQ(dialogs.log(),
              QStringList{"yesNo: Vendor 'v1: Again' was not imported because vendor no. and/or name "
                          "already exists.\r\rContinue importing vendors?"});
    EXPECT_GE(steps, 6) << "every line steps the bar, skipped ones too";
    // Ids 1 to 4 were handed out, counting the one lost on the repeated line.
    EXPECT_EQ(count("SELECT NextVendorID FROM VendCtl"), 5);
    // The file brings its own vendor numbers, so the counter for them stays unset.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VendCtl WHERE NextVendorNo IS NULL OR NextVendorNo = 0"), 1);
}

TEST_P(VendorImportTest, LongFilesKeepFileOrderAndEveryColumn) {
    QByteArray file;
    for (int i = 1; i <= 60; ++i)
        file +=
            QStringLiteral("V%1,Vendor %1,%1 Dock Rd,Unit 2,Halifax,NS,B3H,Canada,Bob,555,v@x.ca,www.x.ca\n")
                .arg(i, 2, 10, QChar('0'))
                .toUtf8();
    EXPECT_EQ(ledger::PersonImport(db(), vendorImportKind()).run(csv.write(file)), 60);
    engine::Query q(db());
    q.setSql(
        "SELECT VendorID, VendorNo, VendorName, AddressLine2, WebPage, CurrencyID FROM Vendor ORDER BY "
        "VendorID");
    q.open();
    int line = 0;
    for (q.first(); !q.eof(); q.next()) {
        ++line;
        const QString number = QStringLiteral("%1").arg(line, 2, 10, QChar('0'));
        EXPECT_EQ(q.field(0).asInteger(), line) << "ids follow the file's lines";
        EXPECT_EQ(q.field(1).asString(), "V" + number);
        EXPECT_EQ(q.field(2).asString(), "Vendor " + number);
        // Three columns are joined to be checked at once: the second address line, the web page
        // and the currency, which is the company's default 1 because the file has none.
        EXPECT_EQ(q.field(3).asString() + q.field(4).asString() + q.field(5).asString(), "Unit 2www.x.ca1");
    }
    EXPECT_EQ(line, 60);
}

TEST_P(VendorImportTest, DialogRefusesBeforeAnythingIsWritten) {
    TfrmImportVendors dialog;
    EXPECT_EQ(dialog.windowTitle(), "Import Vendors");
    const QString file = csv.write("V1,Acme,,,,,,,,,,\n");
    // One dialog goes through the refusals in turn, so a refused OK must leave it ready for
    // another try.
    const struct {
        QString name;
        const char* message;
    } refusals[] = {{"", "error: File name must be entered"},
                    {"a.c", "error: File name invalid"},
                    {csv.pathOf("missing.csv"), "error: The specified file does not exist"}};
    for (const auto& r : refusals) {
        dialog.editFileFrom->setText(r.name);
        dialog.btnOKClick();
        EXPECT_EQ(company.dialogs().lastLine(), r.message);
    }
    engine::Query q(db());
    // With a valid file the next thing in the way is the missing default currency, which imported
    // vendors need.
    q.setSql("UPDATE Company SET DefaultCurrencyID = NULL");
    q.execSql();
    dialog.editFileFrom->setText(file);
    dialog.btnOKClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: The default Currency has not yet been set up.\r"
              "(menu File | General | Your Company)\r\rThis is used for imported vendors.");
    // Rejected is also the value of a dialog that has not been closed, so this says only that OK
    // was not accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(vendors(), "");
    q.setSql("UPDATE Company SET DefaultCurrencyID = 2");
    q.execSql();
    // The same dialog and file succeed once the currency is set, and the new vendor takes that
    // currency, 2.
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(vendors(), "1 V1 Acme - 2 False");
}

TEST_P(VendorImportTest, SecondImportWhileOneRunsIsRefused) {
    engine::TableDef staging;
    // An open staging table under this name is how a running import is recognised, so the test
    // creates and opens one itself.
    staging.name = "\\Memory\\VendorImport";
    staging.str("VendorNo", 10);
    db().createTable(staging);
    engine::Table running(db(), "\\Memory\\VendorImport");
    running.open();
    try {
        ledger::PersonImport(db(), vendorImportKind()).run(csv.write("V1,Acme,,,,,,,,,,\n"));
        // Reached only if the import ran in spite of the open table.
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Import Vendors is already running.\rMultiple instances are not allowed");
    }
}

VORLIX_BOTH_BACKENDS(VendorImportTest);

}  // namespace
}  // namespace vorlix::payables
