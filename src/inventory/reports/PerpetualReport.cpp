/*
 * Adds a period label to the shared title band and places it by whether there is a selection text.
 */
#include "inventory/reports/PerpetualReport.h"

#include "report/engine/ReportLabel.h"

namespace vorlix::inventory {

TrptPerpetualBase::TrptPerpetualBase(engine::Database& db, int number, const QString& reportTitle,
                                     bool paperIsA4)
    : TrptInventory(db, number, reportTitle, paperIsA4) {}

// The selection moves from 10 to 15 mm, where the period label also starts, so the two share a
// line until setPeriodText places the label.
void TrptPerpetualBase::applyPeriodFrame(const std::vector<report::ListColumn>& columns) {
    TrptInventory::applyFrame(columns);
    const double width = pageSetup.printableRectMm().width();
    titleBand.heightMm = kTitleLowerLine + 6;
    if (lblSelection)
        lblSelection->rect.moveTop(kTitleLowerLine);
    lblPeriod = &titleBand.add<report::ReportLabel>(QRectF(0, kTitleLowerLine, width, 5), QString());
    lblPeriod->alignment = Qt::AlignRight | Qt::AlignVCenter;
    lblPeriod->font.setBold(true);
}

// Call it after applyPeriodFrame, which creates the label, and after the selection caption is set:
// a filled caption sends the period to 10 mm, an empty one to 15 mm.
void TrptPerpetualBase::setPeriodText(const QString& text) {
    lblPeriod->caption = text;
    const bool selection = lblSelection && !lblSelection->caption.isEmpty();
    lblPeriod->rect.moveTop(selection ? kTitleUpperLine : kTitleLowerLine);
}

}  // namespace vorlix::inventory
