#include "receivables/customers/CustomersListForm.h"

#include "receivables/customers/CustomerDocumentsList.h"
#include "receivables/customers/CustomerImportForm.h"
#include "receivables/customers/CustomersListFilterForm.h"
#include "receivables/customers/CustomersListReport.h"
#include "report/output/PreviewForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/ListAddressTexts.h"
#include "shell/lists/ListDelete.h"
#include "shell/lists/ListExports.h"
#include "shell/lists/PersonListCommands.h"
#include "shell/services/EditError.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/PickerParts.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <cmath>

namespace vorlix::receivables {
namespace {

constexpr int kHelpContext = 210;
enum Column { ColCustomerNo, ColName };

const shell::ListDeleteRule& customerDelete() {
    static const shell::ListDeleteRule rule{"Customer",
                                            "CustomerID",
                                            {{"ARInv", _("Invoice(s) exist for this customer")}},
                                            "CBalance",
                                            {"CContact"}};
    return rule;
}

shell::PersonListNames customerNames() {
    return {_("Customers"), _("Customer no."), _("Customer name"), "CustomerNo",
            "CustomerName", "CustomerID",      "CBalance"};
}

}  // namespace

TfrmCustomers::TfrmCustomers(QWidget* parent)
    : QMainWindow(parent),
      tblCBalance(shell::shell().database(), "CBalance"),
      tblCustomer(shell::shell().database(), "Customer") {
    setObjectName("frmCustomers");
    tblCBalance.name = "tblCBalance";
    tblCBalance.readOnly = true;
    // The grid asks for the balances of the rows it paints again and again.
    tblCBalance.cacheLookups = true;
    tblCBalance.open();
    tblCustomer.name = "tblCustomer";
    shell::installEditError(tblCustomer);
    tblCustomer.setIndexName("CustomerName1");
    tblCustomer.addCalculatedField({"Address", engine::FieldType::String, 150});
    tblCustomer.addLookupField({"Balance", engine::FieldType::Currency}, {"CustomerID"}, tblCBalance,
                               {"CustomerID"}, "Balance");
    tblCustomer.onCalcFields = [](engine::Dataset& row) {
        row.fieldByName("Address").setValue(shell::FullAddress(shell::addressOf(row)));
    };
    tblCustomer.open();
    dsCustomer = new ui::DataSource(this);
    dsCustomer->setDataset(&tblCustomer);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, {_("Customers"), _("Customers (Filtered)")});
    buildMenus();
    buildButtonBar();
    setCentralWidget(frame_->body());
    buildGrid();
    frame_->setFilterItem(mnuFilter);
    frame_->setSortColumns({{ColCustomerNo, mnuSortCustomerNo}, {ColName, mnuSortName}}, mnuSortBy);
    frame_->showSortColumn(ColName);
    placeOnScreen();
}

TfrmCustomers::~TfrmCustomers() {
    dsCustomer->setDataset(nullptr);
}

TfrmCustomers* TfrmCustomers::find() {
    return qobject_cast<TfrmCustomers*>(ui::windowRegistry().find("frmCustomers"));
}

TfrmCustomers* TfrmCustomers::open(qint64 customerId) {
    if (!shell::shell().HasAccess("Customers", _("Customers")))
        return nullptr;
    ui::WaitCursor wait;
    auto* window = qobject_cast<TfrmCustomers*>(ui::windowRegistry().findOrCreate("frmCustomers"));
    if (!window)
        return nullptr;
    window->resetFromMenu(true);
    if (window->isMinimized())
        window->showNormal();
    if (window->isVisible())
        window->FormShow();
    window->show();
    window->raise();
    if (!window->tblCustomer.locate({"CustomerID"}, {customerId}))
        window->tblCustomer.first();
    return window;
}

