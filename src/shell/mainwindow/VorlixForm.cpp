/*
 * Builds the main window and carries the program from start to an open company with a logged-in
 * user. The constructor creates the shell context and the company opener, then FormCreate() lays
 * out the controls, reads the settings and connects the commands; no company is opened yet. The
 * first show queues FormShow(), which opens the stored database or runs the welcome dialog. After
 * the start the menu's check marks hold the view options, and loggedIn_ follows each opening,
 * login and closing. The remaining methods are services that mostly forward to the shell's free
 * functions.
 */
#include "shell/mainwindow/VorlixForm.h"

#include "shell/companies/CompanyMenu.h"
#include "shell/services/EditError.h"
#include "shell/newcompany/GettingStartedForm.h"
#include "shell/Globals.h"
#include "shell/security/Login.h"
#include "shell/mainwindow/MainToolbar.h"
#include "shell/mainwindow/ModuleCommands.h"
#include "shell/services/Rounding.h"
#include "shell/mainwindow/StartSettings.h"
#include "shell/services/TypedDates.h"
#include "shell/companies/WelcomeForm.h"
#include "platform/Country.h"
#include "platform/FileCopy.h"
#include "platform/Folders.h"
#include "platform/Printer.h"
#include "platform/ProfileFile.h"
#include "report/output/PrinterCheck.h"
#include "ui/controls/DBText.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/LanguageSetup.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::shell {

namespace {

// The settings, shared data and private folders are all derived from this one list, so a change to
// an entry affects all three.
const QStringList& productLevels() {
    static const QStringList levels{"Quenmar Software", kApplicationTitle, kApplicationVersion};
    return levels;
}

constexpr int kCompanyNameHeight = 22;
constexpr int kDesignClientWidth = 236;

// The short date format of the user's locale and its separator: the first
// character of the format that is not a letter (none for "dd MMMM yyyy" keeps a blank).
DateFormat systemDateFormat() {
    // "M/d/yy" gives '/' and "dd.MM.yy" gives '.', as the first character that is not a letter.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format)
        if (!c.isLetter())
            return {format, c};
    return {format, QChar()};
}

}  // namespace

TfrmVorlix::TfrmVorlix(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), context_(std::make_unique<ShellContext>()) {
    setObjectName("frmVorlix");
    // The context is installed and the global window pointer set before FormCreate(), so code
    // reached from there finds both.
    installShell(context_.get());
    opening_ = std::make_unique<CompanyOpening>(*context_);
    frmVorlix = this;
    FormCreate(arguments);
}

TfrmVorlix::~TfrmVorlix() {
    // The controls go before the context whose company table they show.
    delete centralWidget();
    // The data source is a child of this window. Left to Qt it would be deleted in the base class
    // destructor, after the member context_ with the table it points to.
    delete dsCompany;
    // The global is cleared only while it still names this window, so another instance's pointer
    // is left alone.
    if (frmVorlix == this)
        frmVorlix = nullptr;
    // Desktop icons are never hidden on this platform, so nothing to show again.
}

// The order of these steps matters: ScreenScale is set before buildWindow() sizes anything by it,
// the controls exist before they are translated, and SharedDataFolder is known before
// readSettings() passes it on.
void TfrmVorlix::FormCreate(const QStringList& arguments) {
    ScreenScale = ui::screenScaleOf(QGuiApplication::primaryScreen());
    SettingsFolder = platform::settingsFolder(productLevels());
    buildWindow();
    {
        const platform::ProfileFile ini(settingsFile());
        CurrentLanguage = ui::setUpLanguage(ini, ui::catalogueLanguages());
    }
    ui::translateComponent(this);
    // Has to follow the translation, which could otherwise replace the Spanish captions.
    setFixedCaptions();
    // The label shows rich text, so the translated words are escaped to keep a '&' or '<' literal.
    // The "#" target is a dummy that makes linkActivated fire, which connectMenu() ties to the new
    // company command.
    lblNewCompany->setText("<a href=\"#\">" + _("Set up my own company").toHtmlEscaped() + "</a>");
    SharedDataFolder = platform::sharedDataFolder(productLevels());

    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // The font is read after the window's own was set, so the name takes over its family and size
    // and adds only the bold.
    QFont bold = txtCompanyName->font();
    bold.setBold(true);
    txtCompanyName->setFont(bold);

    setWindowTitle(kApplicationTitle);
    menu.mnuHelpTopics->setText(QString(kApplicationTitle) + _(" &Help"));
    menu.mnuAbout->setText(_("&About ") + kApplicationTitle);

    const DateFormat normalised = NormaliseDateFormat(systemDateFormat());
    ShortDateFormat = normalised.format;
    DateSeparator = normalised.separator;

    // value(0) gives an empty string when there are no arguments, and the stored database folder
    // is used then.
    readSettings(arguments.value(0));
    BuildCompanyMenu();
    setUpEngine();
    applyGeometry();

    try {
        PaperIsA4 = platform::defaultPrinterUsesA4();
    } catch (...) {
        PaperIsA4 = false;  // printer trouble never stops the start
    }
    UserCountry = platform::userCountryName();
    connectMenu();
    updateAvailability();
}

