#include "BackupOptionsForm.h"

#include "shell/companies/BackupOnExit.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix::maintenance {

TfrmBackupOptions::TfrmBackupOptions(QWidget* parent) : QDialog(parent) {
    setObjectName("frmBackupOptions");
    setWindowTitle("Backup Options");
    auto* group = new QGroupBox("Backup on Exit");
    auto* choices = new QHBoxLayout(group);
    rgBackupOnExit = new QButtonGroup(this);
    for (auto [value, radio] : {std::pair{int(shell::BackupAlways), new QRadioButton("Always")},
                                {int(shell::BackupNever), new QRadioButton("Never")},
                                {int(shell::BackupAsk), new QRadioButton("Ask")}}) {
        rgBackupOnExit->addButton(radio, value);
        choices->addWidget(radio);
    }
    btnOK = new QPushButton("OK");
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel");
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmBackupOptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::translateComponent(this);
    resize(qRound(360 * shell::ScreenScale), sizeHint().height());
}

void TfrmBackupOptions::showEvent(QShowEvent* event) {
    const engine::Field& option = shell::shell().tblCompany().fieldByName("BackupOnExit");
    const int stored = option.isNull() ? shell::BackupAsk : int(option.asInteger());
    if (QAbstractButton* button = rgBackupOnExit->button(stored))
        button->setChecked(true);
    QDialog::showEvent(event);
}

void TfrmBackupOptions::btnOKClick() {
    try {
        engine::Table& company = shell::shell().tblCompany();
        company.edit();
        company.fieldByName("BackupOnExit").setValue(rgBackupOnExit->checkedId());
        company.post();
    } catch (const std::exception& e) {
        shell::shell().tblCompany().cancel();
        ui::dialogs().error(ui::errorMessage(e));
        return;
    }
    accept();
}

void TfrmBackupOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::maintenance
