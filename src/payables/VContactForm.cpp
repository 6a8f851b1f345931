/*
 * Supplies the shared party contact window with the vendor's table, key field and window names; it
 * adds no behaviour here.
 */
#include "payables/VContactForm.h"

#include "ui/Translate.h"

namespace vorlix::payables {

namespace {

const shell::PartyContactKind kVendorContact{"frmVContact", N_("Vendor Contact"), "VContact.DAT", "VendorID",
                                             "frmVendor"};

}  // namespace

TfrmVContact::TfrmVContact(QWidget* parent) : shell::TfrmPartyContact(kVendorContact, parent) {}

}  // namespace vorlix::payables
