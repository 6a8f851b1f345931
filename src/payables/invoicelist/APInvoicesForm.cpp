// The AP invoices list window: see APInvoicesForm.h.
#include "payables/invoicelist/APInvoicesForm.h"

#include "engine/Field.h"
#include "ledger/common/PostingDialog.h"
#include "payables/invoicelist/APInvoiceChequesForm.h"
#include "payables/invoicelist/APInvoiceDelete.h"
#include "payables/invoicelist/APInvoiceListFields.h"
#include "payables/invoicelist/APInvoicesExport.h"
#include "payables/invoicelist/APInvoicesFilterForm.h"
#include "payables/invoicelist/APInvoicesFindForm.h"
#include "payables/invoicelist/APInvoicesReport.h"
#include "payables/invoiceposting/APInvoicesPostForm.h"
#include "payables/invoices/APInvoiceForm.h"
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

#include <QCheckBox>
#include <QCloseEvent>
#include <QMenuBar>
#include <QSignalBlocker>
#include <memory>

namespace vorlix::payables {

namespace {

// Runs the invoice list window over one invoice table and a read-only vendor table that feeds its
// lookups. The ticks of the Outstanding and Filter menu items hold the state of the view: handlers
// change the ticks, then showView derives filter and caption from them. Commands on an invoice
// take its id from the current row and hand the work to the entry, copy, delete, payment or
// posting code. Engine work started by these commands mostly runs through dsAPInv.guarded, whose
// false answer means that the work failed.
enum Column {
    ColDate,
    ColAge,
    ColVendorNo,
    ColName,
    ColInvoiceNo,
    ColAmount,
    ColOwing,
    ColDue,
    ColPeriod,
    ColPosted
};
// The same index that prepareAPInvoiceListTable sets, so the list opens in the order the first
// sort item shows.
constexpr const char* kByDate = "InvoiceDateInvoiceNoDESC";
constexpr const char* kByDue = "DueDate";
constexpr const char* kByNumber = "InvoiceNo";

}  // namespace

// The order counts: the vendor table is open before the invoice table's lookups are set up on it,
// and the invoice table is still closed then. The window is built last, over a table that already
// has its rows.
TfrmAPInvoices::TfrmAPInvoices(QWidget* parent)
    : DocumentListWindow("frmAPInvoices", parent),
      tblVendor(shell::shell().database(), "Vendor"),
      tblAPInv(shell::shell().database(), "APInv") {
    tblVendor.readOnly = true;
    // Painted rows ask for vendor fields again and again; the cache answers them until
    // forgetLookups is called.
    tblVendor.cacheLookups = true;
    tblVendor.open();
    tblAPInv.name = "tblAPInv";
    prepareAPInvoiceListTable(tblAPInv, tblVendor);
    shell::installEditError(tblAPInv);
    tblAPInv.open();
    dsAPInv.setDataset(&tblAPInv);
    buildWindow(tblAPInv, dsAPInv, {_("AP Invoices"), _("AP Invoices (Filtered)")});
    frame_->showSortColumn(ColDate);
    showRow();
}

TfrmAPInvoices::~TfrmAPInvoices() {
    // Lets go of the table before the members are destroyed, so the data source is not left
    // pointing at it.
    dsAPInv.setDataset(nullptr);
}

void TfrmAPInvoices::buildButtons() {
    addRecordButtons();
    frame_->addButton("btnCopy", _("Copy"), [this] { mnuCopyClick(); });
    frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    addFilterOffImage();
    frame_->addButton("btnCheques", _("Payment(s)"), [this] { mnuChequesClick(); })
        ->setToolTip(_("Payment(s) for selected invoice"));
    chkOutstanding = new QCheckBox(_("Outstanding"), this);
    chkOutstanding->setObjectName("chkOutstanding");
    chkOutstanding->setFocusPolicy(Qt::NoFocus);
    chkOutstanding->setChecked(true);  // brought into line with the menu at the first show
    // clicked comes from the user only, not from setChecked. The box has already flipped itself;
    // the handler flips the menu tick to match, and showCaption then copies the menu's state back.
    connect(chkOutstanding, &QCheckBox::clicked, this, [this] {
        DBGrid1->setFocus();
        mnuOutstandingClick();
    });
    frame_->addWidget(chkOutstanding);
    frame_->addStretch();
}

void TfrmAPInvoices::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    // The order must follow the Column values, which sorting and filter marks use as positions:
    // ColPeriod is 8, and so is "Periodppyyyy" counted from 0. Description comes last and has no
    // value there.
    DBGrid1->setColumns({
        {"InvoiceDate", _("Date"), w(74)},
        {.fieldName = "Age",
         .title = _("Age"),
         .width = w(27),
         .alignment = Qt::AlignRight,
         .titleAlignment = Qt::AlignHCenter,
         .widest = "9999"},
        {"VendorNo", _("Vendor no."), w(76)},
        {.fieldName = "VendorName", .title = _("Name"), .width = w(200), .stretch = true},
        {"InvoiceNo", _("Invoice no."), w(67)},
        {"InvoiceAmount", _("Amount"), w(82), Qt::AlignRight, Qt::AlignHCenter},
        {"Owing", _("Owing"), w(82), Qt::AlignRight, Qt::AlignHCenter},
        {"DueDate", _("Due"), w(74)},
        {"Periodppyyyy", _("Period"), w(51), Qt::AlignLeft},
        {"Posted", _("Posted"), w(41), Qt::AlignHCenter, Qt::AlignHCenter},
        {"Description", _("Description"), w(100)},
    });
    // These names have to match the object names given to the popup items in buildMenus.
    useCommandGrid({"popNew", "popEdit", "popDelete", "popCopy", "popCopyNeg", "popUnpost", "popCheques",
                    "popVendor", "popPhone", "popEMail"});
    // Vendor and posted are filter conditions with a column to mark; currency is one too, but the
    // grid has no column for it.
    setFilterColumns({ColVendorNo, ColName, ColPosted});
}

