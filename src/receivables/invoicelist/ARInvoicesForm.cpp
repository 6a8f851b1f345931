// The invoices list window: see ARInvoicesForm.h.
#include "receivables/invoicelist/ARInvoicesForm.h"

#include "engine/Field.h"
#include "ledger/common/PostingDialog.h"
#include "receivables/exports/InvoiceCommands.h"
#include "receivables/invoicelist/ARInvoicePaymentsForm.h"
#include "receivables/invoicelist/ARInvoicesFilterForm.h"
#include "receivables/invoicelist/ARInvoicesFindForm.h"
#include "receivables/invoicelist/ARInvoicesReport.h"
#include "receivables/invoicelist/InvoiceDelete.h"
#include "receivables/invoicelist/InvoiceListFields.h"
#include "receivables/invoiceposting/ARInvoicesPostForm.h"
#include "receivables/invoiceposting/InvoiceUnposting.h"
#include "receivables/invoices/ARInvoiceForm.h"
#include "receivables/print/ARInvoiceSetupForm.h"
#include "receivables/print/ARInvoicesPrintForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/EditError.h"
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
#include <QTimer>
#include <memory>

namespace vorlix::receivables {

namespace {

// Runs the list of AR invoices: a grid over tblARInv, connected through dsARInv. Buttons, menu
// items and popups share the same click methods, which take the current row through hasInvoice or
// currentId and hand the work to document windows, printing, export or posting. The filter text is
// rebuilt by invoicesFilterText from the filter dialog's choices and the Outstanding tick, then
// goes to the list through applyFilter. The ticks of mnuFilter and mnuOutstanding hold that state,
// and showCaption copies it to the check box and the title, so ticks are set before a filter is
// applied.
constexpr int kHelpContext = 220;
// These are positions in the list given to setColumns in setupGrid and must keep its order:
// ColInvoiceNo is 4, the fifth entry there. The sort items and the filter columns are picked by
// these numbers, so a column added in one place only would shift them.
enum Column {
    ColDate,
    ColAge,
    ColCustomerNo,
    ColName,
    ColInvoiceNo,
    ColAmount,
    ColOwing,
    ColPrinted,
    ColPeriod,
    ColPosted
};

}  // namespace

// The table is prepared before it is opened, and opened before dsARInv and the window get it.
// showCaption comes after buildWindow because it reads the check box and menu items that
// buildButtons and buildMenus create.
TfrmARInvoices::TfrmARInvoices(QWidget* parent)
    : DocumentListWindow("frmARInvoices", parent),
      tblCustomer(shell::shell().database(), "Customer"),
      tblARInv(shell::shell().database(), "ARInv") {
    tblARInv.name = "tblARInv";
    prepareInvoiceListTable(tblARInv, tblCustomer);
    shell::installEditError(tblARInv);
    tblARInv.open();
    dsARInv.setDataset(&tblARInv);
    buildWindow(tblARInv, dsARInv, {_("AR Invoices"), _("AR Invoices (Filtered)")});
    frame_->showSortColumn(ColDate);
    showCaption();
    showRow();
}

// Detaches the table while it still exists. The members then go in reverse order of declaration:
// dsARInv, tblARInv and last tblCustomer, which tblARInv was prepared with.
TfrmARInvoices::~TfrmARInvoices() {
    dsARInv.setDataset(nullptr);
}

void TfrmARInvoices::buildButtons() {
    addRecordButtons();
    frame_->addButton("btnCopy", _("Copy"), [this] { mnuCopyClick(); });
    frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    frame_->addButton("btnPrint", _("Print"), [this] { mnuPrintInvoiceClick(); });
    frame_->addButton("btnPDF", _("PDF"), [this] { mnuPDFInvoiceClick(); });
    frame_->addButton("btnEmail", _("Email"), [this] { mnuEmailInvoiceClick(); });
    frame_->addButton("btnPayments", _("Payment(s)"), [this] { mnuPaymentsClick(); })
        ->setToolTip(_("Payment(s) for selected invoice"));
    frame_->addButton("btnHistory", _("History"), [this] { mnuSalesHistoryClick(); });
    chkOutstanding = new QCheckBox(_("Outstanding"), this);
    chkOutstanding->setObjectName("chkOutstanding");
    // clicked is sent for the user's click but not for setChecked, so showCaption can set the box
    // without coming back here. The focus returns to the grid first.
    connect(chkOutstanding, &QCheckBox::clicked, this, [this] {
        DBGrid1->setFocus();
        mnuOutstandingClick();
    });
    frame_->addWidget(chkOutstanding);
    addFilterOffImage();
    frame_->addStretch();
}

void TfrmARInvoices::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"InvoiceDate", _("Date"), w(74)},
        {"Age", _("Age"), w(27)},
        {"CustomerNo", _("Customer no."), w(78)},
        {.fieldName = "CustomerName", .title = _("Name"), .width = w(200), .stretch = true},
        {"InvoiceNo", _("Invoice no."), w(67)},
        {"InvoiceAmount", _("Amount"), w(82)},
        {"Owing", _("Owing"), w(82)},
        {"Printed", _("Printed"), w(53), Qt::AlignHCenter, Qt::AlignHCenter},
        {"Periodppyyyy", _("Period"), w(51), Qt::AlignLeft},
        {"Posted", _("Posted"), w(41), Qt::AlignHCenter, Qt::AlignHCenter},
    });
    // Apart from the record and contact entries, these names repeat those given to menus.popup in
    // buildMenus; rename a popup in both places.
    useCommandGrid({"popNew", "popEdit", "popDelete", "popCopy", "popCopyNeg", "popPrintInvoice",
                    "popPDFInvoice", "popEmailInvoice", "popExportInvoice", "popUnpost", "popCustomer",
                    "popPayments", "popSalesHistory", "popPhone", "popEMail"});
    // The filter dialog's customer and posted choices have columns here; its currency choice has
    // none.
    setFilterColumns({ColCustomerNo, ColName, ColPosted});
}

