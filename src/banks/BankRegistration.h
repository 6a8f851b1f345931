#pragma once

namespace vorlix::banks {

// The banks list ("frmBanks") and the opener "Bank" that brings it up on an
// id; the bank book ("frmBankBook") and the bank reconciliation ("frmBankRec")
// with their openers "BankBook" and "BankRec" (id: the bank; 0: the company's
// default bank), each behind its right.
void registerBanks();

}  // namespace vorlix::banks
