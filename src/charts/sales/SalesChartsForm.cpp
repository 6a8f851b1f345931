/*
 * Runs the sales charts wizard from the list of charts to the finished window. The row picked in
 * the list decides through salesChartRows which inputs are shown, and the same table decides later
 * which values request() passes on. Preview checks the printer and the ranks, gathers the request,
 * builds the content and only then goes back to the list and opens the chart. Hidden inputs keep
 * their values, so the table has to be applied both when showing and when reading.
 */
#include "charts/sales/SalesChartsForm.h"

#include "charts/SalesChartForm.h"
#include "charts/sales/SalesPeriodChart.h"
#include "charts/sales/SalesRankingChart.h"
#include "report/output/PrinterCheck.h"
#include "shell/services/RangeDateEdit.h"
#include "sales/selection/SalesSelectionControls.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/mainwindow/VorlixForm.h"
#include "ui/windows/WizardButtons.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/EventActions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::charts {

namespace {

// Must stay in the order of SalesChart, because chosen() turns the row number straight into the
// enum.
const char* const kChartNames[] = {N_("Sales by Month"),
                                   N_("Sales by Month for Top Salesmen"),
                                   N_("Sales by Month for Top Countries"),
                                   N_("Sales by Quarter"),
                                   N_("Sales by Quarter for Top Salesmen"),
                                   N_("Sales by Quarter for Top Countries"),
                                   "Ventas por Año",  // in every language
                                   N_("Top Customers"),
                                   N_("Top Items"),
                                   N_("Top Item Types"),
                                   N_("Top Subtypes"),
                                   N_("Top Countries")};

QLineEdit* rankEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance("00000") + 12);
    return e;
}

}  // namespace

// The things a chart ranks get no filter row of their own: TopItems hides the item, TopSubtypes
// the subtype and the item but not the item type above them. The flags are given by position, so
// the members of SalesChartRows can't be reordered without changing every line here.
SalesChartRows salesChartRows(SalesChart chart) {
    switch (chart) {
        case SalesChart::ByMonthTopSalesmen:
        case SalesChart::ByQuarterTopSalesmen:
            return {false, false, false, true, true, true, true, true};
        case SalesChart::ByMonthTopCountries:
        case SalesChart::ByQuarterTopCountries:
        case SalesChart::TopCountries:
            return {true, true, false, true, true, true, false, true};
        case SalesChart::TopCustomers:
            return {true, true, false, true, true, true, true, true};
        case SalesChart::TopItems:
            return {true, true, true, true, true, false, true, true};
        case SalesChart::TopItemTypes:
            return {true, true, true, false, false, false, true, true};
        case SalesChart::TopSubtypes:
            return {true, true, true, true, false, false, true, true};
        default:
            return {false, true, true, true, true, true, true, true};
    }
}

TfrmSalesCharts::TfrmSalesCharts(QWidget* parent) : ChartWizard(parent, "frmSalesCharts") {
    setWindowTitle(_("Sales Charts"));
    // A short date format that starts with the month, such as M/d/yyyy, gives "MMM d, yyyy"; any
    // other puts the day first.
    DateDisplayFormat = shell::ShortDateFormat.left(1).toUpper() == "M" ? "MMM d, yyyy" : "dd MMM yyyy";
    QStringList charts;
    // Compares pointers, not texts: the entry at index 6 skips the translation, so the index has
    // to move with the entry.
    for (const char* name : kChartNames)
        charts << (name == kChartNames[6] ? QString::fromUtf8(name) : _(name));
    buildChartList(charts);
    lboReports->setMinimumSize(lboReports->sizeHintForColumn(0) + 24, lboReports->sizeHintForRow(0) * 12 + 8);
    placeOptionsAndButtons(buildOptionsPage());
    PanelOptions->hide();
}

