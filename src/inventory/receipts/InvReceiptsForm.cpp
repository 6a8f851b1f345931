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
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/ListDialogs.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <memory>

namespace vorlix::inventory {

namespace {

// These are positions in the column list of setupGrid(), used for sorting and for the filter
// columns; a column inserted or moved there must be matched here. The period, posted and invoice
// columns follow at 6 to 8 and have no constant.
enum ReceiptsColumn { ColDate, ColReceiptNo, ColPO, ColVendorNo, ColName, ColWarehouse };

}  // namespace

TfrmInvReceipts::TfrmInvReceipts(QWidget* parent)
    : DocumentListWindow("frmInvReceipts", parent),
      tblAPInv(shell::shell().database(), "APInv"),
      tblIReceipt(shell::shell().database(), "IReceipt") {
    tblIReceipt.name = "tblIReceipt";
    // tblAPInv is opened first because the receipts table is prepared with it, and that
    // preparation has to be finished before tblIReceipt opens.
    tblAPInv.open();
    prepareReceiptListTable(tblIReceipt, tblAPInv);
    shell::installEditError(tblIReceipt);
    tblIReceipt.open();
    dsIReceipt.setDataset(&tblIReceipt);
    buildWindow(tblIReceipt, dsIReceipt, {_("Inventory Receipts"), _("Inventory Receipts (Filtered)")});
    // Sets the commands for the first row; it uses menu items and a button that exist only after
    // buildWindow().
    showRow();
}

TfrmInvReceipts::~TfrmInvReceipts() {
    // Detaches the table while it still exists, so nothing listening to dsIReceipt refers to it
    // during the destruction of the members.
    dsIReceipt.setDataset(nullptr);
}

void TfrmInvReceipts::buildButtons() {
    addRecordButtons();
    frame_->addButton("btnCopy", _("Copy"), [this] { mnuCopyClick(); });
    frame_->addButton("btnFind", _("Find"), [this] { mnuFindClick(); });
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    // Kept in a member because showRow() switches it on and off with the current row.
    btnCreateInvoice_ =
        frame_->addButton("btnCreateInvoice", _("Create Invoice"), [this] { mnuCreateInvoiceClick(); });
    addFilterOffImage();
    frame_->addStretch();
}

void TfrmInvReceipts::setupGrid() {
    // Widths are given in design pixels and scaled to the screen here, so enter new ones unscaled.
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
    useCommandGrid({"popNew", "popEdit", "popDelete", "popCopy", "popVendor", "popPhone", "popEMail"});
    setFilterColumns({ColVendorNo, ColName, ColWarehouse});
}

void TfrmInvReceipts::buildMenus(QMenuBar& bar) {
    const ui::ListMenuItems<TfrmInvReceipts> menus(*this);
    QMenu* file = bar.addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmInvReceipts::mnuPrintClick);
    addExitItem(file);
    QMenu* records = bar.addMenu(_("&Records"));
    addRecordItems(records);
    menus.item(records, "mnuCopy", _("&Copy"), &TfrmInvReceipts::mnuCopyClick);
    menus.item(records, "mnuFind", _("&Find..."), &TfrmInvReceipts::mnuFindClick)
        ->setShortcut(QKeySequence("Ctrl+F"));
    records->addSeparator();
    menus.item(records, "mnuPost", _("&Post..."), &TfrmInvReceipts::mnuPostClick);
    mnuCreateInvoice = menus.item(records, "mnuCreateInvoice", _("Create &Invoice..."),
                                  &TfrmInvReceipts::mnuCreateInvoiceClick);
    mnuInvoice = menus.item(records, "mnuInvoice", _("&Invoice"), &TfrmInvReceipts::mnuInvoiceClick);
    menus.item(records, "mnuVendor", _("&Vendor"), &TfrmInvReceipts::mnuVendorClick);
    QMenu* view = bar.addMenu(_("&View"));
    mnuFilter = menus.item(view, "mnuFilter", _("&Filter..."), &TfrmInvReceipts::mnuFilterClick);
    mnuFilter->setCheckable(true);
    // A checkable action flips its mark at every click, even when the dialog is then cancelled.
    // This sets the mark from the table instead: with no filter active, a cancelled dialog leaves
    // the item unchecked.
    connect(mnuFilter, &QAction::triggered, this, [this] { mnuFilter->setChecked(tblIReceipt.filtered()); });
    QMenu* sort = view->addMenu(_("Sort by"));
    sort->setObjectName("mnuSortBy");
    addSortItem(sort, "mnuSortDate", _("&Date"), "ReceiptDateReceiptNoDESC", ColDate)->setChecked(true);
    addSortItem(sort, "mnuSortReceiptNo", _("&Receipt no."), "ReceiptNo", ColReceiptNo);
    addSortItem(sort, "mnuSortPO", _("&Purchase Order no."), "PurchaseOrderNo", ColPO);
    addRefreshItem(view);
    addHelpMenu(bar, "mnuInvReceiptsHelp", _("Inventory Receipts &Help"), 0);

