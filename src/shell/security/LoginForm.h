// The login dialog: the database being opened, the user name and the password.
// Run through ui::dialogs().runModal by Login::run; OK is the default button.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vorlix::shell {

class TfrmLogin : public QDialog {
    Q_OBJECT
public:
    TfrmLogin(const QString& databaseName, const QString& userName, QWidget* parent = nullptr);

    QString userName() const;
    QString password() const;

    QLabel* lblDatabaseName;
    QLineEdit* editUserName;
    QLineEdit* editPassword;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace vorlix::shell
