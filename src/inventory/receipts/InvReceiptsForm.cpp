// The receipts list window: see InvReceiptsForm.h.
#include "inventory/receipts/InvReceiptsForm.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "inventory/receipts/InvReceiptForm.h"
#include "inventory/receipts/InvReceiptsFilterForm.h"
#include "inventory/receipts/InvReceiptsFindForm.h"
#include "inventory/receipts/InvReceiptsPostForm.h"
#include "inventory/receipts/InvReceiptsReport.h"
#include "inventory/receipts/ReceiptListFields.h"
#include "ledger/common/PostingDialog.h"
#include "platform/Links.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/DialerForm.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/CommandGrid.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListDialogs.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace vorlix::inventory {

namespace {

constexpr int kListRows = 13;

}  // namespace

TfrmInvReceipts::TfrmInvReceipts(QWidget* parent)
    : QWidget(parent),
      tblAPInv(shell::shell().database(), "APInv"),
      tblIReceipt(shell::shell().database(), "IReceipt") {
    setObjectName("frmInvReceipts");
    FormCreate();
}

TfrmInvReceipts::~TfrmInvReceipts() {
    dsIReceipt.setDataset(nullptr);
}

void TfrmInvReceipts::FormCreate() {
    tblIReceipt.name = "tblIReceipt";
    tblAPInv.open();
    prepareReceiptListTable(tblIReceipt, tblAPInv);
    shell::installEditError(tblIReceipt);
    tblIReceipt.open();
    dsIReceipt.setDataset(&tblIReceipt);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1,
                                     {_("Inventory Receipts"), _("Inventory Receipts (Filtered)")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    frame_->setFilterItem(mnuFilter);
    layout->setMenuBar(findChild<QMenuBar*>("MainMenu1"));
    frame_->addButton("btnNew", _("New"), [this] { mnuNewClick(); });
    frame_->addButton("btnEdit", _("Edit"), [this] { mnuEditClick(); });
    frame_->addButton("btnDelete", _("Delete"), [this] { mnuDeleteClick(); });
    frame_->addButton("btnCopy", _("Copy"), [this] { mnuCopyClick(); });
    frame_->addButton("btnFind", _("Find"), [this] { mnuFindClick(); });
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    btnCreateInvoice_ =
        frame_->addButton("btnCreateInvoice", _("Create Invoice"), [this] { mnuCreateInvoiceClick(); });
    frame_->addFilterOffImage([this] { imgFilterOffClick(); })->setToolTip(_("Filter off"));
    frame_->addStretch();
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(DBGrid1);
    DBGrid1->setDataSource(&dsIReceipt);
    setupGrid();
    connect(&dsIReceipt, &ui::DataSource::scrolled, this, &TfrmInvReceipts::dsIReceiptDataChange);
    connect(&dsIReceipt, &ui::DataSource::layoutChanged, this, &TfrmInvReceipts::dsIReceiptDataChange);
    ui::translateComponent(this);
    resize(DBGrid1->fittingWidth(shell::ScreenScale), height());
    dsIReceiptDataChange();
}

void TfrmInvReceipts::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"ReceiptDate", _("Date"), w(80)},
        {"ReceiptNo", _("Receipt no."), w(75)},
        {"PurchaseOrderNo", _("PO"), w(75)},
        {"VendorNo", _("Vendor no."), w(75)},
        {.fieldName = "VendorName", .title = _("Name"), .width = w(200), .stretch = true},
        {"Warehouse", _("Warehouse"), w(110)},
        {"Periodppyyyy", _("Period"), w(55), Qt::AlignLeft},
        {"Posted", _("Posted"), w(45), Qt::AlignHCenter, Qt::AlignHCenter},
        {"InvoiceNo", _("Invoice no."), w(75)},
    });
    ui::setUpCommandGrid(*DBGrid1, *this, [this] { mnuEditClick(); },
                         {"popNew", "popEdit", "popDelete", "popCopy", "popVendor", "popPhone", "popEMail"});
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmInvReceipts::DBGrid1TitleClick);
}

