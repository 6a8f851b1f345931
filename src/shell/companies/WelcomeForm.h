// The welcome dialog of a first run: look at the sample company first, or set
// up the user's own company once the sample company exists. Cancel ends the program.
#pragma once

#include "shell/companies/CompanyHost.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vorlix::shell {

class TfrmWelcome : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWelcome(CompanyHost& host, QWidget* parent = nullptr);

    QLabel* imgIcon;
    QLabel* lblMaker;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QRadioButton* rbSampleCompany;
    QRadioButton* rbOwnCompany;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Acts on the choice; accepts the dialog when it is done, else it stays open.
    void btnOKClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openSampleCompany();
    void setUpOwnCompany();

    CompanyHost& host_;
};

}  // namespace vorlix::shell
