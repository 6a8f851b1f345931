// The customer entry window: the numbers of a New and the control table held
// elsewhere, refused saves keeping the window open, the currency kept once
// invoices exist, the web page, and contacts of a customer not yet saved or
// open in several windows.
#include "customer_fixture.h"
#include "platform/WebPage.h"
#include "receivables/ReceivablesRegistration.h"
#include "receivables/contacts/CContactForm.h"
#include "receivables/customers/CustomerForm.h"
#include "shell/masters/MasterListForm.h"
#include "shell/masters/PartyAddressPage.h"
#include "shell/masters/PartyContactsPage.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/WindowRegistry.h"

#include <QToolButton>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>

namespace vorlix::receivables {
namespace {

// Works the entry window as a user would: typed text goes through typeInto, buttons through their
// click handlers, and questions get answers queued beforehand in the company's dialogs. The tests
// then look at the window, the window registry and the stored rows. Contact windows are found
// through the registry, since the customer window opens them itself.
class CustomerWindow : public test::CustomerTest {
  protected:
    // A derived destructor runs before that of its base, so the windows and their open tables go
    // while the test's company still exists.
    ~CustomerWindow() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
    }
    // A new customer window named `name`, shown.
    TfrmCustomer* newCustomer(const QString& name) {
        auto* customer = new TfrmCustomer;
        // Each startNew draws a number and an id from the counters, so a second call in a test
        // gets the next ones.
        EXPECT_TRUE(customer->startNew());
        customer->show();
        // The text reaches the bound field when the record is updated or saved, not at this point.
        typeInto(customer->editCustomerName, name);
        return customer;
    }
    TfrmCustomer* customerWindow(qint64 id) {
        auto* window = new TfrmCustomer;
        EXPECT_TRUE(window->startEdit(id));
        // The contacts are opened by hand so that their current record can be read in windows that
        // are not shown.
        window->contactsPage->openContacts();
        return window;
    }
    QList<TfrmCContact*> contactWindows() {
        QList<TfrmCContact*> found;
        for (QWidget* w : ui::windowRegistry().windows())
            if (auto* c = qobject_cast<TfrmCContact*>(w))
                found << c;
        return found;
    }
    static QString currentLastName(TfrmCustomer* window) {
        return window->contactsPage->tblContact.fieldByName("LastName").asString();
    }
};

// The numbers are taken as the window starts, not when it is saved. Cancelling the first leaves
// 2500 and 10500 unused, and the next window goes on with 2501 and 10501.
TEST_P(CustomerWindow, NewTakesTheCountersAndCancelConsumesTheNumber) {
    setCounters(2500, 10500);
    QPointer<TfrmCustomer> customer = new TfrmCustomer;
    ASSERT_TRUE(customer->startNew());
    customer->show();
    EXPECT_EQ(customer->editCustomerNo->text(), "2500");
    EXPECT_EQ(customer->customerId(), 10500);
    EXPECT_EQ(customer->windowTitle(), "New Customer");
    EXPECT_EQ(counters(), std::make_pair(qint64(2501), qint64(10501)));
    customer->btnCancelClick();
    auto* next = newCustomer("Beta");
    EXPECT_EQ(next->editCustomerNo->text(), "2501");
    // This moves the typed name into the record, and the title changes with it from "New Customer"
    // to the name.
    next->dsCustomer.updateRecord();
    EXPECT_EQ(next->windowTitle(), "Beta");
    EXPECT_TRUE(next->btnOKClick());
    // The stored row also carries the company's default currency 1 and taxes 1 and 2, none of
    // which the test typed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Customer WHERE CustomerNo = '2501' AND CustomerID = 10501 AND "
                    "CurrencyID = 1 AND Tax1ID = 1 AND Tax2ID = 2"),
              1);
}

TEST_P(CustomerWindow, HeldControlTableAndCancelClosesTheWindow) {
    engine::Table held(company.server().openAnother(), "CustCtl.DAT");
    held.exclusive = true;
    held.open();
    company.dialogs().answer(ui::Answer::Cancel);
    // The window deletes itself after the Cancel, which a plain pointer would not show; the
    // QPointer becomes null.
    QPointer<TfrmCustomer> customer = new TfrmCustomer;
    customer->show();
    EXPECT_FALSE(customer->startNew());
    EXPECT_EQ(company.dialogs().lastLine(),
              "retryCancel: Unable to open Customer Control table exclusively...\nPlease try again later.");
    // The deletion is a posted event and no event loop runs here, so it has to be delivered by
    // hand before the check.
    flushDeletes();
    EXPECT_TRUE(customer.isNull());
}

