/*
 * Builds the login dialog and hands back what was typed. It checks nothing itself: OK merely
 * accepts, and the caller reads the name and password afterwards and makes a new dialog for
 * another try.
 */
#include "shell/security/LoginForm.h"

#include "ui/dialogs/OkCancelButtons.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmLogin::TfrmLogin(const QString& databaseName, const QString& userName, QWidget* parent) : QDialog(parent) {
    setObjectName("frmLogin");
    setWindowTitle(_("Database Login"));

    lblDatabaseName = new QLabel(databaseName, this);
    lblDatabaseName->setObjectName("lblDatabaseName");
    // Lets the user select and copy the database's location, which a plain label would not.
    lblDatabaseName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    editUserName = new QLineEdit(userName, this);
    editUserName->setObjectName("editUserName");
    // The same limit of 30 characters that GetWindowsUserName keeps for the prefilled name.
    editUserName->setMaxLength(30);
    editPassword = new QLineEdit(this);
    editPassword->setObjectName("editPassword");
    editPassword->setEchoMode(QLineEdit::Password);

    // Made without a parent; addLayout below hands it to the dialog's main layout, which then owns
    // it.
    auto* form = new QFormLayout;
    form->addRow(_("Database:"), lblDatabaseName);
    form->addRow(_("User Name:"), editUserName);
    form->addRow(_("Password:"), editPassword);

    const ui::OkCancelButtons okCancel = ui::makeOkCancelButtons(this);
    QDialogButtonBox* buttons = okCancel.box;
    btnOK = okCancel.btnOK;
    btnCancel = okCancel.btnCancel;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(320);

    // The name is usually prefilled, so the password is what the user types first.
    (userName.isEmpty() ? editUserName : editPassword)->setFocus();
}

// Returned as typed, spaces included, and checkPassword compares exactly: "Ann " does not match
// "Ann".
QString TfrmLogin::userName() const { return editUserName->text(); }
QString TfrmLogin::password() const { return editPassword->text(); }

}  // namespace vorlix::shell
