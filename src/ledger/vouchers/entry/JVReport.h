// The printed journal voucher: its header (source, period, date, text, the
// Auto-Reverse and recurring marks), one line per voucher line with debit and
// credit columns, account key and names, and the voucher's totals.
//
//   auto rpt = std::make_unique<TrptJV>(db, paperIsA4);
//   rpt->setSelectedJV(jvid, jvNumber);
//   // a preview window shows it and frees it when it closes
#pragma once
#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"
#include <QString>
#include <QVariant>
#include <memory>

namespace vorlix::report {
class ReportLabel;
}  // namespace vorlix::report

namespace vorlix::ledger {

class TrptJV : public report::Report {
public:
    TrptJV(engine::Database& db, bool paperIsA4 = false);
    ~TrptJV() override;

    // One row per line of the voucher of parameter SelectedJVID, in Seq order.
    engine::Query qryJV;

    // Sets SelectedJVID, the title "JV:  " + number, and opens qryJV.
    void setSelectedJV(qint64 jvid, int jvNumber);

    // The mark line: "Auto-Reverse" and three blanks when auto-reversing, then
    // "Periódico" when recurring.
    static QString markText(bool autoReverse, bool recurring);

private:
    void buildTitle();
    void buildColumns();
    void buildFooters();
    void qryJVCalcFields();
    void TitleBeforePrint();

    report::DatasetReportData data_;
    report::ReportLabel* lblTitle_ = nullptr;
    report::ReportLabel* lblMarks_ = nullptr;
};

}  // namespace vorlix::ledger
