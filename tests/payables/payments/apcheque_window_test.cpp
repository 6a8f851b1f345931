// The AP payment entry window, offscreen: numbering and defaults, the bank a
// vendor brings, Void, the caption, the save refusals in the window, the
// posted lock and the opener behind the right.
#include "../invoices/apinvoice_fixture.h"

#include "ledger/common/LedgerLineDrillDown.h"
#include "payables/PayablesRegistration.h"
#include "payables/payments/APChequeForm.h"
#include "shell/Globals.h"
#include "ui/Pickers.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace vorlix::payables {
namespace {

class APChequeWindow : public test::APInvoiceTest {
  protected:
    APChequeWindow() {
        addVendor(1006, "1006", "Vendor 1006");
        addVendor(1008, "1008", "Euro vendor", {}, false, 2);
        insert("Bank", {{"BankID", 1}, {"BankName", "Zeta dollars"}, {"CurrencyID", 1}});
        insert("Bank", {{"BankID", 2}, {"BankName", "Alpha dollars"}, {"CurrencyID", 1}});
        insert("Bank", {{"BankID", 3}, {"BankName", "Euro bank"}, {"CurrencyID", 2}});
        ui::registerPicker("Vendor", [](const ui::PickRequest& request) -> std::optional<QVariant> {
            asked = request;
            return chosenVendor;
        });
    }
    ~APChequeWindow() override {
        QList<QPointer<QWidget>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            open << w;
        for (const QPointer<QWidget>& w : open)
            delete w.data();
        shell::UserCountry = "unknown";
    }
    static TfrmAPCheque* newWindow() {
        auto* w = new TfrmAPCheque;
        EXPECT_TRUE(w->startNew());
        w->show();
        return w;
    }
    void addPayment(qint64 id, int paidBy, const QString& chequeNo, bool posted) {
        insert("APCheq", {{"ChequeID", id},
                          {"ChequeNo", chequeNo},
                          {"VendorID", 1006},
                          {"BankID", 1},
                          {"PaidBy", paidBy},
                          {"ChequeDate", QDate(2021, 3, 1)},
                          {"GLYear", 2021},
                          {"GLPeriod", 3},
                          {"Posted", posted}});
    }
    static inline ui::PickRequest asked;
    static inline QVariant chosenVendor = 1006;
};

TEST_P(APChequeWindow, NewPaymentTakesTheNextIdTodayAndItsPeriod) {
    TfrmAPCheque* w = newWindow();
    EXPECT_EQ(w->objectName(), "frmAPCheque");
    EXPECT_EQ(w->tblAPCheq.fieldByName("ChequeID").asInteger(), 1);
    EXPECT_EQ(count("SELECT NextChequeID FROM APChqCtl"), 2);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(w->tblAPCheq.fieldByName("ChequeDate").asDate(), today);
    EXPECT_EQ(w->tblAPCheq.fieldByName("GLPeriod").asInteger(), today.month());
    EXPECT_EQ(w->windowTitle(), "New Payment");
    EXPECT_EQ(newWindow()->objectName(), "frmAPCheque_1");
}

TEST_P(APChequeWindow, ChosenVendorBringsTheFirstBankByNameInItsCurrency) {
    TfrmAPCheque* w = newWindow();
    chosenVendor = 1006;
    w->btnVendorClick();
    EXPECT_TRUE(asked.allowSuspended);
    EXPECT_EQ(w->tblAPCheq.fieldByName("BankID").asInteger(), 2);
    EXPECT_EQ(w->findChild<QLineEdit*>("editVendorName")->text(), "Vendor 1006");

    w->tblAPCheq.fieldByName("BankID").setValue(1);  // same currency: kept
    w->btnVendorClick();
    EXPECT_EQ(w->tblAPCheq.fieldByName("BankID").asInteger(), 1);

    w->tblAPCheq.fieldByName("VendorID").setValue(1008);
    EXPECT_EQ(w->tblAPCheq.fieldByName("BankID").asInteger(), 3);
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    w->cboPaidByChange(1);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Bank must be same currency as vendor."));
    EXPECT_EQ(w->focusWidget(), w->controlAt(PaymentFocus::Bank));
}

TEST_P(APChequeWindow, VoidClearsDateAndPeriodAndSavesOnlyTheChequeNumber) {
    TfrmAPCheque* w = newWindow();
    w->chkVoidClick(true);
    EXPECT_TRUE(w->tblAPCheq.fieldByName("ChequeDate").isNull());
    EXPECT_TRUE(w->tblAPCheq.fieldByName("GLPeriod").isNull());
    EXPECT_TRUE(w->tblAPCheq.fieldByName("GLYear").isNull());
    w->cboPaidByChange(1);
    w->tblAPCheq.fieldByName("ChequeNo").setValue("1001");
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: 'Bank' must be entered");
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    w->tblAPCheq.fieldByName("VendorID").setValue(1006);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Vendor must not be entered if \"Void\" selected");
    w->tblAPCheq.fieldByName("VendorID").clear();
    w->tblAPCheq.fieldByName("BankID").setValue(1);
    EXPECT_EQ(w->windowTitle(), "New Payment: Cheque 1001");
    EXPECT_TRUE(w->btnOKClick()) << company.dialogs().lastLine().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq WHERE Void = true AND PaidBy = 2 AND ChequeDate IS NULL "
                    "AND GLYear IS NULL AND VendorID IS NULL"),
              1);

    TfrmAPCheque* again = newWindow();
    again->chkVoidClick(true);
    again->chkVoidClick(false);
    EXPECT_EQ(again->tblAPCheq.fieldByName("ChequeDate").asDate(), QDate::currentDate());
    EXPECT_EQ(again->tblAPCheq.fieldByName("GLPeriod").asInteger(), QDate::currentDate().month());
}

