// The customers list window: the filter and its dialog, delete, the exports,
// E-mail All, the copied address, Find through the customer picker and the
// commands handed to windows of later subsystems.
#include "engine/EngineError.h"
#include "receivables/customers/CustomerDocumentsList.h"
#include "receivables/paymentlist/ARPaymentsForm.h"
#include "receivables/paymentlist/PaymentListRegistration.h"
#include "receivables/customers/CustomersListFilter.h"
#include "receivables/customers/CustomersListFilterForm.h"
#include "receivables/customers/CustomersListForm.h"
#include "receivables/customers/CustomersListReport.h"
#include "receivables_fixture.h"
#include "report/output/CsvExport.h"
#include "report/engine/ReportGenerator.h"
#include "shell/lists/ListExports.h"
#include "shell/lists/ListMailAll.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace vorlix::receivables {
namespace {

using test::ReceivablesTest;

// Drives the customers list against four small customers and checks what its commands leave in the
// filter, the database, the exported files, the clipboard and the dialog log. The filter text is
// first tested alone as a plain function; the other tests share a fixture that owns the list
// window and fills the tables. Dialog answers, pickers and window factories must be registered
// before the command that uses them is called. Expected rows follow from the fixture's data:
// customer 1 is suspended and in currency 1, customers 2 and 3 are in currency 2, and customer 4
// is in currency 1.
TEST(CustomersFilterText, JoinsTheChosenPartsInOrder) {
    const struct {
        CustomersFilterChoice choice;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{0, 2, 1, "", SuspendedChoice::Yes},
         "(CustomerTypeID = 2) AND (CurrencyID = 1) AND (Suspended = true)"},
        {{3, 0, 0, "", SuspendedChoice::No}, "(SalesmanID = 3) AND (Suspended = false)"},
        {{0, 0, 0, "ger", SuspendedChoice::All}, "(UPPER(Country) LIKE 'GER%')"},
        {{1, 0, 0, "*ia", SuspendedChoice::All}, "(SalesmanID = 1) AND (UPPER(Country) LIKE '%IA%')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(customersFilterText(c.choice), c.text);
}

// The list window is a member, so it already exists when the constructor body adds the data.
// Changing a customer here shifts the expected counts and texts of several tests, as they are
// written out as literals.
class CustomersList : public ReceivablesTest {
  protected:
    CustomersList() {
        addCurrency(1, "Dollar");
        addCurrency(2, "Euro");
        insert("CusType", {{"CustomerTypeID", 2}, {"TypeName", "Retail"}});
        engine::Query acme(db());
        // The UPDATE has no WHERE and so changes every customer present. It has to run before
        // customers 2 to 4 are inserted, or they would become suspended copies of customer 1's
        // details too.
        acme.setSql(
            "UPDATE Customer SET CustomerNo = '1001', AddressLine1 = '1 Main St', City = 'Springfield', "
            "StateProv = 'IL', ZipCode = '62701', Country = 'USA', Phone = '555-1234', "
            "EMail = 'acme@example.com', CustomerTypeID = 2, CurrencyID = 1, Suspended = true");
        acme.execSql();
        customer(2, "1002", "Bolt \"Big\" Co", "Germany", "", 2, false);
        customer(3, "1003", "Cog Inc", "Austria", "cog@example.com", 2, false);
        customer(4, "1004", "Dyn d'Ivoire", "Côte d'Ivoire", "dyn@example.com", 1, false);
        insert("CBalance", {{"CustomerID", 1}, {"Balance", 1234.5}});
        insert("CBalance", {{"CustomerID", 3}, {"Balance", -20.0}});
        // The window was built before these rows were written, so both tables are read again to
        // bring them into the list.
        list.tblBalance.refresh();
        list.tblParty.refresh();
    }
    void customer(qint64 id, const QString& number, const QString& name, const QString& country,
                  const QString& email, qint64 currency, bool suspended) {
        // Customer 3 alone gets a contact name; the others keep a null there, which lets the
        // exports show a filled and an empty contact column.
        insert("Customer", {{"CustomerID", id},
                            {"CustomerNo", number},
                            {"CustomerName", name},
                            {"Country", country},
                            {"EMail", email},
                            {"Contact", id == 3 ? QVariant("Ann") : QVariant()},
                            {"CurrencyID", currency},
                            {"Suspended", suspended}});
    }
    // The action is stored first and runs when the menu command opens its modal dialog. It calls
    // FormShow itself, lets the caller choose, then presses OK. Choices from an earlier call stay
    // in the dialog, so a caller who wants a fresh start presses Reset first.
    void filterWith(const std::function<void(TfrmCustomersFilter&)>& choose) {
        company.dialogs().modalActing([&](QDialog& d) {
            auto& filter = static_cast<TfrmCustomersFilter&>(d);
            filter.FormShow();
            choose(filter);
            filter.btnOKClick();
        });
        list.mnuFilterClick();
    }
    // An id that the combo does not hold gives index -1, which clears the selection instead of
    // failing.
    static void select(QComboBox* combo, qint64 id) { combo->setCurrentIndex(combo->findData(id)); }
    // The same file name is used for each export, and the file is opened without text mode so that
    // the line ends can be compared as CR LF on any platform.
    QString exported(const report::CsvExport& layout) {
        const QString path = dir.filePath("out.csv");
        report::writeCsv(list.tblParty, layout, path);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
    static shell::PersonListNames names() {
        return {"Customers",    "Customer no.", "Customer name", "CustomerNo",
                "CustomerName", "CustomerID",   "CBalance"};
    }

    TfrmCustomers list;
    QTemporaryDir dir;
};

// The steps build on each other: the dialog keeps its choices between openings, so each part
// starts from what the previous one left. Only customer 1 has type 2, currency 1 and is suspended,
// hence the single record after the first filter.
TEST_P(CustomersList, FilterDialogBuildsTheFilterAndCancelAndFilterOffRestore) {
    filterWith([](TfrmCustomersFilter& f) {
        select(f.cboCustomerType, 2);
        select(f.cboCurrency, 1);
        f.optSuspendedYes->setChecked(true);
    });
    EXPECT_EQ(list.tblParty.filter(), "(CustomerTypeID = 2) AND (CurrencyID = 1) AND (Suspended = true)");
    EXPECT_EQ(list.tblParty.recordCount(), 1);
    EXPECT_EQ(list.windowTitle(), "Customers (Filtered)");
    EXPECT_FALSE(list.findChild<QToolButton*>("imgFilterOff")->isHidden());

    // The list keeps the dialog after it closes, and the reference is used again at the end of the
    // test to see what the filter-off picture did to it.
    TfrmCustomersFilter& filter = *list.frmCustomersFilter;
    filter.FormShow();
    select(filter.cboCurrency, 2);
    filter.editCountry->setText("x");
    // Reset blanks the edits made since FormShow, and Cancel must then bring back the values
    // FormShow found: type 2, currency 1 and Yes, not the blanks and not currency 2.
    filter.btnResetClick();
    filter.btnCancelClick();
    EXPECT_EQ(filter.SelectedCustomerTypeID(), 2);
    EXPECT_EQ(filter.SelectedCurrencyID(), 1);
    EXPECT_TRUE(filter.optSuspendedYes->isChecked());
    EXPECT_EQ(list.tblParty.recordCount(), 1) << "Cancel leaves the list alone";

    filterWith([](TfrmCustomersFilter& f) {
        // Without this Reset the earlier type, currency and suspended choices would still apply
        // and customer 4 could not match. The text typed in lower case has to match the start of
        // "Côte d'Ivoire", which needs both the accented letter and the apostrophe handled.
        f.btnResetClick();
        f.editCountry->setText(QString::fromUtf8("côte d'i"));
    });
    EXPECT_EQ(list.tblParty.recordCount(), 1) << "the doubled apostrophe filters on both backends";
    EXPECT_EQ(list.tblParty.fieldByName("CustomerNo").asString(), "1004");
    // A leading asterisk searches inside the name: "*ia" becomes '%IA%', which finds Austria but
    // not USA, Germany or Côte d'Ivoire. Without it the text would have to stand at the start.
    filterWith([](TfrmCustomersFilter& f) { f.editCountry->setText("*ia"); });
    EXPECT_EQ(list.tblParty.recordCount(), 1);
    EXPECT_EQ(list.tblParty.fieldByName("Country").asString(), "Austria");

    filterWith([](TfrmCustomersFilter& f) { f.btnResetClick(); });
    EXPECT_FALSE(list.tblParty.filtered()) << "nothing chosen removes the filter";
    EXPECT_EQ(list.windowTitle(), "Customers");

    filterWith([](TfrmCustomersFilter& f) { select(f.cboCurrency, 2); });
    list.imgFilterOffClick();
    EXPECT_FALSE(list.tblParty.filtered());
    EXPECT_FALSE(list.mnuFilter->isChecked());
    EXPECT_TRUE(list.findChild<QToolButton*>("imgFilterOff")->isHidden());
    EXPECT_EQ(filter.SelectedCurrencyID(), 0) << "the filter-off picture resets the dialog";
}

// The invoice has nothing owing and still blocks the delete, so it is the existence of an invoice
// that counts, not its balance.
TEST_P(CustomersList, DeleteRefusesInvoicedCustomersAndTakesBalanceAndContactsAlong) {
    insert("ARInv", {{"ARInvoiceID", 1}, {"CustomerID", 1}, {"Owing", 0.0}});
    insert("CContact", {{"CustomerID", 3}, {"FirstName", "Ann"}});
    insert("CContact", {{"CustomerID", 3}, {"FirstName", "Bob"}});
    insert("CContact", {{"CustomerID", 2}, {"FirstName", "Cid"}});
    ui::ScriptedDialogs& dialogs = company.dialogs();
    list.tblParty.locate({"CustomerID"}, {1});
    dialogs.answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    // Only the last two log lines are compared, so anything logged earlier does not matter. The
    // question is answered with OK first; the refusal comes after it.
    EXPECT_EQ(
        dialogs.log().mid(dialogs.log().size() - 2),
        (QStringList{"okCancel: Delete '1001: Acme Ltd.'?",
                     "error: Unable to delete '1001: Acme Ltd.'...\rInvoice(s) exist for this customer"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBalance WHERE CustomerID = 1"), 1);

    list.tblParty.locate({"CustomerID"}, {3});
    dialogs.answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Customer WHERE CustomerID = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBalance WHERE CustomerID = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CContact WHERE CustomerID = 3"), 0);
    // Three contacts were added, two for customer 3 and one for customer 2. The one left shows
    // that the delete is limited to the chosen customer.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CContact"), 1);
    EXPECT_EQ(list.tblParty.recordCount(), 3);
}

// A delete touches contacts, balance and customer, and has to be all or nothing. If Ann's row were
// removed before Bob's lock stopped the work and not put back, the contact count would be 1
// instead of 2.
TEST_P(CustomersList, ContactLockedByAnotherWorkstationLeavesEverythingInPlace) {
    insert("CContact", {{"CustomerID", 3}, {"FirstName", "Ann"}});
    insert("CContact", {{"CustomerID", 3}, {"FirstName", "Bob"}});
    // A second connection stands for the other workstation; its open edit on Bob's row is what the
    // delete runs into.
    engine::Database& other = company.server().openAnother();
    engine::Table held(other, "CContact");
    held.open();
    held.locate({"FirstName"}, {"Bob"});
    held.edit();
    list.tblParty.locate({"CustomerID"}, {3});
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: "))
        << company.dialogs().lastLine().toStdString();
    // Gives up the edit before the counts are taken, so they are read with no row held.
    held.cancel();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CContact WHERE CustomerID = 3"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CBalance WHERE CustomerID = 3"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Customer WHERE CustomerID = 3"), 1);
}

// Texts are quoted with inner quotes doubled, so Bolt "Big" Co becomes "Bolt ""Big"" Co", while
// balances stay bare numbers, as in 1234.5 and -20. An empty text gives an empty field without
// quotes. A customer with only a country keeps the leading separator: ", Germany".
TEST_P(CustomersList, ExportsWriteTheListedRowsInOrderWithQuotedTextsAndBareBalances) {
    list.mnuSortNumberClick();
    EXPECT_EQ(exported(shell::listExport(db(), names())),
              "Customer no.,Name,Address,Phone,Contact,Balance\r\n"
              "\"1001\",\"Acme Ltd.\",\"1 Main St, Springfield, IL  62701, USA\",\"555-1234\",,1234.5\r\n"
              "\"1002\",\"Bolt \"\"Big\"\" Co\",\", Germany\",,,\r\n"
              "\"1003\",\"Cog Inc\",\", Austria\",,\"Ann\",-20\r\n"
              "\"1004\",\"Dyn d'Ivoire\",\", Côte d'Ivoire\",,,\r\n");
    // The second export runs on a filtered list sorted by name, so just Bolt and Cog appear, in
    // that order: the file follows the list's current filter and sort, not the whole table.
    list.applyFilter("(CurrencyID = 2)");
    list.mnuSortNameClick();
    EXPECT_EQ(exported(shell::labelsExport(names())),
              "Customer no.,Contact,Customer name,Address line 1,Address line 2,City,Province,Postal "
              "code,Country\r\n"
              "\"1002\",,\"Bolt \"\"Big\"\" Co\",,,,,,\"Germany\"\r\n"
              "\"1003\",\"Ann\",\"Cog Inc\",,,,,,\"Austria\"\r\n");
}

TEST_P(CustomersList, EmailAllCollectsTheListedAddressesAndCopyAddressTheCurrentOne) {
    list.applyFilter("(CurrencyID = 2)");
    // Puts the cursor on customer 3, so that the check below can tell whether collecting the
    // addresses, which walks the rows, restores the position.
    list.tblParty.last();
    // Bolt is in the list too but has an empty address, and is left out instead of giving an empty
    // entry.
    EXPECT_EQ(shell::listedValues(list.tblParty, "EMail"), QStringList{"cog@example.com"});
    EXPECT_EQ(list.tblParty.fieldByName("CustomerID").asInteger(), 3) << "the list returns to its row";
    list.applyFilter({});
    EXPECT_EQ(shell::listedValues(list.tblParty, "EMail"),
              (QStringList{"acme@example.com", "cog@example.com", "dyn@example.com"}));

    list.tblParty.locate({"CustomerID"}, {1});
    list.mnuCopyAddressClick();
    EXPECT_EQ(QApplication::clipboard()->text(), "Acme Ltd.\r\n1 Main St\r\nSpringfield, IL  62701\r\nUSA");
}

TEST_P(CustomersList, FindHandsTheFilterToThePickerAndNamesACustomerOutsideTheList) {
    ui::PickRequest asked;
    // The picker reads this variable when it is called, so changing it later changes what the next
    // Find is given.
    QVariant answer = 3;
    ui::registerPicker("Customer", [&](const ui::PickRequest& r, const QRect&) -> std::optional<QVariant> {
        asked = r;
        return answer;
    });
    // With this filter customer 3 is in the list and customer 1 is not. The first answer therefore
    // moves the cursor, while the second gives an error that names the customer although its row
    // is not listed.
    list.applyFilter("(CurrencyID = 2)");
    list.btnFindClick(QChar('c'));
    EXPECT_EQ(asked.caption, "Find Customer");
    EXPECT_EQ(asked.baseFilter, "(CurrencyID = 2)");
    EXPECT_EQ(asked.firstKey, "c");
    EXPECT_EQ(asked.order, "CustomerName1");
    EXPECT_TRUE(asked.allowSuspended);
    EXPECT_EQ(list.tblParty.fieldByName("CustomerID").asInteger(), 3);
    answer = 1;
    list.btnFindClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'Acme Ltd.' not found in list");
    list.applyFilter({});
    list.btnFindClick();
    EXPECT_EQ(asked.baseFilter, "") << "an unfiltered list hands no filter";
    // The registered function holds references to this test's local variables, so it is replaced
    // by an empty one before they go out of scope.
    ui::registerPicker("Customer", {});
}

TEST_P(CustomersList, PrintedListHoldsTheListedRowsAndLongNotesWrap) {
    engine::Query notes(db());
    notes.setSql("UPDATE Customer SET Notes = 'first line\r\nsecond line' WHERE CustomerID = 3");
    notes.execSql();
    list.applyFilter("(CurrencyID = 2)");
    TrptCustomers report(list.tblParty);
    report::ReportGenerator generator(report);
    generator.run();
    const QString page = generator.document().pageText(0);
    EXPECT_FALSE(page.contains("Acme"));
    // indexOf gives -1 for a missing text, and -1 is less than any position found, so the order
    // check below would pass without Bolt on the page. This line rules that out first.
    ASSERT_GE(page.indexOf("Bolt"), 0);
    EXPECT_LT(page.indexOf("Bolt"), page.indexOf("Cog Inc"));
    EXPECT_TRUE(page.contains("second line"));
}

TEST_P(CustomersList, DocumentCommandsSayTheirWindowIsNotAvailableYet) {
    // The loop takes member function pointers, so another command with the same message can be
    // covered by adding it to the braces.
    for (auto command : {&TfrmCustomers::mnuSalesHistoryClick}) {
        (list.*command)();
        EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: The "))
            << company.dialogs().lastLine().toStdString();
        EXPECT_TRUE(company.dialogs().lastLine().endsWith(" window is not available."));
    }
}

// What the AR invoices list will be: it receives the customer to show.
class FakeInvoices : public QWidget, public CustomerDocumentsList {
  public:
    // Records the arguments, so the test can see exactly which customer the list passed on.
    void showCustomer(qint64 customerId, const QString& customerName) override {
        shown = {customerId, customerName};
    }
    std::pair<qint64, QString> shown;
};

// The factory gives the window the same object name it is registered under, and find is then asked
// for that name. The cast from the plain widget shows that the window found is the fake one.
TEST_P(CustomersList, InvoicesHandTheCurrentCustomerToTheInvoicesList) {
    ui::windowRegistry().registerWindow("frmARInvoices", [] {
        auto* w = new FakeInvoices;
        w->setObjectName("frmARInvoices");
        return w;
    });
    list.tblParty.locate({"CustomerID"}, {3});
    list.mnuInvoicesClick();
    auto* invoices = dynamic_cast<FakeInvoices*>(ui::windowRegistry().find("frmARInvoices"));
    ASSERT_NE(invoices, nullptr);
    EXPECT_EQ(invoices->shown, (std::pair<qint64, QString>{3, "Cog Inc"}));
    delete invoices;
    // The registry cannot forget a window; a plain one offers no customer view.
    ui::windowRegistry().registerWindow("frmARInvoices", [] { return new QWidget; });
}

TEST_P(CustomersList, PaymentsShowTheCurrentCustomersPaymentsList) {
    registerPaymentList();
    list.tblParty.locate({"CustomerID"}, {3});
    list.mnuPaymentsClick();
    // Takes ownership of the window that the command opened, so it is deleted at the end even when
    // the ASSERT below leaves the test early.
    std::unique_ptr<QWidget> payments(ui::windowRegistry().find("frmARPayments"));
    auto* shown = dynamic_cast<TfrmARPayments*>(payments.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->tblARPmt.filter(), "(CustomerID = 3)");
    EXPECT_EQ(shown->windowTitle(), "AR Payments (Filtered)");
    EXPECT_TRUE(shown->isVisible());
}

// Runs each TEST_P of this fixture once per backend; the filter text test at the top needs no
// database and runs once.
VORLIX_BOTH_BACKENDS(CustomersList);

}  // namespace
}  // namespace vorlix::receivables
