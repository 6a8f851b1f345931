// The AR payments list window: see ARPaymentsForm.h.
#include "receivables/paymentlist/ARPaymentsForm.h"

#include "engine/Field.h"
#include "ledger/common/PostingDialog.h"
#include "receivables/paymentlist/ARPaymentsFilterForm.h"
#include "receivables/paymentlist/ARPaymentsFindForm.h"
#include "receivables/paymentlist/ARPaymentsReport.h"
#include "receivables/paymentlist/PaymentListFields.h"
#include "receivables/paymentlist/PaymentReversal.h"
#include "receivables/paymentposting/ARPaymentsPostForm.h"
#include "receivables/payments/ARPaymentForm.h"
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

namespace vorlix::receivables {

namespace {

constexpr int kHelpContext = 230;
// Grid positions, in the same order as the columns in setupGrid; moving a column there without
// changing this list would mark the wrong ones for sorting and filtering. Reconciled comes last in
// the grid and has no entry, as nothing here refers to it.
enum Column { ColDate, ColPaidBy, ColReference, ColAmount, ColCustomerNo, ColName, ColPeriod, ColPosted };

}  // namespace

// The table is prepared and given its error handler before it is opened, and the window is built
// only once the data source has an open table. The sort mark is put on the date column to match
// the sort item that buildMenus ticks.
TfrmARPayments::TfrmARPayments(QWidget* parent)
    : PaymentListWindow("frmARPayments", {{"ARPmt", "ARInvPmt", "PaymentID"}, "CustomerID", "ARPayment"},
                        parent),
      tblARPmt(shell::shell().database(), "ARPmt") {
    tblARPmt.name = "tblARPmt";
    prepareARPaymentListTable(tblARPmt);
    shell::installEditError(tblARPmt);
    tblARPmt.open();
    dsARPmt.setDataset(&tblARPmt);
    buildWindow(tblARPmt, dsARPmt, {_("AR Payments"), _("AR Payments (Filtered)")});
    frame_->showSortColumn(ColDate);
    showRow();
}

TfrmARPayments::~TfrmARPayments() {
    // Detaches the source while everything still exists. Members are destroyed in reverse order,
    // dsARPmt before tblARPmt, and the child widgets go only later with the base class.
    dsARPmt.setDataset(nullptr);
}

void TfrmARPayments::buildButtons() {
    addRecordButtons();
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    frame_->addButton("btnFind", _("Find"), [this] { mnuFindClick(); });
    addFilterOffImage();
    frame_->addStretch();
}

void TfrmARPayments::setupGrid() {
    // Widths are given in design pixels and scaled to the screen in use.
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"PaymentDate", _("Date"), w(80)},
        {"PaidBy", _("Paid by"), w(75), Qt::AlignLeft},
        {"ChequeNo", _("Reference"), w(70)},
        {"ChequeAmount", _("Amount"), w(85)},
        {"CustomerNo", _("Customer no."), w(75)},
        {.fieldName = "CustomerName", .title = _("Name"), .width = w(190), .stretch = true},
        {"Periodppyyyy", _("Period"), w(55), Qt::AlignLeft},
        {"Posted", _("Posted"), w(45), Qt::AlignHCenter, Qt::AlignHCenter},
        {"Reconciled", _("Reconciled"), w(60), Qt::AlignHCenter, Qt::AlignHCenter},
    });
    useCommandGrid({"popNew", "popEdit", "popDelete", "popCopyNeg", "popReconciled", "popPhone", "popEMail",
                    "popCustomer"});
    // These are the columns that the filter can narrow: paid by, customer (number and name) and
    // posted. The bank can be filtered too but has no column.
    setFilterColumns({ColPaidBy, ColCustomerNo, ColName, ColPosted});
}

