// Running one report of the GL reports wizard once its choices passed the
// checks: the report is made, given its inputs, filters and captions, and
// previewed in a new preview window (generated before the call returns).
#pragma once

#include "ledger_reports/wizard/GLReportChoices.h"

#include <QStringList>

class QWidget;

namespace vorlix::engine {
class Database;
}

namespace vorlix::report {
class TfrmPreview;
}

namespace vorlix::ledger_reports {

struct GLReportRun {
    GLReportItem item = GLReportItem::GeneralLedger;
    ReportPeriod period;
    ReportFilters filters;
    // The statements only.
    int stmtID = 0;           // a custom statement
    QString stmtTitle;        // its title, or the item's text
    QString columnFormat;     // translated, as listed
    QStringList notes;
    bool autoForex = false;
    bool validate = false;    // custom statements: show the validation of an invalid one
    bool accountDetail = false;
};

// The preview, or nullptr when nothing was previewed: a refusal (told), the
// offer to post vouchers taken, the validation given up. `wizard` centres the
// validation window. Engine errors reach the caller.
report::TfrmPreview* launchGLReport(engine::Database& db, const GLReportRun& run, QWidget* wizard = nullptr);

// The general ledger's question when nothing is posted yet.
QString noPostedHistoryQuestion();

}  // namespace vorlix::ledger_reports
