// The bank windows: the entry window's caption, refusals and currency guard,
// the list's caption, columns and delete, and the registered list and opener.
#include "bank_fixture.h"
#include "banks/BankMaster.h"
#include "banks/BankRegistration.h"
#include "engine/Query.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace vorlix::banks {
namespace {

using shell::TfrmMasterEntry;
using shell::TfrmMasterList;
using test::BankTest;

// Works the bank entry and list windows the way a user would and checks the messages, the focus
// and the stored data. typeInto() and pick() change a control and then emit the signal that Qt
// sends only for user input, so the windows react as they do to real typing and choosing. Refusals
// are read from the recorded dialogs, whose answers are set before the command that asks. Entry
// windows end through OK or Cancel, and flushDeletes() lets a test see that one is really gone.
class BankWindows : public BankTest {
  protected:
    // QLineEdit::setText() emits textChanged but not textEdited, so the signal is sent by hand.
    static void typeInto(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
    // setCurrentIndex() does not emit activated, and emitting it by hand also covers choosing the
    // entry already shown, which changes no index.
    static void pick(ui::DBLookupComboBox* combo, const QString& text) {
        combo->setCurrentIndex(combo->findText(text));
        Q_EMIT combo->activated(combo->currentIndex());
    }
    // Deferred deletions wait for an event loop, which the tests do not run, so they have to be
    // dispatched explicitly.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_P(BankWindows, NewBankCaptionRequiredFieldsAndUniqueName) {
    // The QPointer turns null when the window is deleted, which is how the end of a successful OK
    // is detected below.
    QPointer<TfrmMasterEntry> entry = new TfrmMasterEntry(bankMaster());
    entry->startNew();
    entry->show();
    EXPECT_EQ(entry->windowTitle(), "New Bank");
    // A refused OK returns false, reports the problem and puts the focus on the field at fault.
    // The test fills one field at a time to meet the next refusal.
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Bank Name' must have a value");
    EXPECT_EQ(entry->focusWidget(), entry->editName);
    typeInto(entry->editName, "Main");
    auto* combo = entry->findChild<ui::DBLookupComboBox*>("cboCurrency");
    ASSERT_TRUE(combo);
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Currency' must have a value");
    EXPECT_EQ(entry->focusWidget(), combo);
    pick(combo, "Euro");
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Bank GL Account' must have a value");
    EXPECT_EQ(entry->focusWidget(), entry->findChild<QLineEdit*>("editBankGLAccount"));
    // An unknown account is refused at the moment of assignment, before any save. ADD_FAILURE is
    // needed because a call that throws nothing would otherwise pass unnoticed.
    try {
        entry->tblMaster.fieldByName("BankGLAccountID").setValue(9);
        ADD_FAILURE() << "an account that does not exist was taken";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "GL Account not found");
    }
    entry->tblMaster.fieldByName("BankGLAccountID").setValue(2);
    // The field holds the account's id, 2, while the edit shows its number, 1010.
    EXPECT_EQ(entry->findChild<QLineEdit*>("editBankGLAccount")->text(), "1010");
    EXPECT_TRUE(entry->btnOKClick());
    flushDeletes();
    EXPECT_TRUE(entry.isNull());

