// The windows: the tax entry's account picker and refusals, closing untouched
// new windows, the dial and mail buttons and the salesmen's pop-up items, the
// contact window's captions, and the registered lists with the "Tax" opener.
#include "ledger/accounts/AccountsRegistration.h"
#include "ledger/accounts/GLAccountSearchForm.h"
#include "receivables/ReceivablesMasters.h"
#include "receivables/ReceivablesRegistration.h"
#include "receivables/contacts/CContactForm.h"
#include "receivables_fixture.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/masters/MasterListForm.h"
#include "shell/services/DialerForm.h"
#include "ui/DBEdit.h"
#include "ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace vorlix::receivables {
namespace {

using shell::TfrmMasterEntry;
using shell::TfrmMasterList;

// Takes the links the desktop would open.
class LinkCatcher : public QObject {
    Q_OBJECT
  public:
    // Takes over mailto links for the whole process, so no mail program starts. Qt calls the
    // handler by its name, so "open" must match a slot of this class.
    LinkCatcher() { QDesktopServices::setUrlHandler("mailto", this, "open"); }
    // Qt keeps a bare pointer to the handler, which would dangle if it weren't removed here.
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler("mailto"); }
    QList<QUrl> opened;
  public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

// Works the windows as a user would, through typed text, key presses and button methods, and
// checks the message log and the tables afterwards. Modal dialogs and questions are answered by a
// script that has to be set before the action that opens them.
class ReceivablesWindows : public test::ReceivablesTest {
  protected:
    // Types `text` and leaves the edit, which writes it to the field.
    static void type(QLineEdit* edit, const QString& text) {
        // setText() sends neither signal, so both follow by hand in the order in which typing and
        // leaving the edit would cause them.
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
        Q_EMIT edit->editingFinished();
    }
    // A closed window is only marked for deletion, and no event loop runs here to carry it out.
    // Sending these events deletes it now, which is what turns a QPointer to it null.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    qint64 rows(const QString& table) { return count("SELECT COUNT(*) FROM " + table); }
};

TEST_P(ReceivablesWindows, TaxAccountPickedByTypingAndCheckedAtSave) {
    // Comes before the key press below, which opens one of these windows.
    ledger::registerAccountWindows();
    // The window deletes itself after a successful save. The QPointer shows that it is gone, where
    // a plain pointer would dangle.
    QPointer<TfrmMasterEntry> entry = new TfrmMasterEntry(taxMaster());
    entry->startNew();
    entry->show();
    EXPECT_EQ(entry->windowTitle(), "New Tax");
    EXPECT_TRUE(entry->findChild<QPushButton*>("btnHelp"));
    type(entry->editName, "GST");
    type(entry->findChild<ui::DBEdit*>("editTaxCode"), "g");
    type(entry->findChild<ui::DBEdit*>("editTaxDescription"), "GST");
    type(entry->findChild<ui::DBEdit*>("editRate"), "5");
    EXPECT_EQ(entry->tblMaster.fieldByName("TaxCode").asString(), "G");  // typed in capitals
    // Every edit but the account is filled, so the refusal is about that one. The window stays
    // open with the focus on the field to correct.
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'GL Account' must have a value");
    auto* number = entry->findChild<QLineEdit*>("editTaxGLAccount");
    ASSERT_TRUE(number);
    EXPECT_EQ(entry->focusWidget(), number);
    QString order, search;
    // Accepting at once takes the picker's current row. Ordered by GLAccount and searched with
    // "4", that row is account 4000, whose id is 2. The order and the search text are copied out
    // here, while the picker is open.
    company.dialogs().modal(QDialog::Accepted, [&](QDialog& dialog) {
        auto& picker = static_cast<ledger::TfrmGLAccountSearch&>(dialog);
        picker.FormShow();
        order = picker.tblGLAccnt.indexName();
        search = picker.editFindGLAccount->text();
    });
    // A digit typed into the account edit opens the picker and becomes its first search text, so
    // the key isn't lost.
    QKeyEvent four(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, "4");
    QApplication::sendEvent(number, &four);
    EXPECT_EQ(company.dialogs().lastLine(), "runModal: frmGLAccountSearch");
    EXPECT_EQ(order, "GLAccount");
    EXPECT_EQ(search, "4");
    EXPECT_EQ(number->text(), "4000");
    EXPECT_EQ(entry->tblMaster.fieldByName("TaxGLAccountID").asInteger(), 2);
    // Stored while the new tax is still unsaved. The new tax gets id 8 below, one above this 7, so
    // its id is settled at save and not when the window opens.
    insert("Tax", {{"TaxID", 7}, {"TaxName", "Other"}, {"Rate", 1.0}, {"TaxCode", "O"}, {"TaxDescription", "O"},
                   {"TaxGLAccountID", 1}});
    engine::Query gone(db());  // another workstation deletes the account meanwhile
    gone.setSql("DELETE FROM GLAccnt WHERE GLAccountID = 2");
    gone.execSql();
    // The edit still holds the account picked earlier, so the save has to look it up again to
    // notice that it is gone.
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: GL Account no longer exists");
    EXPECT_EQ(entry->focusWidget(), number);
    // Account 1 still exists. Set straight in the field, it gets the save past the check without
    // opening the picker again.
    entry->tblMaster.fieldByName("TaxGLAccountID").setValue(1);
    EXPECT_TRUE(entry->btnOKClick());
    flushDeletes();
    EXPECT_TRUE(entry.isNull());
    // count() returns the first value of the query, which here is the id and not a number of rows.
    EXPECT_EQ(count("SELECT TaxID FROM Tax WHERE TaxName = 'GST'"), 8);
    delete &ledger::TfrmGLAccountSearch::instance();  // the kept picker reads this test's company
}

TEST_P(ReceivablesWindows, ClosingNewUntouchedWindowsAsksNothingAndStoresNothing) {
    for (const shell::MasterDescription* master : {&taxMaster(), &salesmanMaster(), &customerTypeMaster()}) {
        QPointer<TfrmMasterEntry> entry = new TfrmMasterEntry(*master);
        entry->startNew();
        entry->show();
        // close() returns true only if the window agreed to close. A question about unsaved
        // changes would also show up in the log checked at the end.
        EXPECT_TRUE(entry->close());
        flushDeletes();
        EXPECT_TRUE(entry.isNull());
        EXPECT_EQ(rows(master->table), 0);
    }
    QPointer<TfrmCContact> contact = new TfrmCContact;
    contact->PartyName = "Acme Ltd.";
    contact->PartyID = 1;
    contact->startNew();
    contact->show();
    EXPECT_TRUE(contact->close());
    flushDeletes();
    EXPECT_TRUE(contact.isNull());
    EXPECT_EQ(rows("CContact"), 0);
    // One check covers all four windows, as the log is not cleared between them.
    EXPECT_TRUE(company.dialogs().log().isEmpty());
}

TEST_P(ReceivablesWindows, ContactCaptionsRefusalAndButtons) {
    LinkCatcher links;
    shell::TfrmDialer dialer;
    // Registering this dialer makes the dial button use it, so the test can read what it was
    // given.
    ui::windowRegistry().add(&dialer);
    QPointer<TfrmCContact> contact = new TfrmCContact;
    contact->PartyName = "Acme Ltd.";
    contact->PartyID = 1;
    contact->startNew();
    contact->show();
    EXPECT_EQ(contact->windowTitle(), "New Contact at Acme Ltd.");
    auto* dial = contact->findChild<QToolButton*>("btnDialCellular");
    auto* mail = contact->findChild<QToolButton*>("btnMail");
    ASSERT_TRUE(dial && mail);
    // A new contact has no number and no address yet, so neither button has anything to act on.
    EXPECT_FALSE(dial->isEnabled());
    EXPECT_FALSE(mail->isEnabled());
    // The message speaks of the contact's name as a whole, while the focus goes to the first name
    // edit.
    EXPECT_FALSE(contact->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Contact Name' must have a value");
    EXPECT_EQ(contact->focusWidget(), contact->editFirstName);
    type(contact->editFirstName, "Ann");
    type(contact->findChild<QLineEdit*>("editLastName"), "Smith");
    EXPECT_EQ(contact->windowTitle(), "Ann Smith at Acme Ltd.");
    type(contact->findChild<QLineEdit*>("editCellular"), "555-0100");
    type(contact->findChild<QLineEdit*>("editEMail"), "ann@acme.example");
    EXPECT_TRUE(dial->isEnabled());
    EXPECT_TRUE(mail->isEnabled());
    // Rejected ends the dialer without a call. The name and number were handed over before it
    // opened and can still be read.
    company.dialogs().modal(QDialog::Rejected);
    dial->click();
    EXPECT_EQ(company.dialogs().lastLine(), "runModal: frmDialer");
    EXPECT_EQ(dialer.ContactName, "Ann Smith");
    EXPECT_EQ(dialer.PhoneNumber, "555-0100");
    // The contact isn't saved yet: both buttons work from the typed values and not from a stored
    // row.
    mail->click();
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl("mailto:ann@acme.example")});
    // Emptying the number disables the button again, so its state follows the field in both
    // directions.
    type(contact->findChild<QLineEdit*>("editCellular"), "");
    EXPECT_FALSE(dial->isEnabled());
    EXPECT_TRUE(contact->btnOKClick());
    flushDeletes();
    EXPECT_TRUE(contact.isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM CContact WHERE CustomerID = 1 AND FirstName = 'Ann'"), 1);
}

TEST_P(ReceivablesWindows, SalesmenPopUpItemsFollowTheCurrentSalesman) {
    LinkCatcher links;
    // Ann has only a mail address and Bob only a phone number. Each item must therefore change
    // when the row changes, and a state left over from the other salesman would fail.
    insert("Salesman", {{"SalesmanID", 1}, {"FirstName", "Ann"}, {"LastName", "Adams"}, {"EMail", "ann@x.example"}});
    insert("Salesman", {{"SalesmanID", 2}, {"FirstName", "Bob"}, {"LastName", "Brown"}, {"BusinessPhone", "555"}});
    TfrmMasterList list(salesmanMaster());
    list.show();
    auto* phone = list.findChild<QAction*>("mnuPhone");
    auto* email = list.findChild<QAction*>("mnuEMail");
    ASSERT_TRUE(phone && email);
    // Placing the list on a row is enough to refresh the items, without opening the pop-up.
    list.locate(1);
    EXPECT_FALSE(phone->isEnabled());
    EXPECT_TRUE(email->isEnabled());
    email->trigger();
    EXPECT_EQ(links.opened, QList<QUrl>{QUrl("mailto:ann@x.example")});
    list.locate(2);
    EXPECT_TRUE(phone->isEnabled());
    EXPECT_FALSE(email->isEnabled());
    // Ok confirms the deletion, and Bob, the current row, goes. The one row left is Ann.
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Delete 'Bob Brown'?");
    EXPECT_EQ(rows("Salesman"), 1);
}

TEST_P(ReceivablesWindows, MenuListsAndTaxOpener) {
    addTax(1, "GST", "G");
    addTax(2, "PST", "P");
    // Tax 2 is a default of the company, which is what blocks its deletion below.
    insert("Company", {{"CompanyName", "Vorlix"}, {"DfltTax2ID", 2}});
    registerReceivables();
    for (const char* name : {"frmTaxes", "frmSalesmen", "frmCusTypes"})
        EXPECT_TRUE(ui::windowRegistry().hasWindow(name)) << name;
    // Opening a tax by its id shows the list of taxes placed on that row, here PST.
    EXPECT_EQ(ui::windowRegistry().openDocument("Tax", 2), ui::WindowRegistry::OpenResult::Shown);
    auto* list = qobject_cast<TfrmMasterList*>(ui::windowRegistry().find("frmTaxes"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), "Taxes");
    EXPECT_EQ(list->tblMaster.fieldByName("TaxName").asString(), "PST");
    company.dialogs().answer(ui::Answer::Ok);
    list->mnuDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Unable to delete tax 'PST'...\nTax is a default tax of the company");
    // The result is Shown for an unknown id as well, so it doesn't prove that the record was
    // found. The list already open is used again, which is why `list` can be read after the call.
    EXPECT_EQ(ui::windowRegistry().openDocument("Tax", 9), ui::WindowRegistry::OpenResult::Shown);
    EXPECT_EQ(list->tblMaster.fieldByName("TaxName").asString(), "GST");  // first row when not found
    // The registry opened this window and no scope here owns it, so it is deleted by hand before
    // the test's company goes.
    delete list;
}

// TEST_P only defines the tests. This line supplies the parameter they run with, once for each
// backend.
VORLIX_BOTH_BACKENDS(ReceivablesWindows);

}  // namespace
}  // namespace vorlix::receivables

#include "receivables_windows_test.moc"
