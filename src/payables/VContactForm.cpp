#include "payables/VContactForm.h"

#include "platform/Links.h"
#include "shell/ShellContext.h"
#include "shell/masters/PartyContactsPage.h"
#include "shell/services/DialerForm.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpTexts.h"
#include "ui/ButtonPanel.h"
#include "ui/NotesPage.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/Dialogs.h"
#include "ui/EntryClose.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::payables {

namespace {

ui::DBEdit* boundEdit(ui::DataSource& source, const QString& field, int chars) {
    auto* edit = new ui::DBEdit;
    edit->setObjectName("edit" + field);
    edit->setDataSource(&source);
    edit->setDataField(field);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * chars + 12);
    QFont font = edit->font();
    font.setBold(true);
    edit->setFont(font);
    return edit;
}

QWidget* rowOf(std::initializer_list<QWidget*> widgets) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    return line;
}

}  // namespace

TfrmVContact::TfrmVContact(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window), tblVContact(shell::shell().database(), "VContact.DAT") {
    setObjectName(ui::windowRegistry().nextEntryName("frmVContact"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Vendor Contact");
    tblVContact.name = "tblVContact";
    tblVContact.addCalculatedField({"FullName", engine::FieldType::String, 60});
    tblVContact.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("FullName")
            .setValue(shell::SalesmanFullName(d.fieldByName("FirstName").asString(),
                                              d.fieldByName("LastName").asString()));
    };
    tblVContact.open();
    shell::installEditError(tblVContact);
    dsVContact.setDataset(&tblVContact);
    connect(&dsVContact, &ui::DataSource::recordChanged, this, &TfrmVContact::dsVContactDataChange);
    connect(&dsVContact, &ui::DataSource::stateChanged, this, &TfrmVContact::dsVContactDataChange);
    connect(&dsVContact, &ui::DataSource::scrolled, this, &TfrmVContact::dsVContactDataChange);

    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(buildGeneralTab(), "General");
    PageControl1->addTab(ui::makeNotesPage(dsVContact, "Notes", memoNotes), "Notes");
    btnOK = new QPushButton("&OK");
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("&Cancel");
    btnCancel->setObjectName("btnCancel");
    QWidget* Panel2 = ui::makeButtonPanel({btnOK, btnCancel}, [this] { Panel2DblClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel2);
    connect(btnOK, &QPushButton::clicked, this, &TfrmVContact::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmVContact::btnCancelClick);
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    setDesignSize(sizeHint());
}

TfrmVContact::~TfrmVContact() {
    dsVContact.setDataset(nullptr);
}

QToolButton* TfrmVContact::linkButton(const char* field, const char* text) {
    auto* button = new QToolButton;
    button->setObjectName(QString("btn") + field);
    button->setText(text);
    linkButtons_.emplace_back(button, field);
    const QString name = field;
    connect(button, &QToolButton::clicked, this, [this, name] {
        const QString value = tblVContact.fieldByName(name).asString();
        if (name == "EMail")
            platform::openLink(platform::mailtoUrl(value));
        else
            shell::TfrmDialer::dialFor(tblVContact.fieldByName("FullName").asString(), value);
    });
    return button;
}

QWidget* TfrmVContact::buildGeneralTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* groupName = new QGroupBox("Name");
    auto* names = new QFormLayout(groupName);
    editFirstName = boundEdit(dsVContact, "FirstName", 20);
    editLastName = boundEdit(dsVContact, "LastName", 20);
    auto* lblLast = new QLabel("Last:");
    names->addRow("First Name:", rowOf({editFirstName, lblLast, editLastName}));
    layout->addWidget(groupName);
    auto* form = new QFormLayout;
    form->addRow("Job Title:", boundEdit(dsVContact, "JobTitle", 30));
    const auto phoneRow = [this](const char* field, const char* extField) {
        if (extField == nullptr)
            return rowOf({boundEdit(dsVContact, field, 18), linkButton(field, "...")});
        return rowOf({boundEdit(dsVContact, field, 18), linkButton(field, "..."), new QLabel("Ext:"),
                      boundEdit(dsVContact, extField, 6)});
    };
    form->addRow("Business 1:", phoneRow("BusinessPhone", "BusinessPhoneExt"));
    form->addRow("Business 2:", phoneRow("BusinessPhone2", "BusinessPhone2Ext"));
    form->addRow("Cellular:", phoneRow("Cellular", nullptr));
    form->addRow("Fax:", boundEdit(dsVContact, "Fax", 18));
    form->addRow("Pager:", phoneRow("Pager", nullptr));
    form->addRow("Home:", phoneRow("HomePhone", nullptr));
    form->addRow("Email:", rowOf({boundEdit(dsVContact, "EMail", 30), linkButton("EMail", "@")}));
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

bool TfrmVContact::startNew() {
    return dsVContact.guarded([&] {
        tblVContact.insert();
        tblVContact.fieldByName("VendorID").setValue(VendorID);
    });
}

bool TfrmVContact::startEdit(qint64 contactId) {
    bool found = false;
    dsVContact.guarded([&] { found = tblVContact.locate({"ContactID"}, {contactId}); });
    if (found)
        dsVContactDataChange();
    return found;
}

void TfrmVContact::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmVContact::FormShow() {
    dsVContactDataChange();
    PageControl1->setCurrentIndex(0);
    editFirstName->setFocus();
}

void TfrmVContact::dsVContactDataChange() {
    if (!tblVContact.active())
        return;
    // The full name follows the names as they are typed, before the calculation runs again.
    const QString fullName = shell::SalesmanFullName(tblVContact.fieldByName("FirstName").asString(),
                                                     tblVContact.fieldByName("LastName").asString());
    const bool unsaved = tblVContact.fieldByName("ContactID").isNull() ||
                         tblVContact.fieldByName("ContactID").asInteger() == 0;
    setWindowTitle(unsaved && fullName.isEmpty() ? _("New Contact at ") + VendorName
                                                 : fullName + _(" at ") + VendorName);
    for (const auto& [button, field] : linkButtons_)
        button->setEnabled(!tblVContact.fieldByName(field).asString().isEmpty());
}

bool TfrmVContact::pending() const {
    return tblVContact.state() == engine::DatasetState::Edit || tblVContact.state() == engine::DatasetState::Insert;
}

bool TfrmVContact::btnOKClick() {
    if (pending()) {
        try {
            dsVContact.updateRecord();
            if (shell::SalesmanFullName(tblVContact.fieldByName("FirstName").asString(),
                                        tblVContact.fieldByName("LastName").asString())
                    .isEmpty()) {
                PageControl1->setCurrentIndex(0);
                editFirstName->setFocus();
                ui::dialogs().error(_("Field ") + "'" + _("Contact Name") + "'" + _(" must have a value"));
                return false;
            }
            tblVContact.post();
            tblVContact.flushBuffers();
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
            return false;
        }
        shell::PartyContactsPage::showInWindows("frmVendor", tblVContact.fieldByName("VendorID").asInteger(),
                                                tblVContact.fieldByName("ContactID").asInteger());
    }
    finish();
    return true;
}

void TfrmVContact::btnCancelClick() {
    dsVContact.cancel();
    finish();
}

ui::EntryCloseRule TfrmVContact::closeRule() {
    return {pending(), tblVContact.state() == engine::DatasetState::Insert && !tblVContact.modified(),
            [this] { return btnOKClick(); }, [this] { dsVContact.cancel(); }};
}

bool TfrmVContact::keepsEnter(const QWidget* focus) const {
    return focus == memoNotes;
}

}  // namespace vorlix::payables
