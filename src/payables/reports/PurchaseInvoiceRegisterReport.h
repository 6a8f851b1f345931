// The purchase invoice register: posted invoices by number with the tax
// found in their ledger distribution split from the subtotal, each also in
// the company's currency at the invoice currency's rate. Tax remittances
// ("Declaración de impuestos ...") are left out.
#pragma once

#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

namespace vorlix::report {
class ReportLabel;
}

namespace vorlix::payables {

struct APReportInputs;

class TrptPurchaseInvoiceRegister : public report::Report {
  public:
    explicit TrptPurchaseInvoiceRegister(engine::Database& db, bool paperIsA4 = false);

    engine::Query qryAPInv;
    engine::Query qryAPInvDet;  // the tax lines of one invoice (:APinvoiceID)
    report::ReportLabel* lblPeriod = nullptr;

    // The wizard's part: the selection line, its parameters and the label.
    void select(const APReportInputs& in);

  private:
    void prepareQueries();
    void buildBands();
    void calcRow(engine::Dataset& row);

    QString country_;
    report::DatasetReportData data_;
};

}  // namespace vorlix::payables
