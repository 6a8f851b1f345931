/*
 * Builds the SQL of the two period lists as separate lines and supplies the code that works on the
 * returned rows. The query is prepared with its calculated fields before it opens, and the yearly
 * total is then filled in row by row. The key functions and the row search belong together: key
 * fields and values taken from one row can be handed to the search to find that row again. The
 * export header and export line are parallel lists and must keep the same column order.
 */
#include "ledger/inquiry/periods/GLPeriodListQuery.h"

#include "ledger/accounts/AccountTypes.h"
#include "ledger/accounts/GLAccountCaptions.h"
#include "report/output/CsvExport.h"
#include "ledger/inquiry/periods/GLPeriodColumns.h"
#include "engine/Query.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

QString amountName(int period) {
    return QStringLiteral("Amount%1").arg(period);
}

// Two Nulls match and a Null never equals 0, so an unused sub-account is not confused with an ID
// of 0. Other values are compared as 64-bit integers, which suits ID and year fields but not
// texts.
bool sameKeyValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toLongLong() == b.toLongLong();
}

// Stops at the first field that differs. If `values` is shorter than `fields`, value(i) yields an
// invalid QVariant, which counts as Null here.
bool rowMatches(const engine::Dataset& row, const QStringList& fields, const QVariantList& values) {
    for (int i = 0; i < fields.size(); ++i)
        if (!sameKeyValue(row.fieldByName(fields[i]).value(), values.value(i)))
            return false;
    return true;
}

}  // namespace

QStringList glPeriodListSql(const GLPeriodTable& rows) {
    const QString& x = rows.alias;
    return {
        "SELECT g.GLAccountID, g.GLAccount, g.AccountName, g.AccountType,",
        x + ".*,",
        "s1.SubAccount as SubAccount1, s1.SubAccountName as SubAccount1Name,",
        "s2.SubAccount as SubAccount2, s2.SubAccountName as SubAccount2Name,",
        "s3.SubAccount as SubAccount3, s3.SubAccountName as SubAccount3Name",
        "FROM GLAccnt g",
        QString("LEFT OUTER JOIN %1 %2 on g.GLAccountID = %2.GLAccountID").arg(rows.table, x),
        QString("LEFT OUTER JOIN GLAcSub1 s1 on %1.SubAccount1ID = s1.SubAccountID").arg(x),
        QString("LEFT OUTER JOIN GLAcSub2 s2 on %1.SubAccount2ID = s2.SubAccountID").arg(x),
        QString("LEFT OUTER JOIN GLAcSub3 s3 on %1.SubAccount3ID = s3.SubAccountID").arg(x),
        "WHERE 1=1",
        glPeriodListOrderLine(GLListOrder::AccountNo, x),
    };
}

// The year comes last in both orders, so the years of one account and sub-account combination stay
// together.
QString glPeriodListOrderLine(GLListOrder order, const QString& alias) {
    if (order == GLListOrder::Name)
        return "ORDER BY g.AccountName, s1.SubAccountName, s2.SubAccountName, s3.SubAccountName, " + alias +
               ".GLYear";
    return "ORDER BY g.GLAccount, s1.SubAccount, s2.SubAccount, s3.SubAccount, " + alias + ".GLYear";
}

void prepareGLPeriodListQuery(engine::Query& query, bool periodColumns) {
    addAccountCaptionFields(query);
    QStringList moneyFields{"OpeningBal", "AmountTot"};
    for (int k = 1; k <= 12; ++k)
        moneyFields << amountName(k);
    query.addCalculatedField({"AmountTot", engine::FieldType::Currency});
    if (periodColumns) {
        for (int k = 1; k <= 12; ++k) {
            const QString name = QStringLiteral("Period%1").arg(k);
            query.addCalculatedField({name, engine::FieldType::Currency}).displayLabel =
                _("Period %1").arg(k);
            moneyFields << name;
        }
    }
    // The list of names is captured by value because the handler runs after this function has
    // returned. Names without a field in the opened query are skipped.
    query.afterOpen = [moneyFields](engine::Dataset& d) {
        for (const QString& name : moneyFields)
            if (engine::Field* field = d.findField(name))
                field->displayFormat = ui::kBalanceFormat;
    };
}

