// The printed GL totals ("GL Totals", with the Data mode as selection text) and
// budget list ("GL Budget"): landscape, one line per row with the account key,
// name, year, opening balance and twelve periods, and a summary of totals
// (zeros for an empty list). Each gets its window's whole query text.
//
//   auto rpt = std::make_unique<TrptGLBalances>(db, window.qryGLAccnt.sql, GLDataMode::Auto, paperIsA4());
//   TrptGLBalances::QuickReportPreview(std::move(rpt));  // the preview owns and frees it
#pragma once

#include "ledger/inquiry/periods/GLPeriodColumns.h"
#include "engine/Query.h"
#include "report/engine/DatasetReportData.h"
#include "report/engine/Report.h"

#include <QStringList>
#include <memory>

namespace vorlix::report {
class TfrmPreview;
}

namespace vorlix::ledger {

class TrptGLBalances : public report::Report {
public:
    // Opens the query; an engine error leaves the constructor.
    TrptGLBalances(engine::Database& db, const QStringList& sql, GLDataMode mode, bool paperIsA4);
    ~TrptGLBalances() override;
    engine::Query qryGLAccnt;
    QString DataMode;  // "Auto", "NetChange" or "Balance"
    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptGLBalances> report);

private:
    report::DatasetReportData data_;
};

class TrptGLBudget : public report::Report {
public:
    TrptGLBudget(engine::Database& db, const QStringList& sql, bool paperIsA4);
    ~TrptGLBudget() override;
    engine::Query qryGLAccnt;
    static report::TfrmPreview* QuickReportPreview(std::unique_ptr<TrptGLBudget> report);

private:
    report::DatasetReportData data_;
};

}  // namespace vorlix::ledger
