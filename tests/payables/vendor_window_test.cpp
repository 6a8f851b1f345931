// The vendor entry window: a new vendor's numbers and caption, the save checks
// keeping the window open, the currency kept once invoices exist, the web page
// and link buttons, and the contacts and default accounts of a vendor not yet saved.
#include "payables/PayablesRegistration.h"
#include "payables/VendorAccountsPage.h"
#include "shell/masters/PartyContactsPage.h"
#include "payables/VContactForm.h"
#include "payables/VendorForm.h"
#include "payables_fixture.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace vorlix::payables {
namespace {

using test::PayablesTest;

// Drives real vendor windows: typing goes through the edits, button handlers are mostly called
// directly, and questions are answered by the queued replies of company.dialogs(). Replies must be
// queued before the click that asks.
class VendorWindow : public PayablesTest {
  protected:
    // Tests create windows with plain new and may leave them open. This body runs before the base
    // fixture is destroyed, so the windows go while the fixture's data is still there.
    ~VendorWindow() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
    }
    // A new vendor window named `name`, shown.
    TfrmVendor* newVendor(const QString& name) {
        auto* vendor = new TfrmVendor;
        // Must succeed before anything is typed: it puts the vendor into insert and gives it its
        // numbers.
        EXPECT_TRUE(vendor->startNew());
        vendor->show();
        typeInto(vendor->editVendorName, name);
        return vendor;
    }
    // Picks the contact windows out of the registry by class, so a test can tell whether a click
    // opened one.
    QList<TfrmVContact*> contactWindows() {
        QList<TfrmVContact*> found;
        for (QWidget* w : ui::windowRegistry().windows())
            if (auto* c = qobject_cast<TfrmVContact*>(w))
                found << c;
        return found;
    }
};

TEST_P(VendorWindow, FirstVendorGetsTheFirstNumbersAndTheCaptionFollowsTheName) {
    // A QPointer turns null when its window is deleted, which lets the test see the window go
    // without touching freed memory.
    QPointer<TfrmVendor> vendor = new TfrmVendor;
    ASSERT_TRUE(vendor->startNew());
    vendor->show();
    EXPECT_EQ(vendor->editVendorNo->text(), "1001");
    EXPECT_EQ(vendor->vendorId(), 10000);
    EXPECT_EQ(vendor->windowTitle(), "New Vendor");
    typeInto(vendor->editVendorName, "Acme");
    // Pushes the typed text from the edit into the field, as leaving the control would; the
    // caption follows the field.
    vendor->dsVendor.updateRecord();
    EXPECT_EQ(vendor->windowTitle(), "Acme");
    EXPECT_TRUE(vendor->btnOKClick());
    // Carries out pending deletes, so the pointer is examined after the closed window has really
    // gone.
    flushDeletes();
    EXPECT_TRUE(vendor.isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Vendor WHERE VendorNo = '1001' AND CurrencyID = 1"), 1);
}

TEST_P(VendorWindow, RefusedSaveKeepsTheWindowOpen) {
    addVendor(1, "V-1", "First");
    QPointer<TfrmVendor> vendor = newVendor("Second");
    typeInto(vendor->editVendorNo, "v-1");
    EXPECT_FALSE(vendor->btnOKClick());
    // Name and number are both empty now, yet a single message about the number is expected, since
    // the checks stop at the first problem.
    typeInto(vendor->editVendorName, "");
    typeInto(vendor->editVendorNo, "");
    EXPECT_FALSE(vendor->btnOKClick());
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"error: Vendor no. must be unique", "error: Field 'Vendor no.' must have a value"}));
    // Done before looking at the pointer, so that a close wrongly scheduled by the refused save
    // would show up here.
    flushDeletes();
    ASSERT_FALSE(vendor.isNull());
    EXPECT_TRUE(vendor->inserting());
    // The refusal also moves the focus to the field it names.
    EXPECT_EQ(vendor->focusWidget(), vendor->editVendorNo);
}