    addRecordPopups();
    menus.popup("popCopy", _("Copy"), &TfrmInvReceipts::mnuCopyClick);
    menus.popup("popVendor", _("Vendor"), &TfrmInvReceipts::mnuVendorClick);
    addContactPopups({"VendorName", "VendorPhone", "VendorEMail"});
}

// The rows are reread only when existed is true. In both cases the dialog's choices, the window's
// filtered look and the table's filter are reset together, so that none of them contradicts the
// others.
void TfrmInvReceipts::resetFromMenu(bool existed) {
    if (existed)
        tblIReceipt.refresh();
    ui::resetFilterDialog(filter_);
    frame_->showFiltered(false);
    tblIReceipt.setFiltered(false);
}

void TfrmInvReceipts::applyFilter(const QString& filter) {
    frame_->showFiltered(!filter.isEmpty());
    filterBy(filter);
}

// The dialog is held in filter_ and reused, which is how its choices last from one use to the
// next. findDialog() does the same with find_.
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

// Enables either the command that opens the invoice or the two that create one, depending on
// whether the current receipt has an invoice number.
void TfrmInvReceipts::showRow() {
    // The order of the tests matters, as the field is read only from an open table that has a row.
    // An empty list counts as having no invoice, so Create Invoice stays enabled there and
    // mnuCreateInvoiceClick() has to make its own test.
    const bool hasInvoice = tblIReceipt.active() && !tblIReceipt.isEmpty() &&
                            !tblIReceipt.fieldByName("InvoiceNo").asString().isEmpty();
    mnuInvoice->setEnabled(hasInvoice);
    mnuCreateInvoice->setEnabled(!hasInvoice);
    showContacts();
    btnCreateInvoice_->setEnabled(!hasInvoice);
}

bool TfrmInvReceipts::findReceipt(const QString& number) {
    // Starts as false, so a search that ends early inside guarded() also counts as not found.
    bool found = false;
    dsIReceipt.guarded([&] { found = tblIReceipt.locate({"ReceiptNo"}, {number}); });
    return found;
}

void TfrmInvReceipts::showEntry(TfrmInvReceipt* window) {
    // No window comes back when the numbering was cancelled or the receipt does not exist; neither
    // is an error here.
    if (window == nullptr)
        return;
    window->show();
}

void TfrmInvReceipts::mnuNewClick() {
    dsIReceipt.guarded([this] {
        TfrmInvReceipt* window = nullptr;
        {
            // The inner block ends the hourglass before the window is shown.
            ui::WaitCursor hourglass;
            window = TfrmInvReceipt::createNew();
        }
        showEntry(window);
    });
}

void TfrmInvReceipts::mnuEditClick() {
    // With no receipt to edit, the command starts a new one instead of doing nothing.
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
            // Rereads the list first, so the id handed to createCopy() comes from the current
            // state of the table.
            tblIReceipt.refresh();
            window = TfrmInvReceipt::createCopy(tblIReceipt.fieldByName("ReceiptID").asInteger());
        }
        showEntry(window);
    });
}

void TfrmInvReceipts::mnuPrintClick() {
    previewReport([this] { return std::make_unique<TrptInvReceipts>(tblIReceipt, shell::paperIsA4()); });
}

