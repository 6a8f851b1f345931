/*
 * Lets the user choose what happens to the backup when the program exits. The choice is read from
 * the company row at each show and goes back to it only on OK. The radio buttons carry the stored
 * values as their ids, so loading and saving need no mapping between them.
 */
#include "BackupOptionsForm.h"

#include "shell/companies/BackupOnExit.h"
#include "DialogFoot.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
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
    // The group only keeps the ids and the exclusive choice; adding each radio to the box's layout
    // is what gives it a parent that deletes it.
    for (auto [value, radio] : {std::pair{int(shell::BackupAlways), new QRadioButton("Always")},
                                {int(shell::BackupNever), new QRadioButton("Never")},
                                {int(shell::BackupAsk), new QRadioButton("Ask")}}) {
        rgBackupOnExit->addButton(radio, value);
        choices->addWidget(radio);
    }
    const DialogFoot foot = makeDialogFoot(*this);
    btnOK = foot.btnOK;
    btnCancel = foot.btnCancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(foot.row);
    connect(btnOK, &QPushButton::clicked, this, &TfrmBackupOptions::btnOKClick);
    ui::translateComponent(this);
    resize(qRound(360 * shell::ScreenScale), sizeHint().height());
}

void TfrmBackupOptions::showEvent(QShowEvent* event) {
    const engine::Field& option = shell::shell().tblCompany().fieldByName("BackupOnExit");
    // A null field is shown as Ask without being written. A stored value that matches no id finds
    // no button, and the selection is left as it is.
    const int stored = option.isNull() ? shell::BackupAsk : int(option.asInteger());
    if (QAbstractButton* button = rgBackupOnExit->button(stored))
        button->setChecked(true);
    QDialog::showEvent(event);
}

void TfrmBackupOptions::btnOKClick() {
    try {
        engine::Table& company = shell::shell().tblCompany();
        // The row must be in edit state before the value is set, and only post() stores it. An
        // exception from any of these steps leads to cancel(), which drops the pending edit, and
        // the dialog stays open with the choice still selected.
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
    // A key that swallowAlt takes stops here; the others reach QDialog, which handles Enter and
    // Escape.
    if (!shell::swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::maintenance