void TfrmAPInvoices::buildMenus(QMenuBar& bar) {
    const ui::ListMenuItems<TfrmAPInvoices> menus(*this);
    QMenu* file = bar.addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmAPInvoices::mnuPrintClick);
    menus.item(file, "mnuExport", _("&Export..."), &TfrmAPInvoices::mnuExportClick);
    addExitItem(file);
    QMenu* records = bar.addMenu(_("&Records"));
    addRecordItems(records);
    menus.item(records, "mnuCopy", _("&Copy"), &TfrmAPInvoices::mnuCopyClick);
    menus.item(records, "mnuCopyNeg", _("C&opy -ve"), &TfrmAPInvoices::mnuCopyNegClick);
    menus.item(records, "mnuFind", _("&Find..."), &TfrmAPInvoices::btnFindClick)
        ->setShortcut(QKeySequence("Ctrl+F"));
    records->addSeparator();
    menus.item(records, "mnuPost", _("&Post..."), &TfrmAPInvoices::mnuPostClick);
    // Stored in Spanish, shown as they are.
    menus.item(records, "mnuUnpost", "&Desregistrar factura seleccionado", &TfrmAPInvoices::mnuUnpostClick);
    QMenu* view = bar.addMenu(_("&View"));
    // The tick is flipped in mnuOutstandingClick, which the check box shares.
    mnuOutstanding =
        addTickItem(view, "mnuOutstanding", _("&Outstanding"), [this] { mnuOutstandingClick(); });
    mnuOutstanding->setShortcut(QKeySequence("Ctrl+O"));
    mnuFilter = addTickItem(view, "mnuFilter", _("&Filter..."), [this] { mnuFilterClick(); });
    QMenu* sort = view->addMenu(_("Sort by"));
    sort->setObjectName("mnuSortBy");
    // Ticked from the start because the table opens on this index.
    addSortItem(sort, "mnuSortInvoiceDate", _("Invoice &Date"), kByDate, ColDate)->setChecked(true);
    addSortItem(sort, "mnuSortDueDate", _("D&ue Date"), kByDue, ColDue);
    addSortItem(sort, "mnuSortInvoiceno", _("&Invoice no."), kByNumber, ColInvoiceNo);
    menus.item(view, "mnuVendor", _("&Vendor"), &TfrmAPInvoices::mnuVendorClick);
    menus.item(view, "mnuCheques", _("&Payment(s)"), &TfrmAPInvoices::mnuChequesClick);
    addRefreshItem(view);
    addHelpMenu(bar, "mnuAPInvoicesHelp", _("AP Invoices &Help"), 0);

    addRecordPopups();
    menus.popup("popCopy", _("Copy"), &TfrmAPInvoices::mnuCopyClick);
    menus.popup("popCopyNeg", _("Copy -ve"), &TfrmAPInvoices::mnuCopyNegClick);
    menus.popup("popUnpost", "Desregistrar", &TfrmAPInvoices::mnuUnpostClick);
    menus.popup("popCheques", _("Payment(s)"), &TfrmAPInvoices::mnuChequesClick);
    menus.popup("popVendor", _("Vendor"), &TfrmAPInvoices::mnuVendorClick);
    addContactPopups({"VendorName", "VendorPhone", "VendorEMail"});
}

