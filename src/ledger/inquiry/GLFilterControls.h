// The criteria the ledger's inquiry filters (GL history, GL totals, GL budget)
// share, and how their controls behave: the account, chosen through the
// account picker placed under its number box; the three sub-account lists;
// the account type list (choosing a type empties the account, choosing an
// account empties the type); the year with its arrows and All box; the OK,
// Cancel and Reset buttons. Delete empties a list or the account, Alt pressed
// alone is swallowed, and Esc or closing the dialog runs its Cancel.
#pragma once

#include "ledger/inquiry/GLFilterNumberBox.h"
#include "ledger/inquiry/GLInquiry.h"

#include <QObject>
#include <array>
#include <functional>

class QComboBox;
class QDialog;
class QFormLayout;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace vorlix::ledger {

class GLFilterSubAccountList;

class GLFilterControls : public QObject {
    Q_OBJECT
public:
    // Builds the controls as children of `dialog`. `glAccountId` is the
    // dialog's account member, which openers also write; `typeItems` fill the
    // type list; `cancel` is the dialog's Cancel handler.
    GLFilterControls(QDialog& dialog, qint64& glAccountId, const QStringList& typeItems,
                     std::function<void()> cancel);

    QLineEdit *editGLAccount, *editAccountName;
    QPushButton* btnGLAccount;
    std::array<GLFilterSubAccountList*, 3> cboSubAccount;
    QComboBox* cboAccountType;
    GLFilterNumberBox* year;
    QPushButton *btnOK, *btnCancel, *btnReset;

    // The rows "Account:", "Sub 1:" .. "Sub 3:" and "Type:".
    void addAccountRows(QFormLayout& form);
    // The row "Year:".
    void addYearRow(QFormLayout& form);
    // OK, Cancel and "&Reset", right-aligned.
    QHBoxLayout* buttonRow();
    // Delete empties `list` (the type and sub-account lists are watched already).
    void emptyOnDelete(QComboBox& list);

    AccountRef account() const;
    void setAccount(const AccountRef& account);
    qint64 subAccountId(int level) const;  // level 1..3; 0 when the list is empty
    void setSubAccountId(int level, qint64 id);

    // What Cancel puts back.
    struct State {
        int type = -1;
        GLFilterNumberBox::State year;
        AccountRef account;
        std::array<qint64, 3> subAccounts{};
    };
    State state() const;
    void setState(const State& state);
    // No type, All years, no account, empty sub-account lists; the account
    // number box takes the focus when the dialog is visible.
    void reset();

    // The first steps of OK: a chosen account empties the type, the year runs
    // its leaving rule. False when the year text is refused (message shown).
    bool prepareOK();
    // The account number box takes the focus with its text selected.
    void focusAccount();

    // The account picker, opened from `from` (the number box, the name box or
    // the button) with `firstKey` typed first (null for none). After OK the
    // account becomes the picker's and the type is emptied.
    void pickAccount(QWidget* from, QChar firstKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accountKey(QLineEdit* edit, const QKeyEvent& key);

    QDialog& dialog_;
    qint64& glAccountId_;
    std::function<void()> cancel_;
};

}  // namespace vorlix::ledger
