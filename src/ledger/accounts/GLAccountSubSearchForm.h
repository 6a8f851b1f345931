// The sub-account picker: a modal pop-up over one of the three sub-account
// lists with number and name find boxes and chkSubUsed, whose tick says
// whether a sub-account is chosen at all (unticked: none, returned as Null).
// One instance ("frmGLAccountSubSearch") serves every caller.
#pragma once

#include "engine/Table.h"

#include <QDialog>
#include <QVariant>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class TfrmGLAccountSubSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGLAccountSubSearch(QWidget* parent = nullptr);
    ~TfrmGLAccountSubSearch() override;

    static TfrmGLAccountSubSearch& instance();

    QChar FirstKey;
    engine::Table tblGLAcSub1, tblGLAcSub2, tblGLAcSub3;
    ui::DataSource* dsGLAcSub;

    // Shows list 1..3 (caption "GL Subaccount n"), opening its table on first use.
    void showList(int listNumber);
    int listNumber() const { return listNumber_; }

    // Null: the first row and chkSubUsed unticked; else that row (the first when
    // not found) and chkSubUsed ticked.
    void SetSubAccountID(const QVariant& id);
    // Null when chkSubUsed is unticked or the list is empty.
    QVariant GetSubAccountID();

    QLineEdit *editFindSubAccount, *editFindSubAccountName;
    QCheckBox* chkSubUsed;
    QPushButton *btnGLSubaccounts, *btnOK, *btnCancel;
    ui::DBGrid* DBGrid1;

    void FormShow();
    void chkSubUsedClick();
    void btnGLSubaccountsClick();
    bool findKeyPress(QLineEdit* box, QChar c);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    engine::Table& shownTable();
    int listNumber_ = 1;
};

}  // namespace vorlix::ledger