// Null amounts stay unset instead of becoming 0, which lets the total tell "no amounts" from "sums
// to zero". With Amount1 = 100, Amount3 = -30 and the rest Null, AmountTot becomes 70; OpeningBal
// is not read.
void setAmountTot(engine::Dataset& row) {
    std::array<OptionalMoney, 12> amounts;
    for (int k = 0; k < 12; ++k) {
        const engine::Field& amount = row.fieldByName(amountName(k + 1));
        if (!amount.isNull())
            amounts[k] = amount.asCurrency();
    }
    // The total is the same in every mode: the sum of the net changes.
    const OptionalMoney total = glPeriodColumns(GLDataMode::NetChange, 0, {}, amounts).total;
    engine::Field& field = row.fieldByName("AmountTot");
    if (total)
        field.setValue(QVariant::fromValue(*total));
    else
        field.clear();
}

QStringList glPeriodRowKeyFields() {
    return {"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID", "GLYear"};
}

// The values follow the order of glPeriodRowKeyFields, so both lists can go to locateRow together.
QVariantList glPeriodRowKey(const engine::Dataset& row) {
    QVariantList key;
    for (const QString& name : glPeriodRowKeyFields())
        key << row.fieldByName(name).value();
    return key;
}

bool locateRow(engine::Dataset& rows, const QStringList& fields, const QVariantList& values) {
    if (!rows.active() || rows.isEmpty())
        return false;
    // The scan moves the cursor, so the starting record is kept for the case where nothing
    // matches. Controls are disabled meanwhile so that they do not follow each step.
    const qint64 start = rows.recNo();
    rows.disableControls();
    bool found = false;
    for (rows.first(); !rows.eof(); rows.next())
        if (rowMatches(rows, fields, values)) {
            found = true;
            break;
        }
    if (!found)
        rows.setRecNo(start);
    rows.enableControls();
    return found;
}

QStringList glPeriodListExportHeader() {
    static const char* const names[] = {
        "GLAccount", "Sub1",     "Sub2",        "Sub3",     "AccountName", "Sub1Name",
        "Sub2Name",  "Sub3Name", "AccountType", "GLYear",   "OpeningBal",  "Period1",
        "Period2",   "Period3",  "Period4",     "Period5",  "Period6",     "Period7",
        "Period8",   "Period9",  "Period10",    "Period11", "Period12",    "Total Change",
    };
    QStringList header;
    for (const char* name : names)
        header << _(name);
    return header;
}

// The order must follow glPeriodListExportHeader: eight texts, type, year, opening balance, twelve
// amounts and the total, 24 in all. The columns headed Period1 to Period12 take the stored Amount
// fields, whatever data mode a window shows.
QStringList glPeriodListExportLine(engine::Dataset& row) {
    const auto quoted = [&row](const char* name) { return report::CsvQuote(row.fieldByName(name).asString()); };
    QStringList line{quoted("GLAccount"),       quoted("SubAccount1"),    quoted("SubAccount2"),
                     quoted("SubAccount3"),     quoted("AccountName"),    quoted("SubAccount1Name"),
                     quoted("SubAccount2Name"), quoted("SubAccount3Name")};
    line << accountTypeName(int(row.fieldByName("AccountType").asInteger()));
    line << report::csvInteger(row.fieldByName("GLYear"));
    line << report::csvAmount(row.fieldByName("OpeningBal"));
    for (int k = 1; k <= 12; ++k)
        line << report::csvAmount(row.fieldByName(amountName(k)));
    line << report::csvAmount(row.fieldByName("AmountTot"));
    return line;
}

}  // namespace vorlix::ledger
