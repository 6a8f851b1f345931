/*
 * Builds the voucher import dialog and loads the chosen file into the staging table. OK checks the
 * file name, then runs JVLineImport::loadStaging inside the click handler, with a callback that
 * moves the progress bar. The dialog writes no voucher lines itself: its caller continues from the
 * staging table once the dialog has closed with Accepted.
 */
#include "ImportJVDataForm.h"

#include "JVLineImport.h"
#include "shell/ShellContext.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

namespace vorlix::ledger {

TfrmImportJVData::TfrmImportJVData(QWidget* parent) : QDialog(parent) {
    setObjectName("frmImportJVData");
    setWindowTitle(_("Import JV Data"));
    editFileFrom = new QLineEdit(this);
    editFileFrom->setObjectName("editFileFrom");
    editFileFrom->setMinimumWidth(320);
    auto* btnSelect = new QPushButton(_("Select..."), this);
    auto* btnOK = new QPushButton(_("OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(_("Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    progress_ = new QProgressBar(status);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    statusText_ = new QLabel(status);
    status->addWidget(progress_, 1);
    status->addWidget(statusText_, 1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(_("File to import from:"), this), 0, 0, 1, 2);
    grid->addWidget(editFileFrom, 1, 0);
    grid->addWidget(btnSelect, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->addWidget(status, 3, 0, 1, 2);

    connect(btnSelect, &QPushButton::clicked, this, &TfrmImportJVData::btnSelectClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmImportJVData::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmImportJVData::btnSelectClick() {
    const QString path =
        ui::dialogs().openFile({_("Select file to import from"), "csv", "CSV (delimitado por comas) (*.csv)|*.csv", {}});
    // An empty path means that no file was chosen, and the box keeps what it had.
    if (!path.isEmpty())
        editFileFrom->setText(path);
    editFileFrom->setFocus();
}

void TfrmImportJVData::btnOKClick() {
    const QString path = editFileFrom->text();
    // The name is checked before anything is disabled, so the user can correct it and press OK
    // again.
    if (const QString error = JVLineImport::fileNameError(path); !error.isEmpty()) {
        ui::dialogs().error(error);
        editFileFrom->setFocus();
        return;
    }
    // The buttons are local to the constructor, so they are found as children. They are not
    // enabled again, because both ways out from here close the dialog.
    for (auto* b : findChildren<QPushButton*>())
        b->setEnabled(false);
    statusText_->setText(_("Importing to memory"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        JVLineImport::loadStaging(shell::shell().database(), path, [this](int percent) { progress_->setValue(percent); });
    } catch (const std::exception& e) {
        // The override cursor applies to the whole application, so it is taken off before the
        // message box appears.
        QApplication::restoreOverrideCursor();
        ui::dialogs().error(ui::errorMessage(e));
        // Accepted therefore means that a load was tried, not that it succeeded.
        accept();
        return;
    }
    QApplication::restoreOverrideCursor();
    accept();
}

}  // namespace vorlix::ledger
