/*
 * Shows the company entries in a sorted list and lets the user add, edit and delete them. New and
 * Edit run the company database dialog and, once it is accepted, entryWritten() brings the list
 * into line; Delete removes the key from the settings file itself. Selections made through
 * CompanySearchEdit call setDelete(), which keeps the buttons in step with the current entry.
 * Changes are remembered in companiesChanged_, which becomes the dialog's result however it is
 * closed.
 */
#include "shell/companies/OrganizeCompaniesForm.h"

#include "shell/companies/CompanyDatabaseForm.h"
#include "shell/companies/CompanyMenu.h"
#include "shell/companies/CompanySearchEdit.h"
#include "shell/Globals.h"
#include "shell/newcompany/NewCompanyRules.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
#include "platform/ProfileFile.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowPlacement.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/WaitCursor.h"  // after <QCursor>, which it needs

namespace vorlix::shell {

namespace {

// The list keeps its names sorted without regard to case, as the company menu does.
class CompanyItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // The list widget calls this to place an item while sorting is on, so "acme" stands before
    // "Beta".
    bool operator<(const QListWidgetItem& other) const override {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

}  // namespace

TfrmOrganizeCompanies::TfrmOrganizeCompanies(CompanyHost& host, QWidget* parent)
    : QDialog(parent), host_(host) {
    setObjectName("frmOrganizeCompanies");
    ui::openCentredOnScreen(*this);
    setWindowTitle("Organize Companies");

    editCompany = new QLineEdit(this);
    editCompany->setObjectName("editCompany");
    lboCompanies = new QListWidget(this);
    lboCompanies->setObjectName("lboCompanies");
    // Switched on before the names are added, so each one, now and later, is put in its sorted
    // place.
    lboCompanies->setSortingEnabled(true);
    for (const QString& name : CompanyNames())
        lboCompanies->addItem(new CompanyItem(name));
    btnNew = new QPushButton("&New", this);
    btnNew->setObjectName("btnNew");
    btnEdit = new QPushButton("&Edit", this);
    btnEdit->setObjectName("btnEdit");
    btnEdit->setDefault(true);
    btnDelete = new QPushButton("&Delete", this);
    btnDelete->setObjectName("btnDelete");
    btnClose = new QPushButton("&Close", this);
    btnClose->setObjectName("btnClose");

    connect(lboCompanies, &QListWidget::itemClicked, this, &TfrmOrganizeCompanies::lboCompaniesClick);
    connect(lboCompanies, &QListWidget::itemDoubleClicked, this, &TfrmOrganizeCompanies::btnEditClick);
    connect(btnNew, &QPushButton::clicked, this, &TfrmOrganizeCompanies::btnNewClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmOrganizeCompanies::btnEditClick);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmOrganizeCompanies::btnDeleteClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmOrganizeCompanies::btnCloseClick);
    // The callback enables and disables buttons, so the search edit is created after them. As a
    // child of the dialog it is deleted with it.
    search_ = new CompanySearchEdit(editCompany, lboCompanies, [this] { setDelete(); }, this);

    auto* left = new QVBoxLayout();
    left->addWidget(editCompany);
    left->addWidget(lboCompanies);
    auto* buttons = new QVBoxLayout();
    for (QPushButton* button : {btnNew, btnEdit, btnDelete})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    resize(ui::scaled(298, ScreenScale), ui::scaled(214, ScreenScale));

