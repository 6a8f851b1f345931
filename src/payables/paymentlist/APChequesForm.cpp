// The AP payments list window: see APChequesForm.h.
#include "payables/paymentlist/APChequesForm.h"

#include "engine/Field.h"
#include "ledger/common/PostingDialog.h"
#include "payables/cheques/APChequesPrintForm.h"
#include "payables/paymentlist/APChequeDelete.h"
#include "payables/paymentlist/APChequeListFields.h"
#include "payables/paymentlist/APChequeReversal.h"
#include "payables/paymentlist/APChequesFilterForm.h"
#include "payables/paymentlist/APChequesFindForm.h"
#include "payables/paymentlist/APChequesReport.h"
#include "payables/paymentposting/APChequesPostForm.h"
#include "payables/payments/APChequeForm.h"
#include "payables/payments/APChequeNewForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/ListDialogs.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <memory>

namespace vorlix::payables {

namespace {

constexpr int kHelpContext = 130;
// Positions in the grid, which must follow the order of setColumns: ColPeriod is 6, and
// "Periodppyyyy" is the seventh column there. Sorting and filter marks refer to columns by these
// numbers, so moving a column means moving its name here.
enum Column { ColDate, ColPaidBy, ColReference, ColAmount, ColVendorNo, ColName, ColPeriod, ColPosted };
// The index used by Sort by Reference, as kPaymentsByDate is for Sort by Date.
constexpr const char* kByReference = "ChequeNo";

}  // namespace

// The vendors are opened first because the payments table looks its vendor columns up in them. The
// payments table is prepared while still closed, then opened, and the window is built on it once
// its rows can be read.
TfrmAPCheques::TfrmAPCheques(QWidget* parent)
    : PaymentListWindow("frmAPCheques", {kAPPaymentTables, "VendorID", "APCheque"}, parent),
      tblVendor(shell::shell().database(), "Vendor"),
      tblAPCheq(shell::shell().database(), "APCheq") {
    tblVendor.readOnly = true;
    // Cached vendor values do not follow later changes by themselves, which is why the refreshing
    // methods call forgetLookups.
    tblVendor.cacheLookups = true;
    tblVendor.open();
    tblAPCheq.name = "tblAPCheq";
    // Must precede open(): the added fields and the afterOpen handler take effect when the table
    // opens.
    prepareAPChequeListTable(tblAPCheq, tblVendor, false);
    shell::installEditError(tblAPCheq);
    tblAPCheq.open();
    dsAPCheq.setDataset(&tblAPCheq);
    buildWindow(tblAPCheq, dsAPCheq, {_("AP Payments"), _("AP Payments (Filtered)")});
    frame_->showSortColumn(ColDate);
    showRow();
}

TfrmAPCheques::~TfrmAPCheques() {
    disconnect(&dsAPCheq, nullptr, this, nullptr);  // no handler runs on a window being destroyed
    // The members are destroyed after this body; detaching here keeps the source from pointing at
    // a table that is already gone.
    dsAPCheq.setDataset(nullptr);
}

void TfrmAPCheques::buildButtons() {
    addRecordButtons();
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    frame_->addButton("btnFind", _("Find"), [this] { mnuFindClick(); });
    addFilterOffImage();
    frame_->addStretch();
}

void TfrmAPCheques::setupGrid() {
    // Widths are given in design pixels and scaled to the user's screen setting.
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"ChequeDate", _("Date"), w(80)},
        {"PaidBy", _("Paid by"), w(88), Qt::AlignLeft},  // "Transferencia" whole
        {"ChequeNo", _("Reference"), w(75)},
        {"ChequeAmount", _("Amount"), w(85), Qt::AlignRight, Qt::AlignHCenter},
        {"VendorNo", _("Vendor no."), w(75)},
        {.fieldName = "VendorName", .title = _("Name"), .width = w(190), .stretch = true},
        {"Periodppyyyy", _("Period"), w(55), Qt::AlignLeft},
        {"Posted", _("Posted"), w(45), Qt::AlignHCenter, Qt::AlignHCenter},
        {"Reconciled", _("Reconciled"), w(60), Qt::AlignHCenter, Qt::AlignHCenter},
    });
    // These names have to match the object names of the popup items, such as popCopyNeg and
    // popVendor made in buildMenus.
    useCommandGrid({"popNew", "popEdit", "popDelete", "popCopyNeg", "popReconciled", "popVendor", "popPhone",
                    "popEMail"});
    // Bank and Printed can also be filtered on but have no column in this grid, so they are not
    // named.
    setFilterColumns({ColPaidBy, ColVendorNo, ColName, ColPosted});
}