    QPointer<TfrmMasterEntry> second = new TfrmMasterEntry(bankMaster());
    second->startNew();
    second->show();
    typeInto(second->editName, "MAIN");
    // Currency and account are set directly on the table, so the name is the only thing left to
    // refuse.
    second->tblMaster.fieldByName("CurrencyID").setValue(1);
    second->tblMaster.fieldByName("BankGLAccountID").setValue(1);
    EXPECT_FALSE(second->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Bank Name must be unique");
    EXPECT_TRUE(second->isVisible());
    second->btnCancelClick();
}

TEST_P(BankWindows, StoredBankWithPaymentsKeepsItsCurrency) {
    addBank(1, "Main", 1);
    addBank(2, "Visa", 1);
    addUse("APCheq", 1);
    // Bank 1 has a payment and must keep its currency; bank 2 has none and serves as the
    // counter-check.
    for (const auto& [id, keeps] : {std::pair{1, true}, std::pair{2, false}}) {
        auto* entry = new TfrmMasterEntry(bankMaster());
        entry->startEdit(id);
        entry->show();
        auto* combo = entry->findChild<ui::DBLookupComboBox*>("cboCurrency");
        for (const char* currency : {"Dollar", "Euro"}) {  // the same currency is refused too
            pick(combo, currency);
            if (keeps) {
                EXPECT_EQ(company.dialogs().lastLine(),
                          "error: Currency cannot be changed... \nAP payment(s) already exist");
                EXPECT_EQ(combo->currentText(), "Dollar");
            }
        }
        // The expected message has the same text as the one already logged, so only a growing
        // count proves that the Delete key was refused anew.
        const qsizetype shown = company.dialogs().log().size();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(combo, &del);  // clearing is an assignment too
        if (keeps) {
            EXPECT_EQ(company.dialogs().log().size(), shown + 1);
            EXPECT_EQ(company.dialogs().lastLine(),
                      "error: Currency cannot be changed... \nAP payment(s) already exist");
            EXPECT_EQ(entry->tblMaster.fieldByName("CurrencyID").asInteger(), 1);
            EXPECT_EQ(combo->currentText(), "Dollar");
        } else {
            // Without payments the currency may be cleared, and the field becomes null, not 0.
            EXPECT_TRUE(entry->tblMaster.fieldByName("CurrencyID").isNull());
        }
        entry->btnCancelClick();
    }
}

TEST_P(BankWindows, ListCaptionColumnsDeleteAndOpener) {
    addBank(1, "Main", 2);
    addBank(2, "Amex", 1);
    addUse("ARPmt", 1);
    registerBanks();
    qint64 booked = -1;  // the bank book's opener stands in for the one its window registers
    ui::windowRegistry().registerOpener("BankBook", [&booked](qint64 id) {
        booked = id;
        return ui::WindowRegistry::OpenResult::Shown;
    });
    EXPECT_TRUE(ui::windowRegistry().hasWindow("frmBanks"));
    // No bank has id 9, yet the list opens and stands on its first row. That is Amex, id 2, so the
    // rows are in name order.
    EXPECT_EQ(ui::windowRegistry().openDocument("Bank", 9), ui::WindowRegistry::OpenResult::Shown);
    auto* list = qobject_cast<TfrmMasterList*>(ui::windowRegistry().find("frmBanks"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), "Bancos y Tarjetas de Credito");
    EXPECT_EQ(list->tblMaster.fieldByName("BankName").asString(), "Amex");  // first row when not found
    // Opening another id moves the list that is already open, so the pointer taken above stays in
    // use.
    EXPECT_EQ(ui::windowRegistry().openDocument("Bank", 1), ui::WindowRegistry::OpenResult::Shown);
    EXPECT_EQ(list->tblMaster.fieldByName("BankName").asString(), "Main");
    EXPECT_EQ(list->tblMaster.fieldByName("CurrencyName").asString(), "Euro");
    auto* bankBook = list->findChild<QAction*>("mnuBankBook");
    auto* bankRec = list->findChild<QAction*>("mnuBankRec");
    ASSERT_TRUE(bankBook && bankRec);
    EXPECT_TRUE(bankRec->isEnabled());
    ASSERT_TRUE(bankBook->isEnabled());
    // The action hands over the id of the current row. The starting value of -1 would show that
    // the opener was never reached.
    bankBook->trigger();
    EXPECT_EQ(booked, 1);
    // The question comes first and the refusal only after Ok, so the log holds two entries.
    // Comparing the whole log also shows that nothing was reported earlier.
    company.dialogs().answer(ui::Answer::Ok);
    list->mnuDeleteClick();
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"okCancel: Delete 'Main'?",
                           "error: Unable to delete 'Main'...\nAR payment(s) exist for this bank"}));
    // Amex has no uses, so the same command now goes through and one bank is left.
    list->locate(2);
    company.dialogs().answer(ui::Answer::Ok);
    list->mnuDeleteClick();
    engine::Query q(db());
    q.setSql("SELECT COUNT(*) FROM Bank");
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 1);
    delete list;
    // The opener holds a reference to the local variable booked and the registry outlives this
    // test, so it has to be replaced before the function returns.
    ui::windowRegistry().registerOpener("BankBook", {});
}

VORLIX_BOTH_BACKENDS(BankWindows);

}  // namespace
}  // namespace vorlix::banks
