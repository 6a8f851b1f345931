// The currencies list window: one instance ("frmCurrencies"), hidden rather
// than freed when closed. New and Edit open a TfrmCurrency entry window;
// Delete refuses a currency still in use (CurrencyRules).
#pragma once

#include "engine/Table.h"
#include "ui/controls/DataSource.h"

#include <QMainWindow>

namespace vorlix::ui {
class DBGrid;
}

namespace vorlix::shell {

class TfrmCurrencies : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmCurrencies(QWidget* parent = nullptr);
    ~TfrmCurrencies() override;

    // Finds or creates the list window, brings it up and positions it on the
    // currency (the first one when not found). Checks no right: callers do.
    static TfrmCurrencies* showOn(qint64 currencyId);

    engine::Table tblCurrency;
    ui::DataSource dsCurrency;
    ui::DBGrid* DBGrid1;

    void FormShow();
    void mnuNewClick();
    void mnuEditClick();
    void mnuDeleteClick();
    void mnuPrintClick();
    void mnuExitClick();
    void mnuRefreshClick();
    void mnuCurrenciesHelpClick();
    void Panel1DblClick();
    void locate(qint64 currencyId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tblCurrencyBeforeDelete(engine::Dataset& d);
    bool shownOnce_ = false;
    QSize rememberedSize_;
};

}  // namespace vorlix::shell
