/*
 * Builds the two printed period reports and hands them to a preview. Each constructor titles the
 * report, gives its own query the window's SQL, adds the calculated fields and their handler, lays
 * out the bands, and opens the query last. The totals report calculates its Period columns for the
 * chosen data mode, while the budget report prints the stored Amount columns directly.
 */
#include "ledger/inquiry/periods/GLPeriodReports.h"

#include "ledger/accounts/GLAccountCaptions.h"
#include "ledger/inquiry/periods/GLPeriodReportLayout.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportLabel.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

QString selectionText(GLDataMode mode) {
    switch (mode) {
        case GLDataMode::NetChange:
            return _("Data: Net Change");
        case GLDataMode::Balance:
            return _("Data: Balance");
        case GLDataMode::Auto:
            break;
    }
    // Reached for Auto, whose case only leaves the switch.
    return _("Data: Auto (Balance or Net Change)");
}

// The report's query with the window's text and the calculated account captions.
void prepareQuery(engine::Query& query, const QStringList& sql) {
    query.name = "qryGLAccnt";
    query.sql = sql;
    addAccountCaptionFields(query);
}

// Ownership of the report passes to the preview before it is shown; the returned pointer refers to
// the preview, not the report.
report::TfrmPreview* showPreview(std::unique_ptr<report::Report> report) {
    auto* preview = new report::TfrmPreview();
    preview->setQuickReport(std::move(report));
    preview->show();
    return preview;
}

}  // namespace

TrptGLBalances::TrptGLBalances(engine::Database& db, const QStringList& sql, GLDataMode mode, bool paperIsA4)
    : qryGLAccnt(db), DataMode(dataModeName(mode)), data_(qryGLAccnt) {
    title = _("GL Totals");
    prepareQuery(qryGLAccnt, sql);
    for (int period = 1; period <= 12; ++period)
        qryGLAccnt.addCalculatedField({QString("Period%1").arg(period), engine::FieldType::Currency});
    // The handler captures `this` and reads DataMode for each calculated row, so the report must
    // stay at its address while the query is in use. Holding it in a unique_ptr ensures that even
    // when ownership moves.
    qryGLAccnt.onCalcFields = [this](engine::Dataset& row) {
        setAccountCaptions(row);
        setPeriodColumns(row, dataModeFromName(DataMode));
    };
    // Set in the body because the base class is constructed before data_ exists. data_ is declared
    // after qryGLAccnt, so it is also destroyed before the query it refers to.
    data = &data_;
    layOutGLPeriodReport(*this, "Period", paperIsA4).caption = selectionText(mode);
    qryGLAccnt.open();
}

TrptGLBalances::~TrptGLBalances() = default;

report::TfrmPreview* TrptGLBalances::QuickReportPreview(std::unique_ptr<TrptGLBalances> report) {
    return showPreview(std::move(report));
}

TrptGLBudget::TrptGLBudget(engine::Database& db, const QStringList& sql, bool paperIsA4)
    : qryGLAccnt(db), data_(qryGLAccnt) {
    title = _("GL Budget");
    prepareQuery(qryGLAccnt, sql);
    qryGLAccnt.onCalcFields = [](engine::Dataset& row) { setAccountCaptions(row); };
    data = &data_;
    layOutGLPeriodReport(*this, "Amount", paperIsA4);
    qryGLAccnt.open();
}

TrptGLBudget::~TrptGLBudget() = default;

report::TfrmPreview* TrptGLBudget::QuickReportPreview(std::unique_ptr<TrptGLBudget> report) {
    return showPreview(std::move(report));
}

}  // namespace vorlix::ledger
