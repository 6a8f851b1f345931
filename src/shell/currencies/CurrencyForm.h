// The entry window of one currency: name and rate, its six GL accounts and the
// 24 monthly rates. Created by each New or Edit of the list; frees itself.
#pragma once

#include "engine/Table.h"
#include "shell/currencies/CurrencyRules.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/EntryWindow.h"

#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vorlix::ui {
class DBEdit;
}

namespace vorlix::shell {

class GLAccountFieldEditor;

class TfrmCurrency : public ui::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmCurrency(QWidget* parent = nullptr);
    ~TfrmCurrency() override;

    void startNew();
    void startEdit(qint64 currencyId);

    engine::Table tblCurrency;
    engine::Table tblGLAccnt;  // lookup of the account numbers and names
    ui::DataSource dsCurrency;

    QTabWidget* PageControl1;
    ui::DBEdit* editCurrencyName;
    ui::DBEdit* editExchangeRate;
    QPushButton *btnOK, *btnCancel, *btnHelp;

    void FormShow();
    void dsCurrencyDataChange();
    // True when saved (or nothing to save) and the window closed.
    bool btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

  protected:
    ui::EntryCloseRule closeRule() override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildGeneralTab();
    QWidget* buildAccountsTab();
    QWidget* buildRatesTab();
    bool pending() const;
    void refuse(const CurrencyRules::Problem& problem);
    QWidget* controlOf(const QString& field) const;

    std::vector<std::unique_ptr<GLAccountFieldEditor>> accountFields_;
};

}  // namespace vorlix::shell
