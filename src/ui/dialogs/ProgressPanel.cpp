/*
 * Lays out a dialog for a long job and hands back the bar and buttons for the caller to drive.
 */
#include "ui/dialogs/ProgressPanel.h"

#include "ui/dialogs/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace vorlix::ui {

ProgressPanel makeProgressPanel(QDialog& dialog, QLabel* message) {
    ProgressPanel panel;
    panel.bar = new QProgressBar(&dialog);
    panel.bar->setObjectName("ProgressBar1");
    panel.bar->setValue(0);
    const OkCancelButtons okCancel = makeOkCancelButtons(&dialog);
    panel.btnOK = okCancel.btnOK;
    panel.btnCancel = okCancel.btnCancel;
    // Installs the layout on the dialog, which must not have one already.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(message);
    layout->addWidget(panel.bar);
    layout->addWidget(okCancel.box);
    // The dialog follows its size hint, so it resizes with the message and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return panel;
}

}  // namespace vorlix::ui
