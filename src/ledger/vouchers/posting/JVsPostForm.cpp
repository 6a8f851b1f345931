// The journal-voucher posting dialog: see JVsPostForm.h.
#include "ledger/vouchers/posting/JVsPostForm.h"

#include "engine/EngineError.h"
#include "ledger/vouchers/posting/JVPosting.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/ProgressPanel.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QDialogButtonBox>
#include <QApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace vorlix::ledger {

// Counts the unposted journal vouchers and, on OK, posts them while a bar shows the progress.
// Construction runs the query and stores its row count in the static UnpostedCount, which
// offerVoucherPosting then reads to decide whether to show the dialog at all. OK passes three
// gates in turn: a non-zero count, no open voucher entry window, and the table locks. A gate that
// fails closes the dialog with Rejected or ResultAbort before JVPosting posts anything.
int TfrmJVsPost::UnpostedCount = 0;

namespace {

// The hourglass for the length of a scope.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so the destructor of a copy would pop a cursor that
    // the copy never pushed.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

TfrmJVsPost::TfrmJVsPost(QWidget* parent) : QDialog(parent), qryJV(shell::shell().database()) {
    setObjectName("frmJVsPost");
    setWindowTitle("Post Journal Vouchers");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    lblRecordCount = new QLabel("0 JV(s) to be posted", this);
    lblRecordCount->setObjectName("lblRecordCount");
    const ui::ProgressPanel panel = ui::makeProgressPanel(*this, lblRecordCount);
    ProgressBar1 = panel.bar;
    btnOK = panel.btnOK;
    btnCancel = panel.btnCancel;

    connect(btnOK, &QPushButton::clicked, this, &TfrmJVsPost::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

TfrmJVsPost::~TfrmJVsPost() = default;

void TfrmJVsPost::FormCreate() {
    ui::translateComponent(this);
    qryJV.name = "qryJV";
    qryJV.sql = {"SELECT * FROM JV", "WHERE Posted = false"};
    qryJV.open();
    UnpostedCount = int(qryJV.recordCount());
    lblRecordCount->setText(QString::number(UnpostedCount) + _(" JV(s) to be posted"));
}

QWidget* TfrmJVsPost::openEntryWindow() {
    for (QWidget* window : ui::windowRegistry().windows()) {
        // "frmJV" can equal only a complete name, because a longer one yields six characters.
        // "frmJV_2" gives "frmJV_" and matches, while this dialog's own "frmJVsPost" gives
        // "frmJVs" and is passed over.
        const QString prefix = window->objectName().left(6);
        if (prefix == "frmJV" || prefix == "frmJV_")
            return window;
    }
    return nullptr;
}

void TfrmJVsPost::btnOKClick() {
    setResult(QDialog::Rejected);
    if (UnpostedCount == 0) {
        done(QDialog::Rejected);
        return;
    }
    if (QWidget* entry = openEntryWindow()) {
        if (entry->isMinimized())
            entry->showNormal();
        ui::dialogs().information(_("Please close ") + _("'New/Edit Journal Voucher'") + _(" before posting."));
        done(ResultAbort);
        return;
    }
    JVPosting posting(shell::shell().database());
    if (!posting.lockTables()) {
        done(QDialog::Rejected);
        return;
    }
    // Once the locks are held the caller refreshes its list whatever happens next.
    setResult(QDialog::Accepted);
    {
        WaitCursor hourglass;
        // Reopening runs the query again under the locks, so the bar starts from a current count
        // rather than the one taken at creation. The total reported by postAll then replaces it.
        qryJV.close();
        qryJV.open();
        // A QProgressBar whose minimum and maximum are both 0 turns into a busy indicator; a
        // maximum of at least 1 keeps it a normal bar.
        ProgressBar1->setMaximum(std::max<int>(1, int(qryJV.recordCount())));
        ProgressBar1->setValue(0);
        try {
            posting.postAll([this](int posted, int total) {
                ProgressBar1->setMaximum(std::max(1, total));
                ProgressBar1->setValue(posted);
            });
        } catch (const engine::EngineError& e) {
            // Both handlers fall through to done(Accepted), so a failed run still makes the caller
            // refresh.
            ui::dialogs().error(e.message());
        } catch (const std::exception& e) {
            ui::dialogs().error(QString::fromUtf8(e.what()));
        }
    }
    done(QDialog::Accepted);
}

void TfrmJVsPost::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void offerVoucherPosting(QWidget& list) {
    // Constructed before the test because the constructor is what sets UnpostedCount.
    TfrmJVsPost jvs(&list);
    if (TfrmJVsPost::UnpostedCount > 0) {
        ui::placeOver(jvs, list);
        ui::dialogs().runModal(jvs);
    }
}

}  // namespace vorlix::ledger
