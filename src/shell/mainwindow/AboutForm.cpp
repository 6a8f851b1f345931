/*
 * Builds the about box in its constructor, with each part parented to the dialog so that Qt
 * deletes it along with the box. Key presses pass through one filter before QDialog sees them.
 */
#include "shell/mainwindow/AboutForm.h"

#include "shell/mainwindow/ProductPanel.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    auto* panel = new ProductPanel(this);
    panel->setObjectName("Panel1");
    auto* btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    // Escape rejects a QDialog, which makes OK the cancel button as well.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Runs after the children exist so that it reaches them; the title is set afterwards from text
    // already translated.
    ui::translateComponent(this);
    setWindowTitle(_("About ") + ui::applicationTitle());
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // Alt alone would only flash the accelerators.
    if (event->key() == Qt::Key_Alt) {
        event->accept();
        return;
    }
    // Escape and Enter must get here, since QDialog turns them into reject and a click on the
    // default button.
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
