#pragma once

namespace vorlix::receivables {

// The lists "frmTaxes", "frmSalesmen" and "frmCusTypes", and the opener "Tax"
// that brings the taxes list up on an id.
void registerReceivables();

}  // namespace vorlix::receivables
