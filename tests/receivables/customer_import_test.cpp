// Import of customers from comma-separated text.
#include "engine/Table.h"
#include "receivables/customers/CustomerImport.h"
#include "receivables/customers/CustomerImportForm.h"
#include "receivables_fixture.h"
#include "support/company/ImportFile.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vorlix::receivables {
namespace {

using test::ReceivablesTest;

// Runs the import twice over: straight through PersonImport, where run() turns a refusal into
// text, and through the dialog, whose own checks come first. Each test writes its lines to the
// temporary csv file and then compares the stored rows, the counters and the dialog log.
class CustomerImportTest : public ReceivablesTest {
  protected:
    // The customer of the base fixture becomes number 1001 with id 500. A file row numbered 1001
    // therefore repeats an existing number, and customers() can leave the old row out by its id.
    // Currency 7 is the company default that imported rows take over.
    CustomerImportTest() {
        addCurrency(7, "Dollar");
        addCompanyRow().fieldByName("DefaultCurrencyID").setValue(7);
        company.context().tblCompany().post();
        engine::Query q(db());
        q.setSql("UPDATE Customer SET CustomerNo = '1001', CustomerID = 500");
        q.execSql();
    }
    // The import's refusal, or "" when it ran.
    QString run(const QByteArray& text) {
        // A refusal arrives as a std::runtime_error and is returned as text. An import stopped by
        // the user's No throws nothing, so it also gives an empty string.
        try {
            ledger::PersonImport(db(), customerImportKind()).run(csv.write(text));
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // Fields are separated by a blank and rows by "; ". A field left empty in the file shows as
    // "-", and the order by id is the order of import.
    std::string customers() {
        return rowsOf("SELECT CustomerID, CustomerNo, CustomerName, ZipCode, WebPage, CurrencyID, COD, Prepayment, "
                      "Suspended, PrintStatement, AllowBackorders FROM Customer WHERE CustomerID <> 500 ORDER BY "
                      "CustomerID");
    }
    test::ImportFile csv{"customers.csv"};
};

// Ids go by the rows that have a number: Bolt takes 10020, ACME-1 10021, the repeated 1001 uses up
// 10022 without being stored, and Cog takes 10023. The row without a number uses no id and raises
// no question.
TEST_P(CustomerImportTest, ImportsFromTheIdCounterSkipsBlankNumbersAndAsksAboutRepeatedOnes) {
    insert("CustCtl", {{"NextCustomerNo", 1005}, {"NextCustomerID", 10020}});
    company.dialogs().answer(ui::Answer::Yes);
    EXPECT_EQ(run("2001,Bolt,,,,,123456789012,,,,,http://bolt.example\n"
                  ",Nameless,,,,,,,,,,\n"
                  "ACME-1,No Name Twin,,,,,,,,,,\n"
                  "1001,Acme Ltd.,,,,,,,,,,\n"
                  "2002,Cog,,,,,,,,,,\n"),
              "");
    EXPECT_EQ(customers(),
              "10020 2001 Bolt 1234567890 http://bolt.example 7 False False False True True; "
              "10021 ACME-1 No Name Twin - - 7 False False False True True; "
              "10023 2002 Cog - - 7 False False False True True");
    EXPECT_EQ(
        company.dialogs().log(),
        QStringList{"yesNo: Customer '1001: Acme Ltd.' was not imported because customer no. and/or name "
                    "already exists.\r\rContinue importing customers?"});
    // Four numbered rows move the id counter from 10020 to 10024, the refused one included. The
    // number counter stays at 1005 because the numbers come from the file.
    EXPECT_EQ(count("SELECT NextCustomerID FROM CustCtl"), 10024);
    EXPECT_EQ(count("SELECT NextCustomerNo FROM CustCtl"), 1005);
    // The staging table must be gone after the run.
    EXPECT_FALSE(db().tableExists("\\Memory\\CustomerImport"));
}

TEST_P(CustomerImportTest, NoStopsAndKeepsTheEarlierRowsAnEmptyCounterStartsAtOne) {
    company.dialogs().answer(ui::Answer::No);
    // The third row repeats 1001, so the question comes there, and the answer No keeps 2002 from
    // being reached.
    EXPECT_EQ(run("2001,Bolt,,,,,,,,,,\nacme-x,x,,,,,,,,,,\n1001,Acme again,,,,,,,,,,\n2002,Cog,,,,,,,,,,\n"),
              "");
    EXPECT_EQ(customers(),
              "1 2001 Bolt - - 7 False False False True True; 2 acme-x x - - 7 False False False True True")
        << "an empty counter gives 1; No keeps the rows before the question";
}

TEST_P(CustomerImportTest, RefusalsComeBeforeAnythingIsRead) {
    engine::TableDef staging;
    staging.name = "\\Memory\\CustomerImport";
    staging.str("CustomerNo", 10);
    db().createTable(staging);
    {
        // An open staging table is what an import under way looks like to a second one. The block
        // ends this hold before the next refusal is provoked.
        engine::Table running(db(), "\\Memory\\CustomerImport");
        running.open();
        EXPECT_EQ(run("2001,Bolt,,,,,,,,,,\n"),
                  "Import Customers is already running.\rMultiple instances are not allowed");
    }
    engine::Query q(db());
    // Imported rows take their currency from the company, so without a default the import is
    // refused before a customer is stored.
    q.setSql("UPDATE Company SET DefaultCurrencyID = NULL");
    q.execSql();
    EXPECT_EQ(run("2001,Bolt,,,,,,,,,,\n"),
              "The default Currency has not yet been set up.\r"
              "(menu File | General | Your Company)\r\r"
              "This is used for imported customers.");
    EXPECT_EQ(customers(), "");
}

TEST_P(CustomerImportTest, DialogRefusesBadFileNamesAndEndsWithOkAfterTheImport) {
    TfrmImportCustomers dialog;
    EXPECT_EQ(dialog.windowTitle(), "Import Customers");
    const struct {
        QString name;
        const char* message;
    } refusals[] = {{"", "error: File name must be entered"},
                    {"a.c", "error: File name invalid"},
                    {csv.pathOf("missing.csv"), "error: The specified file does not exist"}};
    // The same dialog is used again after each refusal. Its result stays Rejected, so a wrong name
    // can be corrected and OK pressed once more, as the lines below do.
    for (const auto& r : refusals) {
        dialog.editFileFrom->setText(r.name);
        dialog.btnOKClick();
        EXPECT_EQ(company.dialogs().lastLine(), r.message);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    dialog.editFileFrom->setText(csv.write("2001,Bolt,,,,,,,,,,\n"));
    dialog.btnOKClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(customers(), "1 2001 Bolt - - 7 False False False True True");
}

// The bar follows the rows a thousandth of the way at a time and ends full.
TEST_P(CustomerImportTest, DialogSetsTheBarAtMostAThousandTimesAPhaseAndEndsFull) {
    QByteArray file;
    // With 3000 rows a thousandth of the way is three rows, which makes the limit on bar updates
    // visible.
    for (int i = 1; i <= 3000; ++i)
        file += "N" + QByteArray::number(i) + ",Name " + QByteArray::number(i) + "\n";
    insert("CustCtl", {{"NextCustomerID", 10000}});
    TfrmImportCustomers dialog;
    int sets = 0;
    QObject::connect(dialog.ProgressBar1, &QProgressBar::valueChanged, [&](int) { ++sets; });
    dialog.editFileFrom->setText(csv.write(file));
    dialog.btnOKClick();
    EXPECT_EQ(dialog.ProgressBar1->maximum(), 3000);
    EXPECT_EQ(dialog.ProgressBar1->value(), 3000);
    // Reading may set the 101 values from 0 to 100, and storing 3000 / 3 = 1000 steps and one
    // more: at most 1102 changes, where one for each row would give over 3000.
    EXPECT_LE(sets, 101 + 1001);  // the file's percent, then every third row
}

VORLIX_BOTH_BACKENDS(CustomerImportTest);

}  // namespace
}  // namespace vorlix::receivables