// Besides building the menus, this sets mnuOutstanding and mnuFilter, whose ticks the other
// methods read as the state of the view. It must therefore have run before the first showView or
// showCaption.
void TfrmAPCheques::buildMenus(QMenuBar& bar) {
    const ui::ListMenuItems<TfrmAPCheques> menus(*this);
    QMenu* file = bar.addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmAPCheques::mnuPrintClick);
    // The United States read "check" everywhere.
    const bool us = shell::UserCountry == "United States";
    const QString printText = us ? _("Print &Checks...") : _("Print &Cheques...");
    menus.item(file, "mnuPrintCheques", printText, &TfrmAPCheques::mnuPrintChequesClick);
    addExitItem(file);
    QMenu* records = bar.addMenu(_("&Records"));
    addRecordItems(records);
    menus.item(records, "mnuCopyNeg", _("C&opy -ve"), [this] { mnuCopyNegClick(); });
    records->addSeparator();
    menus.item(records, "mnuFind", _("&Find..."), &TfrmAPCheques::mnuFindClick)
        ->setShortcut(QKeySequence("Ctrl+F"));
    records->addSeparator();
    menus.item(records, "mnuPost", _("&Post..."), &TfrmAPCheques::mnuPostClick);
    mnuReconciled =
        menus.item(records, "mnuReconciled", _("&Reconciled"), &TfrmAPCheques::mnuReconciledClick);
    mnuReconciled->setCheckable(true);
    QMenu* view = bar.addMenu(_("&View"));
    mnuOutstanding =
        addTickItem(view, "mnuOutstanding", _("&Outstanding"), [this] { mnuOutstandingClick(); });
    mnuOutstanding->setShortcut(QKeySequence("Ctrl+O"));
    mnuFilter = addTickItem(view, "mnuFilter", _("&Filter..."), [this] { mnuFilterClick(); });
    QMenu* sort = view->addMenu(_("&Sort by"));
    sort->setObjectName("mnuSortBy");
    // Starts ticked because the table opens in this order, set by prepareAPChequeListTable, and
    // the constructor marks the date column to match.
    addSortItem(sort, "mnuSortDate", _("&Date"), kPaymentsByDate, ColDate)->setChecked(true);
    addSortItem(sort, "mnuSortReference", _("&Reference"), kByReference, ColReference);
    menus.item(view, "mnuVendor", _("&Vendor"), &TfrmAPCheques::mnuVendorClick);
    addRefreshItem(view);
    addHelpMenu(bar, "mnuAPChequesHelp", _("AP Payments &Help"), kHelpContext);

    addRecordPopups();
    menus.popup("popCopyNeg", _("Copy -ve"), [this] { mnuCopyNegClick(); });
    addReconciledPopup();
    menus.popup("popVendor", _("Vendor"), &TfrmAPCheques::mnuVendorClick);
    // The phone and e-mail are not grid columns; they come from the lookup fields that
    // prepareAPChequeListTable added.
    addContactPopups({"VendorName", "VendorPhone", "VendorEMail"});
}

void TfrmAPCheques::showCaption() {
    frame_->showFiltered(mnuFilter->isChecked());
    setWindowTitle(apChequesCaption(mnuOutstanding->isChecked(), mnuFilter->isChecked()));
}

// Brings the rows and the caption into line with choice_ and the two ticks. Callers change those
// first and then call this. An empty filter text means that all payments are shown.
void TfrmAPCheques::showView() {
    const bool filterOn = mnuFilter->isChecked();
    const bool outstanding = mnuOutstanding->isChecked();
    const QString text = apChequesFilterText(choice_, filterOn, outstanding);
    // Only what changed is set: each change reads the rows again.
    dsAPCheq.guarded([&] {
        // An empty text is not stored; the old one stays while filtering is switched off. Turning
        // Outstanding on, off and on again thus sets the text once and afterwards just switches
        // filtering.
        if (!text.isEmpty() && tblAPCheq.filter() != text)
            tblAPCheq.setFilter(text);
        // Comes after the text, so that filtering is not switched on with the previous text.
        if (tblAPCheq.filtered() != !text.isEmpty())
            tblAPCheq.setFiltered(!text.isEmpty());
        tblAPCheq.first();
    });
    showCaption();
}

// Puts the list back to all payments, including Outstanding, which imgFilterOffClick leaves alone.
// A window that already existed rereads its rows; a new one has just read them in its constructor.
void TfrmAPCheques::resetFromMenu(bool existed) {
    if (existed) {
        tblVendor.forgetLookups();
        tblAPCheq.refresh();
    }
    ui::resetFilterDialog(filter_);
    // The choice and both ticks are cleared before showView, which builds the filter from them.
    choice_ = {};
    mnuFilter->setChecked(false);
    mnuOutstanding->setChecked(false);
    showView();
}

// Outstanding keeps its tick, so it goes on narrowing the rows together with the new choice. An
// empty choice unticks Filter.
void TfrmAPCheques::applyFilter(const APChequesFilterChoice& choice) {
    choice_ = choice;
    mnuFilter->setChecked(choice.chosen());
    showView();
}

// Replaces the whole filter with one vendor. An existing dialog is reset before the vendor is set,
// so that no earlier bank or paid-by choice remains in it; a dialog made later takes the vendor
// from choice_ in filterDialog.
void TfrmAPCheques::showVendorPayments(qint64 vendorId) {
    if (filter_ != nullptr) {
        filter_->btnResetClick();
        filter_->presetVendor(vendorId);
    }
    APChequesFilterChoice choice;
    choice.vendorId = vendorId;
    applyFilter(choice);
}