void TfrmARPayments::buildMenus(QMenuBar& bar) {
    const ui::ListMenuItems<TfrmARPayments> menus(*this);
    QMenu* file = bar.addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmARPayments::mnuPrintClick);
    addExitItem(file);
    QMenu* records = bar.addMenu(_("&Records"));
    addRecordItems(records);
    menus.item(records, "mnuCopyNeg", _("C&opy -ve"), [this] { mnuCopyNegClick(); });
    records->addSeparator();
    menus.item(records, "mnuFind", _("&Find..."), &TfrmARPayments::mnuFindClick)
        ->setShortcut(QKeySequence("Ctrl+F"));
    records->addSeparator();
    menus.item(records, "mnuPost", _("&Post..."), &TfrmARPayments::mnuPostClick);
    addReconciledItem(records);
    QMenu* view = bar.addMenu(_("&View"));
    // Being checkable, the item has already changed its tick when its handler runs, so refilter
    // and caption can read the new state straight from it.
    mnuOutstanding =
        menus.item(view, "mnuOutstanding", _("&Outstanding"), &TfrmARPayments::mnuOutstandingClick);
    mnuOutstanding->setCheckable(true);
    mnuOutstanding->setShortcut(QKeySequence("Ctrl+O"));
    // The tick follows the filter in force, not the click: the dialog's OK sets it.
    mnuFilter = addTickItem(view, "mnuFilter", _("&Filter..."), [this] { mnuFilterClick(); });
    QMenu* sort = view->addMenu(_("&Sort by"));
    sort->setObjectName("mnuSortBy");
    addSortItem(sort, "mnuSortDate", _("&Date"), kPaymentsByDate, ColDate)->setChecked(true);
    addSortItem(sort, "mnuSortReference", _("&Reference"), kPaymentsByReference, ColReference);
    menus.item(view, "mnuCustomer", _("&Customer"), &TfrmARPayments::mnuCustomerClick);
    addRefreshItem(view);
    addHelpMenu(bar, "mnuARPaymentsHelp", _("AR Payments &Help"), kHelpContext);

    addRecordPopups();
    menus.popup("popCopyNeg", _("Copy -ve"), [this] { mnuCopyNegClick(); });
    addReconciledPopup();
    addContactPopups({"CustomerName", "CustomerPhone", "CustomerEMail"});
    menus.popup("popCustomer", _("Customer"), &TfrmARPayments::mnuCustomerClick);
}

// The two ticks are independent, so there are four titles. They are read from the menu items,
// which must therefore be up to date before showCaption is called.
QString TfrmARPayments::caption() const {
    const bool outstanding = mnuOutstanding->isChecked(), filtered = mnuFilter->isChecked();
    if (outstanding && filtered)
        return _("AR Payments (Outstanding, Filtered)");
    if (outstanding)
        return _("AR Payments (Outstanding)");
    return filtered ? _("AR Payments (Filtered)") : _("AR Payments");
}

void TfrmARPayments::showCaption() {
    frame_->showFiltered(mnuFilter->isChecked());
    setWindowTitle(caption());
}

// Returns the list to all payments without going through refilter. The rows are reread only if the
// window existed before. The old filter text stays on the table but has no effect once filtering
// is off.
void TfrmARPayments::resetFromMenu(bool existed) {
    if (existed)
        tblARPmt.refresh();
    ui::resetFilterDialog(filter_);
    mnuFilter->setChecked(false);
    mnuOutstanding->setChecked(false);
    tblARPmt.setFiltered(false);
    showCaption();
}

void TfrmARPayments::showCustomer(qint64 customerId, const QString& customerName) {
    TfrmARPaymentsFilter* filter = filterDialog();
    // Reset comes before setCustomer so that a bank, paid-by or posted choice left from earlier
    // use cannot hide some of this customer's payments. Outstanding is not unticked here, and if
    // it is ticked refilter still applies it.
    filter->btnResetClick();
    filter->setCustomer(customerId, customerName);
    mnuFilter->setChecked(true);
    refilter();
    // A minimized window has to be restored first, since show alone would leave it minimized.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TfrmARPayments::refilter() {
    // Three cases: with Filter ticked, the dialog's choices combined with Outstanding; with only
    // Outstanding ticked, its own filter; otherwise an empty text, which means no filter. filter_
    // is null until the dialog is first asked for, hence the test.
    const QString text = mnuFilter->isChecked() && filter_ != nullptr
                             ? paymentsFilterText(filter_->choice(), mnuOutstanding->isChecked())
                         : mnuOutstanding->isChecked() ? outstandingFilter()
                                                       : QString();
    dsARPmt.guarded([&] {
        if (text.isEmpty()) {
            tblARPmt.setFiltered(false);
        } else {
            // The text is set before filtering is turned on, so the table is not filtered by the
            // previous text in between.
            tblARPmt.setFilter(text);
            tblARPmt.setFiltered(true);
        }
        tblARPmt.refresh();
    });
    FormShow();
}

TfrmARPaymentsFilter* TfrmARPayments::filterDialog() {
    // Creates the dialog on first use and keeps it in filter_, so its choices last between uses
    // and refilter can read them while it is hidden.
    return ui::dialogOnce(filter_, *this);
}

TfrmARPaymentsFind* TfrmARPayments::findDialog() {
    return ui::dialogOnce(find_, *this);
}

void TfrmARPayments::mnuFindClick() {
    ui::runOverList(*findDialog(), *this);
}

void TfrmARPayments::mnuFilterClick() {
    ui::runOverList(*filterDialog(), *this);
}

