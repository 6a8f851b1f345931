// The customer picker through the "Customer" picker kind: the caller's first
// key on the name index, a key no name can follow, the suspended refusal, the
// type filter on the caller's filter, an empty list and the customers list
// button.
#include "customer_fixture.h"
#include "receivables/ReceivablesRegistration.h"
#include "receivables/customers/CustomerSearchForm.h"
#include "receivables/customers/CustomersListForm.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vorlix::receivables {
namespace {

// Drives the one shared picker form, either directly or through ui::pick with a callback that acts
// in place of the user. The customers differ in case, type, currency and suspension, so that each
// rule picks out a known few: three use currency 2, two have type 2, one has no type, and Zeta
// Foods alone is suspended. Registration has to come before a pick, because the form is found by
// its kind.
class CustomerPicker : public test::CustomerTest {
  protected:
    CustomerPicker() {
        insert("CusType", {{"CustomerTypeID", 2}, {"TypeName", "Wholesale"}});
        addCustomer(10000, "1005", "Zeta Foods", 2, true);
        addCustomer(10001, "1002", "bravo stores", 2, false, 2);
        addCustomer(10002, "2001", "Best Office", 1, false, 2);
        addCustomer(10003, "2002", "Beta Freight", {}, false, 2);
        registerReceivables();
    }
    ~CustomerPicker() override { delete &TfrmCustomerSearch::instance(); }  // it reads this test's company only

    static TfrmCustomerSearch& picker() { return TfrmCustomerSearch::instance(); }
    // Runs the registered picker; `act` sees it shown (its FormShow run).
    std::optional<QVariant> pick(ui::PickRequest request, std::function<void(TfrmCustomerSearch&)> act) {
        request.kind = "Customer";
        // The callback has to be in place before ui::pick is called, since that call returns only
        // when the dialog is done with. FormShow is called by hand to load the list before the
        // test acts on it.
        company.dialogs().modalActing([act](QDialog& dialog) {
            auto& shown = static_cast<TfrmCustomerSearch&>(dialog);
            shown.FormShow();
            act(shown);
        });
        return ui::pick(request, {});
    }
    void chooseType(qint64 id) {
        // Setting the index in code does not count as a user's choice in Qt, so the click handler
        // is called afterwards to apply the filter.
        picker().cboType->setCurrentIndex(picker().cboType->findData(id));
        picker().cboTypeClick();
    }
};

TEST_P(CustomerPicker, FirstKeyFindsOnTheNameIndexAndAKeyFindingNothingChangesNothing) {
    // By name without case the order is Acme, Best Office, Beta Freight, bravo stores, Zeta Foods.
    // "B" stops at Best Office; "Bx" would match nothing, so the key is refused and the text stays
    // "B"; "Br" moves on to bravo stores, 10001.
    const auto chosen = pick({.currentId = 10002, .firstKey = "b", .allowSuspended = true},
                             [](TfrmCustomerSearch& p) {
                                 EXPECT_EQ(p.table.indexName(), "CustomerName1");
                                 EXPECT_EQ(p.editFindName->text(), "B");
                                 EXPECT_EQ(p.GetCustomerID(), 10002);  // "Best Office", first of B and b
                                 EXPECT_FALSE(p.findKeyPress(p.editFindName, 'x'));
                                 EXPECT_EQ(p.editFindName->text(), "B");
                                 EXPECT_TRUE(p.findKeyPress(p.editFindName, 'r'));
                                 EXPECT_EQ(p.GetCustomerID(), 10001);
                                 p.accept();
                             });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->toLongLong(), 10001);
}

TEST_P(CustomerPicker, SuspendedCustomerIsRefusedOnlyWhereNotAllowed) {
    const auto refused = pick({.currentId = 10000, .allowSuspended = false}, [](TfrmCustomerSearch& p) {
        // Accepting a suspended customer shows the error and leaves the dialog open on the same
        // record. As it is never accepted, the pick gives no value.
        p.accept();
        EXPECT_EQ(p.result(), 0);  // still open
        EXPECT_EQ(p.GetCustomerID(), 10000);
    });
    EXPECT_FALSE(refused);
    EXPECT_TRUE(company.dialogs().log().contains("error: Customer '1005: Zeta Foods' has been suspended"));
    const auto allowed = pick({.currentId = 10000, .allowSuspended = true}, [](TfrmCustomerSearch& p) { p.accept(); });
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->toLongLong(), 10000);
}

// Currency 2 leaves three customers, and type 2 narrows them to bravo stores. Zeta Foods has type
// 2 as well but currency 1, so the caller's filter still keeps it out. The two conditions are
// joined with AND, and clearing the type leaves the caller's part as it was.
TEST_P(CustomerPicker, TypeNarrowsTheCallersFilterAndDeleteRestoresItAndAnEmptyListCancels) {
    picker().setBaseFilter("(CurrencyID = 2)");
    picker().FormShow();
    chooseType(2);
    EXPECT_EQ(picker().table.filter(), "(CurrencyID = 2) AND (CustomerTypeID = 2)");
    EXPECT_EQ(picker().table.recordCount(), 1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The Delete key goes to the combo box itself, which must clear the choice and also bring the
    // filter back.
    QApplication::sendEvent(picker().cboType, &del);
    EXPECT_EQ(picker().cboType->currentIndex(), -1);
    EXPECT_EQ(picker().table.filter(), "(CurrencyID = 2)");
    EXPECT_EQ(picker().table.recordCount(), 3);

    // No customer has currency 99. Enter on the empty grid has to cancel, as there is no record
    // whose id could be returned.
    EXPECT_FALSE(pick({.baseFilter = "(CurrencyID = 99)", .allowSuspended = true}, [](TfrmCustomerSearch& p) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(p.DBGrid1, &enter);
        EXPECT_EQ(p.result(), QDialog::Rejected);
    }));
}

TEST_P(CustomerPicker, CustomersListButtonCancelsAndShowsTheListOnTheCustomer) {
    // The button ends the pick without a choice, although a customer is current, and hands that
    // customer's id to the list window.
    const auto chosen = pick({.currentId = 10002, .allowSuspended = true},
                             [](TfrmCustomerSearch& p) { p.btnListClick(); });
    EXPECT_FALSE(chosen);
    auto* list = TfrmCustomers::find();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->tblParty.fieldByName("CustomerID").asInteger(), 10002);
    // The list window lives on after the pick, so the test has to delete it.
    delete list;
}

VORLIX_BOTH_BACKENDS(CustomerPicker);

}  // namespace
}  // namespace vorlix::receivables