void TfrmAPInvoices::showCaption() {
    // Keeps the box from sending signals while it is brought into line with the menu.
    const QSignalBlocker quiet(chkOutstanding);
    chkOutstanding->setChecked(mnuOutstanding->isChecked());
    frame_->showFiltered(mnuFilter->isChecked());
    setWindowTitle(apInvoicesCaption(mnuOutstanding->isChecked(), mnuFilter->isChecked()));
}

// Call this after changing either tick; nothing else here sets the table's filter. It ends on the
// first row, whichever row was current before.
void TfrmAPInvoices::showView() {
    const bool filterOn = mnuFilter->isChecked();
    const bool outstanding = mnuOutstanding->isChecked();
    // Before the filter dialog is first used there is no choice to read, and an empty one stands
    // in.
    const QString text = apInvoicesFilterText(
        filter_ != nullptr ? filter_->choice() : APInvoicesFilterChoice{}, filterOn, outstanding);
    // Only what changed is set: each change reads the rows again.
    dsAPInv.guarded([&] {
        // An empty text only switches filtering off and leaves the old text in the table. Turning
        // Outstanding off and on again without a filter therefore just toggles filtered, while
        // "Owing <> 0" stays set.
        if (!text.isEmpty() && tblAPInv.filter() != text)
            tblAPInv.setFilter(text);
        if (tblAPInv.filtered() != !text.isEmpty())
            tblAPInv.setFiltered(!text.isEmpty());
        tblAPInv.first();
    });
    showCaption();
}

void TfrmAPInvoices::resetFromMenu(bool existed) {
    // A window just created has read its rows already; one that was open before drops its cached
    // vendor fields and reads again.
    if (existed) {
        tblVendor.forgetLookups();
        tblAPInv.refresh();
    }
    ui::resetFilterDialog(filter_);
    mnuFilter->setChecked(false);
    mnuOutstanding->setChecked(true);
    showView();
}

void TfrmAPInvoices::applyFilter(const APInvoicesFilterChoice& choice) {
    // OK with nothing chosen takes the tick away, which turns the filter off.
    mnuFilter->setChecked(choice.chosen());
    showView();
    FormShow();
}

void TfrmAPInvoices::showVendorInvoices(qint64 vendorId) {
    TfrmAPInvoicesFilter* filter = filterDialog();
    // Clears currency and posted left from an earlier use, so that the vendor is the only choice.
    // The menu tick is set by hand, as the dialog is never run here.
    filter->btnResetClick();
    filter->presetVendor(vendorId);
    mnuFilter->setChecked(true);
    showView();
}

void TfrmAPInvoices::mnuOutstandingClick() {
    ui::WaitCursor hourglass;
    mnuOutstanding->setChecked(!mnuOutstanding->isChecked());
    showView();
}

