/*
 * Fills a button box with a translated OK and Cancel.
 */
#include "ui/dialogs/OkCancelButtons.h"

#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace vorlix::ui {

OkCancelButtons makeOkCancelButtons(QWidget* parent) {
    OkCancelButtons b;
    b.box = new QDialogButtonBox(parent);
    // The role, not the order of the calls, decides where the platform's style puts a button and
    // which signal of the box it raises.
    b.btnOK = b.box->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    b.btnOK->setObjectName("btnOK");
    b.btnOK->setDefault(true);
    b.btnCancel = b.box->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    b.btnCancel->setObjectName("btnCancel");
    return b;
}

}  // namespace vorlix::ui
