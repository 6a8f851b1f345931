// "Account History" statements: for each customer a balance brought forward
// from before DateFrom, then every posted invoice and payment up to the as-of
// date with the running balance. Without DateFrom there is no balance forward
// and the balance starts at 0. A customer without a balance forward or any
// activity is left out unless it is the one customer chosen (CustomerID).
// The selection's conditions go on the three WHERE lines before openQuery().
#pragma once

#include "receivables/reports/StatementReport.h"

namespace vorlix::receivables {

class TrptARStatements : public StatementReport {
  public:
    static constexpr int kForwardWhereLine = 4, kInvoiceWhereLine = 11, kPaymentWhereLine = 19;

    TrptARStatements(engine::Database& db, const InvoiceLayoutSettings& settings);

    QDate DateFrom;         // null: no balance forward
    qint64 CustomerID = 0;  // the one customer chosen, 0 for all

  protected:
    bool customerPrints(qint64 customerId) override;

  private:
    Currency balanceForward(qint64 customerId);
    bool anyActivity(qint64 customerId);

    Currency balance_;
    report::ReportLabel* lblBalance_ = nullptr;
};

}  // namespace vorlix::receivables
