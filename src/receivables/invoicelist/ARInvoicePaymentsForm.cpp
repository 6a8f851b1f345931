// The payments view of an invoice: see ARInvoicePaymentsForm.h.
#include "receivables/invoicelist/ARInvoicePaymentsForm.h"

#include "engine/Field.h"
#include "receivables/PaidBy.h"
#include "receivables/invoicelist/InvoiceListFields.h"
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
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace vorlix::receivables {

namespace {

constexpr int kRowsShown = 5;

}  // namespace

TfrmARInvoicePayments::TfrmARInvoicePayments(qint64 invoiceId, const QString& invoiceNo, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), qryARInvPmt(shell::shell().database()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName("frmARInvoicePayments"));
    setWindowTitle(_("Payment(s)"));
    // ARInvPmt gives this invoice's share of a payment, ARPmt the payment itself. The inner join
    // drops a share whose payment record no longer exists.
    qryARInvPmt.sql = {"SELECT IP.PaymentID, IP.PaymentAmount, IP.DiscTakenAmount, IP.WriteOffAmount,",
                       "P.ChequeNo, P.PaymentDate, P.ChequeAmount, P.PaidBy",
                       "FROM ARInvPmt IP",
                       "INNER JOIN ARPmt P ON P.PaymentID = IP.PaymentID",
                       "WHERE ARInvoiceID = :ARInvoiceID"};
    qryARInvPmt.setParam("ARInvoiceID", invoiceId);
    // Set before open() so that it runs for this opening and the fields have their formats before
    // the grid is attached.
    qryARInvPmt.afterOpen = [](engine::Dataset& d) {
        shell::DateEdit::bindDateField(d.fieldByName("PaymentDate"));
        for (const char* money : {"PaymentAmount", "DiscTakenAmount", "WriteOffAmount", "ChequeAmount"})
            d.fieldByName(money).displayFormat = kMoneyFormat;
        // The field holds a number, shown as words that depend on whether the user's country is
        // the United States. A null stays blank instead of being read as 0.
        d.fieldByName("PaidBy").onGetText = [](const engine::Field& f, bool) {
            return f.isNull() ? QString() : PaidByText(int(f.asInteger()), shell::UserCountry == "United States");
        };
    };
    qryARInvPmt.open();
    dsARInvPmt.setDataset(&qryARInvPmt);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataSource(&dsARInvPmt);
    // Column widths are given in design pixels and scaled to the screen here.
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"PaidBy", _("Paid by"), w(99), Qt::AlignLeft},
        {"ChequeNo", _("Reference"), w(63)},
        {"PaymentDate", _("Date"), w(74)},
        {"PaymentAmount", _("Payment"), w(78)},
        {"DiscTakenAmount", _("Discount"), w(57)},
        {"WriteOffAmount", _("Write-Off"), w(58)},
        {"ChequeAmount", _("Payment Total"), w(83)},
    });
    auto* popPayment = new QAction(_("Payment"), this);
    popPayment->setObjectName("popPayment");
    connect(popPayment, &QAction::triggered, this, &TfrmARInvoicePayments::popPaymentClick);
    // The action already carries the object name that is passed here. The grid's own command and
    // the pop-up entry both end in popPaymentClick.
    ui::setUpCommandGrid(*DBGrid1, *this, [this] { popPaymentClick(); }, {"popPayment"});

    auto* btnCancel = new QPushButton(_("&Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    // The button takes no focus, so the keyboard stays with the grid; Escape still reaches it
    // through the shortcut.
    btnCancel->setFocusPolicy(Qt::NoFocus);
    btnCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btnCancel, &QPushButton::clicked, this, &QWidget::close);
    auto* status = new QLabel(_("Double-click to show payment"), this);
    status->setObjectName("StatusBar1");
    status->setFrameShape(QFrame::StyledPanel);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(DBGrid1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status, 1);
    bottom->addWidget(btnCancel);
    root->addLayout(bottom);
    ui::translateComponent(this);
    // Set after translateComponent has run, this replaces the plain title given at the start with
    // one that holds the invoice number.
    setWindowTitle(_("Payment(s) for invoice ") + invoiceNo);
    ui::windowRegistry().add(this);
    // Only the width is fitted here. The height waits for showEvent, when the layout has given the
    // grid's viewport its size.
    resize(DBGrid1->fittingWidth(shell::ScreenScale), height());
}

// The grid is a child widget, destroyed by the QWidget base after the query and data source
// members are gone. Detaching the query here happens while all three still exist.
TfrmARInvoicePayments::~TfrmARInvoicePayments() {
    dsARInvPmt.setDataset(nullptr);
}

void TfrmARInvoicePayments::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window can be shown more than once; sizing only the first time keeps a height the user has
    // set since.
    if (sized_)
        return;
    sized_ = true;
    // Five rows below the titles, whatever the number of payments.
    const int rows = kRowsShown * DBGrid1->verticalHeader()->defaultSectionSize();
    // Adds the difference between the wanted and the present viewport height, which leaves titles
    // and bottom row out of the sum. With rows of 24, a viewport of 90 and a window of 200, the
    // new height is 200 + 120 - 90 = 230.
    resize(width(), height() + rows - DBGrid1->viewport()->height());
}

void TfrmARInvoicePayments::popPaymentClick() {
    // The empty test comes first, so an empty list ends here without asking for the access right.
    if (qryARInvPmt.isEmpty() || !shell::shell().HasAccess("ARPayments", _("AR Payments")))
        return;
    ui::WaitCursor hourglass;
    const qint64 id = qryARInvPmt.fieldByName("PaymentID").asInteger();
    switch (ui::windowRegistry().openDocument("ARPayment", id)) {
        case ui::WindowRegistry::OpenResult::Shown:
            // The last window in the registry's list is moved so that its top meets this window's
            // bottom edge: with y 100 and a frame height of 250 it goes to 350.
            if (QWidget* payment = ui::windowRegistry().windows().value(ui::windowRegistry().windows().size() - 1))
                payment->move(x(), y() + frameGeometry().height());
            return;
        case ui::WindowRegistry::OpenResult::NotFound:
            ui::dialogs().information(_("Payment not found...") + "\n" + _("It may have been purged."));
            return;
        // Unlike NotFound, a refusal shows no message here.
        case ui::WindowRegistry::OpenResult::Refused:
            return;
    }
}

}  // namespace vorlix::receivables