void TfrmVorlix::buildWindow() {
    menu = buildMainMenu(menuBar());
    panelToolbar = new MainToolbar(ScreenScale, this);
    cboSystem = panelToolbar->cboSystem;

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bevel = new QFrame(central);
    bevel->setObjectName("Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    column->addWidget(bevel);
    column->addWidget(panelToolbar);

    panelCompanyName = new QWidget(central);
    panelCompanyName->setObjectName("panelCompanyName");
    // ArrangeToolbar() works out the same product for the window height, so both places must
    // change together. At a scale of 1.5 it is 33 pixels.
    panelCompanyName->setFixedHeight(int(kCompanyNameHeight * ScreenScale));
    auto* nameRow = new QHBoxLayout(panelCompanyName);
    nameRow->setContentsMargins(ui::scaled(6, ScreenScale), 0, ui::scaled(6, ScreenScale), 0);
    // Owned by the window and not by the central widget, which is why the destructor deletes it
    // separately.
    dsCompany = new ui::DataSource(this);
    dsCompany->setObjectName("dsCompany");
    dsCompany->setDataset(&context_->tblCompany());
    txtCompanyName = new ui::DBText(panelCompanyName);
    txtCompanyName->setObjectName("txtCompanyName");
    txtCompanyName->setDataSource(dsCompany);
    txtCompanyName->setDataField("CompanyName");
    txtCompanyName->setCursor(Qt::PointingHandCursor);
    txtCompanyName->installEventFilter(this);
    lblNewCompany = new QLabel(panelCompanyName);
    lblNewCompany->setObjectName("lblNewCompany");
    lblNewCompany->setCursor(Qt::PointingHandCursor);
    lblNewCompany->setVisible(false);
    nameRow->addWidget(txtCompanyName);
    nameRow->addSpacing(ui::scaled(40, ScreenScale));
    nameRow->addWidget(lblNewCompany);
    nameRow->addStretch();
    column->addWidget(panelCompanyName);
    column->addStretch();
    setCentralWidget(central);
}

void TfrmVorlix::setFixedCaptions() {
    // These captions are Spanish whatever the language.
    static const char* const kSystems[] = {"Cuentas a Pagar", "Cuentas por Cobrar", "Libro Mayor"};
    // Entry i of the combo box and module menu i stand for the same system, so both lists must
    // keep this order.
    for (int i = 0; i < 3; ++i) {
        cboSystem->setItemText(i, QString::fromUtf8(kSystems[i]));
        menu.moduleMenus[i]->setTitle(QString::fromUtf8(kSystems[i]));
    }
    menu.mnuBanks->setText(QStringLiteral("&Bancos y Tarjetas de Credito"));
}

// Copies the stored options into the controls. From then on the check marks are the live state:
// ArrangeToolbar() and FormClose() read them and not the file.
void TfrmVorlix::readSettings(const QString& commandLineFolder) {
    const StartSettings settings = readStartSettings(settingsFile(), commandLineFolder, SharedDataFolder);
    menu.mnuCompanyName->setChecked(settings.viewCompanyName);
    panelCompanyName->setVisible(settings.viewCompanyName);
    menu.mnuToolbarText->setChecked(settings.toolbarText);
    menu.mnuConfirmExit->setChecked(settings.confirmExit);
    CurrentSystem = settings.system;
    panelToolbar->selectSystem(CurrentSystem);
    ShowSystemButtons();
    DatabaseFolder = settings.databaseFolder;
    if (applyClientServer(context_->session().settings(), settings))
        menu.mnuBackupGroup->setEnabled(false);  // backups are the server's business
}

void TfrmVorlix::setUpEngine() {
    PrivateFolder = platform::privateFolder(productLevels());
    // Set during construction, so the session has its private folder before FormShow() opens a
    // company.
    context_->session().settings().privateFolder = PrivateFolder;
    installEditError(context_->tblCompany());
}

void TfrmVorlix::applyGeometry() {
    // Qt hides a visible window when its flags change. Here that has no effect, since FormCreate()
    // runs before the first show.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    move(0, 0);
    ArrangeToolbar();
}

// Sizes the window to its content. At a scale of 1.25 the width is at least 295 pixels and the
// name row adds 27 (27.5 cut down), when it is shown at all.
void TfrmVorlix::ArrangeToolbar() {
    const int width = panelToolbar->ArrangeToolbar(menu.mnuToolbarText->isChecked());
    int height = panelToolbar->designHeight() + 2;  // the top bevel
    if (menu.mnuCompanyName->isChecked())
        height += int(kCompanyNameHeight * ScreenScale);
    centralWidget()->setFixedSize(std::max(width, int(kDesignClientWidth * ScreenScale)), height);
    // With this constraint the window follows the fixed size of the central widget, so a later
    // call can still change it while the user cannot.
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // no resizing
    adjustSize();
}

void TfrmVorlix::ShowSystemButtons() { panelToolbar->ShowSystemButtons(); }

void TfrmVorlix::connectMenu() {
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        const QString handler = handlerOf(action);
        // Actions without a handler name are skipped; the company entries get their own connection
        // in BuildCompanyMenu().
        if (handler.isEmpty())
            continue;
        connect(action, &QAction::triggered, this, [this, handler, action] {
            // Help commands need the action's help context, which runHandler() has no way to pass.
            // An action without that property gives 0, the index page.
            if (handler == "mnuHelpTopicsClick" || handler == "mnuTechnicalSupportClick")
                mnuHelpClick(action->property("helpContext").toInt());
            else
                runHandler(handler);
        });
    }
    for (QToolButton* button : panelToolbar->buttons()) {
        const QString handler = MainToolbar::handlerOf(button);
        connect(button, &QToolButton::clicked, this, [this, handler] { runHandler(handler); });
    }
    connect(cboSystem, &QComboBox::activated, this, &TfrmVorlix::cboSystemClick);
    connect(lblNewCompany, &QLabel::linkActivated, this, &TfrmVorlix::mnuNewCompanyClick);
}

