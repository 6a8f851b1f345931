// What the two customer statements share: one statement per customer, each
// on pages of its own, headed by the company block of the printed invoice,
// "Statement", the as-of date, the customer's number, name and address and
// the column captions; the pages a statement runs over to repeat that heading
// with "Page n"; the footer shows the customer's message and currency.
#pragma once

#include "engine/Query.h"
#include "receivables/print/InvoiceLayoutSettings.h"
#include "receivables/reports/AgingQueries.h"
#include "receivables/reports/AgingRules.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <QHash>
#include <optional>

namespace vorlix::report {
class ReportLabel;
class ReportMemo;
}  // namespace vorlix::report

namespace vorlix::receivables {

struct StatementColumn {
    QString caption;
    double left, width;  // design pixels
    Qt::Alignment alignment;
};

class StatementReport : public report::Report {
  public:
    engine::Query qryARInv;
    QDate AsOfDate;
    Currency MinOwing;
    int MinDays = 0;

    // Binds the as-of date, writes its captions and opens the query.
    void openQuery();

  protected:
    StatementReport(engine::Database& db, const InvoiceLayoutSettings& settings,
                    const QList<StatementColumn>& columns);

    // Whether the customer starting on the current row prints; called once per customer.
    virtual bool customerPrints(qint64 customerId) = 0;
    bool passesMinimums(qint64 customerId);

    engine::Database& db_;
    report::DatasetReportData data_;
    bool printing_ = false;     // the current customer's statement prints
    bool linePrinted_ = false;  // a line of the current statement has printed

    // The calculated address lines under the customer's first line.
    void addCustomerFields();
    static void setCustomerFields(engine::Dataset& row);

  private:
    void buildHeading(report::ReportBand& band, bool continuation);
    void buildFooter();

    InvoiceLayoutSettings settings_;
    QList<StatementColumn> columns_;
    QList<report::ReportLabel*> asOfLabels_;
    report::ReportLabel* lblPageNumber_ = nullptr;
    report::ReportMemo* message_ = nullptr;
    int pageInStatement_ = 0;
    CustomerOwing customerOwing_;
    QHash<qint64, QString> currencyNames_;
};

}  // namespace vorlix::receivables
