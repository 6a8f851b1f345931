// The GL account picker: a modal pop-up over the main accounts with a number
// and a name find box (incremental, prefix search), a type filter on top of
// the caller's BaseFilter, and a button to the accounts list. One instance
// ("frmGLAccountSearch") serves every caller and keeps its order, filter and
// current row between uses. Callers set BaseFilter, the order, the position and
// FirstKey, then run it modally and read GetGLAccountID() after OK.
#pragma once

#include "engine/Table.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class TfrmGLAccountSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGLAccountSearch(QWidget* parent = nullptr);
    ~TfrmGLAccountSearch() override;

    // The kept picker, created on first use.
    static TfrmGLAccountSearch& instance();

    QString BaseFilter;  // the caller's condition on the accounts; empty for none
    QChar FirstKey;      // the key typed in the caller; null for none
    engine::Table tblGLAccnt;

    // 0 (or an id not listed): the first row.
    void SetGLAccountID(qint64 id);
    qint64 GetGLAccountID();  // 0 when the list is empty
    void SetGLAccount(const QString& number);  // exact, case-sensitive; empty: the first row
    QString GetGLAccount();

    // Sets BaseFilter and the table's filter together ("" switches both off).
    void setBaseFilter(const QString& filter);
    // "GLAccount" or "AccountName1".
    void setOrder(const QString& indexName);

    QLineEdit *editFindGLAccount, *editFindAccountName;
    QComboBox* cboAccountType;
    QPushButton *btnGLAccounts, *btnOK, *btnCancel;
    ui::DBGrid* DBGrid1;

    void FormShow();
    void cboAccountTypeClick();
    void btnGLAccountsClick();
    // Appends `c` to the box's text when that prefix exists (the row becomes
    // current); otherwise beeps and answers false.
    bool findKeyPress(QLineEdit* box, QChar c);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::DataSource* dsGLAccnt;
};

}  // namespace vorlix::ledger
