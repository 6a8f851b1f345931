/*
 * Enters the pickers, list windows and record openers of accounts payable in the shared registries
 * under fixed names. Registration stores functions only: a window is made or fetched when its
 * entry is called. Openers receive a record id, and the three for vendors, invoices and payments
 * pass it to the same entry window template with a key and a translated text.
 */
#include "payables/PayablesRegistration.h"

#include "payables/VendorForm.h"
#include "payables/VendorSearchForm.h"
#include "payables/VendorTypeMaster.h"
#include "payables/invoicelist/APInvoiceListRegistration.h"
#include "payables/invoices/APInvoiceForm.h"
#include "payables/invoices/ReceiptInvoiceOpener.h"
#include "payables/paymentlist/APChequeListRegistration.h"
#include "payables/payments/APChequeForm.h"
#include "payables/payments/APPaymentInvForm.h"
#include "payables/reports/APReportsForm.h"
#include "payables/vendorlist/VendorsForm.h"
#include "shell/masters/EntryOpener.h"
#include "shell/masters/MasterListForm.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::payables {

namespace {

// The key is passed as it stands, while the second text is translated at each call and so not
// fixed at registration.
ui::WindowRegistry::OpenResult openVendor(qint64 id) {
    return shell::openEntryWindow<TfrmVendor>("Vendors", _("Vendors"), id);
}

// Every way into an invoice asks for the right, as the invoice list does: the window can unpost.
ui::WindowRegistry::OpenResult openAPInvoice(qint64 id) {
    return shell::openEntryWindow<TfrmAPInvoice>("APInvoices", _("AP Invoices"), id);
}

// Every way into a payment asks for the right, drill-downs included.
ui::WindowRegistry::OpenResult openAPCheque(qint64 id) {
    return shell::openEntryWindow<TfrmAPCheque>("APCheques", _("AP Payments"), id);
}

}  // namespace

void registerPayables() {
    ui::registerPicker("Vendor", [](const ui::PickRequest& request, const QRect& anchor) {
        return TfrmVendorSearch::instance().pick(request, anchor);
    });
    // The name and the window's content come from the same vendorTypeMaster() definition, so the
    // two cannot drift apart.
    ui::windowRegistry().registerWindow(vendorTypeMaster().listWindow,
                                        [] { return new shell::TfrmMasterList(vendorTypeMaster()); });
    ui::windowRegistry().registerOpener("Vendor", openVendor);
    ui::windowRegistry().registerOpener("APInvoice", openAPInvoice);
    ui::windowRegistry().registerOpener("APInvoiceFromReceipt", openInvoiceFromReceipt);
    ui::windowRegistry().registerOpener("APCheque", openAPCheque);
    ui::registerPicker("APPaymentInv", [](const ui::PickRequest& request, const QRect& anchor) {
        return TfrmAPPaymentInv::instance().pick(request, anchor);
    });
    registerAPInvoiceList();
    registerAPChequeList();
    // Each call of this factory makes a new window without a parent.
    ui::windowRegistry().registerWindow("frmVendors", [] { return new TfrmVendors; });
    ui::windowRegistry().registerWindow("frmAPReports", [] { return new TfrmAPReports; });
    // Unlike "frmVendors", this entry takes an id. TfrmVendors::open only tells success or
    // failure, which is turned into Shown or Refused here.
    ui::windowRegistry().registerOpener("VendorsList", [](qint64 id) {
        return TfrmVendors::open(id) ? ui::WindowRegistry::OpenResult::Shown
                                     : ui::WindowRegistry::OpenResult::Refused;
    });
}

}  // namespace vorlix::payables
