#include "payables/vendorlist/VendorsForm.h"

#include "payables/vendorlist/ImportVendorsForm.h"
#include "payables/vendorlist/VendorsFilterForm.h"
#include "payables/vendorlist/VendorsReport.h"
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

namespace vorlix::payables {
namespace {

constexpr int kHelpContext = 110;
enum Column { ColVendorNo, ColName };

// Payments and receipts refuse too: a receipt's invoice or a payment's posting
// would otherwise name a vendor that no longer exists.
shell::ListDeleteRule vendorDelete() {
    return {"Vendor",
            "VendorID",
            {{"APInv", _("Invoice(s) exist for this vendor")},
             {"APCheq", _("Payment(s) exist for this vendor")},
             {"IReceipt", _("Receipt(s) exist for this vendor")}},
            "VBalance",
            {"VContact", "VendGLAC"}};
}

shell::PersonListNames vendorNames() {
    return {_("Vendors"), _("Vendor no."), _("Vendor name"), "VendorNo",
            "VendorName", "VendorID",      "VBalance"};
}

}  // namespace

TfrmVendors::TfrmVendors(QWidget* parent)
    : QMainWindow(parent),
      tblVBalance(shell::shell().database(), "VBalance"),
      tblVendor(shell::shell().database(), "Vendor") {
    setObjectName("frmVendors");
    tblVBalance.name = "tblVBalance";
    tblVBalance.readOnly = true;
    // The grid asks for the balances of the rows it paints again and again.
    tblVBalance.cacheLookups = true;
    tblVBalance.open();
    tblVendor.name = "tblVendor";
    shell::installEditError(tblVendor);
    tblVendor.setIndexName("VendorName1");
    tblVendor.addCalculatedField({"Address", engine::FieldType::String, 150});
    tblVendor.addLookupField({"Balance", engine::FieldType::Currency}, {"VendorID"}, tblVBalance,
                             {"VendorID"}, "Balance");
    tblVendor.onCalcFields = [](engine::Dataset& row) {
        row.fieldByName("Address").setValue(shell::FullAddress(shell::addressOf(row)));
    };
    tblVendor.open();
    dsVendor = new ui::DataSource(this);
    dsVendor->setDataset(&tblVendor);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, {_("Vendors"), _("Vendors (Filtered)")});
    buildMenus();
    buildButtonBar();
    setCentralWidget(frame_->body());
    buildGrid();
    frame_->setFilterItem(mnuFilter);
    frame_->setSortColumns({{ColVendorNo, mnuSortVendorNo}, {ColName, mnuSortName}}, mnuSortBy);
    frame_->showSortColumn(ColName);
    placeOnScreen();
}

TfrmVendors::~TfrmVendors() {
    dsVendor->setDataset(nullptr);
}

TfrmVendors* TfrmVendors::find() {
    return qobject_cast<TfrmVendors*>(ui::windowRegistry().find("frmVendors"));
}

TfrmVendors* TfrmVendors::open(qint64 vendorId) {
    if (!shell::shell().HasAccess("Vendors", _("Vendors")))
        return nullptr;
    ui::WaitCursor wait;
    auto* window = qobject_cast<TfrmVendors*>(ui::windowRegistry().findOrCreate("frmVendors"));
    if (!window)
        return nullptr;
    window->resetFromMenu(true);
    if (window->isMinimized())
        window->showNormal();
    if (window->isVisible())
        window->FormShow();
    window->show();
    window->raise();
    if (!window->tblVendor.locate({"VendorID"}, {vendorId}))
        window->tblVendor.first();
    return window;
}