void TfrmCustomers::buildMenus() {
    const auto item = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* file = menuBar()->addMenu(_("&File"));
    mnuPrint = item(file, "mnuPrint", _("&Print..."), &TfrmCustomers::mnuPrintClick);
    mnuExport = item(file, "mnuExport", _("&Export..."), &TfrmCustomers::mnuExportClick);
    mnuExportLabels =
        item(file, "mnuExportLabels", _("&Export for labels..."), &TfrmCustomers::mnuExportLabelsClick);
    mnuCopyAddress = item(file, "mnuCopyAddress", _("&Copy selected customer address to clipboard"),
                          &TfrmCustomers::mnuCopyAddressClick);
    mnuEmailAll = item(file, "mnuEmailAll", _("E&mail All..."), &TfrmCustomers::mnuEmailAllClick);
    file->addSeparator();
    mnuExit = item(file, "mnuExit", _("E&xit"), &QWidget::close);

    QMenu* records = menuBar()->addMenu(_("&Records"));
    mnuNew = item(records, "mnuNew", _("&New"), &TfrmCustomers::mnuNewClick);
    mnuEdit = item(records, "mnuEdit", _("&Edit"), &TfrmCustomers::mnuEditClick);
    mnuDelete = item(records, "mnuDelete", _("&Delete"), &TfrmCustomers::mnuDeleteClick);
    records->addSeparator();
    mnuFind = item(records, "mnuFind", _("&Find..."), [this] { btnFindClick(); });
    mnuFind->setShortcut(QKeySequence("Ctrl+F"));
    mnuImport = item(records, "mnuImport", _("&Import..."), &TfrmCustomers::mnuImportClick);

    QMenu* view = menuBar()->addMenu(_("&View"));
    mnuFilter = item(view, "mnuFilter", _("&Filter..."), &TfrmCustomers::mnuFilterClick);
    mnuFilter->setCheckable(true);
    mnuSortBy = view->addMenu(_("&Sort by"));
    mnuSortBy->setObjectName("mnuSortBy");
    mnuSortCustomerNo =
        item(mnuSortBy, "mnuSortCustomerNo", _("C&ustomer no."), &TfrmCustomers::mnuSortCustomerNoClick);
    mnuSortName = item(mnuSortBy, "mnuSortName", _("&Name"), &TfrmCustomers::mnuSortNameClick);
    auto* sortGroup = new QActionGroup(this);
    for (QAction* a : {mnuSortCustomerNo, mnuSortName}) {
        a->setCheckable(true);
        sortGroup->addAction(a);
    }
    mnuSortName->setChecked(true);
    view->addSeparator();
    mnuInvoices = item(view, "mnuInvoices", _("&Invoices"), &TfrmCustomers::mnuInvoicesClick);
    mnuPayments = item(view, "mnuPayments", _("&Payments"), &TfrmCustomers::mnuPaymentsClick);
    mnuSalesHistory =
        item(view, "mnuSalesHistory", _("Sales &History"), &TfrmCustomers::mnuSalesHistoryClick);
    view->addSeparator();
    mnuRefresh = item(view, "mnuRefresh", _("&Refresh"), &TfrmCustomers::mnuRefreshClick);
    mnuRefresh->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* help = menuBar()->addMenu(_("&Help"));
    mnuCustomersHelp = item(help, "mnuCustomersHelp", _("Customers &Help"), [] {
        ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
    });
}

void TfrmCustomers::buildButtonBar() {
    const auto button = [this](const char* name, const QString& text, void (TfrmCustomers::*handler)()) {
        return frame_->addButton(name, text, [this, handler] { (this->*handler)(); });
    };
    btnNew = button("btnNew", _("New"), &TfrmCustomers::mnuNewClick);
    btnEdit = button("btnEdit", _("Edit"), &TfrmCustomers::mnuEditClick);
    btnDelete = button("btnDelete", _("Delete"), &TfrmCustomers::mnuDeleteClick);
    btnFilter = button("btnFilter", _("Filter"), &TfrmCustomers::mnuFilterClick);
    frame_->addFilterOffImage([this] { imgFilterOffClick(); })->setToolTip(_("Filter off"));
    btnFind = frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    btnSales = button("btnSales", _("Sales"), &TfrmCustomers::mnuSalesHistoryClick);
    frame_->addStretch();
}

