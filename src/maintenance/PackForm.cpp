/*
 * Shows the Pack/Repair dialog and runs the job on the GUI thread when OK is clicked. The click
 * builds a MaintenanceGuard, then a PackRun whose progress calls move the bar and let the window
 * repaint. The guard lives inside the try block, so the company is open again before an error is
 * shown or the dialog closes.
 */
#include "PackForm.h"

#include "MaintenanceGuard.h"
#include "PackRun.h"
#include "DialogFoot.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/SwallowAlt.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::maintenance {

TfrmPack::TfrmPack(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPack");
    setWindowTitle("Pack/Repair Tables");
    Label1 = new QLabel("Compact data and re-index");
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    const DialogFoot foot = makeDialogFoot(*this);
    btnOK = foot.btnOK;
    btnCancel = foot.btnCancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addLayout(foot.row);
    connect(btnOK, &QPushButton::clicked, this, &TfrmPack::btnOKClick);
    ui::translateComponent(this);
    resize(qRound(340 * shell::ScreenScale), sizeHint().height());
}

void TfrmPack::btnOKClick() {
    try {
        MaintenanceGuard guard(shell::shell(), objectName());
        // Comes after the guard, which may still refuse; from here on the job can't be started
        // twice or cancelled halfway.
        btnOK->setEnabled(false);
        btnCancel->setEnabled(false);
        repaint();
        ui::WaitCursor hourglass;
        // 56 tables give a range of 57: the call at the start moves the bar to 1 and the last
        // optimised table to 57.
        ProgressBar1->setRange(0, PackRun::progressSteps());
        ProgressBar1->setValue(0);
        PackRun(shell::shell().database()).run([this](const QString&) {
            ProgressBar1->setValue(ProgressBar1->value() + 1);
            // Lets the bar repaint during the blocking run, while clicks and keys stay out of it.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    accept();
}

void TfrmPack::keyPressEvent(QKeyEvent* event) {
    if (!shell::swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::maintenance