TEST_P(CustomerWindow, RefusedSavesKeepTheWindowOpenOnTheControlConcerned) {
    addCustomer(2, "ABC1", "First");
    QPointer<TfrmCustomer> customer = newCustomer("Second");
    typeInto(customer->editCustomerNo, "abc1");
    EXPECT_FALSE(customer->btnOKClick());
    // This asks for the window's own focus widget, which does not depend on the window being the
    // active one on the desktop.
    EXPECT_EQ(customer->focusWidget(), customer->editCustomerNo);
    typeInto(customer->editCustomerNo, "2001");
    customer->dsCustomer.updateRecord();
    customer->tblCustomer.fieldByName("SalesmanID").setValue(1);
    // The salesman disappears after being chosen, as when another user deletes the record while
    // this window is open.
    engine::Query gone(db());
    gone.setSql("DELETE FROM Salesman");
    gone.execSql();
    EXPECT_FALSE(customer->btnOKClick());
    // The salesman's combo is on another page, so the refusal must turn to that page as well as
    // set the focus.
    EXPECT_EQ(customer->PageControl1->currentIndex(), 3);
    EXPECT_EQ(customer->focusWidget(), customer->cboSalesman);
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"error: Customer no. must be unique", "error: Salesman no longer exists"}));
    // Delivering posted deletions first makes the next check count: a window that had begun to
    // close would be gone by now.
    flushDeletes();
    ASSERT_FALSE(customer.isNull());
    EXPECT_TRUE(customer->inserting());
}

TEST_P(CustomerWindow, CurrencyOfACustomerWithAnInvoiceStaysAlsoWhenCleared) {
    addCustomer(2, "2", "Billed");
    addCustomer(3, "3", "Unbilled");
    addInvoice(1, 2, false);
    auto* billed = customerWindow(2);
    billed->tblCustomer.edit();
    const QString refusal = "Currency cannot be changed... \nInvoice(s) already exist";
    // A change made in the record is refused by an exception from the field itself, before the
    // value is taken. Reaching ADD_FAILURE means that nothing was thrown.
    try {
        billed->tblCustomer.fieldByName("CurrencyID").setValue(2);
        ADD_FAILURE() << "the change was taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(e.what(), refusal.toStdString());
    }
    billed->show();
    // The combo's page is brought up first, because a control on a hidden page cannot take the
    // focus.
    billed->PageControl1->setCurrentIndex(2);
    billed->cboCurrency->setFocus();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Clearing the combo with Delete meets the same rule as a change, but the user gets an error
    // message instead of an exception, and currency 1 stays.
    QApplication::sendEvent(billed->cboCurrency, &del);
    EXPECT_EQ(company.dialogs().lastLine(), "error: " + refusal);
    EXPECT_EQ(billed->tblCustomer.fieldByName("CurrencyID").asInteger(), 1);

    // The same change goes through for a customer without invoices, so it is the invoice that
    // holds the currency.
    auto* unbilled = customerWindow(3);
    unbilled->tblCustomer.edit();
    unbilled->tblCustomer.fieldByName("CurrencyID").setValue(2);
    EXPECT_TRUE(unbilled->btnOKClick());
    EXPECT_EQ(count("SELECT CurrencyID FROM Customer WHERE CustomerID = 3"), 2);
}

TEST_P(CustomerWindow, WebPageKeepsHttpsAndLosesALeadingHttp) {
    const struct {
        const char *typed, *stored, *scheme;
    } cases[] = {
        {"www.example.org", "www.example.org", "http"},
        {"HTTP://www.example.org", "www.example.org", "http"},
        {"https://shop.example.org", "https://shop.example.org", "https"},
    };
    auto* customer = newCustomer("Acme");
    EXPECT_FALSE(customer->addressPage->btnWebPage->isEnabled());
    for (const auto& c : cases) {
        typeInto(customer->editWebPage, c.typed);
        // The prefix is dropped when the text moves into the field, so the stored value can be
        // read without saving the customer.
        customer->dsCustomer.updateRecord();
        const QString stored = customer->tblCustomer.fieldByName("WebPage").asString();
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(platform::webPageUrl(stored).scheme(), c.scheme) << c.typed;
    }
    EXPECT_TRUE(customer->addressPage->btnWebPage->isEnabled());
}

