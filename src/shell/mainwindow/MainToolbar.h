// The main window's toolbar: the system combo and the buttons of the chosen
// system, laid out from the left by fixed design widths (text mode) or as
// square icons, with Reports always shown last.
#pragma once

#include <QFrame>
#include <QList>

class QComboBox;
class QToolButton;

namespace vorlix::shell {

class MainToolbar : public QFrame {
    Q_OBJECT
public:
    MainToolbar(double screenScale, QWidget* parent);

    QComboBox* cboSystem;
    QToolButton *btnAccounts, *btnJVs, *btnBudget, *btnReports, *btnCustomers, *btnARInvoices, *btnPayments,
        *btnVendors, *btnAPInvoices, *btnCheques, *btnItems, *btnReceipts, *btnAdjustments, *btnSalesCharts,
        *btnSalesHistory;

    // Every button, in design order.
    const QList<QToolButton*>& buttons() const { return buttons_; }
    // The menu handler each button runs ("mnuAccountsClick"; "btnReportsClick").
    static QString handlerOf(const QToolButton* button);

    // Shows Reports and the buttons of the combo's system; any other text changes nothing.
    void ShowSystemButtons();
    // Sizes and places the buttons; answers the client width the window takes.
    int ArrangeToolbar(bool textMode);
    // Selects the system named exactly `system`; none when no item matches.
    void selectSystem(const QString& system);
    int designHeight() const;

private:
    QToolButton* addButton(const char* name, const char* hint, const char* handler, int textWidth, int icon);

    double scale_;
    QList<QToolButton*> buttons_;
};

}  // namespace vorlix::shell
