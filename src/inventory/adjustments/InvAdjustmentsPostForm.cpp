// The adjustment posting dialog: see InvAdjustmentsPostForm.h.
#include "inventory/adjustments/InvAdjustmentsPostForm.h"

#include "inventory/adjustments/AdjustmentPosting.h"
#include "shell/ShellContext.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/ProgressPanel.h"
#include "ui/Translate.h"
#include "ui/WaitCursor.h"
#include "ui/WindowRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace vorlix::inventory {

TfrmInvAdjustmentsPost::TfrmInvAdjustmentsPost(QWidget* parent) : QDialog(parent) {
    setObjectName("frmInvAdjustmentsPost");
    setWindowTitle(_("Post Inventory Adjustments"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    lblRecordCount = new QLabel(this);
    lblRecordCount->setObjectName("lblRecordCount");
    const ui::ProgressPanel panel = ui::makeProgressPanel(*this, lblRecordCount);
    ProgressBar1 = panel.bar;
    btnOK = panel.btnOK;
    btnCancel = panel.btnCancel;
    connect(btnOK, &QPushButton::clicked, this, &TfrmInvAdjustmentsPost::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::translateComponent(this);
    count_ = AdjustmentPosting::unpostedCount(shell::shell().database());
    lblRecordCount->setText(QString::number(count_) + _(" adjustment(s) to be posted"));
}

QWidget* TfrmInvAdjustmentsPost::openEntryWindow() {
    for (QWidget* window : ui::windowRegistry().windows()) {
        const QString name = window->objectName().left(17);
        if (name == "frmInvAdjustment" || name == "frmInvAdjustment_")
            return window;
    }
    return nullptr;
}

void TfrmInvAdjustmentsPost::btnOKClick() {
    setResult(QDialog::Rejected);
    if (count_ == 0) {
        done(QDialog::Rejected);
        return;
    }
    if (QWidget* entry = openEntryWindow()) {
        if (entry->isMinimized())
            entry->showNormal();
        ui::dialogs().information(_("Please close ") + _("'New/Edit Inventory Adjustment'") +
                                  _(" before posting."));
        done(ResultAbort);
        return;
    }
    AdjustmentPosting posting(shell::shell().database());
    if (!posting.acquire()) {
        done(QDialog::Rejected);
        return;
    }
    {
        ui::WaitCursor hourglass;
        try {
            posting.postAll([this](int posted, int total) {
                ProgressBar1->setMaximum(std::max(1, total));
                ProgressBar1->setValue(posted);
            });
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
        }
    }
    done(QDialog::Accepted);
}

void TfrmInvAdjustmentsPost::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::inventory
