/*
 * Builds the OK and Cancel buttons and the row that holds them, all without a parent, so the
 * caller's layout takes ownership once the row is added to it.
 */
#include "DialogFoot.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace vorlix::maintenance {

DialogFoot makeDialogFoot(QDialog& dialog) {
    auto* ok = new QPushButton("OK");
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("btnCancel");
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {ok, cancel, row};
}

}  // namespace vorlix::maintenance
