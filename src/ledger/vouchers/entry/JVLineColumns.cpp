// The voucher line grid's columns: see JVLineColumns.h.
#include "ledger/vouchers/entry/JVLineColumns.h"

#include "engine/Table.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

// Builds the line grid's column list from the database's content, so the number and positions of
// the columns can differ between databases. Code that needs a certain column should therefore look
// it up by field name. The amount formats are set apart from this, on the line table's fields.
ui::GridColumn jvLineColumn(const char* field, const char* title, int width, Qt::Alignment titleAlign = {}) {
    ui::GridColumn c;
    c.fieldName = field;
    c.title = _(title);
    c.width = ui::scaled(width, shell::ScreenScale);
    c.titleAlignment = titleAlign;
    return c;
}

}  // namespace

std::vector<ui::GridColumn> jvLineColumns(engine::Database& db) {
    std::vector<ui::GridColumn> columns{jvLineColumn("Debit", "Debit", 88, Qt::AlignCenter),
                                        jvLineColumn("Credit", "Credit", 88, Qt::AlignCenter),
                                        jvLineColumn("GLAccount", "GL Account", 76)};
    // Width before scaling: with only the second list empty, the grid gets Sub1 and Sub3 and a
    // name column of 450 - 40 = 410.
    int nameWidth = 450;
    for (int i = 1; i <= 3; ++i) {
        engine::Table list(db, QString("GLAcSub%1").arg(i));
        list.open();
        if (list.isEmpty())
            nameWidth -= 40;  // hidden sub-account columns give the name column less room
        else
            columns.push_back(jvLineColumn(i == 1 ? "SubAccount1" : i == 2 ? "SubAccount2" : "SubAccount3",
                                           i == 1 ? "Sub1" : i == 2 ? "Sub2" : "Sub3", 40));
    }
    // Added after the loop, because the name width is final only once all three lists have been
    // checked.
    columns.push_back(jvLineColumn("AccountNamewSubs", "Name", nameWidth));
    columns.push_back(jvLineColumn("LineDescription", "Description", 190));
    return columns;
}

void formatJVLineAmounts(engine::Table& lines) {
    // The third section, a lone space, is what blanks a zero amount.
    lines.fieldByName("Debit").displayFormat = "#,###,##0.00#;; ;";
    lines.fieldByName("Credit").displayFormat = "#,###,##0.00#;; ;";
    lines.fieldByName("GLAmount").displayFormat = ui::kBalanceFormat;
}

}  // namespace vorlix::ledger