    // The captions above are set in plain English, so the translation comes after the last of
    // them.
    ui::translateComponent(this);
    // Selecting a row runs setDelete() through the callback. An empty list selects nothing, so the
    // buttons are then set directly.
    if (lboCompanies->count() > 0)
        search_->selectRow(0);
    else
        setDelete();
}

// Empty when no entry is current; the Edit and Delete handlers take that as nothing to do.
QString TfrmOrganizeCompanies::selectedName() const {
    const QListWidgetItem* item = lboCompanies->currentItem();
    return item ? item->text() : QString();
}

void TfrmOrganizeCompanies::setDelete() {
    const bool selected = lboCompanies->currentItem() != nullptr;
    btnEdit->setEnabled(selected);
    btnDelete->setEnabled(selected && selectedName() != kSampleCompanyName);
}

void TfrmOrganizeCompanies::lboCompaniesClick() {
    editCompany->setText(selectedName());
    setDelete();
}

// The new name is read from the dialog after it has closed, so the dialog object is kept until
// this method returns.
void TfrmOrganizeCompanies::btnNewClick() {
    editCompany->setFocus();
    std::unique_ptr<TfrmCompanyDatabase> dialog;
    {
        // The inner block ends the wait cursor once the dialog is built, before it is shown to the
        // user.
        ui::WaitCursor wait;
        dialog = std::make_unique<TfrmCompanyDatabase>(host_, this);
    }
    if (ui::dialogs().runModal(*dialog) == QDialog::Accepted) {
        entryWritten(dialog->editCompanyName->text(), false);
        companiesChanged_ = true;
    }
    setDelete();
}

// Also reached by a double click on an entry. The dialog is filled with the entry's name and
// folder before it is shown, and an accepted result replaces the entry in the list.
void TfrmOrganizeCompanies::btnEditClick() {
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    editCompany->setFocus();
    std::unique_ptr<TfrmCompanyDatabase> dialog;
    {
        ui::WaitCursor wait;
        dialog = std::make_unique<TfrmCompanyDatabase>(host_, this);
        dialog->setWindowTitle(_("Edit Company"));
        dialog->setEditedEntry(name);
        if (name == kSampleCompanyName)
            dialog->lockCompanyName();
        QString folder = CompanyFolder(name);
        // In local mode a sample entry without a folder, or whose folder holds no company, turns
        // the edit into the creation of the sample data, with the "Data" folder under
        // SharedDataFolder proposed. In a remote session the folder is shown as stored.
        if (!shell().session().remote() && name == kSampleCompanyName &&
            (folder.isEmpty() || !NewCompanyRules::holdsCompany(folder))) {
            dialog->setWindowTitle(_("Create Sample Data"));
            folder = SharedDataFolder + "/Data";
        }
        dialog->editCompanyName->setText(name);
        dialog->editDatabase->setText(folder);
    }
    if (ui::dialogs().runModal(*dialog) == QDialog::Accepted) {
        entryWritten(dialog->editCompanyName->text(), true);
        companiesChanged_ = true;
    }
}

void TfrmOrganizeCompanies::entryWritten(const QString& name, bool replacesSelected) {
    // takeItem() hands the item over to the caller, so it must be deleted here.
    if (replacesSelected && lboCompanies->currentItem())
        delete lboCompanies->takeItem(lboCompanies->currentRow());
    // An entry written again under its own name is not listed twice.
    const auto same = lboCompanies->findItems(name, Qt::MatchFixedString);
    // The row is looked up afresh for each item, because every removal shifts the rows after it.
    // The match ignores case, so "ACME" replaces "Acme".
    for (QListWidgetItem* item : same)
        delete lboCompanies->takeItem(lboCompanies->row(item));
    auto* item = new CompanyItem(name);
    lboCompanies->addItem(item);
    // Sorting decides where the new item lands, so its row is asked for after it was added.
    search_->selectRow(lboCompanies->row(item));
}

void TfrmOrganizeCompanies::btnDeleteClick() {
    const QString name = selectedName();
    // Repeats the rule of the disabled button, so the sample entry stays even if this method is
    // called directly.
    if (name.isEmpty() || name == kSampleCompanyName)
        return;
    editCompany->setFocus();
    if (ui::dialogs().okCancel(_("Delete shortcut to company ") + "'" + name + "'" + "?") != ui::Answer::Ok)
        return;
    // The settings file is changed first: if that fails, the list still shows the entry that the
    // file still holds.
    try {
        platform::ProfileFile(settingsFile()).deleteKey("Companies", name);
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromStdString(e.what()));
        return;
    }
    const int row = lboCompanies->currentRow();
    delete lboCompanies->takeItem(row);
    // The entry that moves up is selected, or the new last one: deleting row 2 of 3 leaves two
    // entries and selects min(2, 1) = 1.
    if (lboCompanies->count() > 0)
        search_->selectRow(std::min(row, lboCompanies->count() - 1));
    else
        editCompany->clear();
    // Needed when the last entry is gone, as no selection then runs the callback.
    setDelete();
    companiesChanged_ = true;
}

void TfrmOrganizeCompanies::btnCloseClick() {
    reject();
}

// Every way out answers whether the list was changed.
void TfrmOrganizeCompanies::reject() {
    done(companiesChanged_ ? QDialog::Accepted : QDialog::Rejected);
}

// Closing the window by its frame also goes through reject(), so the caller gets the same answer
// as from the Close button.
void TfrmOrganizeCompanies::closeEvent(QCloseEvent* event) {
    reject();
    event->accept();
}

// The other keys must reach QDialog, which turns Esc into reject() and Enter into a click on the
// default button.
void TfrmOrganizeCompanies::keyPressEvent(QKeyEvent* event) {
    if (!swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
