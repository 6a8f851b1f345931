/*
 * Lays out the printed account list: picks the table to read, then sets matching column headings
 * and detail fields from the same pixel positions. Main accounts get a separate table, while a
 * sub-account list is read through the window's own.
 */
#include "ledger/accounts/GLAccountsReport.h"

#include "ledger/accounts/AccountTypes.h"
#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {
namespace {

// Design pixels at 96 dots per inch, in millimetres.
double mm(double pixels) {
    // For example, 96 pixels give 25.4 mm and 12 pixels give 3.175 mm.
    return pixels * 25.4 / 96.0;
}

}  // namespace

TrptGLAccounts::TrptGLAccounts(const ChartList& list, engine::Table& shown) : tblGLAccnt(shown.database(), "GLAccnt") {
    title = _("GL Accounts");
    engine::Table* rows = &shown;
    if (list.isMain()) {
        tblGLAccnt.addCalculatedField({"AccountTypeName", engine::FieldType::String, 13});
        tblGLAccnt.onCalcFields = [](engine::Dataset& d) {
            d.fieldByName("AccountTypeName").setValue(accountTypeName(int(d.fieldByName("AccountType").asInteger())));
        };
        // Order and filter are copied to the report's own table, so printing moves through the
        // rows without moving the grid's.
        tblGLAccnt.setIndexName(shown.indexName());
        if (!shown.filter().isEmpty())
            tblGLAccnt.setFilter(shown.filter());
        tblGLAccnt.setFiltered(shown.filtered());
        tblGLAccnt.open();
        rows = &tblGLAccnt;
    } else {
        title += ": " + _("Subaccount") + " " + QString::number(list.number);
    }
    // data_ owns the adapter; data is the plain pointer the report base works with.
    data_ = std::make_unique<report::DatasetReportData>(*rows);
    data = data_.get();

    std::vector<report::ListColumn> columns{
        {list.isMain() ? _("Account no.") : _("Sub") + QString::number(list.number) + _(" no."), mm(12), mm(85)},
        {_("Name"), mm(92), mm(253)}};
    if (list.isMain()) {
        columns.push_back({_("Type"), mm(348), mm(65)});
        columns.push_back({_("Notes"), mm(416), mm(344)});
    }
    report::applyListReportFrame(*this, columns);

    detail.heightMm = 5;
    const auto addField = [this](double left, double width, const QString& field) {
        auto& element = detail.add<report::ReportDataField>(QRectF(mm(left), 0, mm(width), 4.5), field);
        element.font.setPointSize(8);
    };
    // Left edges and widths repeat those of the headings above; change both together.
    addField(12, 85, list.numberField());
    addField(92, 253, list.nameField());
    if (list.isMain()) {
        addField(348, 65, "AccountTypeName");
        addField(416, 344, "Notes");
    }
}

}  // namespace vorlix::ledger