QWidget* TfrmSalesCharts::buildOptionsPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(makeChartTitle(page));
    titleRow->addStretch();
    auto* lblShowFrom = new QLabel(_("From:"), page);
    auto* lblShowTo = new QLabel(_("To:"), page);
    editShowFrom = rankEdit("editShowFrom", page);
    editShowTo = rankEdit("editShowTo", page);
    rankRow_ = {lblShowFrom, editShowFrom, lblShowTo, editShowTo};
    for (QWidget* w : rankRow_)
        titleRow->addWidget(w);
    grid->addLayout(titleRow, 0, 0, 1, 4);

    controls = new sales::SalesSelectionControls(*page);
    // Works with btnCancelClick: text left half typed in a date isn't read when the focus goes to
    // Cancel.
    for (shell::RangeDateEdit* date : {controls->dateFrom, controls->dateTo})
        date->skipReading = [this] { return btnCancel->hasFocus(); };
    int row = 1;
    // Each call adds one entry to rows_, label and input together. showOptions matches these
    // entries to its flags by index, so the calls below must keep the order salesman, customer,
    // item type, subtype, item, country, and then the dates.
    const auto addRow = [&](const QString& caption, QWidget* input) {
        auto* label = new QLabel(caption, page);
        grid->addWidget(label, row, 0);
        grid->addWidget(input, row++, 1, 1, 3);
        rows_.push_back({label, input});
    };
    addRow(_("Salesman:"), controls->cboSalesman);
    addRow(_("Customer:"), controls->customer);
    addRow(_("Item Type:"), controls->cboItemType);
    addRow(_("Subtype:"), controls->cboItemSubtype);
    addRow(_("Item:"), controls->item);
    addRow(_("Country:"), controls->editCountry);
    auto* lblDateFrom = new QLabel(_("From:"), page);
    auto* lblDateTo = new QLabel(_("To:"), page);
    lblDateTo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(lblDateFrom, row, 0);
    grid->addWidget(controls->dateFrom, row, 1);
    grid->addWidget(lblDateTo, row, 2);
    grid->addWidget(controls->dateTo, row, 3);
    rows_.push_back({lblDateFrom, controls->dateFrom, lblDateTo, controls->dateTo});
    grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance('0') * 12);
    grid->setColumnMinimumWidth(3, fontMetrics().horizontalAdvance('0') * 12);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // `row` is still that of the dates (7), so the empty row 8 takes the spare height.
    grid->setRowStretch(row + 1, 1);

    const QList<QWidget*> order = {editShowFrom,
                                   editShowTo,
                                   controls->cboSalesman,
                                   controls->customer->edit,
                                   controls->cboItemType,
                                   controls->cboItemSubtype,
                                   controls->item->edit,
                                   controls->editCountry,
                                   controls->dateFrom->edit,
                                   controls->dateTo->edit};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    return page;
}

void TfrmSalesCharts::FormShow() {
    showChartList();
    controls->fillLists();
    controls->reset();
    editShowFrom->setText(QStringLiteral("1"));
    editShowTo->setText(QStringLiteral("10"));
    adjustSize();
}

// currentRow is -1 with nothing selected, which counts as the first chart.
SalesChart TfrmSalesCharts::chosen() const {
    return SalesChart(std::max(lboReports->currentRow(), 0));
}

void TfrmSalesCharts::showOptions() {
    openOptionsPage();
    const SalesChart chart = chosen();
    const SalesChartRows shown = salesChartRows(chart);
    // One flag for each entry of rows_, in the order buildOptionsPage added them.
    const bool visible[] = {shown.salesman, shown.customer, shown.itemType, shown.subtype,
                            shown.item,     shown.country,  shown.dates};
    for (size_t i = 0; i < rows_.size(); ++i)
        for (QWidget* w : rows_[i]) {
            w->setVisible(visible[i]);
            w->setEnabled(visible[i]);
        }
    for (QWidget* w : rankRow_)
        w->setVisible(shown.rankWindow);
    // The top salesmen charts hide the salesman box, so the focus goes to the item type there;
    // every other chart shows it.
    const bool byType = chart == SalesChart::ByMonthTopSalesmen || chart == SalesChart::ByQuarterTopSalesmen;
    (byType ? controls->cboItemType : controls->cboSalesman)->setFocus();
    finishOptionsPage();
}

void TfrmSalesCharts::btnCancelClick() {
    for (shell::RangeDateEdit* date : {controls->dateFrom, controls->dateTo})
        if (date->edit->hasFocus()) {
            // Needed when Cancel is triggered without taking the focus from the date, which may
            // then still hold typed text.
            date->dropTyping();
            btnCancel->setFocus();  // leaving the edit then reads nothing
        }
    close();
}