// Sets menu items and buttons by whether their module window is registered. Actions that are no
// module command are left as they are.
void TfrmVorlix::updateAvailability() {
    for (QAction* action : menuBar()->findChildren<QAction*>())
        if (const ModuleCommand* command = findModuleCommand(handlerOf(action)))
            action->setEnabled(moduleCommandAvailable(*command));
    for (QToolButton* button : panelToolbar->buttons()) {
        const ModuleCommand* command = findModuleCommand(MainToolbar::handlerOf(button));
        // A button without a module command depends on menusEnabled_ alone. Menu items do not look
        // at that flag, because EnableMenus() switches off the whole module menu above them.
        button->setEnabled(menusEnabled_ && (!command || moduleCommandAvailable(*command)));
    }
}

void TfrmVorlix::EnableMenus(bool enabled) {
    // Stored first, because updateAvailability() reads it for the toolbar buttons.
    menusEnabled_ = enabled;
    for (QMenu* module : menu.moduleMenus)
        module->menuAction()->setEnabled(enabled);
    updateAvailability();
}

void TfrmVorlix::hideSplash() {
    if (splash_) {
        splash_->hide();
        // Deletion waits until control returns to the event loop, so events still under way for
        // the splash window can finish.
        splash_->deleteLater();
    }
}

void TfrmVorlix::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Queued and not called directly, so that the dialogs of FormShow() start after the show event
    // has been handled.
    if (!firstShowDone_)
        QTimer::singleShot(0, this, &TfrmVorlix::FormShow);
}

void TfrmVorlix::FormShow() {
    // Two shows before the timer fires would queue this method twice; the flag lets the first call
    // through and stops the second.
    if (firstShowDone_)
        return;
    firstShowDone_ = true;
    const QStringList companies = CompanyNames();
    // The stored folder is opened directly when the number of listed companies is anything but
    // one. With exactly one company, or without a folder, the welcome dialog decides.
    if (companies.size() != 1 && !DatabaseFolder.isEmpty()) {
        bool opened = false;
        try {
            opened = OpenCompany(QString(), DatabaseFolder);
        } catch (const std::exception& e) {
            ui::dialogs().error(QString::fromUtf8(e.what()));
        }
        hideSplash();
        // Login() is tried only after a successful opening. If either fails, the window stays up
        // with the module menus and toolbar buttons disabled.
        if (!opened || !Login()) {
            EnableMenus(false);
            return;
        }
        // A database without a company record was opened, so the wizard runs with no name given.
        if (tblCompany().isEmpty())
            RunNewCompanyWizard(QString());
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TfrmWelcome welcome(*this, this);
        hideSplash();
        QApplication::restoreOverrideCursor();
        if (ui::dialogs().runModal(welcome) != QDialog::Accepted) {
            welcomeCancelled_ = true;  // ends without the exit question, settings or backup
            close();
            return;
        }
    }
    // Hiding desktop icons does not exist here; the option is only remembered.
    menu.mnuHideDesktopIconsWhenActive->setChecked(
        platform::ProfileFile(settingsFile()).readBool("General", "HideDesktopIconsWhenActive", false));
    // The link is offered while the sample company is open and is the single one listed.
    lblNewCompany->setVisible(SampleCompanyOpen && CompanyNames().size() == 1);
}

