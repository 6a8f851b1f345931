/*
 * Takes a company name and a folder or server database name, checks them, writes the pair to the
 * settings file and then creates whatever tables the mode calls for. The window caption carries
 * the mode, so it must be set before the dialog is shown. The checks throw a Refusal, which OK
 * turns into an error box and a focus change with the dialog left open. Opening the company,
 * logging in and the wizard are the host's work.
 */
#include "shell/companies/CompanyDatabaseForm.h"

#include "shell/CompanyTables.h"
#include "shell/Globals.h"
#include "shell/newcompany/NewCompanyRules.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/ProfileFile.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowPlacement.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/WaitCursor.h"  // after <QCursor>, which it needs

namespace vorlix::shell {

std::function<void(engine::Database&, const QString&)> TfrmCompanyDatabase::CreateSampleDataHook;

namespace {

constexpr const char* kCompanies = "Companies";
const QString kParagraph = "\n\n";

bool remoteMode() {
    return shell().session().remote();
}

}  // namespace

TfrmCompanyDatabase::TfrmCompanyDatabase(CompanyHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName("frmCompanyDatabase");
    ui::openCentredOnScreen(*this);
    setWindowTitle("Add New Company");

    auto* lblCompanyName = new QLabel("Company Name:", this);
    editCompanyName = new QLineEdit(this);
    editCompanyName->setObjectName("editCompanyName");
    editCompanyName->setMaxLength(40);
    Label2 = new QLabel("Database Folder:", this);
    Label2->setObjectName("Label2");
    editDatabase = new QLineEdit(this);
    editDatabase->setObjectName("editDatabase");
    btnBrowse = new QPushButton("&Browse...", this);
    btnBrowse->setObjectName("btnBrowse");
    lblSampleDataCountry = new QLabel("Country:", this);
    lblSampleDataCountry->setObjectName("lblSampleDataCountry");
    cboSampleDataCountry = new QComboBox(this);
    cboSampleDataCountry->setObjectName("cboSampleDataCountry");
    // "Other" must stay at index 7, because the constructor addresses it by that number after the
    // translation.
    cboSampleDataCountry->addItems(
        {"Argentina", "Chile", "Colombia", "Mexico", "Peru", "España", "United States", "Other"});
    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmCompanyDatabase::btnBrowseClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmCompanyDatabase::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout();
    grid->addWidget(lblCompanyName, 0, 0);
    grid->addWidget(editCompanyName, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(editDatabase, 1, 1);
    grid->addWidget(btnBrowse, 1, 2);
    grid->addWidget(lblSampleDataCountry, 2, 0);
    grid->addWidget(cboSampleDataCountry, 2, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(ui::scaled(613, ScreenScale), ui::scaled(214, ScreenScale));

    // Runs once all widgets exist, so that their English texts and the caption are covered; mode()
    // then compares the caption in its translated form.
    ui::translateComponent(this);
    // The catalogue may leave "Other" as it is; the list then offers the Spanish word.
    if (cboSampleDataCountry->itemText(7) == "Other")
        cboSampleDataCountry->setItemText(7, "Otro");
}

// A caption that matches neither of the two translated titles counts as CreateSampleData.
TfrmCompanyDatabase::Mode TfrmCompanyDatabase::mode() const {
    if (windowTitle() == _("Edit Company"))
        return Mode::EditCompany;
    if (windowTitle() == _("Add New Company"))
        return Mode::AddNewCompany;
    return Mode::CreateSampleData;
}

void TfrmCompanyDatabase::lockCompanyName() {
    editCompanyName->setReadOnly(true);
    editCompanyName->setFocusPolicy(Qt::NoFocus);
    QPalette palette = editCompanyName->palette();
    // Without a colour group the call sets Base for the active, inactive and disabled states
    // alike, so the field looks the same whether or not the window is active.
    palette.setColor(QPalette::Base, palette.color(QPalette::Inactive, QPalette::Window));
    editCompanyName->setPalette(palette);
}

void TfrmCompanyDatabase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const bool remote = remoteMode();
    btnBrowse->setEnabled(!remote);
    btnBrowse->setVisible(!remote);
    Label2->setText(remote ? _("Database Name:") : _("Database Folder:"));
    // Server mode keeps the text as it is, since the field then holds a database name and not a
    // path.
    if (!remote && mode() == Mode::AddNewCompany)
        editDatabase->setText(NewCompanyRules::proposedFolder(SharedDataFolder, editDatabase->text()));

    const bool sample = editCompanyName->text() == kSampleCompanyName;
    lblSampleDataCountry->setVisible(sample);
    cboSampleDataCountry->setVisible(sample);
    if (sample) {
        // A country missing from the list falls back to the translated "Other" and then to "Otro",
        // which the constructor may have put in its place. If none is found, index -1 leaves the
        // box without a selection.
        int index = cboSampleDataCountry->findText(UserCountry);
        if (index < 0)
            index = cboSampleDataCountry->findText(_("Other"));
        if (index < 0)
            index = cboSampleDataCountry->findText("Otro");
        cboSampleDataCountry->setCurrentIndex(index);
    }
}

void TfrmCompanyDatabase::btnBrowseClick() {
    const QString folder = ui::dialogs().chooseFolder(_("Select a folder"), editDatabase->text());
    // An empty result means that no folder was chosen, and the typed text stays. A chosen one is
    // stored with forward slashes.
    if (!folder.isEmpty())
        editDatabase->setText(QDir::fromNativeSeparators(folder));
    editDatabase->setFocus();
}

bool TfrmCompanyDatabase::RemoteDatabaseExists(const QString& name) {
    // Only the fact of a match is kept here; checkTarget also needs the server's spelling and
    // therefore does the lookup itself.
    return NewCompanyRules::serverDatabaseName(engine::Database::serverDatabases(shell().session()), name)
        .has_value();
}

// The server or folder the entry will name. Local folders that do not exist yet
// are created here (also their parents), before the entry is written.
void TfrmCompanyDatabase::checkTarget(Mode mode, bool remote) {
    const QString folder = editDatabase->text();
    if (remote) {
        const auto serverName =
            NewCompanyRules::serverDatabaseName(engine::Database::serverDatabases(shell().session()), folder);
        if (!serverName)
            throw Refusal{_("The specified database does not exist on the server.") + kParagraph +
                              _("The database name must previously have been added via the Server "
                                "Administration Utility."),
                          editDatabase};
        // The server compares names exactly: keep its spelling, so that the entry opens.
        editDatabase->setText(*serverName);
        return;
    }
    const bool exists = QFileInfo(folder).isDir();
    // An edit only repoints an entry, so the folder must already hold a company; the other modes
    // also accept an empty or new folder.
    if (mode == Mode::EditCompany) {
        const QString note = kParagraph + _("This option will not move or create a database, but it can be used "
                                            "to update a company shortcut after a database has been moved.");
        if (!exists)
            throw Refusal{_("The specified folder does not exist. The folder must exist and contain an existing "
                            "database.") + note,
                          editDatabase};
        if (!NewCompanyRules::holdsCompany(folder))
            throw Refusal{_("The specified folder does not contain an existing database.") + note, editDatabase};
        return;
    }
    // With a company already in the folder, the new entry becomes one more shortcut to it.
    // createCompany and createSampleCompany test the folder again and then create no tables.
    if (exists && NewCompanyRules::holdsCompany(folder)) {
        const auto answer = ui::dialogs().yesNo(
            _("The specified folder already contains a database. Create a company shortcut to it?") + kParagraph +
            _("This would be expected if setting up multiple workstations to access a shared database on a "
              "network."));
        if (answer != ui::Answer::Yes)
            throw Refusal{};  // ends OK quietly, the dialog stays open
    } else if (!exists && !QDir().mkpath(folder)) {
        throw Refusal{_("Unable to create folder ") + "'" + folder + "'", editDatabase};
    }
}

void TfrmCompanyDatabase::checkEntryFree(Mode mode, const QString& name) const {
    const platform::ProfileFile ini(settingsFile());
    // An entry with an empty value reads like a missing one and counts as free.
    const bool taken = !ini.readString(kCompanies, name).isEmpty();
    // An edit may keep its own name, also in another letter case: "acme" changed to "Acme" passes
    // although the entry is found.
    if (mode == Mode::EditCompany) {
        // Renaming onto another entry would silently replace that entry.
        if (taken && name.compare(editedEntry_, Qt::CaseInsensitive) != 0)
            throw Refusal{NewCompanyRules::alreadyExists(name), editCompanyName};
    } else if (taken && name != kSampleCompanyName) {
        // The sample company does not get here, so its entry can be written again over the
        // existing one.
        throw Refusal{NewCompanyRules::alreadyExists(name), editCompanyName};
    }
}

// The plain text rules run before checkTarget, which may query the server or create folders. The
// entry is written only after every check has passed.
void TfrmCompanyDatabase::btnOKClick() {
    const Mode currentMode = mode();
    const bool remote = remoteMode();
    const QString name = editCompanyName->text();
    // Set ahead of the checks, so the choice is remembered even if OK is refused;
    // createSampleCompany passes it to the hook.
    if (name == kSampleCompanyName)
        UserCountry = cboSampleDataCountry->currentText();
    // With both fields empty OK acts like Cancel; with just one empty the checks decide.
    if (name.isEmpty() && editDatabase->text().isEmpty()) {
        reject();
        return;
    }
    try {
        // The flag is false for a name fixed by lockCompanyName, which the user could not have
        // typed.
        if (const auto refusal = NewCompanyRules::checkCompanyName(name, !editCompanyName->isReadOnly()))
            throw Refusal{*refusal, editCompanyName};
        if (const auto refusal = NewCompanyRules::checkFolderText(editDatabase->text(), remote))
            throw Refusal{*refusal, editDatabase};
        checkTarget(currentMode, remote);
        checkEntryFree(currentMode, name);
        platform::ProfileFile ini(settingsFile());
        // The old key is removed first, so that a rename leaves no second entry. If the name is
        // unchanged, the write below puts the key back with the new folder.
        if (currentMode == Mode::EditCompany)
            ini.deleteKey(kCompanies, editedEntry_);
        ini.writeString(kCompanies, name, editDatabase->text());
    } catch (const Refusal& refusal) {
        // An empty message comes from the declined shortcut question. Its focus pointer is null,
        // so it must not be used.
        if (!refusal.message.isEmpty()) {
            ui::dialogs().error(refusal.message);
            refusal.focus->setFocus();
        }
        return;
    } catch (const std::exception& e) {  // the settings file or the server could not be reached
        ui::dialogs().error(QString::fromStdString(e.what()));
        return;
    }

    // The entry is written: whatever happens next, the dialog answers OK.
    try {
        // The folder is read from the field again, because checkTarget may have replaced the text
        // with the server's spelling.
        createCompany(currentMode, name, editDatabase->text(), remote);
    } catch (const engine::EngineError& e) {
        ui::dialogs().error(e.message());
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromStdString(e.what()));
    }
    // createCompany may have disabled the buttons and then left early or by an exception, so they
    // are enabled here for every path.
    setButtonsEnabled(true);
    accept();
}

void TfrmCompanyDatabase::createCompany(Mode mode, const QString& name, const QString& folder, bool remote) {
    // Outside Add New Company the sample name takes its own path. An edit of another company is
    // complete once its entry is written.
    if (name == kSampleCompanyName && mode != Mode::AddNewCompany) {
        createSampleCompany(folder, remote);
        return;
    }
    if (mode != Mode::AddNewCompany)
        return;
    setButtonsEnabled(false);
    // The folder test says nothing about a server database, so createTables is called there each
    // time and looks for the Company table itself.
    if (remote || !NewCompanyRules::holdsCompany(folder))
        createTables(folder);
    if (!host_.OpenCompany(name, folder) || !host_.Login()) {
        host_.EnableMenus(false);
        return;
    }
    host_.EnableMenus(true);
    if (shell().tblCompany().isEmpty()) {
        // Hidden so that the dialog does not stay on screen beside the wizard; btnOKClick still
        // accepts it afterwards.
        hide();
        host_.RunNewCompanyWizard(name);
    }
}

void TfrmCompanyDatabase::createSampleCompany(const QString& folder, bool remote) {
    // A local folder that already holds a company is neither changed nor opened here.
    if (!remote && NewCompanyRules::holdsCompany(folder))
        return;
    setButtonsEnabled(false);
    // The tables must exist before the host opens the company. Unlike createCompany, this path
    // calls no Login.
    const bool created = createTables(folder);
    if (!host_.OpenCompany(kSampleCompanyName, folder)) {
        host_.EnableMenus(false);
        return;
    }
    host_.EnableMenus(true);
    // Only tables created just now are filled, so a server database that already had them does not
    // receive the sample rows again.
    if (created && CreateSampleDataHook) {
        ui::WaitCursor wait;
        CreateSampleDataHook(shell().database(), UserCountry);
        // The main company table was opened before the hook wrote its rows and has to be read
        // again to show them.
        shell().tblCompany().refresh();
    }
}

// Creates the 56 tables on a database of its own, so that the open company
// stays open until the main window changes to the new one. False when the
// target already has them.
bool TfrmCompanyDatabase::createTables(const QString& folder) const {
    engine::Database target(shell().session(), "newCompany");
    target.setDirectory(folder);
    target.open();
    // The Company table stands for the whole set: if it is there, nothing is created.
    if (target.tableExists("Company"))
        return false;
    CompanyTables(target).CreateCompanyTables();
    return true;
}

void TfrmCompanyDatabase::setButtonsEnabled(bool enabled) {
    btnOK->setEnabled(enabled);
    btnCancel->setEnabled(enabled);
}

void TfrmCompanyDatabase::keyPressEvent(QKeyEvent* event) {
    // A key that swallowAlt takes does not reach QDialog, whose own handling covers Enter and
    // Escape.
    if (!swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
