// The new company dialog: adds a company entry to [Companies] of "Vorlix.ini"
// and creates its tables ("Add New Company", the design caption), repoints an
// entry ("Edit Company"), or creates the sample company ("Create Sample
// Data"). The caller picks the mode by the caption it sets.
#pragma once

#include "shell/companies/CompanyHost.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlix::engine {
class Database;
}

namespace vorlix::shell {

class TfrmCompanyDatabase : public QDialog {
    Q_OBJECT
public:
    enum class Mode { AddNewCompany, EditCompany, CreateSampleData };

    // `host` (the main window) opens the company, logs in and runs the wizard.
    explicit TfrmCompanyDatabase(CompanyHost& host, QWidget* parent = nullptr);

    // Fills the sample company's tables on `db` for `country`. Set by the
    // program at start; without it the sample company's tables stay empty.
    static std::function<void(engine::Database& db, const QString& country)> CreateSampleDataHook;

    // The mode the caption selects (compared in its translated form).
    Mode mode() const;
    // Read-only, out of the tab order and coloured as inactive.
    void lockCompanyName();
    // The entry being edited, in mode "Edit Company" (the organize dialog's selection).
    void setEditedEntry(const QString& name) { editedEntry_ = name; }

    // True when the server has a database of that name, in any letter case.
    static bool RemoteDatabaseExists(const QString& name);

    void btnBrowseClick();
    void btnOKClick();

    QLineEdit* editCompanyName = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* editDatabase = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLabel* lblSampleDataCountry = nullptr;
    QComboBox* cboSampleDataCountry = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Raises the refusal of OK: the message for the error box and the field to focus.
    struct Refusal {
        QString message;
        QWidget* focus;
    };
    void checkTarget(Mode mode, bool remote);
    void checkEntryFree(Mode mode, const QString& name) const;
    void createCompany(Mode mode, const QString& name, const QString& folder, bool remote);
    void createSampleCompany(const QString& folder, bool remote);
    bool createTables(const QString& folder) const;
    void setButtonsEnabled(bool enabled);

    CompanyHost& host_;
    QString editedEntry_;
};

}  // namespace vorlix::shell
