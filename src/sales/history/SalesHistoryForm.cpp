/*
 * Shows posted invoice lines in a grid and changes what is shown by swapping single lines of the
 * query's SQL. The filter replaces FROM and WHERE, the sort menu ORDER BY and the Max box TOP; the
 * lines not touched keep their earlier choice, so filter, order and limit combine freely. The
 * pattern is the same in each case: close the query, replace the line, open it again through the
 * data source's guard. Printing and opening an invoice work on this same query and its current
 * row.
 */
#include "sales/history/SalesHistoryForm.h"

#include "sales/history/SalesHistoryExport.h"
#include "sales/history/SalesHistoryFilterForm.h"
#include "sales/history/SalesHistoryQuery.h"
#include "sales/history/SalesHistoryReport.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/PrintPreview.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace vorlix::sales {

namespace {

constexpr int kHelpContext = 451;
constexpr int kRowsShown = 12;

// "dd MMM yyyy", or "MMM d, yyyy" where the short date format starts with the month.
QString gridDateFormat() {
    // "M/d/yyyy" gives Mar 5, 2021 and "dd.MM.yyyy" gives 05 Mar 2021. The comparison ignores
    // case; an empty format falls to the day-first form.
    return shell::ShortDateFormat.left(1).toUpper() == "M" ? "MMM d, yyyy" : "dd MMM yyyy";
}

}  // namespace

// Members are constructed after the base class, so the query is prepared and attached in this
// body, before buildWindow builds the window around it. The query is not opened here;
// applySelection or one of the reopening actions does that.
TfrmSalesHistory::TfrmSalesHistory(QWidget* parent)
    : QueryListWindow("frmSalesHistory", qryARInvDet, dsARInvDet, parent),
      qryARInvDet(shell::shell().database()) {
    setAttribute(Qt::WA_DeleteOnClose);
    qryARInvDet.name = "qryARInvDet";
    SalesHistoryQuery::prepare(qryARInvDet, gridDateFormat());
    // Must name the same order as the ORDER BY line that prepare has just put into the SQL, since
    // the menu ticks are set from it.
    sort_ = SalesHistoryQuery::defaultSort();
    dsARInvDet.setDataset(&qryARInvDet);
    buildWindow({.captions = {_("Sales History"), _("Sales History (Filtered)")},
                 .rowsShown = kRowsShown,
                 .row = {"Invoice", _("&Invoice"), _("Invoice"), [this] { mnuInvoiceClick(); }},
                 .csv = salesHistoryCsvExport});
    // The default order is by period, and Period is grid column 0.
    frame_->showSortColumn(0);
    // On a narrow screen the window is cut to the available width; the height stays as built.
    if (const QScreen* shown = screen())
        resize(std::min(width(), shown->availableGeometry().width()), height());
}

TfrmSalesHistory::~TfrmSalesHistory() {
    // The members go before the base class deletes the child widgets, so the data source lets go
    // of the query while both still exist.
    dsARInvDet.setDataset(nullptr);
}