void TfrmCustomers::buildGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    tblCustomer.fieldByName("Balance").displayFormat = "#,###,##0.00#;(#,###,##0.00#)";
    DBGrid1->setDataSource(dsCustomer);
    DBGrid1->setColumns({
        {"CustomerNo", _("Customer no."), w(78)},
        {"CustomerName", _("Name"), w(191)},
        {.fieldName = "Address", .title = _("Address"), .width = w(298), .stretch = true},
        {"Phone", _("Phone"), w(85)},
        {"Contact", _("Contact"), w(85)},
        {"Balance", _("Balance"), w(67)},
    });
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(this);
    ui::onEnterKey(*DBGrid1, [this] { mnuEditClick(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmCustomers::mnuEditClick);

    const auto popup = [this](const char* name, const QString& text, void (TfrmCustomers::*handler)()) {
        auto* a = new QAction(text, DBGrid1);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto* popCopyAddress =
        popup("popCopyAddress", _("Copy address to clipboard"), &TfrmCustomers::mnuCopyAddressClick);
    popPhone = popup("popPhone", _("Phone"), &TfrmCustomers::popPhoneClick);
    popEMail = popup("popEMail", _("Email"), &TfrmCustomers::popEMailClick);
    popMap = popup("popMap", _("Map"), &TfrmCustomers::popMapClick);
    const auto separator = [this] {
        auto* s = new QAction(DBGrid1);
        s->setSeparator(true);
        return s;
    };
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        enablePopup();
        QMenu::exec(DBGrid1->actions(), DBGrid1->viewport()->mapToGlobal(at), nullptr, DBGrid1);
    });
    DBGrid1->addActions({mnuNew, mnuEdit, mnuDelete, separator(), popCopyAddress, popPhone, popEMail, popMap,
                         separator(), mnuInvoices, mnuPayments, mnuSalesHistory});
}

void TfrmCustomers::enablePopup() {
    const bool any = currentCustomerId() != 0;
    const auto has = [this, any](const char* field) {
        return any && !tblCustomer.fieldByName(field).asString().isEmpty();
    };
    popPhone->setEnabled(has("Phone"));
    popEMail->setEnabled(has("EMail"));
    popMap->setEnabled(has("AddressLine1"));
}

void TfrmCustomers::placeOnScreen() {
    const int width =
        DBGrid1->columnCount() + int(std::lround(16 * shell::ScreenScale)) + 5 + DBGrid1->columnsWidth();
    const QWidget* main = ui::windowRegistry().find("frmVorlix");
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (main && screen) {
        const QRect area = screen->availableGeometry();
        resize(std::min(width, area.right() - main->width()), height());
        move(main->width(), area.top());
    } else {
        resize(width, height());
    }
}

void TfrmCustomers::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmCustomers::FormShow() {
    frame_->fitRowsOnFirstShow(12);
    tblCustomer.first();
    frame_->showFiltered(mnuFilter->isChecked());
}

void TfrmCustomers::resetFromMenu(bool existed) {
    if (existed)
        mnuRefreshClick();
    resetFilter();
}

void TfrmCustomers::resetFilter() {
    try {
        if (frmCustomersFilter)
            frmCustomersFilter->btnResetClick();
    } catch (const std::exception&) {
    }
    applyFilter(QString());
}

void TfrmCustomers::applyFilter(const QString& expression) {
    ui::filterTable(tblCustomer, expression);
    frame_->showFiltered(!expression.isEmpty());
}

qint64 TfrmCustomers::currentCustomerId() {
    return shell::currentPersonId(tblCustomer, customerNames());
}

void TfrmCustomers::sortBy(const char* indexName, int column, QAction* item) {
    ui::WaitCursor wait;
    item->setChecked(true);
    tblCustomer.setIndexName(indexName);
    tblCustomer.first();
    frame_->showSortColumn(column);
}

void TfrmCustomers::mnuSortCustomerNoClick() {
    sortBy("CustomerNo", ColCustomerNo, mnuSortCustomerNo);
}

void TfrmCustomers::mnuSortNameClick() {
    sortBy("CustomerName1", ColName, mnuSortName);
}

void TfrmCustomers::mnuRefreshClick() {
    ui::WaitCursor wait;
    tblCBalance.refresh();
    tblCBalance.forgetLookups();
    tblCustomer.refresh();
}

void TfrmCustomers::mnuNewClick() {
    ui::WaitCursor wait;
    ui::windowRegistry().openDocument("Customer", 0);
}

