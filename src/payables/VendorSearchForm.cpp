/*
 * Configures the shell's party picker for vendors: the behaviour comes from the base class, and
 * this code supplies the names and captions and the access to the one shared window.
 */
#include "payables/VendorSearchForm.h"

#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::payables {

namespace {

// The values are matched by position, so their order must stay that of the description's fields.
// N_ marks a text for translation without translating it here.
const shell::PartySearchDescription kVendors{"frmVendorSearch",
                                             "Vendor",
                                             "VendorID",
                                             "VendorNo",
                                             "VendorName",
                                             "VendorName1",
                                             "VendorTypeID",
                                             "VendType",
                                             N_("Vendor"),
                                             N_("Vendor Type Filter"),
                                             N_("Add or edit vendors"),
                                             N_("Vendor "),
                                             "Vendors",
                                             N_("Vendors"),
                                             "VendorsList"};

}  // namespace

TfrmVendorSearch::TfrmVendorSearch(QWidget* parent) : shell::TfrmPartySearch(kVendors, parent) {}

TfrmVendorSearch& TfrmVendorSearch::instance() {
    // Uses the component name of the description, so the two cannot drift apart.
    return ui::singleInstance<TfrmVendorSearch>(kVendors.componentName);
}

}  // namespace vorlix::payables
