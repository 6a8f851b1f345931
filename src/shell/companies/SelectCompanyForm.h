// The select company dialog (File > Companies > More...): a text box with
// type-ahead over the sorted list of companies; OK opens the chosen company
// and logs in.
#pragma once

#include "shell/companies/CompanyHost.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorlix::shell {

class TfrmSelectCompany : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectCompany(CompanyHost& host, QWidget* parent = nullptr);

    QLineEdit* editCompany;
    QListWidget* lboCompanies;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // OK and double click: opens the selected company; "No company selected"
    // in the error box when none is, and the dialog stays.
    void btnOKClick();
    void lboCompaniesClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool editCompanyKeyPress(QKeyEvent* event);  // true when the key was consumed
    void selectRow(int row);

    CompanyHost& host_;
};

}  // namespace vorlix::shell
