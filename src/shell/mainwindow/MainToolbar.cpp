/*
 * Creates the system combo and a button for each command, then leaves two separate jobs to the
 * window: ShowSystemButtons decides which buttons are visible, and ArrangeToolbar decides their
 * style, size and place. No layout manages them, so ArrangeToolbar has to run before the bar looks
 * right and again after a change of text mode or captions. The rows of the different systems start
 * at the same spot and overlap, which works because only one system's buttons are shown at a time.
 */
#include "shell/mainwindow/MainToolbar.h"

#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QComboBox>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace vorlix::shell {

namespace {
// Design pixels at scale 1; the code multiplies them by scale_ before use. An icon button is 26
// wide and the panel height less 2, also 26, so it comes out square.
constexpr int kPanelHeight = 28;
constexpr int kIconWidth = 26;
constexpr int kComboWidth = 150;
constexpr int kIconModeClientWidth = 236;
constexpr int kGap = 4;
}  // namespace

MainToolbar::MainToolbar(double screenScale, QWidget* parent) : QFrame(parent), scale_(screenScale) {
    setObjectName("panelToolbar");
    setFixedHeight(designHeight());
    cboSystem = new QComboBox(this);
    cboSystem->setObjectName("cboSystem");
    cboSystem->setToolTip("Select toolbar");
    cboSystem->addItems({"Cuentas a Pagar", "Cuentas por Cobrar", "Libro Mayor", "Inventory", "Sales Analysis"});
    cboSystem->setFixedWidth(ui::scaled(kComboWidth, scale_));

    using SP = QStyle::StandardPixmap;
    // The number is the design width in text mode, unscaled. The handler is a menu item's handler
    // name, except for Reports, which has its own because it serves whichever system is chosen.
    btnAccounts = addButton("btnAccounts", "Accounts", "mnuAccountsClick", 94, SP::SP_FileDialogListView);
    btnJVs = addButton("btnJVs", "JVs", "mnuJVsClick", 87, SP::SP_FileDialogDetailedView);
    btnBudget = addButton("btnBudget", "Budget", "mnuBudgetClick", 86, SP::SP_FileDialogInfoView);
    btnReports = addButton("btnReports", "Reports", "btnReportsClick", 89, SP::SP_FileIcon);
    btnCustomers = addButton("btnCustomers", "Customers", "mnuCustomersClick", 93, SP::SP_DirHomeIcon);
    btnARInvoices = addButton("btnARInvoices", "Invoices", "mnuARInvoicesClick", 91, SP::SP_FileDialogContentsView);
    btnPayments = addButton("btnPayments", "Payments", "mnuPaymentsClick", 83, SP::SP_DialogApplyButton);
    btnVendors = addButton("btnVendors", "Vendors", "mnuVendorsClick", 103, SP::SP_DriveNetIcon);
    btnAPInvoices = addButton("btnAPInvoices", "Invoices", "mnuAPInvoicesClick", 89, SP::SP_FileDialogContentsView);
    btnCheques = addButton("btnCheques", "Payments", "mnuChequesClick", 75, SP::SP_DialogSaveButton);
    btnItems = addButton("btnItems", "Items", "mnuItemsClick", 74, SP::SP_DirIcon);
    btnReceipts = addButton("btnReceipts", "Receipts", "mnuReceiptsClick", 111, SP::SP_ArrowDown);
    btnAdjustments = addButton("btnAdjustments", "Adjustments", "mnuAdjustmentsClick", 82, SP::SP_BrowserReload);
    btnSalesCharts = addButton("btnSalesCharts", "Charts", "mnuSalesChartsClick", 106, SP::SP_ComputerIcon);
    btnSalesHistory = addButton("btnSalesHistory", "Sales History", "mnuSalesHistoryClick", 150,
                                SP::SP_FileDialogDetailedView);
}

// The cast drops the fraction: 28 at a scale of 1.2 is 33.6 and gives 33.
int MainToolbar::designHeight() const { return int(kPanelHeight * scale_); }