void TfrmAPCheques::mnuOutstandingClick() {
    ui::WaitCursor hourglass;
    // The tick is the state that showView reads, so it is flipped first.
    mnuOutstanding->setChecked(!mnuOutstanding->isChecked());
    showView();
}

// Made at first use and kept. The list may already be filtered by then, through
// showVendorPayments, so the new dialog is given the current choice.
TfrmAPChequesFilter* TfrmAPCheques::filterDialog() {
    if (filter_ == nullptr) {
        filter_ = new TfrmAPChequesFilter(*this);
        filter_->setChoice(choice_);
    }
    return filter_;
}

TfrmAPChequesFind* TfrmAPCheques::findDialog() {
    return ui::dialogOnce(find_, *this);
}

void TfrmAPCheques::mnuFilterClick() {
    ui::runOverList(*filterDialog(), *this);
}

// Clears the dialog, the stored choice and the Filter tick together; if one were left, the dialog
// and the list would disagree. Outstanding stays as it is.
void TfrmAPCheques::imgFilterOffClick() {
    ui::resetFilterDialog(filter_);
    choice_ = {};
    mnuFilter->setChecked(false);
    showView();
}

void TfrmAPCheques::mnuFindClick() {
    ui::runOverList(*findDialog(), *this);
}

void TfrmAPCheques::mnuNewClick() {
    // Starts as Rejected, so that a run ended by an error does not count as payments entered and
    // the list is not reread.
    int result = QDialog::Rejected;
    dsAPCheq.guarded([&] { result = newAPPayments(*this); });
    if (result == QDialog::Accepted)
        mnuRefreshClick();
}

// Returns the entry window of the reversal, or null for a void payment. With no current payment
// the test is passed over and openReversal takes over.
TfrmAPCheque* TfrmAPCheques::mnuCopyNegClick() {
    if (hasPayment() && tblAPCheq.fieldByName("Void").asBoolean()) {
        ui::dialogs().error(voidChequeReversalRefusal());
        return nullptr;
    }
    return openReversal<TfrmAPCheque>(
        [](TfrmAPCheque& window, qint64 source) { enterAPChequeReversal(window, source); });
}

// The confirmation comes first for posted payments too. deleteUnlessPosted returns true when the
// payment is posted, and then the user is offered a reversal, which goes through mnuCopyNegClick
// and so still refuses a void one.
void TfrmAPCheques::mnuDeleteClick() {
    if (!hasPayment())
        return;
    const QString question = deletePaymentQuestion(tblAPCheq.fieldByName("ChequeNo").asString(),
                                                   tblAPCheq.fieldByName("VendorName").asString());
    if (ui::dialogs().okCancel(question) != ui::Answer::Ok)
        return;
    if (deleteUnlessPosted() && ui::dialogs().yesNo(postedPaymentQuestion()) == ui::Answer::Yes)
        mnuCopyNegClick();
}

void TfrmAPCheques::mnuPrintClick() {
    // The report is made when previewReport calls the function, and is given the list's own table
    // and the state of Outstanding at that moment.
    previewReport([this] {
        return std::make_unique<TrptAPCheques>(tblAPCheq, shell::paperIsA4(), mnuOutstanding->isChecked());
    });
}

void TfrmAPCheques::mnuPrintChequesClick() {
    bool printed = false;
    dsAPCheq.guarded([&] { printed = printCheques(this); });
    // The list is reread just when something was printed, since printing may have changed the
    // payments shown.
    if (printed)
        mnuRefreshClick();
}

void TfrmAPCheques::mnuPostClick() {
    int result = QDialog::Rejected;
    // The second argument tells a call from the menu (false) from the one closeEvent makes (true).
    dsAPCheq.guarded([&] { result = postAPPayments(*this, false); });
    if (result == QDialog::Accepted)
        mnuRefreshClick();
}

void TfrmAPCheques::mnuVendorClick() {
    // A payment without a vendor has no vendor window to open.
    if (!hasPayment() || tblAPCheq.fieldByName("VendorID").isNull())
        return;
    const qint64 id = tblAPCheq.fieldByName("VendorID").asInteger();
    ui::WaitCursor hourglass;
    dsAPCheq.guarded([id] { ui::windowRegistry().openDocument("Vendor", id); });
}

void TfrmAPCheques::mnuRefreshClick() {
    dsAPCheq.guarded([this] {
        // The shared vendors stay closed until a picker opens them.
        if (engine::Table& vendors = shell::lookUps().tblVendor; vendors.active())
            vendors.refresh();
        // The cached vendor values are dropped before the payments are reread; the other way
        // round, the rows could be filled from the old cache.
        tblVendor.forgetLookups();
        tblAPCheq.refresh();
    });
}

// Runs the posting step before the window closes. ResultAbort alone keeps the window open; other
// results, including the initial Rejected left by an error, let it close.
void TfrmAPCheques::closeEvent(QCloseEvent* event) {
    int result = QDialog::Rejected;
    dsAPCheq.guarded([&] { result = postAPPayments(*this, true); });
    if (result == ledger::PostingDialog::ResultAbort)
        return event->ignore();
    event->accept();
}

}  // namespace vorlix::payables