// ---- companies ----

void TfrmVorlix::setLongLivedTablesCloser(std::function<void()> closer) { opening_->closeLongLivedTables = closer; }

bool TfrmVorlix::OpenCompany(const QString& companyName, const QString& folder) {
    // Cleared before the attempt, so nobody counts as logged in to the new company until Login()
    // succeeds, even if the opening throws. FormClose() passes this flag to the exit backup.
    loggedIn_ = false;
    const bool opened = opening_->OpenCompany(companyName, folder);
    // Points the name label at the company table again, whatever the result, provided the table is
    // active.
    if (tblCompany().active())
        dsCompany->setDataset(&tblCompany());
    return opened;
}

bool TfrmVorlix::Login() {
    loggedIn_ = shell::Login(*context_).run();
    if (!loggedIn_) {
        // Nobody is logged in: no name may stand for a user who never gave a password.
        context_->CurrentUserName.clear();
        return false;
    }
    // Lost company data does not fail the login: the record is marked and the company form is
    // opened for it to be entered again.
    if (opening_->companyDataLost()) {
        markCompanyDataLost(tblCompany());
        mnuYourCompanyClick();
    }
    return true;
}

void TfrmVorlix::CloseCompany() {
    loggedIn_ = false;
    opening_->CloseCompany();
}

void TfrmVorlix::BuildCompanyMenu() {
    // Only the entries added by an earlier call are removed, so the fixed items of the menu stay.
    // The list is emptied before it is filled again, as its pointers are no longer valid.
    for (QAction* item : companyItems_) {
        menu.mnuCompanies->removeAction(item);
        delete item;
    }
    companyItems_.clear();
    for (const CompanyMenuItem& entry : CompanyMenuItems(CompanyNames())) {
        QAction* item = menu.mnuCompanies->addAction(entry.caption);
        // The lambda outlives the loop and its entry, so it needs a copy of the name.
        const QString name = entry.companyName;
        connect(item, &QAction::triggered, this, [this, name] { mnuSelectCompany(name); });
        companyItems_.append(item);
    }
}

void TfrmVorlix::RunNewCompanyWizard(const QString& companyName) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmGettingStarted wizard(this);
    wizard.setCompanyName(companyName);
    QApplication::restoreOverrideCursor();
    // The result is not used, so a cancelled wizard looks the same to the caller as a finished
    // one.
    ui::dialogs().runModal(wizard);
}

// ---- shared services ----

bool TfrmVorlix::HasAccess(const QString& right, const QString& caption) {
    // Without a caption the refusal names the right itself.
    return context_->HasAccess(right, caption.isEmpty() ? right : caption);
}

// The shell:: prefix picks the free function; without it the method would call itself. The same
// holds for the other forwarding methods here.
double TfrmVorlix::RoundAmount(double x) { return shell::RoundAmount(x); }

QDate TfrmVorlix::TextToDate(const QString& text) { return shell::TextToDate(text); }

engine::ErrorAction TfrmVorlix::EditError(engine::Dataset& dataset, const engine::EngineError& error) {
    return shell::EditError(dataset, error);
}

bool TfrmVorlix::PrinterInstalled() {
    const QString ini = settingsFile();
    // The path is captured by value, and each hook opens the settings file anew, so a read sees
    // what an earlier write stored.
    const report::PrinterCheckHooks hooks{
        [] { return platform::defaultPrinterName(); },
        [ini] { return platform::ProfileFile(ini).readBool("General", "PrinterInstalled", false); },
        [ini] { platform::ProfileFile(ini).writeBool("General", "PrinterInstalled", true); },
    };
    return report::printerInstalled(hooks, ui::dialogs());
}

bool TfrmVorlix::CopyFiles(const QString& source, const QString& targetFolder) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool copied = platform::copyFiles({source, targetFolder, _("Backing up database"), _("Cancel"), this});
    QApplication::restoreOverrideCursor();
    return copied;
}

bool TfrmVorlix::SecurityUserExists() { return shell::SecurityUserExists(*context_); }

}  // namespace vorlix::shell