// The dialog is made at its first use and kept in filter_, which is how its choices last; showView
// reads them from there.
TfrmAPInvoicesFilter* TfrmAPInvoices::filterDialog() {
    return ui::dialogOnce(filter_, *this);
}

TfrmAPInvoicesFind* TfrmAPInvoices::findDialog() {
    return ui::dialogOnce(find_, *this);
}

void TfrmAPInvoices::mnuFilterClick() {
    ui::runOverList(*filterDialog(), *this);
}

void TfrmAPInvoices::imgFilterOffClick() {
    // Empties the choices as well as the tick, so the dialog does not come up with the old ones.
    ui::resetFilterDialog(filter_);
    mnuFilter->setChecked(false);
    showView();
}

void TfrmAPInvoices::btnFindClick() {
    ui::runOverList(*findDialog(), *this);
}

// Guards the commands that need an invoice: an empty list or a row without an id answers false.
bool TfrmAPInvoices::hasInvoice() {
    return tblAPInv.active() && !tblAPInv.isEmpty() && !tblAPInv.fieldByName("APInvoiceID").isNull();
}

void TfrmAPInvoices::showRow() {
    showContacts();
}

void TfrmAPInvoices::showEntry(TfrmAPInvoice* window) {
    // Null is a normal case: copyAPInvoice answers it when the source is gone or the numbering was
    // given up.
    if (window == nullptr)
        return;
    window->show();
}

void TfrmAPInvoices::mnuNewClick() {
    // Held by a plain pointer because a window whose startNew fails disposes of itself; deleting
    // it here as well would free it twice.
    auto* window = new TfrmAPInvoice;
    {
        ui::WaitCursor hourglass;
        if (!window->startNew())
            return;  // the window has closed itself
    }
    showEntry(window);
}

void TfrmAPInvoices::mnuEditClick() {
    // On an empty list, Edit starts a new invoice instead.
    if (!hasInvoice())
        return mnuNewClick();
    // Unlike for a new invoice, the window is owned here until startEdit succeeds; on failure the
    // return deletes it.
    auto window = std::make_unique<TfrmAPInvoice>();
    {
        ui::WaitCursor hourglass;
        if (!window->startEdit(tblAPInv.fieldByName("APInvoiceID").asInteger()))
            return;
    }
    showEntry(window.release());
}

void TfrmAPInvoices::copyCurrent(CopyKind kind) {
    if (!hasInvoice())
        return;
    // Read before the refresh, which may leave another row current; the copy is then still of the
    // invoice the user chose.
    const qint64 id = tblAPInv.fieldByName("APInvoiceID").asInteger();
    dsAPInv.guarded([&] {
        TfrmAPInvoice* window = nullptr;
        {
            // The inner block ends the hourglass before the entry window is shown.
            ui::WaitCursor hourglass;
            tblAPInv.refresh();
            window = copyAPInvoice(tblAPInv.database(), id, kind);
        }
        showEntry(window);
    });
}

void TfrmAPInvoices::mnuCopyClick() {
    copyCurrent(CopyKind::Copy);
}

void TfrmAPInvoices::mnuCopyNegClick() {
    copyCurrent(CopyKind::Reversing);
}

void TfrmAPInvoices::mnuDeleteClick() {
    if (!hasInvoice())
        return;
    // Kept for the notices below, so they need not read the row again after the delete attempt.
    const QString number = tblAPInv.fieldByName("InvoiceNo").asString();
    if (ui::dialogs().okCancel(deleteInvoiceQuestion(number)) != ui::Answer::Ok)
        return;
    auto outcome = DeleteOutcome::Deleted;
    // A failure, such as a lock held by another workstation, ends the command here, before the
    // outcome is looked at.
    if (!dsAPInv.guarded([&] {
            ui::WaitCursor hourglass;
            outcome = deleteAPInvoice(tblAPInv);
        }))
        return;
    // Asked outside the guarded call, with the hourglass and the row's edit already ended. A Yes
    // copies the row that is still current, the posted invoice itself.
    if (outcome == DeleteOutcome::PostedUnpaid)
        ui::dialogs().information(postedUnpaidNotice(number));
    else if (outcome == DeleteOutcome::PostedPaid &&
             ui::dialogs().yesNo(postedPaidQuestion()) == ui::Answer::Yes)
        mnuCopyNegClick();
}

