// The organize companies dialog: lists the entries of [Companies] in
// "Vorlix.ini" and adds (through the new company dialog), edits and deletes
// them. An entry is only a shortcut: deleting one leaves the company's files.
// Answers Accepted when the list was changed, so the company menu is rebuilt.
#pragma once

#include "shell/companies/CompanyHost.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorlix::shell {

class CompanySearchEdit;

class TfrmOrganizeCompanies : public QDialog {
    Q_OBJECT
public:
    // `host` is handed to the new company dialog that New and Edit open.
    explicit TfrmOrganizeCompanies(CompanyHost& host, QWidget* parent = nullptr);

    bool CompaniesChanged() const { return companiesChanged_; }

    void lboCompaniesClick();
    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnCloseClick();

    QLineEdit* editCompany = nullptr;
    QListWidget* lboCompanies = nullptr;
    QPushButton *btnNew = nullptr, *btnEdit = nullptr, *btnDelete = nullptr, *btnClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QString selectedName() const;
    // Delete is refused for the sample company; Edit needs an entry.
    void setDelete();
    // After the new company dialog wrote `name`: in place of the selected entry
    // unless it added a new one; the name is then selected.
    void entryWritten(const QString& name, bool replacesSelected);

    CompanyHost& host_;
    CompanySearchEdit* search_ = nullptr;
    bool companiesChanged_ = false;
};

}  // namespace vorlix::shell