void TfrmSalesHistory::setupGrid() {
    // Widths are given for the design resolution and scaled to the current screen.
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    // The field names also link the grid to SalesHistoryQuery::sorts(): a title click and the sort
    // mark both find their partner by this name.
    DBGrid1->setColumns({
        {"Periodppyyyy", _("Period"), w(47)},
        {"InvoiceDate", _("Date"), w(74)},
        {"InvoiceNo", _("Invoice no."), w(67)},
        {"CustomerName", _("Customer"), w(166)},
        {"ItemNo", _("Item no."), w(117)},
        {"ItemDescription", _("Description"), w(243)},
        {"Quantity", _("Quantity"), w(67)},
        {"UnitPrice", _("Unit Price"), w(74)},
        {"ExtAmount", _("Amount"), w(78)},
        {"Domestic", _("Domestic"), w(77)},
        {"UnitCost", _("Unit Cost"), w(74)},
        {"Profit", _("Profit"), w(77)},
        {"FullName", _("Salesman"), w(120)},
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmSalesHistory::DBGrid1TitleClick);
}

void TfrmSalesHistory::buildMenus(QMenuBar& bar) {
    addFileMenu(bar);
    QMenu* view = addViewMenu(bar);
    addSortMenu(view);
    view->addSeparator();
    addRowItem(view);
    view->addSeparator();
    addRefreshItem(view);
    addHelpMenu(bar, "mnuSalesHistoryHelp", _("Sales History &Help"), kHelpContext);
}

// Sort by: orders with two directions open a submenu; one radio group over all entries.
void TfrmSalesHistory::addSortMenu(QMenu* view) {
    QMenu* sortMenu = view->addMenu(_("&Sort by"));
    sortMenu->setObjectName("mnuSortBy");
    auto* group = new QActionGroup(this);
    const struct {
        QString caption;
        // Index of the order's first entry in SalesHistoryQuery::sorts(). An order with two
        // directions uses this index and the next, hence the gaps: Period takes 0 and 1, Customer
        // only 6. Changing the order of sorts() means changing these numbers.
        int first;
    } orders[] = {{_("&Period"), 0},    {_("&Date"), 2},        {_("&Invoice no."), 4},
                  {_("&Customer"), 6},  {_("I&tem no."), 7},    {_("Ite&m Description"), 8},
                  {_("&Quantity"), 9},  {_("&Unit Price"), 11}, {_("&Amount"), 13},
                  {_("D&omestic"), 15}, {_("U&nit Cost"), 17},  {_("&Profit"), 19},
                  {_("&Salesman"), 21}};
    const auto& sorts = SalesHistoryQuery::sorts();
    // Sized beforehand because addEntry stores by index and does not append.
    sortItems.resize(sorts.size());
    for (const auto& order : orders) {
        const auto addEntry = [&](QMenu* menu, int index, const QString& text) {
            QAction* a = menu->addAction(text);
            a->setObjectName(sorts[index].name);
            a->setCheckable(true);
            // The group is exclusive, as Qt's action groups are by default: ticking one entry
            // unticks the previous one, even across submenus.
            group->addAction(a);
            connect(a, &QAction::triggered, this, [this, index] { sortBy(index); });
            sortItems[index] = a;
        };
        if (sorts[order.first].hasDirections) {
            QMenu* directions = sortMenu->addMenu(order.caption);
            // The submenu's own entry can be ticked too, so the chosen order shows without opening
            // the submenu.
            directions->menuAction()->setCheckable(true);
            addEntry(directions, order.first, _("&Ascending"));
            addEntry(directions, order.first + 1, _("&Descending"));
        } else {
            addEntry(sortMenu, order.first, order.caption);
        }
    }
    sortItems[sort_]->setChecked(true);
    qobject_cast<QMenu*>(sortItems[sort_]->parent())->menuAction()->setChecked(true);  // Period
}

void TfrmSalesHistory::buildButtons() {
    addFilterButtons();
    addRowButton();
    auto* label = new QLabel(_("Max:"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(ui::scaled(12, shell::ScreenScale), 0, 4, 0);
    frame_->addWidget(label);
    cboTop = new QComboBox;
    cboTop->setObjectName("cboTop");
    // The position in this list is what cboTopChange receives and topLine turns into a count, so
    // both must list the limits in the same order.
    cboTop->addItems(SalesHistoryQuery::limitTexts());
    cboTop->setMinimumWidth(ui::scaled(91, shell::ScreenScale));
    // activated fires only for a choice made by the user, not when code sets the index.
    connect(cboTop, &QComboBox::activated, this, &TfrmSalesHistory::cboTopChange);
    frame_->addWidget(cboTop);
    frame_->addStretch();
}

void TfrmSalesHistory::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closing frees the window later: until then the next filter must not find it.
    if (event->isAccepted())
        setObjectName({});
}

// Runs the SQL as it stands now. Callers close the query and replace their line first; a failure
// is handled by the data source's guard and not reported back to them.
void TfrmSalesHistory::reopen() {
    ui::WaitCursor hourglass;
    dsARInvDet.guarded([this] {
        qryARInvDet.close();
        qryARInvDet.open();
    });
}

bool TfrmSalesHistory::applySelection(const SalesSelection& selection) {
    // The tick follows the selection, not the outcome: it is set before the query is tried.
    mnuFilter->setChecked(SalesHistoryQuery::filtered(selection));
    return dsARInvDet.guarded([&] {
        // apply closes the query and rewrites it but leaves the opening to the next line. Both are
        // inside the guard, so a failure in either gives false and the filter dialog stays open.
        SalesHistoryQuery::apply(qryARInvDet, selection);
        qryARInvDet.open();
    });
}

void TfrmSalesHistory::sortBy(int index) {
    sort_ = index;
    // The entry and, in a submenu, the order it belongs to are ticked.
    for (QAction* entry : sortItems)
        if (auto* menu = qobject_cast<QMenu*>(entry->parent()))
            menu->menuAction()->setChecked(false);
    sortItems[index]->setChecked(true);
    if (auto* directions = qobject_cast<QMenu*>(sortItems[index]->parent()))
        directions->menuAction()->setChecked(true);
    const auto& sort = SalesHistoryQuery::sorts()[index];
    qryARInvDet.close();
    // Only the ORDER BY line changes; filter and row limit stay in force.
    qryARInvDet.sql[SalesHistoryQuery::kOrderLine] = sort.orderBy;
    reopen();
    // Moves the sort mark to the column the order belongs to, found by field name.
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        if (DBGrid1->columns()[c].fieldName == sort.column)
            frame_->showSortColumn(c);
}

void TfrmSalesHistory::DBGrid1TitleClick(int column) {
    const int index = SalesHistoryQuery::titleClickSort(DBGrid1->columns()[column].fieldName, sort_);
    // The order runs once the click has been handled, as if chosen from the menu.
    if (index >= 0)
        QTimer::singleShot(0, sortItems[index], &QAction::trigger);
}

void TfrmSalesHistory::cboTopChange(int index) {
    // Painting is held back so the grid does not flash empty between closing and reopening.
    DBGrid1->setUpdatesEnabled(false);
    qryARInvDet.close();
    // Index 2, shown as 10,000, puts "TOP 10000" into the SQL.
    qryARInvDet.sql[SalesHistoryQuery::kTopLine] = SalesHistoryQuery::topLine(index);
    reopen();
    DBGrid1->setUpdatesEnabled(true);
}

void TfrmSalesHistory::mnuFilterClick() {
    runFilterDialog(ui::singleInstance<TfrmSalesHistoryFilter>("frmSalesHistoryFilter"));
}

// Resets the dialog too, so its next showing does not offer the filter just removed. FROM goes
// back with WHERE, because a filter may have turned the join round; order and limit are kept.
void TfrmSalesHistory::imgFilterOffClick() {
    TfrmSalesHistoryFilter::resetQuietly();
    mnuFilter->setChecked(false);
    qryARInvDet.close();
    qryARInvDet.sql[SalesHistoryQuery::kFromLine] = SalesHistoryQuery::lineDrivenFrom();
    qryARInvDet.sql[SalesHistoryQuery::kWhereLine] = SalesHistoryQuery::unfilteredWhere();
    reopen();
    frame_->showFiltered(false);
}

void TfrmSalesHistory::mnuRefreshClick() {
    // repaint draws at once, unlike update, which would wait until the rows have been read.
    repaint();
    QueryListWindow::mnuRefreshClick();
}

void TfrmSalesHistory::mnuPrintClick() {
    // The report is given the window's own query, so it covers the same filter, order and limit as
    // the grid.
    shell::previewReport<TrptSalesHistory>(
        dsARInvDet, [this](TrptSalesHistory& report) { report.openWith(qryARInvDet); });
}

void TfrmSalesHistory::mnuInvoiceClick() {
    // Without an open query or a row there is no invoice to read an id from, and the command does
    // nothing.
    if (!qryARInvDet.active() || qryARInvDet.isEmpty())
        return;
    const engine::Field& id = qryARInvDet.fieldByName("ARInvoiceID");
    if (!id.isNull())
        ui::windowRegistry().openDocument("ARInvoice", id.asInteger());
}

}  // namespace vorlix::sales
