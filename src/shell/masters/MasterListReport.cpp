#include "shell/masters/MasterListReport.h"

#include "shell/services/ReportPrinting.h"
#include "shell/ShellContext.h"
#include "report/ListReportFrame.h"
#include "report/PreviewForm.h"
#include "report/ReportDataField.h"
#include "ui/Translate.h"

#include <QApplication>

namespace vorlix::shell {

TrptMasterList::TrptMasterList(engine::Database& db, const MasterDescription& master, bool paperIsA4)
    : qryMaster(db), rows_(qryMaster) {
    qryMaster.sql = master.reportSql;
    qryMaster.open();
    title = _(master.listCaption);
    pageSetup.paper = paperIsA4 ? report::Paper::A4 : report::Paper::Letter;
    data = &rows_;
    printIfEmpty = true;
    std::vector<report::ListColumn> columns;
    double left = 0;
    for (const MasterColumn& column : master.reportColumns) {
        columns.push_back({_(column.caption), left, double(column.width)});
        left += column.width + 5;
    }
    report::applyListReportFrame(*this, columns);
    detail.heightMm = 6;
    for (std::size_t i = 0; i < columns.size(); ++i)
        detail.add<report::ReportDataField>(QRectF(columns[i].leftMm, 0.5, columns[i].widthMm, 5),
                                            master.reportColumns[i].field);
}

bool previewMasterList(const MasterDescription& master) {
    if (!printerReady())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* preview = new report::TfrmPreview;
    try {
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
