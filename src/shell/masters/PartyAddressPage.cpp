/*
 * Lays out the address page of a party and binds its edits to the caller's data source. The dial,
 * mail and web buttons act on the current record's fields, read through one helper, and are
 * enabled by the same fields. The rules for typed text are installed separately on the party's
 * table, so they hold for the fields and need no page.
 */
#include "shell/masters/PartyAddressPage.h"

#include "engine/Table.h"
#include "platform/Links.h"
#include "platform/WebPage.h"
#include "shell/services/DialerForm.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DataSource.h"
#include "ui/controls/EntryParts.h"

#include <QFormLayout>
#include <QLineEdit>

namespace vorlix::shell {

// Both the data source and the nameField text are kept by reference or pointer, not copied, so
// they must outlive the page; a string literal does. The number and name fields are parameters
// because they differ between parties, while the other field names are fixed and must exist in the
// dataset.
PartyAddressPage::PartyAddressPage(ui::DataSource& source, const char* numberField, const char* nameField,
                                   const char* numberLabel)
    : source_(source), nameField_(nameField) {
    setObjectName("tabAddress");
    auto* form = new QFormLayout(this);
    // The joined name is a temporary that lives until the end of this statement, long enough for
    // the call. A field "CustomerNo" gives "editCustomerNo".
    editNo = ui::boundEdit(source, (QByteArray("edit") + numberField).constData(), numberField, 10);
    auto* chkSuspended = new ui::DBCheckBox;
    chkSuspended->setObjectName("chkSuspended");
    chkSuspended->setText("Suspended");
    chkSuspended->setToolTip("Check here to prevent further invoices from being entered");
    chkSuspended->setDataSource(&source);
    chkSuspended->setDataField("Suspended");
    form->addRow(numberLabel, ui::rowOf({editNo, chkSuspended}));
    editName = ui::boundEdit(source, (QByteArray("edit") + nameField).constData(), nameField, 40);
    form->addRow("Name:", editName);
    form->addRow("Address:", ui::boundEdit(source, "editAddressLine1", "AddressLine1", 35));
    form->addRow(QString(), ui::boundEdit(source, "editAddressLine2", "AddressLine2", 35));
    ui::DBEdit* editStateProv = ui::boundEdit(source, "editStateProv", "StateProv", 14);
    editStateProv->setToolTip("State/Province/County");
    form->addRow("City:", ui::rowOf({ui::boundEdit(source, "editCity", "City", 20), editStateProv,
                                     ui::boundEdit(source, "editZipCode", "ZipCode", 10)}));
    form->addRow("Country:", ui::boundEdit(source, "editCountry", "Country", 20));
    ui::DBEdit* editContact = ui::boundEdit(source, "editContact", "Contact", 40);
    editContact->setToolTip("Main contact");
    form->addRow("Contact:", editContact);
    editPhone = ui::boundEdit(source, "editPhone", "Phone", 20);
    editPhone->setToolTip("Main phone");
    btnPhone = ui::smallButton("btnPhone", "...");
    btnPhone->setToolTip("Dial");
    form->addRow("Phone:", ui::rowOf({editPhone, btnPhone}));
    ui::DBEdit* editFax = ui::boundEdit(source, "editFax", "Fax", 20);
    editFax->setToolTip("Main fax");
    form->addRow("Fax:", editFax);
    editEMail = ui::boundEdit(source, "editEMail", "EMail", 40);
    editEMail->setToolTip("Main E-Mail address");
    btnEmail = ui::smallButton("btnEmail", "@");
    btnEmail->setToolTip("Send e-mail");
    form->addRow("Email:", ui::rowOf({editEMail, btnEmail}));
    editWebPage = ui::boundEdit(source, "editWebPage", "WebPage", 30);
    btnWebPage = ui::smallButton("btnWebPage", "...");
    btnWebPage->setToolTip("Open web page");
    form->addRow("Web Page:", ui::rowOf({editWebPage, btnWebPage}));
    // Has to follow the last row: the search finds only edits that already belong to the page,
    // which they do once their row is in the layout. It also reaches those nested in a row with a
    // button or another edit.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        ui::makeBold(edit);
    connect(btnPhone, &QToolButton::clicked, this, &PartyAddressPage::btnPhoneClick);
    connect(btnEmail, &QToolButton::clicked, this, &PartyAddressPage::btnEmailClick);
    connect(btnWebPage, &QToolButton::clicked, this, &PartyAddressPage::btnWebPageClick);
}

// Reads the current record, not the edit on screen, so the source must have a dataset by the time
// this is called.
QString PartyAddressPage::text(const char* field) const {
    return source_.dataset()->fieldByName(field).asString();
}

// The constructor does not call this, so the buttons keep their initial state until the owner
// does, and it must be repeated when the record or one of these fields changes. The text is not
// trimmed: a single space still enables a button.
void PartyAddressPage::updateLinks() {
    btnPhone->setEnabled(!text("Phone").isEmpty());
    btnEmail->setEnabled(!text("EMail").isEmpty());
    btnWebPage->setEnabled(!text("WebPage").isEmpty());
}

// Uses the name field given to the constructor, so the dialer shows the right name for either kind
// of party.
void PartyAddressPage::btnPhoneClick() {
    TfrmDialer::dialFor(text(nameField_), text("Phone"));
}

void PartyAddressPage::btnEmailClick() {
    platform::openLink(platform::mailtoUrl(text("EMail")));
}

void PartyAddressPage::btnWebPageClick() {
    platform::openLink(platform::webPageUrl(text("WebPage")));
}

// Call it once the table has its fields, as each rule is attached to a field found by name. The
// handlers capture nothing and work on the field passed to them, so they do not depend on any
// window.
void PartyAddressPage::installFieldRules(engine::Table& party, std::initializer_list<const char*> zipFields) {
    party.fieldByName("WebPage").onSetText = [](engine::Field& f, const QString& text) {
        const QString stored = platform::storedWebPage(text);
        if (stored.isEmpty())
            f.clear();
        else
            f.setValue(stored.left(f.size()));
    };
    // Typing "k1a 0b1" stores "K1A 0B1".
    for (const char* zip : zipFields)
        party.fieldByName(zip).onSetText = [](engine::Field& f, const QString& text) { f.setValue(text.toUpper()); };
}

}  // namespace vorlix::shell
