/*
 * Builds the import dialog and runs an account import from it. Select fills the file box; OK
 * checks the path, then disables the buttons, shows the wait cursor and runs AccountImport on the
 * shell's database. The import runs inside the click handler and reports back through two
 * callbacks, one for the phase and one for the progress, so the dialog has to repaint itself in
 * the meantime.
 */
#include "ImportGLAccountsForm.h"

#include "AccountImport.h"
#include "shell/ShellContext.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vorlix::ledger {

TfrmImportGLAccounts::TfrmImportGLAccounts(QWidget* parent) : QDialog(parent) {
    setObjectName("frmImportGLAccounts");
    setWindowTitle(_("Import GL Accounts"));
    auto* layout = new QGridLayout(this);
    editFileFrom = new QLineEdit(this);
    editFileFrom->setObjectName("editFileFrom");
    btnSelect = new QPushButton(_("Select..."), this);
    btnOK = new QPushButton(_("OK"), this);
    btnCancel = new QPushButton(_("Cancel"), this);
    btnOK->setDefault(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    panelPhase = new QLabel(this);
    panelPhase->setFrameShape(QFrame::StyledPanel);

    layout->addWidget(new QLabel(_("File to import from:"), this), 0, 0, 1, 3);
    layout->addWidget(editFileFrom, 1, 0, 1, 2);
    layout->addWidget(btnSelect, 1, 2);
    layout->addWidget(btnOK, 2, 1);
    layout->addWidget(btnCancel, 2, 2);
    layout->addWidget(ProgressBar1, 3, 0, 1, 2);
    layout->addWidget(panelPhase, 3, 2);
    layout->setColumnStretch(0, 1);
    resize(460, sizeHint().height());

    connect(btnSelect, &QPushButton::clicked, this, &TfrmImportGLAccounts::btnSelectClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmImportGLAccounts::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmImportGLAccounts::btnSelectClick() {
    const QString path = ui::dialogs().openFile(
        {_("Select file to import from"), "csv", "CSV (delimitado por comas) (*.csv)|*.csv", editFileFrom->text()});
    // An empty path means that no file was chosen; the box then keeps its text.
    if (!path.isEmpty())
        editFileFrom->setText(path);
    editFileFrom->setFocus();
}

void TfrmImportGLAccounts::showProgress(qint64 value, qint64 maximum) {
    // Both counts are narrowed to int, so they must stay below 2^31.
    ProgressBar1->setMaximum(int(maximum));
    ProgressBar1->setValue(int(value));
    // Repaint now and then, not per row: painting would cost more than the import.
    if (!sincePaint_.isValid() || sincePaint_.elapsed() > 100 || value == maximum) {
        // Clicks and keys stay queued, since handling them here could re-enter the dialog in the
        // middle of the import. The first call paints because the timer is not yet valid, the last
        // because value equals maximum.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sincePaint_.restart();
    }
}

void TfrmImportGLAccounts::btnOKClick() {
    const QString path = editFileFrom->text();
    try {
        // Checked while the buttons are still enabled, so a refused path leaves the dialog ready
        // for another try.
        AccountImport::checkPath(path);
    } catch (const std::exception& e) {
        editFileFrom->setFocus();
        ui::dialogs().error(ui::errorMessage(e));
        return;
    }
    btnOK->setEnabled(false);
    btnCancel->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        AccountImport(shell::shell().database())
            .run(path, {[this](const QString& phase) {
                            panelPhase->setText(phase);
                            // The event loop does not run between phases, so setText alone would
                            // not show the new text in time.
                            panelPhase->repaint();
                        },
                        [this](qint64 value, qint64 maximum) { showProgress(value, maximum); }});
    } catch (const std::exception& e) {
        // The wait cursor must go before the message box opens, or it would cover the box too.
        QApplication::restoreOverrideCursor();
        ui::dialogs().error(ui::errorMessage(e));
        accept();
        return;
    }
    QApplication::restoreOverrideCursor();
    accept();
}

}  // namespace vorlix::ledger