void TfrmVendors::buildMenus() {
    const auto item = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* file = menuBar()->addMenu(_("&File"));
    mnuPrint = item(file, "mnuPrint", _("&Print..."), &TfrmVendors::mnuPrintClick);
    mnuExport = item(file, "mnuExport", _("&Export..."), &TfrmVendors::mnuExportClick);
    mnuExportLabels =
        item(file, "mnuExportLabels", _("&Export for labels..."), &TfrmVendors::mnuExportLabelsClick);
    mnuCopyAddress = item(file, "mnuCopyAddress", _("&Copy selected vendor address to clipboard"),
                          &TfrmVendors::mnuCopyAddressClick);
    mnuEmailAll = item(file, "mnuEmailAll", _("E&mail All..."), &TfrmVendors::mnuEmailAllClick);
    file->addSeparator();
    mnuExit = item(file, "mnuExit", _("E&xit"), &QWidget::close);

    QMenu* records = menuBar()->addMenu(_("&Records"));
    mnuNew = item(records, "mnuNew", _("&New"), &TfrmVendors::mnuNewClick);
    mnuEdit = item(records, "mnuEdit", _("&Edit"), &TfrmVendors::mnuEditClick);
    mnuDelete = item(records, "mnuDelete", _("&Delete"), &TfrmVendors::mnuDeleteClick);
    records->addSeparator();
    mnuFind = item(records, "mnuFind", _("&Find..."), [this] { btnFindClick(); });
    mnuFind->setShortcut(QKeySequence("Ctrl+F"));
    mnuImport = item(records, "mnuImport", _("&Import..."), &TfrmVendors::mnuImportClick);

    QMenu* view = menuBar()->addMenu(_("&View"));
    mnuFilter = item(view, "mnuFilter", _("&Filter..."), &TfrmVendors::mnuFilterClick);
    mnuFilter->setCheckable(true);
    mnuSortBy = view->addMenu(_("&Sort by"));
    mnuSortBy->setObjectName("mnuSortBy");
    mnuSortVendorNo =
        item(mnuSortBy, "mnuSortVendorNo", _("&Vendor no."), &TfrmVendors::mnuSortVendorNoClick);
    mnuSortName = item(mnuSortBy, "mnuSortName", _("&Name"), &TfrmVendors::mnuSortNameClick);
    auto* sortGroup = new QActionGroup(this);
    for (QAction* a : {mnuSortVendorNo, mnuSortName}) {
        a->setCheckable(true);
        sortGroup->addAction(a);
    }
    mnuSortName->setChecked(true);
    view->addSeparator();
    mnuReceipts = item(view, "mnuReceipts", _("R&eceipts"), &TfrmVendors::mnuReceiptsClick);
    mnuInvoices = item(view, "mnuInvoices", _("&Invoices"), &TfrmVendors::mnuInvoicesClick);
    mnuCheques = item(view, "mnuCheques", _("&Payments"), &TfrmVendors::mnuChequesClick);
    view->addSeparator();
    mnuRefresh = item(view, "mnuRefresh", _("&Refresh"), &TfrmVendors::mnuRefreshClick);
    mnuRefresh->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* help = menuBar()->addMenu(_("&Help"));
    mnuVendorsHelp = item(help, "mnuVendorsHelp", _("Vendors &Help"), [] {
        ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
    });
}

void TfrmVendors::buildButtonBar() {
    const auto button = [this](const char* name, const QString& text, void (TfrmVendors::*handler)()) {
        return frame_->addButton(name, text, [this, handler] { (this->*handler)(); });
    };
    btnNew = button("btnNew", _("New"), &TfrmVendors::mnuNewClick);
    btnEdit = button("btnEdit", _("Edit"), &TfrmVendors::mnuEditClick);
    btnDelete = button("btnDelete", _("Delete"), &TfrmVendors::mnuDeleteClick);
    btnFilter = button("btnFilter", _("Filter"), &TfrmVendors::mnuFilterClick);
    frame_->addFilterOffImage([this] { imgFilterOffClick(); })->setToolTip(_("Filter off"));
    btnFind = frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    frame_->addStretch();
}

void TfrmVendors::buildGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    tblVendor.fieldByName("Balance").displayFormat = "#,###,##0.00#;(#,###,##0.00#)";
    DBGrid1->setDataSource(dsVendor);
    DBGrid1->setColumns({
        {"VendorNo", _("Vendor no."), w(69)},
        {"VendorName", _("Name"), w(200)},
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
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmVendors::mnuEditClick);

    const auto popup = [this](const char* name, const QString& text, void (TfrmVendors::*handler)()) {
        auto* a = new QAction(text, DBGrid1);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto* popCopyAddress =
        popup("popCopyAddress", _("Copy address to clipboard"), &TfrmVendors::mnuCopyAddressClick);
    popPhone = popup("popPhone", _("Phone"), &TfrmVendors::popPhoneClick);
    popEMail = popup("popEMail", _("Email"), &TfrmVendors::popEMailClick);
    popMap = popup("popMap", _("Map"), &TfrmVendors::popMapClick);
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
                         separator(), mnuReceipts, mnuInvoices, mnuCheques});
}

void TfrmVendors::enablePopup() {
    const bool any = currentVendorId() != 0;
    const auto has = [this, any](const char* field) {
        return any && !tblVendor.fieldByName(field).asString().isEmpty();
    };
    popPhone->setEnabled(has("Phone"));
    popEMail->setEnabled(has("EMail"));
    popMap->setEnabled(has("AddressLine1"));
}

