/*
 * Supplies the constants that make the shared party contact window serve customers; the base class
 * does the rest of the work.
 */
#include "receivables/contacts/CContactForm.h"

#include "ui/Translate.h"

namespace vorlix::receivables {

namespace {

const shell::PartyContactKind kCustomerContact{"frmCContact", N_("Customer Contact"), "CContact", "CustomerID",
                                               "frmCustomer"};

}  // namespace

TfrmCContact::TfrmCContact(QWidget* parent) : shell::TfrmPartyContact(kCustomerContact, parent) {}

}  // namespace vorlix::receivables
