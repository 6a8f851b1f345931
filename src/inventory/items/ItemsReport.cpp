/*
 * Builds a six-column list report over a table handle of its own, so printing leaves the caller's
 * cursor where it is. One column array drives both the headings and the data cells, which
 * therefore share position, width and alignment. The list frame is applied last, when the headings
 * have been collected.
 */
#include "inventory/items/ItemsReport.h"

#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {
namespace {

// Design pixels at 96 dots per inch, in millimetres.
double mm(double pixels) {
    // One inch is 96 pixels or 25.4 mm, so a 130-pixel column becomes about 34.4 mm.
    return pixels * 25.4 / 96.0;
}

struct ItemsReportColumn {
    QString caption;
    double left, width;
    const char* field;
    QString format;
};

}  // namespace

TrptItems::TrptItems(const engine::Table& shown) : tblItem(shown.database(), "Item") {
    title = _("Items");
    tblItem.setIndexName(shown.indexName());
    if (!shown.filter().isEmpty())
        tblItem.setFilter(shown.filter());
    tblItem.setFiltered(shown.filtered());
    tblItem.open();
    data_ = std::make_unique<report::DatasetReportData>(tblItem);
    // data only points at the object that data_ owns, so the two must change together.
    data = data_.get();

    const QString price = "#,###,##0.00#;(#,###,##0.00#)";
    const QString cost = "#,###,##0.00###;(#,###,##0.00###)";
    // The tax column's caption is the short Spanish one whatever the language.
    const ItemsReportColumn columns[] = {
        {_("Item no."), 12, 130, "ItemNo", {}},
        {_("Description"), 146, 270, "ItemDescription", {}},
        {_("Unit Price"), 420, 90, "UnitPrice", price},
        {"Imp.", 516, 40, "TaxCodes", {}},
        {_("Wgt Av Cost"), 560, 95, "WgtAvgCost", cost},
        {_("Stnd Cost"), 660, 95, "StandardCost", cost},
    };
    std::vector<report::ListColumn> header;
    detail.heightMm = 5;
    for (const ItemsReportColumn& c : columns) {
        // Having a number format is what marks a column as numeric: those align right, the rest
        // left.
        const Qt::Alignment align = c.format.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
        header.push_back({c.caption, mm(c.left), mm(c.width), align});
        auto& element = detail.add<report::ReportDataField>(QRectF(mm(c.left), 0, mm(c.width), 4.5), c.field, c.format);
        element.font.setPointSize(8);
        element.alignment = align | Qt::AlignVCenter;
    }
    report::applyListReportFrame(*this, header);
}

}  // namespace vorlix::inventory
