// The one journal-voucher posting dialog. At creation it counts the vouchers
// not yet posted, of every source; OK posts them all through JVPosting.
// Result: Accepted (OK) once both table locks were held, Rejected (Cancel) when
// nothing was to post or a lock was given up, ResultAbort while a voucher entry
// window is open.
#pragma once
#include "engine/Query.h"
#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorlix::ledger {

class TfrmJVsPost : public QDialog {
    Q_OBJECT
public:
    static constexpr int ResultAbort = 3;

    explicit TfrmJVsPost(QWidget* parent = nullptr);
    ~TfrmJVsPost() override;

    // The unposted vouchers of all sources; open after creation (callers read its row count).
    engine::Query qryJV;
    // The row count of qryJV taken at creation; decides whether OK does anything.
    static int UnpostedCount;

    QLabel* lblRecordCount = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOKClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    // The first open voucher entry window ("frmJV", "frmJV_1", ...), else nullptr.
    static QWidget* openEntryWindow();
};

// What a subledger's list does after its posting dialog answered OK: the
// voucher posting dialog, placed over `list` and shown modally when any
// voucher is unposted.
void offerVoucherPosting(QWidget& list);

}  // namespace vorlix::ledger
