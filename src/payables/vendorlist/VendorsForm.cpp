/*
 * Supplies the shared party list window with what makes it a vendor list: a description of its
 * table, names, sorting and delete rule, plus three extra menu items. The handler behind each item
 * passes an opener name, a right and a caption to showDocuments, which checks the right and then
 * opens the documents of whichever vendor is current at that moment.
 */
#include "payables/vendorlist/VendorsForm.h"

#include "shell/ShellContext.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::payables {

// Payments and receipts refuse the delete too: a receipt's invoice or a
// payment's posting would otherwise name a vendor that no longer exists.
shell::PartyListKind TfrmVendors::kind() {
    // Built anew on each call, so the texts passed through _() are looked up at that time and not
    // kept from an earlier call.
    return {.windowName = "frmVendors",
            .right = "Vendors",
            .table = "Vendor",
            .nameIndex = "VendorName1",
            .names = {_("Vendors"), _("Vendor no."), _("Vendor name"), "VendorNo", "VendorName", "VendorID",
                      "VBalance"},
            .filteredCaption = _("Vendors (Filtered)"),
            .deleteRule = {"Vendor",
                           "VendorID",
                           {{"APInv", _("Invoice(s) exist for this vendor")},
                            {"APCheq", _("Payment(s) exist for this vendor")},
                            {"IReceipt", _("Receipt(s) exist for this vendor")}},
                           "VBalance",
                           {"VContact", "VendGLAC"}},
            .sortNumberItem = "mnuSortVendorNo",
            .sortNumberText = _("&Vendor no."),
            .copyAddressText = _("&Copy selected vendor address to clipboard"),
            .helpItem = "mnuVendorsHelp",
            .helpText = _("Vendors &Help"),
            .helpContext = 110,
            .findCaption = _("Find Vendor"),
            .numberWidth = 69,
            .nameWidth = 200};
}

// The lambdas capture this while the base is still being constructed, so they must not run before
// construction is over.
TfrmVendors::TfrmVendors(QWidget* parent)
    : PartyListWindowOf(kind(),
                      {{"mnuReceipts", _("R&eceipts"), [this] { mnuReceiptsClick(); }},
                       {"mnuInvoices", _("&Invoices"), [this] { mnuInvoicesClick(); }},
                       {"mnuCheques", _("&Payments"), [this] { mnuChequesClick(); }}},
                      {}, parent) {}

// The opener's name and the right's name are separate keys and can differ, as "VendorReceipts" and
// "InvReceipts" do. Without access nothing is opened.
void TfrmVendors::showDocuments(const QString& kind, const QString& right, const QString& caption) {
    if (!shell::shell().HasAccess(right, caption))
        return;
    // Must stay a named variable: it then lives until the function returns and so spans the
    // opening below, where a temporary would end at once.
    ui::WaitCursor wait;
    ui::windowRegistry().openDocument(kind, currentPartyId());
}

void TfrmVendors::mnuReceiptsClick() {
    showDocuments("VendorReceipts", "InvReceipts", _("Inventory Receipts"));
}

void TfrmVendors::mnuInvoicesClick() {
    showDocuments("VendorInvoices", "APInvoices", _("AP Invoices"));
}

void TfrmVendors::mnuChequesClick() {
    showDocuments("VendorPayments", "APCheques", _("AP Payments"));
}

}  // namespace vorlix::payables