void TfrmInvReceipts::mnuDeleteClick() {
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("ReceiptID").isNull())
        return;
    // Read before the question is asked, since the prompt names the receipt. The deletion itself
    // goes by the id read later.
    const QString number = tblIReceipt.fieldByName("ReceiptNo").asString();
    if (ui::dialogs().okCancel(_("Delete receipt ") + "'" + number + "'" + "?") != ui::Answer::Ok)
        return;
    dsIReceipt.guarded([this] {
        tblIReceipt.edit();  // another workstation editing it holds its record lock
        const bool posted = tblIReceipt.fieldByName("Posted").asBoolean();
        const qint64 id = tblIReceipt.fieldByName("ReceiptID").asInteger();
        // The edit served only to test the lock and read the record, so it is dropped before the
        // message or the deletion. The posted flag and the id live on in local variables.
        tblIReceipt.cancel();
        if (posted) {
            ui::dialogs().information(
                _("Posted receipts cannot be deleted...") + "\n\n" +
                _("To undo a receipt after posting, you must \"reverse\" it (enter it again "
                  "with the opposite amount)."));
            return;
        }
        // The lines go before the header. If the deletion stops in between, what remains is a
        // header that the list still shows, not lines that belong to no receipt.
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
    // Access is checked before the invoice is looked up, so a user without it gets no further than
    // this.
    if (!shell::shell().HasAccess("APInvoices", _("AP Invoices")))
        return;
    // The list row carries only the invoice's number; the id needed to open it is found through
    // the receipt's id in tblAPInv.
    const QVariant invoiceId =
        tblAPInv.lookup({"ReceiptID"}, {tblIReceipt.fieldByName("ReceiptID").value()}, "APInvoiceID");
    ui::WaitCursor hourglass;
    ui::windowRegistry().openDocument("APInvoice", invoiceId.toLongLong());
}

void TfrmInvReceipts::mnuCreateInvoiceClick() {
    // A receipt that already has an invoice is passed over, so this command does not start a
    // second one for it.
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("ReceiptID").isNull() ||
        !tblIReceipt.fieldByName("InvoiceNo").asString().isEmpty())
        return;
    const qint64 id = tblIReceipt.fieldByName("ReceiptID").asInteger();
    dsIReceipt.guarded([id] { ui::windowRegistry().openDocument("APInvoiceFromReceipt", id); });
}

void TfrmInvReceipts::mnuVendorClick() {
    if (tblIReceipt.isEmpty() || tblIReceipt.fieldByName("VendorID").isNull())
        return;
    // Copied out of the row before the call, so the vendor window opens for this id even if the
    // list moves.
    const qint64 id = tblIReceipt.fieldByName("VendorID").asInteger();
    dsIReceipt.guarded([id] { ui::windowRegistry().openDocument("Vendor", id); });
}

// Runs the posting dialog and returns its result. The menu passes false and always shows the
// dialog; closing the window passes true, and with no records to post the result is Rejected
// without anything appearing.
int TfrmInvReceipts::runPosting(bool skipWhenEmpty) {
    std::unique_ptr<TfrmInvReceiptsPost> post;
    {
        // The hourglass covers only the creation of the dialog and is gone before the user has to
        // answer it.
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
        // The list is reread only after an accepted posting; a cancelled dialog leaves the rows
        // and the position alone.
        if (runPosting(false) == QDialog::Accepted)
            tblIReceipt.refresh();
    });
}

void TfrmInvReceipts::mnuRefreshClick() {
    dsIReceipt.guarded([this] {
        // The receipts are reread last, so the vendor, warehouse and invoice values shown beside
        // them come from tables that are already up to date.
        shell::lookUps().tblVendor.refresh();
        shell::lookUps().tblWarehse.refresh();
        tblAPInv.refresh();
        tblIReceipt.refresh();
    });
}

void TfrmInvReceipts::closeEvent(QCloseEvent* event) {
    // The event is handed over so that the close can be decided together with the offer to post. A
    // list with nothing to post closes without a dialog, because runPosting(true) returns at once.
    ledger::closeAfterPostingOffer(*event, dsIReceipt, [this] { return runPosting(true); });
}

}  // namespace vorlix::inventory
