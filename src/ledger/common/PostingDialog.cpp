// The subledger posting dialogs' base: see PostingDialog.h.
#include "ledger/common/PostingDialog.h"

#include "ledger/vouchers/posting/JVsPostForm.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/ProgressPanel.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace vorlix::ledger {

PostingDialog::PostingDialog(QWidget* parent, PostingDialogTexts texts, int count)
    : QDialog(parent), texts_(std::move(texts)), count_(count) {
    setObjectName(texts_.objectName);
    setWindowTitle(texts_.title);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    lblRecordCount = new QLabel(this);
    lblRecordCount->setObjectName("lblRecordCount");
    const ui::ProgressPanel panel = ui::makeProgressPanel(*this, lblRecordCount);
    ProgressBar1 = panel.bar;
    btnOK = panel.btnOK;
    btnCancel = panel.btnCancel;
    connect(btnOK, &QPushButton::clicked, this, &PostingDialog::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::translateComponent(this);
    // Set after translateComponent, since the suffix is already translated and the count is not a
    // text to look up.
    lblRecordCount->setText(QString::number(count_) + texts_.countSuffix);
}

QWidget* PostingDialog::openEntryWindow() const {
    // One character more than the name is compared, so "frmInvReceipt" also matches
    // "frmInvReceipt_2", cut to "frmInvReceipt_", but not "frmInvReceiptsPost", cut to
    // "frmInvReceipts".
    const qsizetype size = texts_.entryName.size() + 1;
    for (QWidget* window : ui::windowRegistry().windows()) {
        const QString name = window->objectName().left(size);
        if (name == texts_.entryName || name == texts_.entryName + "_")
            return window;
    }
    return nullptr;
}

void PostingDialog::btnOKClick() {
    setResult(QDialog::Rejected);
    if (count_ == 0) {
        done(QDialog::Rejected);
        return;
    }
    if (QWidget* entry = openEntryWindow()) {
        // A minimized entry window is brought back first, so the user can see which one the
        // message asks to close.
        if (entry->isMinimized())
            entry->showNormal();
        ui::dialogs().information(_("Please close ") + texts_.entryCaption + _(" before posting."));
        done(ResultAbort);
        return;
    }
    bool held = false;
    {
        ui::WaitCursor hourglass;
        try {
            held = runPosting([this](int posted, int total) {
                // A total of 0 is raised to 1, because a progress bar with the range 0 to 0 shows
                // a busy animation instead of a value.
                ProgressBar1->setMaximum(std::max(1, total));
                ProgressBar1->setValue(posted);
            });
        } catch (const std::exception& e) {
            held = true;  // the posting only throws once its tables are held
            ui::dialogs().error(ui::errorMessage(e));
        }
    }
    // Reached after an error as well, so Accepted tells that the tables were held and not that
    // everything was posted.
    done(held ? QDialog::Accepted : QDialog::Rejected);
}

// Alt pressed alone is used up here and never reaches QDialog.
void PostingDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    QDialog::keyPressEvent(event);
}

int runPostingThenVouchers(PostingDialog& dialog, QWidget& list, bool skipWhenEmpty) {
    if (skipWhenEmpty && dialog.recordCount() == 0)
        return QDialog::Rejected;
    ui::placeOver(dialog, list);
    const int result = ui::dialogs().runModal(dialog);
    // Vouchers are offered after a posting that failed and was reported too, since that also
    // answers Accepted; a cancelled or aborted dialog skips them.
    if (result == QDialog::Accepted)
        offerVoucherPosting(list);
    return result;
}

void closeAfterPostingOffer(QCloseEvent& event, ui::DataSource& source, const std::function<int()>& offer) {
    // Stays Rejected when the offer throws inside the guard, so an error does not keep the list
    // from closing.
    int result = QDialog::Rejected;
    source.guarded([&] { result = offer(); });
    if (result == PostingDialog::ResultAbort)
        return event.ignore();
    event.accept();
}

}  // namespace vorlix::ledger