void TfrmInvReceipts::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    const ui::ListMenuItems<TfrmInvReceipts> menus(*this);
    QMenu* file = bar->addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmInvReceipts::mnuPrintClick);
    file->addSeparator();
    menus.item(file, "mnuExit", _("E&xit"), &QWidget::close);
    QMenu* records = bar->addMenu(_("&Records"));
    menus.item(records, "mnuNew", _("&New"), &TfrmInvReceipts::mnuNewClick);
    menus.item(records, "mnuEdit", _("&Edit"), &TfrmInvReceipts::mnuEditClick);
    menus.item(records, "mnuDelete", _("&Delete"), &TfrmInvReceipts::mnuDeleteClick);
    menus.item(records, "mnuCopy", _("&Copy"), &TfrmInvReceipts::mnuCopyClick);
    menus.item(records, "mnuFind", _("&Find..."), &TfrmInvReceipts::mnuFindClick)
        ->setShortcut(QKeySequence("Ctrl+F"));
    records->addSeparator();
    menus.item(records, "mnuPost", _("&Post..."), &TfrmInvReceipts::mnuPostClick);
    mnuCreateInvoice = menus.item(records, "mnuCreateInvoice", _("Create &Invoice..."),
                                  &TfrmInvReceipts::mnuCreateInvoiceClick);
    mnuInvoice = menus.item(records, "mnuInvoice", _("&Invoice"), &TfrmInvReceipts::mnuInvoiceClick);
    menus.item(records, "mnuVendor", _("&Vendor"), &TfrmInvReceipts::mnuVendorClick);
    QMenu* view = bar->addMenu(_("&View"));
    mnuFilter = menus.item(view, "mnuFilter", _("&Filter..."), &TfrmInvReceipts::mnuFilterClick);
    mnuFilter->setCheckable(true);
    connect(mnuFilter, &QAction::triggered, this, [this] { mnuFilter->setChecked(tblIReceipt.filtered()); });
    QMenu* sort = view->addMenu(_("Sort by"));
    sort->setObjectName("mnuSortBy");
    auto* sorts = new QActionGroup(this);
    const auto sortItem = [&](const char* name, const QString& text, const QString& index) {
        return menus.sortItem(sort, sorts, name, text, index, [this](const QString& i) { sortBy(i); });
    };
    sortItem("mnuSortDate", _("&Date"), "ReceiptDateReceiptNoDESC")->setChecked(true);
    sortItem("mnuSortReceiptNo", _("&Receipt no."), "ReceiptNo");
    sortItem("mnuSortPO", _("&Purchase Order no."), "PurchaseOrderNo");
    menus.item(view, "mnuRefresh", _("&Refresh"), &TfrmInvReceipts::mnuRefreshClick)
        ->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu* help = bar->addMenu(_("&Help"));
    help->addAction(_("Inventory Receipts &Help"))->setObjectName("mnuInvReceiptsHelp");

    menus.popup("popNew", _("New"), &TfrmInvReceipts::mnuNewClick);
    menus.popup("popEdit", _("Edit"), &TfrmInvReceipts::mnuEditClick);
    menus.popup("popDelete", _("Delete"), &TfrmInvReceipts::mnuDeleteClick);
    menus.popup("popCopy", _("Copy"), &TfrmInvReceipts::mnuCopyClick);
    menus.popup("popVendor", _("Vendor"), &TfrmInvReceipts::mnuVendorClick);
    popPhone = menus.popup("popPhone", _("Phone"), &TfrmInvReceipts::popPhoneClick);
    popEMail = menus.popup("popEMail", _("Email"), &TfrmInvReceipts::popEMailClick);
}

void TfrmInvReceipts::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmInvReceipts::FormShow() {
    frame_->fitRowsOnFirstShow(kListRows);
    if (tblIReceipt.active())
        tblIReceipt.first();
    frame_->showFiltered(mnuFilter->isChecked());
}

void TfrmInvReceipts::resetFromMenu(bool existed) {
    if (existed)
        tblIReceipt.refresh();
    ui::resetFilterDialog(filter_);
    frame_->showFiltered(false);
    tblIReceipt.setFiltered(false);
}

void TfrmInvReceipts::applyFilter(const QString& filter) {
    frame_->showFiltered(!filter.isEmpty());
    if (filter.isEmpty()) {
        tblIReceipt.setFiltered(false);
    } else {
        tblIReceipt.setFilter(filter);
        tblIReceipt.setFiltered(true);
    }
    FormShow();
}

TfrmInvReceiptsFilter* TfrmInvReceipts::filterDialog() {
    return ui::dialogOnce(filter_, *this);
}

TfrmInvReceiptsFind* TfrmInvReceipts::findDialog() {
    return ui::dialogOnce(find_, *this);
}

