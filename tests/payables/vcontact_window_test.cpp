// The contact window: a name is required, the caption names the contact and
// its vendor, and a saved contact becomes current in every open window of its
// vendor only.
#include "payables/VContactForm.h"
#include "shell/masters/PartyContactsPage.h"
#include "payables/VendorForm.h"
#include "payables_fixture.h"
#include "ui/DBEdit.h"
#include "ui/WindowRegistry.h"

#include <QPointer>

namespace vorlix::payables {
namespace {

using test::PayablesTest;

// Checks the contact window alone and then together with open vendor windows. Two vendors with one
// contact each let a test see whether a save reaches the right windows. A contact is tied to its
// vendor by PartyID and PartyName, which must be set before startNew(). After a successful OK, the
// contact tables in the vendor windows are read to see which row is current.
class ContactWindow : public PayablesTest {
  protected:
    ContactWindow() {
        addVendor(1, "V-1", "Acme");
        addVendor(2, "V-2", "Other");
        insert("VContact", {{"VendorID", 1}, {"LastName", "Adams"}});
        insert("VContact", {{"VendorID", 2}, {"LastName", "Young"}});
    }
    ~ContactWindow() override {
        // The tests create windows with new and leave them open. They are deleted here, before the
        // base class takes down the company whose tables they read.
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
    }
    TfrmVendor* vendorWindow(qint64 id) {
        auto* window = new TfrmVendor;
        EXPECT_TRUE(window->startEdit(id));
        // The contact table has to be open in each window, since its current row is what the tests
        // look at.
        window->contactsPage->openContacts();
        return window;
    }
    static QString currentLastName(TfrmVendor* window) {
        return window->contactsPage->tblContact.fieldByName("LastName").asString();
    }
};

TEST_P(ContactWindow, NameIsRequiredAndTheCaptionFollowsIt) {
    QPointer<TfrmVContact> contact = new TfrmVContact;
    contact->PartyName = "Acme";
    contact->PartyID = 1;
    ASSERT_TRUE(contact->startNew());
    contact->show();
    EXPECT_EQ(contact->windowTitle(), "New Contact at Acme");
    // OK returns false without a name, and the window stays usable with the focus in the first
    // name box.
    EXPECT_FALSE(contact->btnOKClick());
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: Field 'Contact Name' must have a value"});
    EXPECT_EQ(contact->focusWidget(), contact->editFirstName);
    typeInto(contact->editFirstName, "Ann");
    // Moves the typed text into the record. The caption is built from the record, so it would not
    // change before this.
    contact->dsContact.updateRecord();
    EXPECT_EQ(contact->windowTitle(), "Ann at Acme");
    typeInto(contact->editLastName, "Lee");
    contact->dsContact.updateRecord();
    EXPECT_EQ(contact->windowTitle(), "Ann Lee at Acme");
}

TEST_P(ContactWindow, SavedContactBecomesCurrentInEveryWindowOfItsVendorOnly) {
    TfrmVendor* first = vendorWindow(1);
    TfrmVendor* second = vendorWindow(1);
    TfrmVendor* other = vendorWindow(2);
    EXPECT_EQ(second->objectName(), "frmVendor_1");
    auto* contact = new TfrmVContact;
    contact->PartyName = "Acme";
    contact->PartyID = 1;
    ASSERT_TRUE(contact->startNew());
    typeInto(contact->editLastName, "Zimmer");  // a last name alone is enough
    EXPECT_TRUE(contact->btnOKClick());
    EXPECT_EQ(currentLastName(first), "Zimmer");
    EXPECT_EQ(currentLastName(second), "Zimmer");
    // Vendor 2's window stays on its own contact, because the new one belongs to vendor 1.
    EXPECT_EQ(currentLastName(other), "Young");
    // Adams from the fixture and the new Zimmer.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VContact WHERE VendorID = 1"), 2);
}

VORLIX_BOTH_BACKENDS(ContactWindow);

}  // namespace
}  // namespace vorlix::payables
