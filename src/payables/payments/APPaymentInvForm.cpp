// The payment lines' invoice picker: see APPaymentInvForm.h.
#include "payables/payments/APPaymentInvForm.h"

#include "engine/Field.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QHeaderView>

namespace vorlix::payables {

// tblAPInv is another name for the base class's invoices_, not a second table; the base is built
// first, so the reference has something to bind to.
TfrmAPPaymentInv::TfrmAPPaymentInv(QWidget* parent)
    : InvoicePicker(parent, "frmAPPaymentInv", "APInv", "APInvoiceID"), tblAPInv(invoices_) {
    for (const char* field : {"InvoiceAmount", "Owing"})
        tblAPInv.fieldByName(field).displayFormat = ui::kAmountFormat;
    buildList({column("InvoiceNo", _("Invoice no."), 80), column("InvoiceDate", _("Date"), 78),
               column("DueDate", _("Due"), 78), column("InvoiceAmount", _("Amount"), 82),
               column("Owing", _("Owing"), 82)});
    DBGrid1->horizontalHeader()->show();
    // Measured after buildList, because the width comes from the columns it sets up. The height
    // allows for eleven grid rows plus fixed margins.
    resize(DBGrid1->columnsWidth() + ui::scaled(16, shell::ScreenScale) + 5 + 20,
           11 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);
}

TfrmAPPaymentInv& TfrmAPPaymentInv::instance() {
    return ui::singleInstance<TfrmAPPaymentInv>("frmAPPaymentInv");
}

}  // namespace vorlix::payables