QToolButton* MainToolbar::addButton(const char* name, const char* hint, const char* handler, int textWidth,
                                    int icon) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    button->setProperty("handler", QString::fromLatin1(handler));
    button->setProperty("textWidth", textWidth);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    buttons_.append(button);
    return button;
}

QString MainToolbar::handlerOf(const QToolButton* button) { return button->property("handler").toString(); }

void MainToolbar::ShowSystemButtons() {
    // Compared with the text on show, so a system added to the combo needs a branch here too, or
    // choosing it leaves the previous buttons standing.
    const QString system = cboSystem->currentText();
    QList<QToolButton*> shown;
    if (system == "Cuentas a Pagar")
        shown = {btnVendors, btnAPInvoices, btnCheques};
    else if (system == "Cuentas por Cobrar")
        shown = {btnCustomers, btnARInvoices, btnPayments};
    else if (system == "Libro Mayor")
        shown = {btnAccounts, btnJVs, btnBudget};
    else if (system == _("Inventory"))
        shown = {btnItems, btnReceipts, btnAdjustments};
    else if (system == _("Sales Analysis"))
        shown = {btnSalesCharts, btnSalesHistory};
    else
        return;
    for (QToolButton* button : buttons_)
        button->setVisible(button == btnReports || shown.contains(button));
}

int MainToolbar::ArrangeToolbar(bool textMode) {
    setUpdatesEnabled(false);
    const int height = designHeight();
    cboSystem->move(ui::scaled(kGap, scale_), (height - cboSystem->sizeHint().height()) / 2);
    for (QToolButton* button : buttons_) {
        // Style and text are set before the width is worked out because sizeHint depends on both.
        // The caption is the tooltip, so it follows any translation of the hint.
        button->setToolButtonStyle(textMode ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        button->setText(textMode ? button->toolTip() : QString());
        // The design width, widened to the translated caption under the running font.
        const int width = textMode ? std::max(ui::scaled(button->property("textWidth").toInt(), scale_),
                                              button->sizeHint().width())
                                   : ui::scaled(kIconWidth, scale_);
        button->resize(width, height - 2);
    }
    // right() is the last pixel inside the combo, hence the 1. At scale 1 the combo covers 4 to
    // 153 and the buttons start at 158.
    const int start = cboSystem->geometry().right() + 1 + ui::scaled(kGap, scale_);
    const auto row = [&](const QList<QToolButton*>& buttons) {
        int x = start;
        for (QToolButton* button : buttons) {
            button->move(x, 1);
            x += button->width();
        }
    };
    // This row goes first because it places Reports, which the sales buttons and the returned
    // width are measured from. At scale 1 with design widths Reports stands at 158 + 94 + 87 + 86
    // = 425.
    row({btnAccounts, btnJVs, btnBudget, btnReports});
    row({btnCustomers, btnARInvoices, btnPayments});
    row({btnVendors, btnAPInvoices, btnCheques});
    row({btnItems, btnReceipts, btnAdjustments});
    // The two sales buttons stand right-aligned against Reports.
    btnSalesHistory->move(btnReports->x() - btnSalesHistory->width(), 1);
    // With Reports at 425, Sales History (150) stands at 275 and Charts (106) at 169.
    btnSalesCharts->move(btnSalesHistory->x() - btnSalesCharts->width(), 1);
    setUpdatesEnabled(true);
    // With Reports at 425 and 89 wide, the answer is 4 + 513 + 1 = 518.
    if (textMode)
        return ui::scaled(kGap, scale_) + btnReports->geometry().right() + 1;
    return ui::scaled(kIconModeClientWidth, scale_);
}

// findText answers -1 when nothing matches, which clears the selection; the buttons are not
// touched here.
void MainToolbar::selectSystem(const QString& system) { cboSystem->setCurrentIndex(cboSystem->findText(system)); }

}  // namespace vorlix::shell
