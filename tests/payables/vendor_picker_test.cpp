// The vendor picker: the type filter on the caller's filter, positioning, the
// find boxes, the suspended refusal, OK without a row and the right to the
// vendor list.
#include "payables/PayablesRegistration.h"
#include "payables/VendorSearchForm.h"
#include "shell/masters/PartyPickerRules.h"
#include "payables_fixture.h"
#include "shell/Globals.h"
#include "ui/pickers/Pickers.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vorlix::payables {
namespace {

using test::PayablesTest;

// Runs the picker over four vendors, chosen so that type and currency filters overlap only in
// part. A caller's base filter comes first, the type combo narrows it, and the find boxes move
// within what is left. accept() then decides whether the current row may be returned. Most tests
// call the form's methods directly, and the last one goes through the registered picker. Find keys
// and focus need no shown window, as the handlers are called by hand.
class VendorPicker : public PayablesTest {
  protected:
    VendorPicker() {
        addCurrency(3, "Peso");
        addType(1, "Office");
        addType(2, "Parts");
        addVendor(10000, "1001", "Quiet Supplies", 2, true);
        addVendor(10001, "1002", "Acme Parts", 2, false, 3);
        addVendor(10002, "2001", "Best Office", 1, false, 3);
        addVendor(10003, "2002", "Zeta Freight", {}, false, 1);
    }
    void chooseType(qint64 id) {
        picker.cboType->setCurrentIndex(picker.cboType->findData(id));
        // Changing the index from code does not count as a click, so the handler is called to
        // apply the filter.
        picker.cboTypeClick();
    }
    void pressDeleteInTypeCombo() {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(picker.cboType, &key);
    }
    TfrmVendorSearch picker;
};

TEST(PartyPickerRules, FilterTextAndSuspendedRefusal) {
    using shell::partyTypeFilter, shell::suspendedRefusal;
    // A base filter is kept as written and the type is added in brackets; type 0 means no type and
    // adds nothing.
    EXPECT_EQ(partyTypeFilter("(CurrencyID = 3)", "VendorTypeID", 2), "(CurrencyID = 3) AND (VendorTypeID = 2)");
    EXPECT_EQ(partyTypeFilter("(CurrencyID = 3)", "VendorTypeID", 0), "(CurrencyID = 3)");
    EXPECT_EQ(partyTypeFilter("", "VendorTypeID", 2), "VendorTypeID = 2");
    EXPECT_EQ(partyTypeFilter("", "VendorTypeID", 0), "");
    // The second argument allows suspended vendors and the third says whether this one is
    // suspended. Only false with true gives a refusal.
    EXPECT_EQ(suspendedRefusal("Vendor ", false, true, "1001", "Quiet").value_or(""),
              "Vendor '1001: Quiet' has been suspended");
    EXPECT_FALSE(suspendedRefusal("Vendor ", true, true, "1001", "Quiet"));
    EXPECT_FALSE(suspendedRefusal("Vendor ", false, false, "1001", "Quiet"));
}

TEST_P(VendorPicker, TypeNarrowsTheCallersFilterAndDeleteRestoresIt) {
    picker.setBaseFilter("(CurrencyID = 3)");
    picker.FormShow();
    chooseType(2);
    EXPECT_EQ(picker.table.filter(), "(CurrencyID = 3) AND (VendorTypeID = 2)");
    // Currency 3 has Acme Parts and Best Office, and type 2 leaves the first. Delete brings both
    // back.
    EXPECT_EQ(picker.table.recordCount(), 1);
    pressDeleteInTypeCombo();
    EXPECT_EQ(picker.cboType->currentIndex(), -1);
    EXPECT_EQ(picker.table.filter(), "(CurrencyID = 3)");
    EXPECT_EQ(picker.table.recordCount(), 2);

    picker.setBaseFilter("");
    picker.FormShow();
    chooseType(2);
    // Without a base filter type 2 also finds Quiet Supplies; being suspended does not hide a
    // vendor from the list.
    EXPECT_EQ(picker.table.recordCount(), 2);
    pressDeleteInTypeCombo();
    // With neither filter left, filtering is switched off instead of staying on with an empty
    // text.
    EXPECT_FALSE(picker.table.filtered());
    EXPECT_EQ(picker.table.recordCount(), 4);
}

TEST_P(VendorPicker, HiddenIdGivesTheFirstRowAndAKeyFindingNothingIsDropped) {
    picker.setBaseFilter("(CurrencyID = 3)");
    picker.setOrder("VendorName1");
    // Vendor 10003 is in currency 1 and so hidden by the filter. The picker falls back to the
    // first row by name, Acme Parts.
    picker.SetVendorID(10003);
    EXPECT_EQ(picker.GetVendorID(), 10001);

    picker.setBaseFilter("");
    // The key that opened the picker becomes the start of the search, in upper case, and lands on
    // Best Office.
    picker.FirstKey = 'b';
    picker.FormShow();
    EXPECT_EQ(picker.editFindName->text(), "B");
    EXPECT_EQ(picker.GetVendorID(), 10002);
    // No name starts with "Bx", so the key is refused and both text and row stay as they were.
    EXPECT_FALSE(picker.findKeyPress(picker.editFindName, 'x'));
    EXPECT_EQ(picker.editFindName->text(), "B");
    EXPECT_EQ(picker.GetVendorID(), 10002);
    // Searching by number switches the index to VendorNo; the first number that starts with 2 is
    // 2001, again vendor 10002.
    EXPECT_TRUE(picker.findKeyPress(picker.editFindNo, '2'));
    EXPECT_EQ(picker.table.indexName(), "VendorNo");
    EXPECT_EQ(picker.GetVendorID(), 10002);
}

TEST_P(VendorPicker, SuspendedVendorIsRefusedUnlessAllowedAndAnEmptyListCancels) {
    picker.SetVendorID(10000);
    picker.AllowSuspended = false;
    picker.accept();
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: Vendor '1001: Quiet Supplies' has been suspended"});
    // The result is still 0 because the refusal does not close the picker, and the row stays
    // current for another choice.
    EXPECT_EQ(picker.result(), 0);
    EXPECT_EQ(picker.GetVendorID(), 10000);
    picker.AllowSuspended = true;
    picker.accept();
    EXPECT_EQ(picker.result(), QDialog::Accepted);

    // With no row in the list, OK has nothing to return and closes the picker as cancelled.
    picker.setBaseFilter("(CurrencyID = 99)");
    picker.accept();
    EXPECT_EQ(picker.result(), QDialog::Rejected);
}

TEST_P(VendorPicker, VendorListNeedsTheVendorsRight) {
    engine::Table users(db(), "Users");
    users.open();
    users.insert();
    // The clerk gets a name and no rights.
    users.fieldByName("UserName").setValue("clerk");
    users.post();
    // Security is global, so it is on just for this one click; left on, it would reach later
    // tests.
    shell::SecurityActive = true;
    company.context().CurrentUserName = "clerk";
    picker.btnListClick();
    shell::SecurityActive = false;
    EXPECT_EQ(company.dialogs().log(), QStringList{"error: clerk is not allowed access to Vendors."});
    EXPECT_EQ(picker.result(), 0);
}

TEST_P(VendorPicker, RegisteredPickerPassesTheCallersChoices) {
    registerPayables();
    company.dialogs().modalActing([](QDialog& dialog) { dialog.accept(); });
    // The sixth value is the permission for suspended vendors. With false the dialog's accept() is
    // refused and pick() returns nothing.
    EXPECT_FALSE(ui::pick({"Vendor", 10000, {}, {}, {}, false, {}, {}}, {}));
    EXPECT_EQ(company.dialogs().log().last(), "error: Vendor '1001: Quiet Supplies' has been suspended");
    company.dialogs().modalActing([](QDialog& dialog) { dialog.accept(); });
    // The same vendor passes once suspended ones are allowed.
    const auto id = ui::pick({"Vendor", 10000, {}, {}, {}, true, "VendorNo", {}}, {});
    ASSERT_TRUE(id);
    EXPECT_EQ(id->toLongLong(), 10000);
    EXPECT_EQ(TfrmVendorSearch::instance().windowTitle(), "Vendor");
    delete &TfrmVendorSearch::instance();  // it reads this test's company only
}

VORLIX_BOTH_BACKENDS(VendorPicker);

}  // namespace
}  // namespace vorlix::payables
