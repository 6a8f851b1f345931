// Registers the AR invoices list window ("frmARInvoices").
#pragma once

namespace vorlix::receivables {

void registerInvoiceList();

}  // namespace vorlix::receivables
