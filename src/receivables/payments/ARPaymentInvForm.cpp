// The AR payment lines' invoice picker: see ARPaymentInvForm.h.
#include "receivables/payments/ARPaymentInvForm.h"

#include "engine/Field.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QHeaderView>

namespace vorlix::receivables {

// Lists ARInv rows by number, date and owing so that one can be picked by ARInvoiceID. tblARInv is
// another name for the inherited invoices_, so a filter set through it acts on the listed rows.
TfrmARPaymentInv::TfrmARPaymentInv(QWidget* parent)
    : InvoicePicker(parent, "frmARPaymentInv", "ARInv", "ARInvoiceID"), tblARInv(invoices_) {
    tblARInv.fieldByName("Owing").displayFormat = ui::kAmountFormat;
    buildList({column("InvoiceNo", _("Invoice no."), 80), column("InvoiceDate", _("Date"), 78),
               column("Owing", _("Owing"), 72)});
    // The height is ten default-height rows plus fixed pixels, however many invoices are listed.
    resize(DBGrid1->columnsWidth() + ui::scaled(16, shell::ScreenScale) + 5 + 3 + 20,
           10 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);
}

TfrmARPaymentInv& TfrmARPaymentInv::instance() {
    return ui::singleInstance<TfrmARPaymentInv>("frmARPaymentInv");
}

}  // namespace vorlix::receivables
