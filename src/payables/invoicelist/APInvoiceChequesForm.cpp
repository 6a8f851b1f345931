// The payments of one AP invoice: see APInvoiceChequesForm.h.
#include "payables/invoicelist/APInvoiceChequesForm.h"

#include "engine/Field.h"
#include "payables/common/PaidBy.h"
#include "payables/invoicelist/APInvoiceListFields.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/DateEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/CommandGrid.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace vorlix::payables {

namespace {

constexpr int kShownRows = 4;  // the title row included

}  // namespace

// Builds the window with its query still closed; showPaymentsOf supplies the invoice and opens it.
TfrmAPInvoiceCheques::TfrmAPInvoiceCheques(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), qryAPInvChq(shell::shell().database()) {
    // Closing deletes the window, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmAPInvoiceCheques"));
    setWindowTitle(_("Payment(s)"));
    qryAPInvChq.sql = {"SELECT IC.ChequeID, IC.PaymentAmount,",
                       "C.ChequeNo, C.ChequeDate, C.ChequeAmount, C.PaidBy", "FROM APInvChq IC",
                       "INNER JOIN APCheq C ON C.ChequeID = IC.ChequeID", "WHERE APInvoiceID = :APInvoiceID"};
    // showPaymentsOf closes and reopens the query for an invoice, and this hook gives the fields
    // their display texts once it is open.
    qryAPInvChq.afterOpen = [](engine::Dataset& d) {
        d.fieldByName("PaidBy").onGetText = [](const engine::Field& f, bool) {
            return paidByText(int(f.asInteger()));
        };
        d.fieldByName("ChequeNo").onGetText = [](const engine::Field& f, bool) {
            // Only a cheque, code 2, can be waiting for its number, the same test by which
            // ChequeRun picks its payments. Other methods without a reference show the field's own
            // text.
            if (f.isNull() && f.dataset().fieldByName("PaidBy").asInteger() == 2)
                return _("Not Printed");
            return f.asString();
        };
        shell::DateEdit::bindDateField(d.fieldByName("ChequeDate"));
        for (const char* amount : {"PaymentAmount", "ChequeAmount"})
            d.fieldByName(amount).displayFormat = kListAmountFormat;
    };

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"PaidBy", _("Paid by"), w(99), Qt::AlignLeft},
        {"ChequeNo", _("Reference"), w(67)},
        {"ChequeDate", _("Date"), w(74)},
        {"PaymentAmount", _("Payment"), w(78)},
        {"ChequeAmount", _("Payment Total"), w(83)},
    });
    auto* popPayment = new QAction(_("Payment"), this);
    popPayment->setObjectName("popPayment");
    connect(popPayment, &QAction::triggered, this, &TfrmAPInvoiceCheques::mnuPaymentClick);
    // The action is named here by its object name, so the two strings must change together.
    ui::setUpCommandGrid(*DBGrid1, *this, [this] { mnuPaymentClick(); }, {"popPayment"});

    auto* btnCancel = new QPushButton(_("&Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
    auto* status = new QLabel(_("Double-click to show payment"), this);
    status->setObjectName("StatusBar1");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status, 1);
    bottom->addWidget(btnCancel);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    root->addWidget(DBGrid1);
    root->addLayout(bottom);
    dsAPInvChq.setDataset(&qryAPInvChq);
    DBGrid1->setDataSource(&dsAPInvChq);
    // Rebuilds the title from invoiceNo_, which showPaymentsOf sets before reopening, so a layout
    // change during the opening already shows the new number.
    connect(&dsAPInvChq, &ui::DataSource::layoutChanged, this,
            [this] { setWindowTitle(_("Payment(s) for invoice ") + invoiceNo_); });
    ui::windowRegistry().add(this);
}

// Members are destroyed before the child widgets, which Qt deletes in the base destructor.
// Detaching first keeps the grid and data source from reaching a query that is gone.
TfrmAPInvoiceCheques::~TfrmAPInvoiceCheques() {
    dsAPInvChq.setDataset(nullptr);
}

// Can be called again for another invoice: the query is closed before the parameter changes. False
// means the invoice has no payments; the window is not shown or closed here.
bool TfrmAPInvoiceCheques::showPaymentsOf(qint64 invoiceId, const QString& invoiceNo) {
    invoiceNo_ = invoiceNo;
    qryAPInvChq.close();
    qryAPInvChq.setParam("APInvoiceID", invoiceId);
    qryAPInvChq.open();
    setWindowTitle(_("Payment(s) for invoice ") + invoiceNo_);
    return !qryAPInvChq.isEmpty();
}

void TfrmAPInvoiceCheques::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const int rowHeight = DBGrid1->verticalHeader()->defaultSectionSize();
    // With a 22 pixel header, 20 pixel rows and a frame of 1, the grid gets 22 + 3 * 20 + 2 = 84
    // pixels.
    const int gridHeight =
        DBGrid1->horizontalHeader()->height() + rowHeight * (kShownRows - 1) + 2 * DBGrid1->frameWidth();
    // The columns as the data has sized them, with room for the scroll bar and the margins.
    const int gridWidth = DBGrid1->fittingWidth(shell::ScreenScale);
    // The window less its grid is what the margins and bottom row take, and that part is kept. A
    // window 140 high with a grid of 100 and a wanted 84 becomes 124.
    resize(width() - DBGrid1->width() + gridWidth, height() - DBGrid1->height() + gridHeight);
}

void TfrmAPInvoiceCheques::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape)
        return void(close());
    QWidget::keyPressEvent(event);
}

void TfrmAPInvoiceCheques::mnuPaymentClick() {
    if (qryAPInvChq.isEmpty())
        return;
    const qint64 id = qryAPInvChq.fieldByName("ChequeID").asInteger();
    // Taken before the opening, because the new window is looked up by this name afterwards; asked
    // for later, the registry could answer with the following name.
    const QString entryName = ui::windowRegistry().nextEntryName("frmAPCheque");
    // Starts as Refused, so if the guarded call ends without a result, neither the message nor the
    // move below happens.
    ui::WindowRegistry::OpenResult result = ui::WindowRegistry::OpenResult::Refused;
    dsAPInvChq.guarded([&] {
        // Lives only inside the lambda, so the wait cursor ends before a message is shown.
        ui::WaitCursor hourglass;
        result = ui::windowRegistry().openDocument("APCheque", id);
    });
    // NotFound is reported, Shown places the new window, and Refused does nothing more here. If no
    // window bears the expected name, none is moved.
    if (result == ui::WindowRegistry::OpenResult::NotFound)
        ui::dialogs().information(_("Payment not found...") + "\n" + _("It may have been purged."));
    else if (QWidget* entry = ui::windowRegistry().find(entryName);
             result == ui::WindowRegistry::OpenResult::Shown && entry != nullptr)
        entry->move(frameGeometry().left(), frameGeometry().bottom() + 1);
}

}  // namespace vorlix::payables
