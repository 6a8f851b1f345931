/*
 * Shows the state of a running copy in a window-modal progress dialog and answers each report with
 * whether to go on.
 */
#include "shell/companies/BackupProgress.h"

#include "ui/language/Translate.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace vorlix::shell {

namespace {
constexpr int kSteps = 1000;
}

BackupProgress::BackupProgress(QWidget* parent)
    : window_(std::make_unique<QProgressDialog>(QString(), _("Cancel"), 0, 0, parent)) {
    window_->setObjectName("BackupProgress");
    window_->setWindowTitle(_("Backing up database"));
    window_->setWindowModality(Qt::WindowModal);
    window_->setMinimumDuration(0);
    // Without these two settings the dialog would reset and hide itself on reaching the maximum;
    // it stays until this object is destroyed.
    window_->setAutoClose(false);
    window_->setAutoReset(false);
    window_->show();
}

BackupProgress::~BackupProgress() = default;

engine::CopyProgress BackupProgress::callback() {
    // The function captures this object by pointer, so the object must outlive the copy.
    return [this](qint64 done, qint64 total) { return step(done, total); };
}

bool BackupProgress::step(qint64 done, qint64 total) {
    if (total <= 0) {
        window_->setRange(0, 0);
    } else {
        window_->setRange(0, kSteps);
        // The dialog counts in int, so the 64-bit amounts become thousandths: 300 of 1200 gives
        // 250.
        window_->setValue(int(done * kSteps / total));
    }
    QCoreApplication::processEvents();  // lets Cancel be pressed between the steps
    return !window_->wasCanceled();
}

}  // namespace vorlix::shell