void TfrmCustomers::mnuEditClick() {
    const qint64 id = currentCustomerId();
    if (id == 0) {
        mnuNewClick();
        return;
    }
    ui::WaitCursor wait;
    ui::windowRegistry().openDocument("Customer", id);
}

void TfrmCustomers::mnuDeleteClick() {
    if (shell::deleteCurrentPerson(*this, tblCustomer, customerNames(), customerDelete()))
        mnuRefreshClick();
}

void TfrmCustomers::btnFindClick(QChar firstKey) {
    shell::findPerson(tblCustomer, customerNames(), "Customer", "CustomerName1", _("Find Customer"),
                      firstKey);
}

void TfrmCustomers::mnuImportClick() {
    if (!shell::shell().HasAccess("Import", _("Import")))
        return;
    TfrmImportCustomers dialog(this);
    if (ui::dialogs().runModal(dialog) == QDialog::Accepted)
        mnuRefreshClick();
}

void TfrmCustomers::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    std::unique_ptr<TrptCustomers> report;
    {
        ui::WaitCursor wait;
        report = std::make_unique<TrptCustomers>(tblCustomer);
        report->pageSetup.paper = shell::paperIsA4() ? report::Paper::A4 : report::Paper::Letter;
    }
    auto* preview = new report::TfrmPreview;
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setQuickReport(std::move(report));
    preview->show();
}

void TfrmCustomers::mnuExportClick() {
    report::exportCsv(tblCustomer, shell::listExport(tblCustomer.database(), customerNames()));
}

void TfrmCustomers::mnuExportLabelsClick() {
    report::exportCsv(tblCustomer, shell::labelsExport(customerNames()));
}

void TfrmCustomers::mnuEmailAllClick() {
    shell::mailAllListed(tblCustomer);
}

void TfrmCustomers::mnuCopyAddressClick() {
    shell::copyCurrentAddress(tblCustomer, customerNames());
}

void TfrmCustomers::popPhoneClick() {
    shell::dialCurrent(tblCustomer, customerNames());
}

void TfrmCustomers::popEMailClick() {
    shell::mailCurrent(tblCustomer, customerNames());
}

void TfrmCustomers::popMapClick() {
    shell::mapCurrent(tblCustomer, customerNames());
}

void TfrmCustomers::mnuFilterClick() {
    mnuFilter->setChecked(tblCustomer.filtered());  // the tick follows the filter, not the click
    if (!frmCustomersFilter)
        frmCustomersFilter = new TfrmCustomersFilter(*this);
    ui::placeOver(*frmCustomersFilter, *this);
    ui::dialogs().runModal(*frmCustomersFilter);
}

void TfrmCustomers::imgFilterOffClick() {
    resetFilter();
}

void TfrmCustomers::showDocuments(const QString& window, const QString& right, const QString& caption) {
    if (!shell::shell().HasAccess(right, caption))
        return;
    const qint64 id = currentCustomerId();
    const QString name = id == 0 ? QString() : tblCustomer.fieldByName("CustomerName").asString();
    ui::WaitCursor wait;
    auto* list = dynamic_cast<CustomerDocumentsList*>(ui::windowRegistry().findOrCreate(window));
    if (!list) {
        ui::dialogs().error(_("The %1 window is not available.").arg(caption));
        return;
    }
    list->showCustomer(id, name);
}

void TfrmCustomers::mnuInvoicesClick() {
    showDocuments("frmARInvoices", "ARInvoices", _("AR Invoices"));
}

void TfrmCustomers::mnuPaymentsClick() {
    showDocuments("frmARPayments", "ARPayments", _("AR Payments"));
}

void TfrmCustomers::mnuSalesHistoryClick() {
    if (shell::shell().HasAccess("SalesHistory", _("Sales History")))
        ui::windowRegistry().openDocument("CustomerSalesHistory", currentCustomerId());
}

bool TfrmCustomers::eventFilter(QObject* watched, QEvent* event) {
    if (watched != DBGrid1 || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() != 1 || text[0].unicode() <= 27 || key->key() == Qt::Key_Delete ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    btnFindClick(text[0]);
    return true;
}

}  // namespace vorlix::receivables