void TfrmARPayments::imgFilterOffClick() {
    ui::resetFilterDialog(filter_);
    // The tick is cleared before refilter so that the dialog is left out; an Outstanding tick
    // stays in force, and the list may still be narrowed.
    mnuFilter->setChecked(false);
    refilter();
}

void TfrmARPayments::mnuOutstandingClick() {
    // The item ticks itself when triggered.
    refilter();
}

// The inner block limits the hourglass to creating and numbering the payment, so the normal cursor
// is back before the window shows. On a cancelled numbering the pointer must not be used again,
// because the window has closed itself.
void TfrmARPayments::mnuNewClick() {
    dsARPmt.guarded([this] {
        TfrmARPayment* window = nullptr;
        {
            ui::WaitCursor hourglass;
            window = new TfrmARPayment;
            if (!window->startNew())
                return;  // the numbering was cancelled; the window closed itself
        }
        window->show();
    });
}

TfrmARPayment* TfrmARPayments::mnuCopyNegClick() {
    // openReversal supplies the entry window and the id of the source payment; the callback fills
    // that window's payment with the reversal.
    return openReversal<TfrmARPayment>(
        [](TfrmARPayment& window, qint64 source) { enterReversal(window.payment, source); });
}

void TfrmARPayments::mnuDeleteClick() {
    if (!hasPayment())
        return;
    // The question names the payment by its reference, or by its customer when it has none.
    const QString reference = tblARPmt.fieldByName("ChequeNo").asString();
    const QString question = reference.isEmpty()
                                 ? C_("customer payment", "Delete payment for ") + "'" +
                                       tblARPmt.fieldByName("CustomerName").asString() + "'" + "?"
                                 : C_("customer payment", "Delete payment ") + "'" + reference + "'" + "?";
    if (ui::dialogs().okCancel(question) != ui::Answer::Ok)
        return;
    // False ends the command here. True leads on to the explanation that a posted payment cannot
    // be deleted and to the offer of a reversal.
    if (!deleteUnlessPosted())
        return;
    const QString offer =
        C_("customer payment", "Posted payments cannot be deleted...") + "\n\n" +
        _("To undo a payment after posting, you must \"reverse\" it (enter it again with the "
          "opposite amount).") +
        "\n" + _("menu Records | Copy -ve") + "\n\n" + _("Crear Pago de Reversion ahora?");
    if (ui::dialogs().yesNo(offer) == ui::Answer::Yes)
        mnuCopyNegClick();
}

void TfrmARPayments::mnuPrintClick() {
    // The report is built inside the callback, so previewReport decides when. It gets the list's
    // table to copy its order and filter, and the Outstanding tick only for its title.
    previewReport([this] {
        return std::make_unique<TrptARPayments>(tblARPmt, shell::paperIsA4(), mnuOutstanding->isChecked());
    });
}

void TfrmARPayments::mnuPostClick() {
    // The dialog is created under the hourglass, which ends before the dialog runs and waits for
    // the user. It is owned by this scope and destroyed when the posting is over.
    dsARPmt.guarded([this] {
        std::unique_ptr<TfrmARPaymentsPost> post;
        {
            ui::WaitCursor hourglass;
            post = std::make_unique<TfrmARPaymentsPost>(this);
        }
        ledger::runPostingThenVouchers(*post, *this, false);
    });
    // Posting can change the listed rows, so the list is reread afterwards, whatever the outcome
    // of the dialog.
    mnuRefreshClick();
}

void TfrmARPayments::mnuCustomerClick() {
    // The hasPayment test comes first, so CustomerID is not read when there is no current payment;
    // a payment without a customer opens nothing.
    if (!hasPayment() || tblARPmt.fieldByName("CustomerID").isNull())
        return;
    const qint64 id = tblARPmt.fieldByName("CustomerID").asInteger();
    dsARPmt.guarded([id] { ui::windowRegistry().openDocument("Customer", id); });
}

void TfrmARPayments::mnuRefreshClick() {
    dsARPmt.guarded([this] {
        shell::lookUps().tblCustomer.refresh();
        tblARPmt.refresh();
    });
}

void TfrmARPayments::closeEvent(QCloseEvent* event) {
    // Closing goes through the shared posting offer, which receives the event and a callback that
    // runs the posting dialog. The callback passes true where mnuPostClick passes false, and hands
    // the result back to the offer.
    ledger::closeAfterPostingOffer(*event, dsARPmt, [this] {
        std::unique_ptr<TfrmARPaymentsPost> post;
        {
            ui::WaitCursor hourglass;
            post = std::make_unique<TfrmARPaymentsPost>(this);
        }
        return ledger::runPostingThenVouchers(*post, *this, true);
    });
}

}  // namespace vorlix::receivables
