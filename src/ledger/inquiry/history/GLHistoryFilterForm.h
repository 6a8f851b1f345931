// The GL history filter ("frmGLHistoryFilter", "GL History Filter"): account,
// sub-accounts, source, year, period and account type. OK writes the history
// window's condition line (glHistoryConditionLine), Cancel puts back the
// criteria of the showing, Reset empties them without touching the window.
// Single instance, found or created with ui::singleInstance.
#pragma once

#include "ledger/inquiry/GLFilterControls.h"
#include "ledger/inquiry/GLInquiry.h"
#include "ledger/vouchers/list/JVFilterConditions.h"

#include <QDialog>

class QComboBox;

namespace vorlix::ledger {

class TfrmGLHistoryFilter : public QDialog {
    Q_OBJECT
public:
    TfrmGLHistoryFilter();  // acts on "frmGLHistory"

    qint64 GLAccountID = 0;  // 0: no account

    // The account id and the account number and name boxes.
    void setAccount(const AccountRef& account);
    // Unticks All and shows the year in the year box and arrows; it also
    // becomes the remembered year text, so the dialog shows it when next opened.
    void setYear(int year);
    // Chooses sub-account `id` in the list of `level` (1..3); 0 empties it.
    void setSubAccount(int level, qint64 id);

    // What the controls hold now.
    GLHistoryFilterCriteria criteria() const;

    void btnOKClick();
    void btnCancelClick();
    void btnResetClick();

private:
    void showEvent(QShowEvent* event) override;

    // What the dialog held when shown; Cancel puts it back.
    struct Shown {
        GLFilterControls::State shared;
        int source = NoSource;
        GLFilterNumberBox::State period;
    };
    Shown shown() const;

    GLFilterControls* controls_;
    QComboBox* cboSource;
    GLFilterNumberBox* period_;
    Shown saved_;
};

}  // namespace vorlix::ledger
