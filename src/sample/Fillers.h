// The sample company's table fillers, one per table written, grouped by the
// file of their area. Each writes only its own table and reads only the context;
// rows refer to one another through ids fixed in the fillers.
#pragma once

#include "SampleContext.h"

namespace vorlix::sample {

// SettingsFillers.cpp
void fillCompany(const SampleContext& ctx);
void fillCurrency(const SampleContext& ctx);
void fillBank(const SampleContext& ctx);
void fillTax(const SampleContext& ctx);
void fillWarehse(const SampleContext& ctx);
void fillLogo(const SampleContext& ctx);

// ChartFillers.cpp
void fillGLAccnt(const SampleContext& ctx);
void fillGLBudget(const SampleContext& ctx);

// StatementFillers.cpp
void fillFStmt(const SampleContext& ctx);
void fillFStmtCtl(const SampleContext& ctx);
void fillFStmtLAc(const SampleContext& ctx);
void fillFStmtLin(const SampleContext& ctx);
void fillFStmtLTo(const SampleContext& ctx);

// VendorFillers.cpp
void fillVBalance(const SampleContext& ctx);
void fillVendCtl(const SampleContext& ctx);
void fillVendor(const SampleContext& ctx);
void fillVendType(const SampleContext& ctx);

// CustomerFillers.cpp
void fillCBalance(const SampleContext& ctx);
void fillCustCtl(const SampleContext& ctx);
void fillCustomer(const SampleContext& ctx);
void fillCusType(const SampleContext& ctx);
void fillSalesman(const SampleContext& ctx);

// ItemFillers.cpp
void fillItem(const SampleContext& ctx);
void fillItemCtl(const SampleContext& ctx);
void fillItemType(const SampleContext& ctx);
void fillItemSubtype(const SampleContext& ctx);

// StockFillers.cpp
void fillIAdjDet(const SampleContext& ctx);
void fillIAdjust(const SampleContext& ctx);
void fillIBalance(const SampleContext& ctx);
void fillIHist(const SampleContext& ctx);
void fillIRecDet(const SampleContext& ctx);
void fillIReceipt(const SampleContext& ctx);

// APInvoiceFillers.cpp
void fillAPInv(const SampleContext& ctx);
void fillAPInvCtl(const SampleContext& ctx);
void fillAPInvDet(const SampleContext& ctx);

// ARInvoiceFillers.cpp
void fillARInv(const SampleContext& ctx);
void fillARInvCtl(const SampleContext& ctx);
void fillARInvDet(const SampleContext& ctx);

// JournalVoucherFillers.cpp
void fillJV(const SampleContext& ctx);
void fillJVCtl(const SampleContext& ctx);
void fillJVDet(const SampleContext& ctx);

}  // namespace vorlix::sample