// Copies only what the chosen chart shows. An item picked for ByMonth stays in its hidden box when
// TopItems is chosen next, and without these tests it would narrow that chart unseen.
SalesChartRequest TfrmSalesCharts::request() const {
    const SalesChartRows shown = salesChartRows(chosen());
    SalesChartRequest r;
    r.chart = chosen();
    const sales::SalesSelection all = controls->selection();
    sales::SalesSelection& s = r.selection;
    if (shown.salesman) {
        s.salesmanId = all.salesmanId;
        r.salesmanText = controls->cboSalesman->currentText();
    }
    if (shown.customer) {
        s.customerId = all.customerId;
        r.customerText = controls->customer->edit->text();
    }
    if (shown.itemType) {
        s.itemTypeId = all.itemTypeId;
        r.itemTypeText = controls->cboItemType->currentText();
    }
    if (shown.subtype) {
        s.itemSubtypeId = all.itemSubtypeId;
        r.subtypeText = controls->cboItemSubtype->currentText();
    }
    if (shown.item) {
        s.itemId = all.itemId;
        r.itemText = controls->item->edit->text();
    }
    if (shown.country)
        s.country = all.country;
    if (shown.dates) {
        s.dateFrom = all.dateFrom;
        s.dateTo = all.dateTo;
    }
    r.dateFormat = DateDisplayFormat;
    return r;
}

// An empty message only puts the cursor back, for a question the user has already answered.
void TfrmSalesCharts::refuseIn(QLineEdit* box, const QString& message) {
    box->setFocus();
    box->selectAll();
    if (!message.isEmpty())
        ui::dialogs().error(message);
}

// The rank window of the rankings and the countries charts; false when refused or cancelled.
bool TfrmSalesCharts::readRanks(SalesChart chart, RankWindow& window) {
    QString from = editShowFrom->text(), to = editShowTo->text();
    std::variant<RankWindow, RankRefusal, CountryWindowQuestion> settled;
    // The monthly and quarterly countries charts settle their window by their own rules and may
    // come back with a question; the rankings give either a window or a refusal. All outcomes go
    // into one variant, so the handling below is shared.
    if (isPeriodChart(chart))
        settled = settleCountryWindow(from, to);
    else if (const auto typed = readRankWindow(from, to); const auto* plain = std::get_if<RankWindow>(&typed))
        settled = *plain;
    else
        settled = std::get<RankRefusal>(typed);
    // Written back before the outcome is looked at, so the boxes show the settled texts even when
    // the ranks are refused.
    editShowFrom->setText(from);
    editShowTo->setText(to);
    if (const auto* refusal = std::get_if<RankRefusal>(&settled)) {
        refuseIn(refusal->inFrom ? editShowFrom : editShowTo, refusal->message);
        return false;
    }
    if (const auto* asked = std::get_if<CountryWindowQuestion>(&settled)) {
        if (ui::dialogs().okCancel(asked->question) != ui::Answer::Ok) {
            refuseIn(editShowTo, {});
            return false;
        }
        // The window agreed to may differ from what was typed, so the box is brought in line with
        // it.
        editShowTo->setText(QString::number(asked->window.to));
        window = asked->window;
        return true;
    }
    window = std::get<RankWindow>(settled);
    return true;
}

void TfrmSalesCharts::preview() {
    if (shell::frmVorlix && !shell::frmVorlix->PrinterInstalled()) {
        ui::dialogs().error(report::noDefaultPrinterMessage());
        return;
    }
    // A date is normally read when the focus leaves it. If preview starts with the focus still in
    // the edit, that hasn't happened, and request() would miss what was just typed.
    for (shell::RangeDateEdit* date : {controls->dateFrom, controls->dateTo})
        if (date->edit->hasFocus())
            date->parse();
    for (QComboBox* combo : {controls->cboSalesman, controls->cboItemType, controls->cboItemSubtype})
        combo->hidePopup();
    const SalesChart chart = chosen();
    // Stays at its default for the charts without ranks, yet is passed to the builders all the
    // same.
    RankWindow window;
    if (salesChartRows(chart).rankWindow && !readRanks(chart, window))
        return;
    const SalesChartRequest r = request();
    // Declared outside the block so that the wait cursor is gone before the chart window opens.
    ChartContent content;
    {
        ui::WaitCursor hourglass;  // an engine error restores the cursor and opens no window
        engine::Database& db = shell::shell().database();
        content = isPeriodChart(chart) ? buildSalesPeriodChart(db, r, window)
                                       : buildSalesRankingChart(db, r, window);
    }
    // Reached only after a successful build; if the builder throws, the wizard stays on the
    // options page.
    btnBackClick();
    lastChart = showChart(content);
}

}  // namespace vorlix::charts