void TfrmARInvoices::buildMenus(QMenuBar& bar) {
    const ui::ListMenuItems<TfrmARInvoices> menus(*this);
    QMenu* file = bar.addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print List..."), &TfrmARInvoices::mnuPrintClick);
    menus.item(file, "mnuPrintInvoice", _("Print &Selected Invoice..."),
               &TfrmARInvoices::mnuPrintInvoiceClick);
    menus.item(file, "mnuPDFInvoice", _("PDF Se&lected Invoice..."), &TfrmARInvoices::mnuPDFInvoiceClick);
    menus.item(file, "mnuEmailInvoice", _("E&mail Selected Invoice..."),
               &TfrmARInvoices::mnuEmailInvoiceClick);
    menus.item(file, "mnuPrintInvoices", _("Print &All Unprinted Invoices..."),
               &TfrmARInvoices::mnuPrintInvoicesClick);
    menus.item(file, "mnuInvoicePrintSetup", _("&Invoice Print Setup..."),
               &TfrmARInvoices::mnuInvoicePrintSetupClick);
    menus.item(file, "mnuExport", _("&Export..."), &TfrmARInvoices::mnuExportClick);
    menus.item(file, "mnuExportInvoice", _("Exp&ort Selected Invoice..."),
               &TfrmARInvoices::mnuExportInvoiceClick);
    addExitItem(file);
    QMenu* records = bar.addMenu(_("&Records"));
    addRecordItems(records);
    menus.item(records, "mnuCopy", _("&Copy"), &TfrmARInvoices::mnuCopyClick);
    menus.item(records, "mnuCopyNeg", _("C&opy -ve"), &TfrmARInvoices::mnuCopyNegClick);
    menus.item(records, "mnuFind", _("&Find..."), &TfrmARInvoices::btnFindClick)
        ->setShortcut(QKeySequence("Ctrl+F"));
    records->addSeparator();
    menus.item(records, "mnuPost", _("&Post..."), &TfrmARInvoices::mnuPostClick);
    // A fixed text in every language.
    menus.item(records, "mnuUnpost", QStringLiteral("&Desregistrar factura seleccionado"),
               &TfrmARInvoices::mnuUnpostClick);
    QMenu* view = bar.addMenu(_("&View"));
    mnuOutstanding =
        menus.item(view, "mnuOutstanding", _("&Outstanding"), &TfrmARInvoices::mnuOutstandingClick);
    mnuOutstanding->setCheckable(true);
    mnuOutstanding->setShortcut(QKeySequence("Ctrl+O"));
    mnuFilter = menus.item(view, "mnuFilter", _("&Filter..."), &TfrmARInvoices::mnuFilterClick);
    // A checkable action flips its own tick before it sends triggered. The connection below is
    // made after the one to mnuFilterClick, so it runs second and corrects the tick once that
    // method has returned.
    mnuFilter->setCheckable(true);
    // The tick follows the filter, not the click.
    connect(mnuFilter, &QAction::triggered, this, [this] { mnuFilter->setChecked(frame_->filtered()); });
    mnuSortBy = view->addMenu(_("&Sort by"));
    mnuSortBy->setObjectName("mnuSortBy");
    mnuSortDate = addSortItem(mnuSortBy, "mnuSortDate", _("&Date"), kInvoicesByDate, ColDate);
    mnuSortInvoiceNo =
        addSortItem(mnuSortBy, "mnuSortInvoiceno", _("&Invoice no."), kInvoicesByNumber, ColInvoiceNo);
    // Matches the ColDate mark that the constructor puts on the grid.
    mnuSortDate->setChecked(true);
    menus.item(view, "mnuCustomer", _("&Customer"), &TfrmARInvoices::mnuCustomerClick);
    menus.item(view, "mnuPayments", _("&Payment(s)"), &TfrmARInvoices::mnuPaymentsClick);
    menus.item(view, "mnuSalesHistory", _("Sales &History"), &TfrmARInvoices::mnuSalesHistoryClick);
    addRefreshItem(view);
    addHelpMenu(bar, "mnuARInvoicesHelp", _("AR Invoices &Help"), kHelpContext);

    addRecordPopups();
    menus.popup("popCopy", _("Copy"), &TfrmARInvoices::mnuCopyClick);
    menus.popup("popCopyNeg", _("Copy -ve"), &TfrmARInvoices::mnuCopyNegClick);
    menus.popup("popPrintInvoice", _("Print Invoice..."), &TfrmARInvoices::mnuPrintInvoiceClick);
    menus.popup("popPDFInvoice", _("PDF Invoice..."), &TfrmARInvoices::mnuPDFInvoiceClick);
    menus.popup("popEmailInvoice", _("Email Invoice..."), &TfrmARInvoices::mnuEmailInvoiceClick);
    menus.popup("popExportInvoice", _("Export Invoice..."), &TfrmARInvoices::mnuExportInvoiceClick);
    menus.popup("popUnpost", QStringLiteral("Desregistrar"), &TfrmARInvoices::mnuUnpostClick);
    menus.popup("popCustomer", _("Customer"), &TfrmARInvoices::mnuCustomerClick);
    menus.popup("popPayments", _("Payment(s)"), &TfrmARInvoices::mnuPaymentsClick);
    menus.popup("popSalesHistory", _("Sales History"), &TfrmARInvoices::mnuSalesHistoryClick);
    addContactPopups({"CustomerName", "Phone", "EMail"});
}

