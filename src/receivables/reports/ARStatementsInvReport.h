// "Unpaid Invoices" statements: for each customer its invoices still open as
// of the date with their due dates, under each invoice the payments applied
// to it up to the date (unposted ones too, though they do not lower what is
// owed), and the customer's total. The selection's conditions go on the
// WHERE line (kWhereLine) before openQuery().
#pragma once

#include "receivables/reports/StatementReport.h"
#include "report/engine/ReportData.h"

#include <vector>

namespace vorlix::receivables {

// The payment lines of the invoice being printed, read when its line prints.
class InvoicePaymentLines : public report::ReportData {
  public:
    InvoicePaymentLines(engine::Database& db, bool unitedStates);

    void load(qint64 invoiceId, const QDate& asOf);
    void clear() { rows_.clear(); }

    void first() override { at_ = 0; }
    void next() override { ++at_; }
    void prior() override { --at_; }
    bool eof() const override { return at_ >= int(rows_.size()); }
    QVariant value(const QString& fieldName) const override;

  private:
    struct Row {
        QString description;
        QDate date;
    };
    engine::Database& db_;
    bool unitedStates_;
    std::vector<Row> rows_;
    int at_ = 0;
};

class TrptARStatementsInv : public StatementReport {
  public:
    static constexpr int kWhereLine = 10;

    TrptARStatementsInv(engine::Database& db, const InvoiceLayoutSettings& settings);

  protected:
    bool customerPrints(qint64 customerId) override;

  private:
    InvoicePaymentLines payments_;
};

}  // namespace vorlix::receivables
