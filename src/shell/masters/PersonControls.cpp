/*
 * Builds the data-bound rows of a person record on a form the caller already owns, and carries out
 * the two actions they offer, dialling and mailing. addPersonControls drives the work: it regroups
 * the first name's row, then adds each row through the small factories, which bind every edit to
 * the one DataSource passed in. The widgets are created without a parent and get one when their
 * layout is put into the form. The buttons read the edits at the moment of the click, so they act
 * on what is typed, saved or not.
 */
#include "shell/masters/PersonControls.h"

#include "engine/Dataset.h"
#include "platform/Links.h"
#include "shell/services/DialerForm.h"
#include "shell/services/LookUpTexts.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/NotesPage.h"
#include "ui/Translate.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace vorlix::shell {

namespace {

// The width is a minimum taken from the edit's own font, with two characters to spare: 30
// characters ask for 32 average widths. The layout may still stretch it, unlike numberEdit's
// result.
ui::DBEdit* fieldEdit(ui::DataSource& source, const QString& field, int characters) {
    auto* edit = new ui::DBEdit;
    edit->setObjectName("edit" + field);
    edit->setDataSource(&source);
    edit->setDataField(field);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * (characters + 2));
    return edit;
}

// The button follows its edit's text, which shows the field and what is typed.
QToolButton* followingButton(const QString& name, const char* text, ui::DBEdit* edit) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    // Starts disabled because textChanged reports only changes: an edit that stays empty emits
    // nothing, and the button would otherwise remain enabled. Text made only of blanks counts as
    // empty too.
    button->setEnabled(false);
    QObject::connect(edit, &QLineEdit::textChanged, button,
                     [button](const QString& value) { button->setEnabled(!value.trimmed().isEmpty()); });
    return button;
}

// A number edit as wide as its longest number.
ui::DBEdit* numberEdit(ui::DataSource& source, const QString& field, int characters) {
    ui::DBEdit* edit = fieldEdit(source, field, characters);
    // Fixes the width at the minimum fieldEdit has just worked out, so this must come after it.
    edit->setFixedWidth(edit->minimumWidth());
    return edit;
}

enum class Dial { No, Yes };
const char* const kDialText = "#";

// A phone number, its extension when it has one, and its dial button.
void addNumberRow(ui::DataSource& source, QFormLayout& form, const char* label, const QString& field,
                  const QString& extField, Dial dial) {
    auto* row = new QHBoxLayout;
    ui::DBEdit* number = numberEdit(source, field, 20);
    row->addWidget(number);
    if (dial == Dial::Yes) {
        QToolButton* button = followingButton("btnDial" + field, kDialText, number);
        button->setToolTip(N_("Dial"));
        row->addWidget(button);
        // The lambda holds `source` by reference, so the DataSource must outlive the button. The
        // name and the number are both fetched at the click and therefore belong to the current
        // record.
        QObject::connect(button, &QToolButton::clicked, button,
                         [&source, number] { TfrmDialer::dialFor(personFullName(source), number->text()); });
    } else {  // the fax keeps the button's place, so that the edits line up
        // The probe is never shown; it only tells how wide a button with the same text would be.
        // Changing kDialText thus keeps the fax row in step.
        QToolButton probe;
        probe.setText(kDialText);
        row->addSpacing(probe.sizeHint().width());
    }
    if (!extField.isEmpty()) {
        row->addWidget(new QLabel(N_("Ext:")));
        row->addWidget(numberEdit(source, extField, 8));
    }
    row->addStretch();
    form.addRow(label, row);
}

}  // namespace

QString personFullName(const ui::DataSource& source) {
    // Without an active dataset there is no record to read, so the name is empty; the test has to
    // precede the dereference below.
    if (!source.active())
        return {};
    const engine::Dataset& person = *source.dataset();
    return SalesmanFullName(person.fieldByName("FirstName").asString(),
                                   person.fieldByName("LastName").asString());
}

void mailPerson(const QString& address) {
    if (!platform::openLink(platform::mailtoUrl(address.trimmed())))
        ui::dialogs().error(_("No e-mail program could be opened."));
}

PersonControls addPersonControls(ui::DataSource& source, QFormLayout& form, QWidget& firstName, QTabWidget& pages,
                                 const char* emailLabel) {
    // `firstName` must already stand in a row of `form` with a label widget: its position is
    // looked up here and its label item is used right after the row is taken.
    int at = -1;
    QFormLayout::ItemRole role;
    form.getWidgetPosition(&firstName, &at, &role);
    // takeRow removes the row without deleting its widgets, which lets the label and the edit move
    // into the group. removeRow would destroy both.
    const QFormLayout::TakeRowResult taken = form.takeRow(at);
    auto* group = new QGroupBox(N_("Name"));
    auto* names = new QFormLayout(group);
    names->addRow(taken.labelItem->widget(), &firstName);
    ui::DBEdit* lastName = fieldEdit(source, "LastName", 30);
    names->addRow(N_("Last:"), lastName);
    // The taken layout items now belong to this function. Deleting them frees only the wrappers;
    // the widgets live on in the group's layout.
    delete taken.labelItem;
    delete taken.fieldItem;
    // Goes back in at the old index, so the group stands where the first name stood; the rows that
    // follow are appended at the end.
    form.insertRow(at, group);
    form.addRow(N_("Job Title:"), fieldEdit(source, "JobTitle", 40));
    addNumberRow(source, form, N_("Business 1:"), "BusinessPhone", "BusinessPhoneExt", Dial::Yes);
    addNumberRow(source, form, N_("Business 2:"), "BusinessPhone2", "BusinessPhone2Ext", Dial::Yes);
    addNumberRow(source, form, N_("Cellular:"), "Cellular", {}, Dial::Yes);
    addNumberRow(source, form, N_("Fax:"), "Fax", {}, Dial::No);
    addNumberRow(source, form, N_("Pager:"), "Pager", {}, Dial::Yes);
    addNumberRow(source, form, N_("Home:"), "HomePhone", {}, Dial::Yes);
    ui::DBEdit* email = fieldEdit(source, "EMail", 40);
    QToolButton* mail = followingButton("btnMail", "@", email);
    mail->setToolTip(N_("Send E-Mail"));
    QObject::connect(mail, &QToolButton::clicked, mail, [email] { mailPerson(email->text()); });
    auto* row = new QHBoxLayout;
    row->addWidget(email);
    row->addWidget(mail);
    form.addRow(emailLabel, row);
    ui::DBMemo* notes = nullptr;
    pages.addTab(ui::makeNotesPage(source, "Notes", notes), N_("Notes"));
    return {lastName, notes};
}

}  // namespace vorlix::shell
