/*
 * Builds a master's printed list from its description and opens it in a preview window. The
 * constructor opens the query, lays the columns out from left to right and puts one element per
 * column on the detail band; growing columns are filled by a handler just before each band prints.
 * The preview function asks for a printer before it builds anything.
 */
#include "shell/masters/MasterListReport.h"

#include "shell/services/ReportPrinting.h"
#include "shell/ShellContext.h"
#include "report/engine/ListReportFrame.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportMemo.h"
#include "ui/language/Translate.h"

#include <QApplication>
#include <QRegularExpression>

namespace vorlix::shell {

TrptMasterList::TrptMasterList(engine::Database& db, const MasterDescription& master, bool paperIsA4)
    : qryMaster(db), rows_(qryMaster) {
    qryMaster.sql = master.reportSql;
    // Runs after the SQL is set and before the query opens, so the hook can still change the text
    // or set parameters.
    if (master.prepareReport)
        master.prepareReport(qryMaster);
    qryMaster.open();
    title = _(master.listCaption);
    pageSetup.paper = paperIsA4 ? report::Paper::A4 : report::Paper::Letter;
    data = &rows_;
    printIfEmpty = true;
    std::vector<report::ListColumn> columns;
    double left = 0;
    for (const MasterColumn& column : master.reportColumns) {
        const Qt::Alignment alignment = column.alignment ? column.alignment : Qt::Alignment(Qt::AlignLeft);
        columns.push_back({_(column.caption), left, double(column.width), alignment});
        // Columns stand 5 mm apart: widths of 60 and 30 start at 0 and 65.
        left += column.width + 5;
    }
    report::applyListReportFrame(*this, columns);
    detail.heightMm = 6;
    std::vector<std::pair<report::ReportMemo*, QString>> memos;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const MasterColumn& column = master.reportColumns[i];
        const QRectF rect(columns[i].leftMm, 0.5, columns[i].widthMm, 5);
        report::ReportElement* element;
        if (column.grows) {
            auto& memo = detail.add<report::ReportMemo>(rect);
            memos.emplace_back(&memo, column.field);
            element = &memo;
        } else {
            element = &detail.add<report::ReportDataField>(rect, column.field);
        }
        element->alignment = columns[i].alignment | Qt::AlignVCenter;
    }
    // The handler outlives this constructor, so it copies the memo pointers and field names. The
    // pattern tries \r\n first; otherwise such a line end would count twice and add an empty line.
    if (!memos.empty())
        detail.beforePrint = [this, memos](report::ReportBand&, bool&) {
            for (const auto& [memo, field] : memos)
                memo->lines = qryMaster.fieldByName(field).asString().split(QRegularExpression("\\r\\n|\\r|\\n"));
        };
}

bool previewMasterList(const MasterDescription& master) {
    if (!printerReady())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* preview = new report::TfrmPreview;
    try {
        // The report's constructor opens the query, so a database error surfaces here. The catch
        // frees the preview and restores the cursor, since override cursors stack and each needs
        // its own restore.
        preview->setQuickReport(std::make_unique<TrptMasterList>(shell().database(), master, paperIsA4()));
    } catch (...) {
        delete preview;
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    preview->show();
    return true;
}

}  // namespace vorlix::shell
