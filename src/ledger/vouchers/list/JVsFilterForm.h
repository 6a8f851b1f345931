// The JV list's filter dialog ("frmJVsFilter"): source, date range, recurring
// and posted criteria. OK applies them to the list's voucher table as one
// filter expression (or takes the filter away when none is set), Cancel puts
// back the criteria of the showing, Reset empties them. One instance per list.
#pragma once

#include "ledger/vouchers/list/JVFilterConditions.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace vorlix::ledger {

class TfrmJVs;

class TfrmJVsFilter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmJVsFilter(TfrmJVs& list);

    QDate DateFrom, DateTo;  // null: no bound

    // The criteria the controls hold now.
    JVFilterCriteria criteria() const;

    void btnOKClick();
    void btnCancelClick();
    void btnResetClick();

    QComboBox* cboSource = nullptr;
    QLineEdit* editDateFrom = nullptr;
    QLineEdit* editDateTo = nullptr;
    QRadioButton *optRecurringYes = nullptr, *optRecurringNo = nullptr, *optRecurringAll = nullptr;
    QRadioButton *optPostedYes = nullptr, *optPostedNo = nullptr, *optPostedAll = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Reads a date edit into its value; false (message shown, focus back) when it is not a date.
    bool readDateEdit(QLineEdit* edit);
    void showDate(QLineEdit* edit);
    QDate& valueOf(QLineEdit* edit) { return edit == editDateFrom ? DateFrom : DateTo; }
    void setCriteria(const JVFilterCriteria& c);
    // "grpPosted" and its "optPostedYes", "optPostedNo", "optPostedAll" for `criterion` "Posted".
    static void nameYesNoAll(QGroupBox* box, const QString& criterion);

    TfrmJVs& list_;
    JVFilterCriteria saved_;
};

}  // namespace vorlix::ledger