void TfrmARInvoices::showCaption() {
    chkOutstanding->setChecked(outstanding());
    frame_->showFiltered(mnuFilter->isChecked());
    setWindowTitle(invoicesCaption(outstanding(), mnuFilter->isChecked()));
}

bool TfrmARInvoices::outstanding() const {
    return mnuOutstanding->isChecked();
}

// Drops the filter choices but keeps Outstanding, which is passed on to the new filter text. A
// list that already existed also forgets its customer lookups before the refresh, so that the rows
// are not filled from old ones.
void TfrmARInvoices::resetFromMenu(bool existed) {
    if (existed) {
        tblCustomer.forgetLookups();
        tblARInv.refresh();
    }
    ui::resetFilterDialog(filter_);
    mnuFilter->setChecked(false);
    applyFilter(invoicesFilterText({}, outstanding()));
}

void TfrmARInvoices::applyFilter(const QString& filter) {
    filterBy(filter);
}

// Narrows the list to one customer as if chosen in the filter dialog, creating the dialog if
// needed. The reset comes first, since afterwards it would clear the customer just set.
// Outstanding is left alone: with it ticked, the filter text combines this customer with the
// outstanding condition.
void TfrmARInvoices::showCustomer(qint64 customerId, const QString& customerName) {
    TfrmARInvoicesFilter* filter = filterDialog();
    filter->btnResetClick();
    filter->SelectedCustomerID = customerId;
    filter->editCustomer->setText(customerName);
    mnuFilter->setChecked(true);
    applyFilter(invoicesFilterText(filter->choice(), outstanding()));
    // show() and raise() leave a minimized window minimized, so it is restored first.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// filter_ is handed over by reference and is null until the dialog is first asked for; code that
// only wants existing choices tests the pointer instead of calling this.
TfrmARInvoicesFilter* TfrmARInvoices::filterDialog() {
    return ui::dialogOnce(filter_, *this);
}

TfrmARInvoicesFind* TfrmARInvoices::findDialog() {
    return ui::dialogOnce(find_, *this);
}

void TfrmARInvoices::btnFindClick() {
    ui::runOverList(*findDialog(), *this);
}

void TfrmARInvoices::mnuFilterClick() {
    ui::runOverList(*filterDialog(), *this);
}

// Turns off the dialog's filter only; an Outstanding tick goes on filtering the list.
void TfrmARInvoices::imgFilterOffClick() {
    ui::resetFilterDialog(filter_);
    mnuFilter->setChecked(false);
    applyFilter(invoicesFilterText({}, outstanding()));
}

// Serves both the menu item and the check box and leaves them equal. Clicking an empty box, for
// example, ticks the box but not the menu item; the item is then flipped to ticked and setting the
// box again changes nothing.
void TfrmARInvoices::mnuOutstandingClick() {
    // The menu item flips itself when triggered; the check box click arrives unflipped.
    if (sender() != mnuOutstanding)
        mnuOutstanding->setChecked(!mnuOutstanding->isChecked());
    chkOutstanding->setChecked(outstanding());
    // The dialog can hold choices while its filter is off, so they count only when mnuFilter is
    // ticked; otherwise an empty choice leaves Outstanding as the sole condition.
    const InvoicesFilterChoice choice =
        mnuFilter->isChecked() && filter_ != nullptr ? filter_->choice() : InvoicesFilterChoice{};
    applyFilter(invoicesFilterText(choice, outstanding()));
}

void TfrmARInvoices::mnuSortDateClick() {
    sortBy(kInvoicesByDate);
}

void TfrmARInvoices::mnuSortInvoicenoClick() {
    sortBy(kInvoicesByNumber);
}

// The tests run from left to right, so the field is read only from an open table with rows. A row
// whose ARInvoiceID is null counts as no invoice.
bool TfrmARInvoices::hasInvoice() {
    return tblARInv.active() && !tblARInv.isEmpty() && !tblARInv.fieldByName("ARInvoiceID").isNull();
}

// 0 means no invoice; the export, PDF, e-mail and print commands test for it.
qint64 TfrmARInvoices::currentId() {
    return hasInvoice() ? tblARInv.fieldByName("ARInvoiceID").asInteger() : 0;
}

void TfrmARInvoices::showRow() {
    showContacts();
}

void TfrmARInvoices::mnuNewClick() {
    ui::WaitCursor hourglass;
    // Id 0 asks for a new invoice, where mnuEditClick passes an existing id.
    ui::windowRegistry().openDocument("ARInvoice", 0);
}

void TfrmARInvoices::mnuEditClick() {
    // Edit on a list without a current invoice starts a new one.
    if (!hasInvoice())
        return mnuNewClick();
    ui::WaitCursor hourglass;
    ui::windowRegistry().openDocument("ARInvoice", currentId());
}

void TfrmARInvoices::mnuDeleteClick() {
    if (!hasInvoice())
        return;
    // Starts as Abandoned, so a deletion that is cut short cannot lead on to the reversing copy.
    InvoiceDeleteOutcome outcome = InvoiceDeleteOutcome::Abandoned;
    dsARInv.guarded([&] { outcome = deleteCurrentInvoice(tblARInv); });
    // The user may choose to reverse the invoice instead of deleting it; the copy is then made
    // from the row that is still current.
    if (outcome == InvoiceDeleteOutcome::ReverseWanted)
        mnuCopyNegClick();
}

// Opens a new invoice window and fills it from the current row. Cancelling the numbering ends the
// copy quietly, while an error during filling cancels the new invoice and travels on to guarded.
void TfrmARInvoices::copyCurrent(InvoiceCopyKind kind) {
    if (!hasInvoice())
        return;
    // Read before the refresh below, so the source does not depend on which row is current
    // afterwards.
    const qint64 source = currentId();
    dsARInv.guarded([&] {
        auto* window = new TfrmARInvoice;
        {
            // The inner block ends the wait cursor before the window is shown and stock is
            // checked.
            ui::WaitCursor hourglass;
            if (!window->startNew())
                return;  // the numbering was cancelled; the window has closed itself
            tblARInv.refresh();
            try {
                copyInvoiceInto(*window, source, kind);
            } catch (...) {
                // Without this the half-filled invoice would stay behind in a window that has not
                // been shown yet.
                window->btnCancelClick();
                throw;
            }
        }
        window->show();
        // A reversing copy carries negated quantities, so only a plain copy is checked against
        // stock.
        if (kind == InvoiceCopyKind::Same)
            window->CheckStockAvailable();
    });
}

void TfrmARInvoices::mnuCopyClick() {
    copyCurrent(InvoiceCopyKind::Same);
}

void TfrmARInvoices::mnuCopyNegClick() {
    copyCurrent(InvoiceCopyKind::Reversing);
}

void TfrmARInvoices::mnuUnpostClick() {
    explainInvoiceUnposting();
}

// Passes false, where closeEvent passes true for the offer made on closing. The list is refreshed
// only when posting was accepted.
void TfrmARInvoices::mnuPostClick() {
    dsARInv.guarded([this] {
        if (postARInvoices(*this, false) == QDialog::Accepted)
            mnuRefreshClick();
    });
}

void TfrmARInvoices::mnuPrintClick() {
    // The report is built inside the factory, so it takes the list's order, filter and Outstanding
    // state at the moment previewReport calls it.
    previewReport(
        [this] { return std::make_unique<TrptARInvoices>(tblARInv, outstanding(), shell::paperIsA4()); });
}

void TfrmARInvoices::mnuPrintInvoiceClick() {
    // An invoice left by printInvoiceLater goes before the current row. The id is cleared before
    // printing, so it serves once: with 57 pending and row 12 current, this call prints 57 and the
    // next one 12.
    const qint64 id = printPending_ != 0 ? printPending_ : currentId();
    printPending_ = 0;
    if (id == 0)
        return;
    dsARInv.guarded([&] {
        if (printOneInvoice(this, id))
            mnuRefreshClick();
    });
}

void TfrmARInvoices::mnuExportClick() {
    dsARInv.guarded([this] { exportInvoiceList(tblARInv); });
}

void TfrmARInvoices::mnuExportInvoiceClick() {
    if (const qint64 id = currentId(); id != 0)
        exportInvoice(shell::shell().database(), id);
}

void TfrmARInvoices::mnuPDFInvoiceClick() {
    if (const qint64 id = currentId(); id != 0)
        pdfInvoice(shell::shell().database(), id);
}

void TfrmARInvoices::mnuEmailInvoiceClick() {
    if (const qint64 id = currentId(); id != 0)
        emailInvoice(shell::shell().database(), id);
}

// Moves the list to the invoice and prints it once control is back in the event loop, so the
// caller can finish first. The timer is tied to this window and does not fire after its
// destruction.
void TfrmARInvoices::printInvoiceLater(qint64 invoiceId) {
    dsARInv.guarded([&] {
        tblCustomer.forgetLookups();  // a new customer's name
        // Filtered rows are read again before the search, as the saved invoice may have come under
        // the filter or left it.
        if (tblARInv.filtered())
            tblARInv.refresh();
        tblARInv.locate({"ARInvoiceID"}, {invoiceId});
    });
    // Kept as an id because the filter may hide the invoice and locate then cannot make it
    // current; it is printed all the same.
    printPending_ = invoiceId;
    QTimer::singleShot(0, this, &TfrmARInvoices::mnuPrintInvoiceClick);
}

void TfrmARInvoices::mnuPrintInvoicesClick() {
    dsARInv.guarded([this] {
        if (printUnprintedInvoices(this))
            mnuRefreshClick();
    });
}

void TfrmARInvoices::mnuInvoicePrintSetupClick() {
    dsARInv.guarded([this] { showInvoicePrintSetup(this); });
}

// Shows the payments of a posted invoice, or a message when there are none. An unposted invoice
// never gets a view: a POS amount of 50.00 brings the message that the payment is not yet created,
// an amount of zero the one that no payments exist.
void TfrmARInvoices::mnuPaymentsClick() {
    if (!hasInvoice())
        return;
    const QString number = tblARInv.fieldByName("InvoiceNo").asString();
    const QString none = _("No payments exist for invoice ") + "'" + number + "'" + ".";
    if (!tblARInv.fieldByName("Posted").asBoolean()) {
        const bool pos = tblARInv.fieldByName("POSPmtAmount").asCurrency() != engine::Currency();
        ui::dialogs().information(pos ? _("POS Payment not yet created because invoice ") + "'" + number +
                                            "'" + _(" not yet posted.")
                                      : none);
        return;
    }
    dsARInv.guarded([&] {
        // The view is built first because its row count decides whether it is shown; an empty one
        // is deleted before it appears.
        auto* view = new TfrmARInvoicePayments(currentId(), number, this);
        if (view->rowCount() == 0) {
            delete view;
            ui::dialogs().information(none);
            return;
        }
        // Just under the current row, past the first column.
        ui::placeUnder(*view, ui::cellRect(*DBGrid1, DBGrid1->currentIndex().siblingAtColumn(1)));
        view->show();
    });
}

// Finds the views by object name: either the bare name or the name with an underscore and a
// suffix. The 21 characters compared are the 20 of the name plus the underscore, so both literals
// and the count must change together.
void TfrmARInvoices::closePaymentViews() {
    for (QWidget* w : ui::windowRegistry().windows())
        if (w->objectName().left(21) == QLatin1String("frmARInvoicePayments_") ||
            w->objectName() == QLatin1String("frmARInvoicePayments"))
            w->close();
}

void TfrmARInvoices::mnuCustomerClick() {
    // An invoice without a customer has no document to open; the null test keeps it from being
    // passed on as an id.
    if (!hasInvoice() || tblARInv.fieldByName("CustomerID").isNull())
        return;
    const qint64 id = tblARInv.fieldByName("CustomerID").asInteger();
    dsARInv.guarded([id] { ui::windowRegistry().openDocument("Customer", id); });
}

void TfrmARInvoices::mnuSalesHistoryClick() {
    // The access check runs only when there is an invoice to show history for.
    if (!hasInvoice() || !shell::shell().HasAccess("SalesHistory", _("Sales History")))
        return;
    const qint64 id = tblARInv.fieldByName("CustomerID").asInteger();
    dsARInv.guarded([id] { ui::windowRegistry().openDocument("CustomerSalesHistory", id); });
}

void TfrmARInvoices::mnuRefreshClick() {
    dsARInv.guarded([this] {
        // Forgotten before the refresh, so that the rows pick up changed customer names and
        // numbers.
        tblCustomer.forgetLookups();
        tblARInv.refresh();
    });
}

void TfrmARInvoices::closeEvent(QCloseEvent* event) {
    // The payments views go before the posting offer is made, not after it.
    closePaymentViews();
    ledger::closeAfterPostingOffer(*event, dsARInv, [this] { return postARInvoices(*this, true); });
}

}  // namespace vorlix::receivables