TEST_P(APChequeWindow, CaptionAndMethodFollowTheCountryAndTheStoredCode) {
    shell::UserCountry = "United States";
    TfrmAPCheque* w = newWindow();
    auto* method = w->findChild<QComboBox*>("cboPaidBy");
    EXPECT_EQ(method->itemText(1), "Check");
    w->cboPaidByChange(1);
    EXPECT_EQ(w->windowTitle(), "New Payment: Check (not yet printed)");

    addPayment(40, 5, "", false);
    auto* card = new TfrmAPCheque;
    ASSERT_TRUE(card->startEdit(40));
    EXPECT_EQ(card->findChild<QComboBox*>("cboPaidBy")->currentIndex(), 3);
    EXPECT_EQ(card->windowTitle(), "Payment: Tarjeta Credito");
    delete card;
}

TEST_P(APChequeWindow, PostedPaymentRefusesChangesAndKeepsItsMethod) {
    addPayment(41, 2, "1001", true);
    auto* w = new TfrmAPCheque;
    ASSERT_TRUE(w->startEdit(41));
    w->show();
    EXPECT_EQ(w->windowTitle(), "Payment: Cheque 1001");
    EXPECT_TRUE(w->findChild<QLabel*>("lblPosted")->isVisible());
    w->cboPaidByChange(0);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Posted payments cannot be changed..."));
    EXPECT_EQ(w->findChild<QComboBox*>("cboPaidBy")->currentIndex(), 1);
    EXPECT_EQ(w->tblAPCheq.state(), engine::DatasetState::Browse);
    EXPECT_EQ(count("SELECT PaidBy FROM APCheq WHERE ChequeID = 41"), 2);
}

TEST_P(APChequeWindow, PaymentWithoutInvoicesIsRefusedAndCancelStoresNothing) {
    TfrmAPCheque* w = newWindow();
    w->btnVendorClick();
    w->cboPaidByChange(0);
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Invoices have not been selected");
    w->btnCancelClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM APCheq"), 0);
}

TEST_P(APChequeWindow, HistorySourceOpensThePaymentBehindTheRight) {
    registerPayables();
    addPayment(42, 2, "1001", false);
    ledger::LedgerLine row;
    row.jvNumber = 1;
    row.source = "AP";
    row.transType = "Chq";
    row.chequeId = 42;
    ledger::openLineSource(row);
    auto* shown = qobject_cast<TfrmAPCheque*>(ui::windowRegistry().find("frmAPCheque"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Payment: Cheque 1001");
    delete shown;

    engine::Table users(db(), "Users");
    users.open();
    users.insert();
    users.fieldByName("UserName").setValue("clerk");
    users.post();
    shell::SecurityActive = true;
    company.context().CurrentUserName = "clerk";
    EXPECT_EQ(ui::windowRegistry().openDocument("APCheque", 42), ui::WindowRegistry::OpenResult::Refused);
    shell::SecurityActive = false;
    EXPECT_EQ(company.dialogs().lastLine(), "error: clerk is not allowed access to AP Payments.");
    EXPECT_EQ(ui::windowRegistry().find("frmAPCheque"), nullptr);
}

VORLIX_BOTH_BACKENDS(APChequeWindow);

}  // namespace
}  // namespace vorlix::payables