TEST_P(VendorWindow, CurrencyOfAVendorWithInvoicesStays) {
    addVendor(1, "V-1", "Billed");
    addInvoice(1, 1, false);
    auto* vendor = new TfrmVendor;
    ASSERT_TRUE(vendor->startEdit(1));
    vendor->tblVendor.edit();
    // The refusal comes as an exception from setting the field, before any post. Getting past
    // setValue is therefore a failure in itself.
    try {
        vendor->tblVendor.fieldByName("CurrencyID").setValue(2);
        ADD_FAILURE() << "the change was taken";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Currency cannot be changed... \nInvoice(s) already exist");
    }
    // The refused value must not stay in the field either.
    EXPECT_EQ(vendor->tblVendor.fieldByName("CurrencyID").asInteger(), 1);
    // A vendor still in insert has no invoices, so its currency can be changed freely.
    auto* fresh = newVendor("New");
    fresh->tblVendor.fieldByName("CurrencyID").setValue(2);
    EXPECT_EQ(fresh->tblVendor.fieldByName("CurrencyID").asInteger(), 2);
}

TEST_P(VendorWindow, WebPageLosesItsLeadingHttpAndButtonsFollowTheFields) {
    auto* vendor = newVendor("Acme");
    EXPECT_FALSE(vendor->btnPhone->isEnabled());
    EXPECT_FALSE(vendor->btnEmail->isEnabled());
    EXPECT_FALSE(vendor->btnWebPage->isEnabled());
    typeInto(vendor->editWebPage, "http://www.example.com");
    typeInto(vendor->editPhone, "555-0100");
    vendor->dsVendor.updateRecord();
    EXPECT_EQ(vendor->tblVendor.fieldByName("WebPage").asString(), "www.example.com");
    EXPECT_TRUE(vendor->btnWebPage->isEnabled());
    EXPECT_TRUE(vendor->btnPhone->isEnabled());
    EXPECT_FALSE(vendor->btnEmail->isEnabled());
}

TEST_P(VendorWindow, DetailsOfANewVendorAskToSaveItFirst) {
    auto* vendor = newVendor("Acme");
    // Two replies, one for the contacts question and one for the accounts question.
    company.dialogs().answer(ui::Answer::No).answer(ui::Answer::No);
    vendor->contactsPage->btnNewClick();
    vendor->accountsPage->btnNewGLClick();
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"yesNo: New vendor must be saved before entering contacts...\nSave now?",
                           "yesNo: New vendor must be saved before entering GL Accounts...\nSave now?"}));
    // Answering No must leave everything as it was: vendor unsaved, no contact window, accounts
    // table still closed.
    EXPECT_TRUE(vendor->inserting());
    EXPECT_TRUE(contactWindows().isEmpty());
    EXPECT_FALSE(vendor->accountsPage->tblVendGLAC.active());

    // Yes saves the vendor and then carries on with the click, so a contact window opens under the
    // vendor's name.
    company.dialogs().answer(ui::Answer::Yes);
    vendor->contactsPage->btnNewClick();
    EXPECT_FALSE(vendor->inserting());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Vendor"), 1);
    ASSERT_EQ(contactWindows().size(), 1);
    EXPECT_EQ(contactWindows().first()->windowTitle(), "New Contact at Acme");
}

TEST_P(VendorWindow, DefaultAccountRowsNeedAnAccountAndKeepTheirSeq) {
    // Shared, because the registered picker holds its own copy of the pointer: changing *next
    // later changes its next answer, and the value lives as long as the picker does.
    auto next = std::make_shared<QVariant>(2);  // the account the picker answers
    ui::registerPicker(
        "GLAccount", [next](const ui::PickRequest&, const QRect&) { return std::optional<QVariant>(*next); });
    auto* vendor = newVendor("Acme");
    // Answers the question to save the new vendor, which the first new row raises.
    company.dialogs().answer(ui::Answer::Yes);
    VendorAccountsPage& page = *vendor->accountsPage;
    page.btnNewGLClick();
    EXPECT_FALSE(page.saveRow());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: 'GL Account' must be entered...\nMake changes or press Esc to undo");
    // The picker ignores the text passed here and answers 2.
    page.pickAccount("5");
    page.btnNewGLClick();
    *next = 1;
    page.pickAccount({});
    // Both rows are stored although saveRow was never called with success here: picking the
    // account was enough.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VendGLAC WHERE VendorID = 10000"), 2);
    // Reads an account id, not a number of rows; the helper returns the query's single value.
    EXPECT_EQ(count("SELECT GLAccountID FROM VendGLAC WHERE Seq = 2"), 1);
    page.tblVendGLAC.first();
    page.btnDeleteGLClick();
    page.btnNewGLClick();
    page.pickAccount({});
    // Deleting the first row leaves Seq 2, and the new row gets 3, so the sum is 5. Renumbering or
    // reusing 1 would give 3.
    EXPECT_EQ(count("SELECT SUM(Seq) FROM VendGLAC WHERE VendorID = 10000"), 2 + 3);
    // The rows put the saved vendor into edit, so that closing asks the question.
    EXPECT_EQ(vendor->tblVendor.state(), engine::DatasetState::Edit);
}

