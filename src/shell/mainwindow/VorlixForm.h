// The main window: a small fixed window with the main menu, the toolbar of the
// chosen system and the open company's name. It owns the shell context (engine
// session, database, company and users tables), opens and closes companies,
// runs the login, and serves the other windows with the shared helpers below.
#pragma once

#include "shell/companies/CompanyHost.h"
#include "shell/companies/CompanyOpening.h"
#include "shell/mainwindow/MainMenuBuilder.h"
#include "shell/ShellContext.h"
#include "engine/Dataset.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;

namespace vorlix::ui {
class DataSource;
class DBText;
}  // namespace vorlix::ui

namespace vorlix::shell {

class MainToolbar;

class TfrmVorlix : public QMainWindow, public CompanyHost {
    Q_OBJECT
public:
    // `arguments`: the command line after the program name; the first, when
    // present, is the company folder to open. Throws platform::FolderError when
    // not even the fallback private folder can be created.
    explicit TfrmVorlix(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TfrmVorlix() override;

    // Closes the tables that outlive the windows (the lookup data module's), at
    // a company change and before the backup on exit.
    void setLongLivedTablesCloser(std::function<void()> closer);

    // The splash window, hidden and freed at the first show.
    void setSplash(QWidget* splash) { splash_ = splash; }

    MainMenu menu;
    MainToolbar* panelToolbar;
    QComboBox* cboSystem;
    QWidget* panelCompanyName;
    ui::DataSource* dsCompany;
    ui::DBText* txtCompanyName;
    QLabel* lblNewCompany;

    // Values the other windows read.
    QString CurrentSystem;    // the toolbar system, at most 20 characters
    QString CurrentLanguage;  // "en" when untranslated
    bool PaperIsA4 = false;
    bool IsWindows10 = false;  // never on this platform
    bool remoteSession() const { return context_->session().remote(); }
    // True once a user has logged into the open company (or security is off).
    bool loggedIn() const { return loggedIn_; }

    // The shared services, forwarding to the shell's helpers.
    ShellContext& context() { return *context_; }
    engine::Table& tblCompany() { return context_->tblCompany(); }
    engine::Table& tblUsers() { return context_->tblUsers(); }
    QString& CurrentUserName() { return context_->CurrentUserName; }
    bool HasAccess(const QString& right, const QString& caption);
    double RoundAmount(double x);
    QDate TextToDate(const QString& text);
    engine::ErrorAction EditError(engine::Dataset& dataset, const engine::EngineError& error);
    bool PrinterInstalled();
    // Copies the files of `source` (a folder, or a folder and a wildcard) into
    // `targetFolder` with the progress window; true when all were copied.
    bool CopyFiles(const QString& source, const QString& targetFolder);
    bool SecurityUserExists();

    // Companies (CompanyHost).
    bool OpenCompany(const QString& companyName, const QString& folder) override;
    bool Login() override;
    void EnableMenus(bool enabled) override;
    void BuildCompanyMenu() override;
    void RunNewCompanyWizard(const QString& companyName) override;
    // Throws std::runtime_error when a window refuses to close.
    void CloseCompany();

    // The first show: open the remembered company or show the welcome dialog.
    void FormShow();
    void ShowSystemButtons();
    void ArrangeToolbar();

    // Commands other windows call.
    void mnuYourCompanyClick();
    void mnuJVsClick();
    void mnuGLChartsClick();
    void mnuBackupOptionsClick();
    void mnuBackupClick();
    void mnuExitClick();
    // Runs a menu or toolbar handler by name ("mnuVendorsClick").
    void runHandler(const QString& handler);

    // The date the backup on exit files under (today; tests fix it).
    QDate exitDate = QDate::currentDate();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;  // clicks on the company name

private:
    void FormCreate(const QStringList& arguments);
    void buildWindow();
    void setFixedCaptions();
    void readSettings(const QString& commandLineFolder);
    void setUpEngine();
    void applyGeometry();
    void connectMenu();
    void updateAvailability();
    void hideSplash();
    bool FormCloseQuery();
    bool FormClose();
    void releaseOtherWindows();

    // Menu handlers without a module window.
    // Opens the named [Companies] entry; an empty name shows the select company dialog.
    void mnuSelectCompany(const QString& companyName);
    void mnuNewCompanyClick();
    void mnuOrganizeCompaniesClick();
    void mnuSettingsClick();
    void mnuCompanyNameClick();
    void mnuToolbarTextClick();
    void mnuConfirmExitClick();
    void mnuHideDesktopIconsWhenActiveClick();
    void mnuHelpClick(int helpContext);
    void mnuSendEmailClick(const QString& subjectStart);
    void mnuWebClick(const QString& handler);
    void mnuAboutClick();
    void btnReportsClick();
    void cboSystemClick();
    void txtCompanyNameClick();
    void writeViewOption(const QString& key, bool value);

    std::unique_ptr<ShellContext> context_;
    std::unique_ptr<CompanyOpening> opening_;
    QList<QAction*> companyItems_;
    QPointer<QWidget> splash_;
    bool loggedIn_ = false;
    bool menusEnabled_ = true;
    bool firstShowDone_ = false;
    bool welcomeCancelled_ = false;
};

}  // namespace vorlix::shell
