/*
 * Lets the user pick one of four serial ports and stores the choice as "com1" to "com4" in the
 * settings file. FormShow loads the radio buttons from the file, once from the constructor and
 * again at each show. Only OK writes them back, so Cancel leaves the file as it was.
 */
#include "shell/services/DialerSetupForm.h"

#include "shell/services/DialCommand.h"
#include "shell/Globals.h"
#include "platform/ProfileFile.h"
#include "ui/language/Translate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::shell {

TfrmDialerSetup::TfrmDialerSetup(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDialerSetup");
    setWindowTitle("Dialer Setup");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* pages = new QTabWidget(this);
    auto* general = new QWidget;
    pages->addTab(general, "General");
    auto* group = new QGroupBox("Port", general);
    auto* grid = new QGridLayout(group);
    // A button group would force one choice; no choice at all is a valid state here.
    for (int i = 0; i < 4; ++i) {
        radioPort[i] = new QRadioButton(dialerPortName(i), group);
        radioPort[i]->setAutoExclusive(true);
        // Fills the grid column by column: COM1 and COM2 stand in the first column, COM3 (i = 2,
        // row 0, column 1) starts the second.
        grid->addWidget(radioPort[i], i % 2, i / 2);
    }
    (new QVBoxLayout(general))->addWidget(group);
    btnOK = new QPushButton("OK", this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmDialerSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::translateComponent(this);
    FormShow();
}

void TfrmDialerSetup::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfrmDialerSetup::FormShow() {
    const QString setting = platform::ProfileFile(settingsFile()).readString("General", "DialerPort", "com1");
    // The fallback of -1 equals no button's index, so an unknown setting leaves all four unchecked
    // instead of showing a port that was not chosen.
    const int index = dialerPortIndex(setting, -1);
    for (int i = 0; i < 4; ++i) {
        radioPort[i]->setAutoExclusive(false);  // lets every item be cleared
        radioPort[i]->setChecked(i == index);
        radioPort[i]->setAutoExclusive(true);
    }
}

void TfrmDialerSetup::btnOKClick() {
    // Stays empty when no button is checked and is written that way; the dialer then keeps the
    // port it used before.
    QString port;
    for (int i = 0; i < 4; ++i)
        if (radioPort[i]->isChecked())
            port = "com" + QString::number(i + 1);
    platform::ProfileFile(settingsFile()).writeString("General", "DialerPort", port);
    accept();
}

void TfrmDialerSetup::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::shell
