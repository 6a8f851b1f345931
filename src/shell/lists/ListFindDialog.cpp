// The document lists' find dialogs: see ListFindDialog.h.
#include "shell/lists/ListFindDialog.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::shell {

ListFindDialog::ListFindDialog(QWidget& list, const char* name, const QString& title) : QDialog(&list) {
    setObjectName(name);
    setWindowTitle(title);
}

// The caller places the returned box in its layout; the dialog is already its parent.
QDialogButtonBox* ListFindDialog::makeButtons() {
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    // Clears whatever links the box has to this dialog before the two wanted ones are made. OK
    // must reach btnOKClick alone, since the search decides whether the dialog closes.
    disconnect(buttons, nullptr, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { btnOKClick(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

// The row has no parent yet, so the caller must add it to a layout.
QHBoxLayout* ListFindDialog::optionalRow(QWidget* party) {
    auto* row = new QHBoxLayout;
    row->addWidget(party);
    row->addWidget(new QLabel(_("(optional)"), this));
    return row;
}

// Focus and selection are set before the message, so that once it is dismissed the next typing
// replaces the refused text.
void ListFindDialog::refuse(QLineEdit* box, const QString& message) {
    box->setFocus();
    box->selectAll();
    ui::dialogs().error(message);
}

// accept() and reject() both end here, which makes it the one place to empty the boxes. A search
// must therefore read them before it calls accept().
void ListFindDialog::done(int result) {
    clearBoxes();
    QDialog::done(result);
}

void ListFindDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
