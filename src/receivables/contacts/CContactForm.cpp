#include "receivables/contacts/CContactForm.h"

#include "receivables/PersonControls.h"
#include "receivables/contacts/ContactRules.h"
#include "shell/ShellContext.h"
#include "shell/masters/PartyContactsPage.h"
#include "shell/services/EditError.h"
#include "ui/ButtonPanel.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/EntryClose.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::receivables {

namespace {

// The first size of the window, shared by every contact window.
QSize designSize;

}  // namespace

TfrmCContact::TfrmCContact(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window), tblCContact(shell::shell().database(), "CContact") {
    setObjectName(ui::windowRegistry().nextEntryName("frmCContact"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Customer Contact");
    tblCContact.name = "tblCContact";
    tblCContact.onNewRecord = [this](engine::Dataset& d) { d.fieldByName("CustomerID").setValue(CustomerID); };
    tblCContact.open();
    shell::installEditError(tblCContact);
    dsCContact.setDataset(&tblCContact);
    connect(&dsCContact, &ui::DataSource::recordChanged, this, &TfrmCContact::dsCContactDataChange);
    connect(&dsCContact, &ui::DataSource::stateChanged, this, &TfrmCContact::dsCContactDataChange);
    connect(&dsCContact, &ui::DataSource::scrolled, this, &TfrmCContact::dsCContactDataChange);

    PageControl1 = new QTabWidget(this);
    auto* general = new QWidget;
    auto* form = new QFormLayout(general);
    editFirstName = new ui::DBEdit;
    editFirstName->setObjectName("editFirstName");
    editFirstName->setDataSource(&dsCContact);
    editFirstName->setDataField("FirstName");
    editFirstName->setMinimumWidth(editFirstName->fontMetrics().averageCharWidth() * 32);
    form->addRow("First Name:", editFirstName);
    PageControl1->addTab(general, "General");
    addPersonControls(dsCContact, *form, *editFirstName, *PageControl1, N_("Email:"));

    btnOK = new QPushButton("&OK");
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("&Cancel");
    btnCancel->setObjectName("btnCancel");
    QWidget* Panel2 = ui::makeButtonPanel({btnOK, btnCancel}, [this] { Panel2DblClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel2);
    connect(btnOK, &QPushButton::clicked, this, &TfrmCContact::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCContact::btnCancelClick);
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    if (!designSize.isValid())
        designSize = sizeHint();
    resize(designSize);
}

TfrmCContact::~TfrmCContact() {
    dsCContact.setDataset(nullptr);
}

void TfrmCContact::startNew() {
    dsCContact.guarded([&] { tblCContact.insert(); });
}

bool TfrmCContact::startEdit(qint64 contactId) {
    bool found = false;
    dsCContact.guarded([&] { found = tblCContact.locate({"ContactID"}, {contactId}); });
    return found;
}

void TfrmCContact::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmCContact::FormShow() {
    PageControl1->setCurrentIndex(0);
    editFirstName->setFocus();
}

void TfrmCContact::dsCContactDataChange() {
    if (!tblCContact.active())
        return;
    const QString name = personFullName(dsCContact);
    if (tblCContact.fieldByName("ContactID").isNull() && name.isEmpty())
        setWindowTitle(_("New Contact at ") + CustomerName);
    else
        setWindowTitle(name + _(" at ") + CustomerName);
}

bool TfrmCContact::pending() const {
    return tblCContact.state() == engine::DatasetState::Edit || tblCContact.state() == engine::DatasetState::Insert;
}

bool TfrmCContact::btnOKClick() {
    if (pending()) {
        try {
            dsCContact.updateRecord();
            if (const auto refusal = saveContact(tblCContact)) {
                PageControl1->setCurrentIndex(0);
                editFirstName->setFocus();
                ui::dialogs().error(*refusal);
                return false;
            }
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
            return false;
        }
        shell::PartyContactsPage::showInWindows("frmCustomer", tblCContact.fieldByName("CustomerID").asInteger(),
                                                tblCContact.fieldByName("ContactID").asInteger());
    }
    finish();
    return true;
}

void TfrmCContact::btnCancelClick() {
    dsCContact.cancel();
    finish();
}

ui::EntryCloseRule TfrmCContact::closeRule() {
    return {pending(), tblCContact.state() == engine::DatasetState::Insert && !tblCContact.modified(),
            [this] { return btnOKClick(); }, [this] { dsCContact.cancel(); }};
}

}  // namespace vorlix::receivables