void TfrmInvReceipts::mnuFindClick() {
    ui::runOverList(*findDialog(), *this);
}

void TfrmInvReceipts::mnuFilterClick() {
    ui::runOverList(*filterDialog(), *this);
}

void TfrmInvReceipts::imgFilterOffClick() {
    ui::resetFilterDialog(filter_);
    tblIReceipt.setFiltered(false);
    frame_->showFiltered(false);
}

void TfrmInvReceipts::dsIReceiptDataChange() {
    const bool hasInvoice = tblIReceipt.active() && !tblIReceipt.isEmpty() &&
                            !tblIReceipt.fieldByName("InvoiceNo").asString().isEmpty();
    mnuInvoice->setEnabled(hasInvoice);
    mnuCreateInvoice->setEnabled(!hasInvoice);
    const bool hasRow = tblIReceipt.active() && !tblIReceipt.isEmpty();
    popPhone->setEnabled(hasRow && !tblIReceipt.fieldByName("VendorPhone").asString().isEmpty());
    popEMail->setEnabled(hasRow && !tblIReceipt.fieldByName("VendorEMail").asString().isEmpty());
    btnCreateInvoice_->setEnabled(!hasInvoice);
}

void TfrmInvReceipts::sortBy(const QString& indexName) {
    dsIReceipt.guarded([&] {
        tblIReceipt.setIndexName(indexName);
        tblIReceipt.first();
    });
    static const QStringList sortIndexes{"ReceiptDateReceiptNoDESC", "ReceiptNo", "PurchaseOrderNo"};
    ui::tickSortItem(*this, indexName);
    frame_->showSortColumn(int(sortIndexes.indexOf(indexName)));
}

void TfrmInvReceipts::DBGrid1TitleClick(int column) {
    enum { ColDate, ColReceiptNo, ColPO, ColVendorNo, ColName, ColWarehouse };
    switch (column) {
        case ColDate:
            return sortBy("ReceiptDateReceiptNoDESC");
        case ColReceiptNo:
            return sortBy("ReceiptNo");
        case ColPO:
            return sortBy("PurchaseOrderNo");
        case ColVendorNo:
        case ColName:
        case ColWarehouse:
            QTimer::singleShot(0, this, &TfrmInvReceipts::mnuFilterClick);
            return;
        default:
            if (auto* menu = findChild<QMenu*>("mnuSortBy"))
                menu->popup(DBGrid1->mapToGlobal(QPoint(DBGrid1->columnViewportPosition(column), 0)));
    }
}

bool TfrmInvReceipts::findReceipt(const QString& number) {
    bool found = false;
    dsIReceipt.guarded([&] { found = tblIReceipt.locate({"ReceiptNo"}, {number}); });
    return found;
}

void TfrmInvReceipts::showEntry(TfrmInvReceipt* window) {
    if (window == nullptr)
        return;
    window->onSaved = [this](qint64 id) { showSaved(id); };
    window->show();
}

void TfrmInvReceipts::showSaved(qint64 id) {
    tblIReceipt.refresh();  // a new receipt is not among the rows read so far
    tblIReceipt.locate({"ReceiptID"}, {id});
}

void TfrmInvReceipts::mnuNewClick() {
    dsIReceipt.guarded([this] {
        TfrmInvReceipt* window = nullptr;
        {
            ui::WaitCursor hourglass;
            window = TfrmInvReceipt::createNew();
        }
        showEntry(window);
    });
}

void TfrmInvReceipts::mnuEditClick() {
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("ReceiptID").isNull())
        return mnuNewClick();
    dsIReceipt.guarded([this] {
        ui::WaitCursor hourglass;
        showEntry(TfrmInvReceipt::openExisting(tblIReceipt.fieldByName("ReceiptID").asInteger()));
    });
}

void TfrmInvReceipts::mnuCopyClick() {
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("ReceiptID").isNull())
        return;
    dsIReceipt.guarded([this] {
        TfrmInvReceipt* window = nullptr;
        {
            ui::WaitCursor hourglass;
            tblIReceipt.refresh();
            window = TfrmInvReceipt::createCopy(tblIReceipt.fieldByName("ReceiptID").asInteger());
        }
        showEntry(window);
    });
}