void TfrmAPInvoices::mnuPrintClick() {
    previewReport([this] {
        // The report runs over the list's own table, so it covers the rows of the present view in
        // their present order.
        return std::make_unique<TrptAPInvoices>(tblAPInv, shell::paperIsA4(), mnuOutstanding->isChecked());
    });
}

void TfrmAPInvoices::mnuExportClick() {
    report::exportCsv(tblAPInv, apInvoicesCsvExport());
}

void TfrmAPInvoices::mnuPostClick() {
    // Rejected beforehand, so a posting that fails does not lead to a refresh.
    int result = QDialog::Rejected;
    dsAPInv.guarded([&] { result = postAPInvoices(*this, false); });
    if (result == QDialog::Accepted)
        mnuRefreshClick();
}

void TfrmAPInvoices::mnuUnpostClick() {
    // The first part is stored in Spanish and shown as it is.
    ui::dialogs().information(QString("Las facturas registradas impagada (excepto los de años anteriores, "
                                      "pero se puede reabrir el año) "
                                      "pueden ser desregistrados ") +
                              _("from the \"Edit\" screen if they need to be edited or deleted."));
}

void TfrmAPInvoices::mnuChequesClick() {
    if (!hasInvoice())
        return;
    const qint64 id = tblAPInv.fieldByName("APInvoiceID").asInteger();
    const QString number = tblAPInv.fieldByName("InvoiceNo").asString();
    // Owned here until it is shown: a failed read deletes it unseen on return.
    auto window = std::make_unique<TfrmAPInvoiceCheques>();
    bool any = false;
    {
        ui::WaitCursor hourglass;
        if (!dsAPInv.guarded([&] { any = window->showPaymentsOf(id, number); }))
            return;
    }
    if (!any) {
        // The unused window goes before the message appears, not after the user has answered it.
        window.reset();
        ui::dialogs().information(_("No payments exist for invoice ") + "'" + number + "'.");
        return;
    }
    // Under the current row, right of the first column.
    ui::placeUnder(*window, ui::cellRect(*DBGrid1, DBGrid1->currentIndex().siblingAtColumn(1)));
    // From here on the window frees itself when it is closed.
    window.release()->show();
}

void TfrmAPInvoices::mnuVendorClick() {
    // Needs only a vendor on the row, not an invoice id, so hasInvoice is not used.
    if (tblAPInv.isEmpty() || tblAPInv.fieldByName("VendorID").isNull())
        return;
    const qint64 id = tblAPInv.fieldByName("VendorID").asInteger();
    ui::WaitCursor hourglass;
    dsAPInv.guarded([id] { ui::windowRegistry().openDocument("Vendor", id); });
}

void TfrmAPInvoices::mnuRefreshClick() {
    dsAPInv.guarded([this] {
        // Vendor data is renewed first, in the shared table and then in this list's cache; the
        // rows read last then show the new vendor fields.
        shell::lookUps().tblVendor.refresh();
        tblVendor.forgetLookups();
        tblAPInv.refresh();
    });
}

void TfrmAPInvoices::closePaymentWindows() {
    // Takes the plain name and the numbered ones such as "frmAPInvoiceCheques_1". The underscore
    // is part of the prefix, so another window whose name merely begins alike stays open.
    for (QWidget* w : ui::windowRegistry().windows())
        if (w != nullptr &&
            (w->objectName() == "frmAPInvoiceCheques" || w->objectName().startsWith("frmAPInvoiceCheques_")))
            w->close();
}

void TfrmAPInvoices::closeEvent(QCloseEvent* event) {
    // Payment windows go before the posting offer, which receives the event and can still have its
    // say on the closing.
    closePaymentWindows();
    ledger::closeAfterPostingOffer(*event, dsAPInv, [this] { return postAPInvoices(*this, true); });
}

}  // namespace vorlix::payables