void TfrmVendors::placeOnScreen() {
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

void TfrmVendors::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmVendors::FormShow() {
    frame_->fitRowsOnFirstShow(12);
    tblVendor.first();
    frame_->showFiltered(mnuFilter->isChecked());
}

void TfrmVendors::resetFromMenu(bool existed) {
    if (existed)
        mnuRefreshClick();
    resetFilter();
}

void TfrmVendors::resetFilter() {
    try {
        if (frmVendorsFilter)
            frmVendorsFilter->btnResetClick();
    } catch (const std::exception&) {
    }
    applyFilter(QString());
}

void TfrmVendors::applyFilter(const QString& expression) {
    ui::filterTable(tblVendor, expression);
    frame_->showFiltered(!expression.isEmpty());
}

qint64 TfrmVendors::currentVendorId() {
    return shell::currentPersonId(tblVendor, vendorNames());
}

void TfrmVendors::sortBy(const char* indexName, int column, QAction* item) {
    ui::WaitCursor wait;
    item->setChecked(true);
    tblVendor.setIndexName(indexName);
    tblVendor.first();
    frame_->showSortColumn(column);
}

void TfrmVendors::mnuSortVendorNoClick() {
    sortBy("VendorNo", ColVendorNo, mnuSortVendorNo);
}

void TfrmVendors::mnuSortNameClick() {
    sortBy("VendorName1", ColName, mnuSortName);
}

void TfrmVendors::mnuRefreshClick() {
    ui::WaitCursor wait;
    tblVBalance.refresh();
    tblVBalance.forgetLookups();
    tblVendor.refresh();
}

void TfrmVendors::mnuNewClick() {
    ui::WaitCursor wait;
    ui::windowRegistry().openDocument("Vendor", 0);
}

void TfrmVendors::mnuEditClick() {
    const qint64 id = currentVendorId();
    if (id == 0) {
        mnuNewClick();
        return;
    }
    ui::WaitCursor wait;
    ui::windowRegistry().openDocument("Vendor", id);
}

void TfrmVendors::mnuDeleteClick() {
    if (shell::deleteCurrentPerson(*this, tblVendor, vendorNames(), vendorDelete()))
        mnuRefreshClick();
}

void TfrmVendors::btnFindClick(QChar firstKey) {
    shell::findPerson(tblVendor, vendorNames(), "Vendor", "VendorName1", _("Find Vendor"), firstKey);
}

void TfrmVendors::mnuImportClick() {
    if (!shell::shell().HasAccess("Import", _("Import")))
        return;
    TfrmImportVendors dialog(this);
    if (ui::dialogs().runModal(dialog) == QDialog::Accepted)
        mnuRefreshClick();
}

void TfrmVendors::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    std::unique_ptr<TrptVendors> report;
    {
        ui::WaitCursor wait;
        report = std::make_unique<TrptVendors>(tblVendor);
        report->pageSetup.paper = shell::paperIsA4() ? report::Paper::A4 : report::Paper::Letter;
    }
    auto* preview = new report::TfrmPreview;
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setQuickReport(std::move(report));
    preview->show();
}

void TfrmVendors::mnuExportClick() {
    report::exportCsv(tblVendor, shell::listExport(tblVendor.database(), vendorNames()));
}

void TfrmVendors::mnuExportLabelsClick() {
    report::exportCsv(tblVendor, shell::labelsExport(vendorNames()));
}

void TfrmVendors::mnuEmailAllClick() {
    shell::mailAllListed(tblVendor);
}

void TfrmVendors::mnuCopyAddressClick() {
    shell::copyCurrentAddress(tblVendor, vendorNames());
}

void TfrmVendors::popPhoneClick() {
    shell::dialCurrent(tblVendor, vendorNames());
}

void TfrmVendors::popEMailClick() {
    shell::mailCurrent(tblVendor, vendorNames());
}

void TfrmVendors::popMapClick() {
    shell::mapCurrent(tblVendor, vendorNames());
}

void TfrmVendors::mnuFilterClick() {
    mnuFilter->setChecked(tblVendor.filtered());  // the tick follows the filter, not the click
    if (!frmVendorsFilter)
        frmVendorsFilter = new TfrmVendorsFilter(*this);
    ui::placeOver(*frmVendorsFilter, *this);
    ui::dialogs().runModal(*frmVendorsFilter);
}

void TfrmVendors::imgFilterOffClick() {
    resetFilter();
}

void TfrmVendors::showDocuments(const QString& kind, const QString& right, const QString& caption) {
    if (!shell::shell().HasAccess(right, caption))
        return;
    ui::WaitCursor wait;
    ui::windowRegistry().openDocument(kind, currentVendorId());
}

void TfrmVendors::mnuReceiptsClick() {
    showDocuments("VendorReceipts", "InvReceipts", _("Inventory Receipts"));
}

void TfrmVendors::mnuInvoicesClick() {
    showDocuments("VendorInvoices", "APInvoices", _("AP Invoices"));
}

void TfrmVendors::mnuChequesClick() {
    showDocuments("VendorPayments", "APCheques", _("AP Payments"));
}

bool TfrmVendors::eventFilter(QObject* watched, QEvent* event) {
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

}  // namespace vorlix::payables