void TfrmInvReceipts::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    dsIReceipt.guarded([this] {
        std::unique_ptr<TrptInvReceipts> rpt;
        {
            ui::WaitCursor hourglass;
            rpt = std::make_unique<TrptInvReceipts>(tblIReceipt, shell::paperIsA4());
        }
        TrptInvReceipts::QuickReportPreview(std::move(rpt));
    });
}

void TfrmInvReceipts::mnuDeleteClick() {
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("ReceiptID").isNull())
        return;
    const QString number = tblIReceipt.fieldByName("ReceiptNo").asString();
    if (ui::dialogs().okCancel(_("Delete receipt ") + "'" + number + "'" + "?") != ui::Answer::Ok)
        return;
    dsIReceipt.guarded([this] {
        tblIReceipt.edit();  // another workstation editing it holds its record lock
        const bool posted = tblIReceipt.fieldByName("Posted").asBoolean();
        const qint64 id = tblIReceipt.fieldByName("ReceiptID").asInteger();
        tblIReceipt.cancel();
        if (posted) {
            ui::dialogs().information(
                _("Posted receipts cannot be deleted...") + "\n\n" +
                _("To undo a receipt after posting, you must \"reverse\" it (enter it again "
                  "with the opposite amount)."));
            return;
        }
        engine::Query lines(tblIReceipt.database());
        lines.sql = {"DELETE FROM IRecDet WHERE ReceiptID = :ReceiptID"};
        lines.setParam("ReceiptID", id);
        lines.execSql();
        tblIReceipt.deleteRecord();
        tblIReceipt.refresh();
    });
}

void TfrmInvReceipts::mnuInvoiceClick() {
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("InvoiceNo").asString().isEmpty())
        return;
    if (!shell::shell().HasAccess("APInvoices", _("AP Invoices")))
        return;
    const QVariant invoiceId =
        tblAPInv.lookup({"ReceiptID"}, {tblIReceipt.fieldByName("ReceiptID").value()}, "APInvoiceID");
    ui::WaitCursor hourglass;
    ui::windowRegistry().openDocument("APInvoice", invoiceId.toLongLong());
}

void TfrmInvReceipts::mnuCreateInvoiceClick() {
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("ReceiptID").isNull() ||
        !tblIReceipt.fieldByName("InvoiceNo").asString().isEmpty())
        return;
    const qint64 id = tblIReceipt.fieldByName("ReceiptID").asInteger();
    dsIReceipt.guarded([id] { ui::windowRegistry().openDocument("APInvoiceFromReceipt", id); });
}

void TfrmInvReceipts::mnuVendorClick() {
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("VendorID").isNull())
        return;
    const qint64 id = tblIReceipt.fieldByName("VendorID").asInteger();
    dsIReceipt.guarded([id] { ui::windowRegistry().openDocument("Vendor", id); });
}

void TfrmInvReceipts::popPhoneClick() {
    if (!tblIReceipt.isEmpty())
        shell::TfrmDialer::dialFor(tblIReceipt.fieldByName("VendorName").asString(),
                                   tblIReceipt.fieldByName("VendorPhone").asString());
}

// The address goes into a mailto link, never through a shell command.
void TfrmInvReceipts::popEMailClick() {
    if (!tblIReceipt.isEmpty())
        platform::openLink(platform::mailtoUrl(tblIReceipt.fieldByName("VendorEMail").asString()));
}

int TfrmInvReceipts::runPosting(bool skipWhenEmpty) {
    std::unique_ptr<TfrmInvReceiptsPost> post;
    {
        ui::WaitCursor hourglass;
        post = std::make_unique<TfrmInvReceiptsPost>(this);
    }
    if (skipWhenEmpty && post->recordCount() == 0)
        return QDialog::Rejected;
    ui::placeOver(*post, *this);
    return ui::dialogs().runModal(*post);
}

void TfrmInvReceipts::mnuPostClick() {
    dsIReceipt.guarded([this] {
        if (runPosting(false) == QDialog::Accepted)
            tblIReceipt.refresh();
    });
}

void TfrmInvReceipts::mnuRefreshClick() {
    dsIReceipt.guarded([this] {
        shell::lookUps().tblVendor.refresh();
        shell::lookUps().tblWarehse.refresh();
        tblAPInv.refresh();
        tblIReceipt.refresh();
    });
}

void TfrmInvReceipts::closeEvent(QCloseEvent* event) {
    ledger::closeAfterPostingOffer(*event, dsIReceipt, [this] { return runPosting(true); });
}

}  // namespace vorlix::inventory