// Follows the three ways out of the question: No leaves all as it was, Yes with a customer that
// cannot be saved shows the save's error and opens no contact, and Yes with a valid customer saves
// it and opens the contact window at once.
TEST_P(CustomerWindow, ContactsOfANewCustomerAskToSaveItFirst) {
    auto* customer = newCustomer("Acme");
    company.dialogs().answer(ui::Answer::No);
    customer->contactsPage->btnNewClick();
    EXPECT_EQ(company.dialogs().log(),
              QStringList{"yesNo: New customer must be saved before entering contacts...\nSave now?"});
    EXPECT_TRUE(customer->inserting());
    EXPECT_TRUE(contactWindows().isEmpty());

    // An empty name makes the save fail, so a Yes alone must not open a contact that would have no
    // stored customer.
    typeInto(customer->editCustomerName, "");
    company.dialogs().answer(ui::Answer::Yes);
    customer->contactsPage->btnNewClick();
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Customer Name' must have a value");
    EXPECT_TRUE(contactWindows().isEmpty());

    typeInto(customer->editCustomerName, "Acme");
    company.dialogs().answer(ui::Answer::Yes);
    customer->contactsPage->btnNewClick();
    EXPECT_FALSE(customer->inserting());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Customer WHERE CustomerName = 'Acme'"), 1);
    ASSERT_EQ(contactWindows().size(), 1);
    // The title names the customer just saved, so the new contact was given its owner.
    EXPECT_EQ(contactWindows().first()->windowTitle(), "New Contact at Acme");
}

TEST_P(CustomerWindow, SavedContactBecomesCurrentInEveryWindowOfItsCustomerOnly) {
    addCustomer(2, "2", "Other");
    insert("CContact", {{"CustomerID", 1}, {"LastName", "Adams"}});
    insert("CContact", {{"CustomerID", 2}, {"LastName", "Young"}});
    TfrmCustomer* first = customerWindow(1);
    TfrmCustomer* second = customerWindow(1);
    TfrmCustomer* other = customerWindow(2);
    // Two windows on customer 1 are open together, and the later one gets a suffix to keep the
    // object names apart.
    EXPECT_EQ(second->objectName(), "frmCustomer_1");
    auto* contact = new TfrmCContact;
    // The owner's name and id are given before startNew, which begins the new contact.
    contact->PartyName = "Acme Ltd.";
    contact->PartyID = 1;
    contact->startNew();
    typeInto(contact->editFirstName, "Zoe");
    contact->tblContact.fieldByName("LastName").setValue("Zimmer");
    EXPECT_TRUE(contact->btnOKClick());
    // Both windows of customer 1 had Adams as their one contact; the save must refresh them and
    // move each to the new record. The window of customer 2 stays on Young and still counts one
    // contact.
    EXPECT_EQ(currentLastName(first), "Zimmer");
    EXPECT_EQ(currentLastName(second), "Zimmer");
    EXPECT_EQ(currentLastName(other), "Young");
    EXPECT_EQ(other->contactsPage->tblContact.recordCount(), 1);
}

TEST_P(CustomerWindow, ButtonsBesideTheCombosBringUpTheirListsOnTheValue) {
    registerReceivables();
    insert("Salesman", {{"SalesmanID", 2}, {"FirstName", "Bob"}, {"LastName", "Zed"}});
    auto* customer = newCustomer("Acme");
    // Salesman 2 is chosen because the first one would be current in a freshly opened list anyway.
    // Tax 2 needs no setting, as it comes from the company's defaults.
    customer->tblCustomer.fieldByName("SalesmanID").setValue(2);
    customer->btnSalesmanClick();
    customer->btnTax2Click();
    auto* salesmen = qobject_cast<shell::TfrmMasterList*>(ui::windowRegistry().find("frmSalesmen"));
    auto* taxes = qobject_cast<shell::TfrmMasterList*>(ui::windowRegistry().find("frmTaxes"));
    ASSERT_TRUE(salesmen && taxes);
    EXPECT_TRUE(salesmen->isVisible());
    EXPECT_EQ(salesmen->tblMaster.fieldByName("SalesmanID").asInteger(), 2);
    EXPECT_EQ(taxes->tblMaster.fieldByName("TaxID").asInteger(), 2);
}

// An id above zero opens the stored customer, 0 starts a new one, and an id that is not stored
// gives NotFound. Registration comes first, because it makes the "Customer" opener known to the
// registry.
TEST_P(CustomerWindow, DocumentOpenerShowsAStoredOrANewCustomer) {
    using Result = ui::WindowRegistry::OpenResult;
    registerReceivables();
    EXPECT_EQ(ui::windowRegistry().openDocument("Customer", 1), Result::Shown);
    EXPECT_EQ(ui::windowRegistry().find("frmCustomer")->windowTitle(), "Acme Ltd.");
    EXPECT_EQ(ui::windowRegistry().openDocument("Customer", 0), Result::Shown);
    // The first window is still open under "frmCustomer", so the new customer's window is found
    // with the suffix.
    EXPECT_EQ(ui::windowRegistry().find("frmCustomer_1")->windowTitle(), "New Customer");
    EXPECT_EQ(ui::windowRegistry().openDocument("Customer", 99), Result::NotFound);
}

VORLIX_BOTH_BACKENDS(CustomerWindow);

}  // namespace
}  // namespace vorlix::receivables
