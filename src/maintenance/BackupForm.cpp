/*
 * Asks for a target folder and copies the open company into it. Showing the dialog proposes a
 * folder, the browse button may replace it, and OK checks the text before the copy starts. The
 * dialog closes itself with success only after the copy returns; a refusal, cancellation or error
 * is reported and leaves it open for another try.
 */
#include "BackupForm.h"

#include "BackupTarget.h"
#include "MaintenanceGuard.h"
#include "engine/EngineError.h"
#include "shell/companies/BackupOnExit.h"
#include "shell/companies/BackupProgress.h"
#include "shell/companies/CompanyBackup.h"
#include "DialogFoot.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::maintenance {

TfrmBackup::TfrmBackup(QWidget* parent) : QDialog(parent) {
    setObjectName("frmBackup");
    setWindowTitle("Backup");
    editBackupTo = new QLineEdit;
    editBackupTo->setObjectName("editBackupTo");
    btnBrowse = new QPushButton("&Browse...");
    btnBrowse->setObjectName("btnBrowse");
    const DialogFoot foot = makeDialogFoot(*this);
    btnOK = foot.btnOK;
    btnCancel = foot.btnCancel;
    auto* target = new QHBoxLayout;
    target->addWidget(editBackupTo, 1);
    target->addWidget(btnBrowse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Backup to folder:"));
    layout->addLayout(target);
    layout->addLayout(foot.row);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmBackup::btnBrowseClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmBackup::btnOKClick);
    ui::translateComponent(this);
    // The height is asked for after translation, so it fits the translated texts. Only the width
    // is scaled: 420 at a ScreenScale of 1.5 gives 630.
    resize(qRound(420 * shell::ScreenScale), sizeHint().height());
}

// Proposes the folder for today's weekday afresh at every show, replacing whatever was typed
// before.
void TfrmBackup::showEvent(QShowEvent* event) {
    editBackupTo->setText(shell::BackupOnExit::weekdayFolder(shell::DatabaseFolder, QDate::currentDate()));
    QDialog::showEvent(event);
}

void TfrmBackup::btnBrowseClick() {
    const QString chosen = ui::dialogs().chooseFolder(_("Select folder to backup to"), editBackupTo->text());
    // An empty result means nothing was chosen, so the typed folder stays.
    if (!chosen.isEmpty())
        editBackupTo->setText(QDir::toNativeSeparators(chosen));
    editBackupTo->setFocus();
}

void TfrmBackup::btnOKClick() {
    QString target = editBackupTo->text();
    // The check may shorten target by a trailing separator, so the edit is refilled even when the
    // folder is refused, and the copy uses the same text the user sees.
    const QString refusal = BackupTarget::refusal(target, shell::DatabaseFolder);
    editBackupTo->setText(target);
    if (!refusal.isEmpty()) {
        editBackupTo->setFocus();
        ui::dialogs().error(refusal);
        return;
    }
    try {
        // The guard is declared first and so released last, after the progress and the wait
        // cursor. All three are gone before a catch block shows its message or accept() closes the
        // dialog.
        MaintenanceGuard guard(shell::shell(), objectName());
        ui::WaitCursor hourglass;
        shell::BackupProgress progress(this);
        shell::CompanyBackup(shell::shell().database(), shell::DatabaseFolder).copyInto(target, progress.callback());
    } catch (const MaintenanceRefused& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return;
    } catch (const std::exception& e) {
        // Cancelling the copy also arrives as an exception, told apart by its engine code so that
        // it is reported as information and not as an error.
        const auto* engineError = dynamic_cast<const engine::EngineError*>(&e);
        if (engineError && engineError->code() == engine::Cancelled)
            ui::dialogs().information(_("The backup was cancelled.") + "\n\n" + _("The previous backup was kept."));
        else
            ui::dialogs().error(_("The company could not be backed up to %1").arg(QDir::toNativeSeparators(target)) +
                                "\n\n" + ui::errorMessage(e) + "\n\n" + _("The previous backup was kept."));
        return;
    }
    accept();
}

void TfrmBackup::keyPressEvent(QKeyEvent* event) {
    if (!shell::swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::maintenance