TEST_P(VendorWindow, AButtonClickedAwayFromAnAccountRowStoresItFirstOrDoesNothingWhenRefused) {
    auto* vendor = newVendor("Acme");
    company.dialogs().answer(ui::Answer::Yes);
    VendorAccountsPage& page = *vendor->accountsPage;
    // The page has to be the visible tab, or its grid and buttons could not take the focus and the
    // mouse clicks.
    vendor->PageControl1->setCurrentWidget(&page);
    page.btnNewGLClick();
    // Drops the question about saving the vendor, so the log comparisons below see nothing but row
    // errors.
    company.dialogs().clearLog();
    // Uses a real mouse click after focusing the grid, so that the focus leaves the grid before
    // the button acts. Calling the button's handler directly would skip that step, which is the
    // one under test.
    const auto clickAwayFromTheGrid = [&](QPushButton* button) {
        QApplication::setActiveWindow(vendor);
        page.gridAccounts->setFocus();
        QApplication::processEvents();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    };

    // A row without an account: Delete does not drop it, New adds none after it.
    for (QPushButton* button : {page.btnDeleteGL, page.btnNewGL}) {
        clickAwayFromTheGrid(button);
        // Exactly one message: the refused row must not be reported a second time by the button's
        // own action.
        EXPECT_EQ(company.dialogs().log(),
                  QStringList{"error: 'GL Account' must be entered...\nMake changes or press Esc to undo"});
        EXPECT_TRUE(page.gridAccounts->hasFocus());
        EXPECT_EQ(page.tblVendGLAC.state(), engine::DatasetState::Insert);
        company.dialogs().clearLog();
    }

    // With an account set, the same click first stores this row and then starts another, hence one
    // stored row and a table again in insert.
    page.tblVendGLAC.fieldByName("GLAccountID").setValue(2);
    clickAwayFromTheGrid(page.btnNewGL);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM VendGLAC WHERE VendorID = 10000 AND GLAccountID = 2"), 1);
    EXPECT_EQ(page.tblVendGLAC.state(), engine::DatasetState::Insert);
}

TEST_P(VendorWindow, DocumentOpenerShowsAStoredOrANewVendor) {
    using Result = ui::WindowRegistry::OpenResult;
    // Registers the opener that openDocument needs for "Vendor".
    registerPayables();
    addVendor(1, "V-1", "Acme");
    EXPECT_EQ(ui::windowRegistry().openDocument("Vendor", 1), Result::Shown);
    EXPECT_EQ(ui::windowRegistry().find("frmVendor")->windowTitle(), "Acme");
    // An id of 0 asks for a new vendor. The first window is still open, so the second one is
    // registered with the suffix _1.
    EXPECT_EQ(ui::windowRegistry().openDocument("Vendor", 0), Result::Shown);
    EXPECT_EQ(ui::windowRegistry().find("frmVendor_1")->windowTitle(), "New Vendor");
    EXPECT_EQ(ui::windowRegistry().openDocument("Vendor", 99), Result::NotFound);
}

TEST_P(VendorWindow, HeldControlTableAndCancelClosesTheWindow) {
    engine::Table held(company.server().openAnother(), "VendCtl.DAT");
    // Set before open, so that the table is held exclusively from another connection and startNew
    // cannot get it.
    held.exclusive = true;
    held.open();
    company.dialogs().answer(ui::Answer::Cancel);
    QPointer<TfrmVendor> vendor = new TfrmVendor;
    vendor->show();
    EXPECT_FALSE(vendor->startNew());
    EXPECT_EQ(company.dialogs().lastLine(),
              "retryCancel: Unable to open Vendor Control table exclusively...\nPlease try again later.");
    // Giving up on the numbers closes the window that was already shown, so the pointer must be
    // null after the pending deletes.
    flushDeletes();
    EXPECT_TRUE(vendor.isNull());
}

VORLIX_BOTH_BACKENDS(VendorWindow);

}  // namespace
}  // namespace vorlix::payables
