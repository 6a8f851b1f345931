#include "AfterFillRules.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "shell/Globals.h"

namespace vorlix::maintenance {

namespace {

struct AfterFillRule {
    const char* file;
    const char* missingOldField;  // the rule applies when the old table lacks it
    const char* assignments;      // SQL SET list
};

constexpr AfterFillRule kRules[] = {
    {"ARPmt.DAT", "Reconciled", "Reconciled = true"},
    {"Customer.DAT", "Prepayment", "Prepayment = false"},
    {"GLHist.DAT", "Reconciled", "Reconciled = false, Reconciling = false"},
    {"ItemType.DAT", "NonSales", "NonSales = false"},
    {"JV.DAT", "Recurring", "Recurring = false"},
};

void stampVersion(engine::Table& company) {
    if (company.isEmpty())
        company.append();
    else
        company.edit();  // the row on which the fill ended
    company.fieldByName("ApplicationVersion").setValue(QString(shell::kApplicationVersion));
    company.post();
}

}  // namespace

void applyAfterFillRules(const QString& file, const engine::OldTable& old, engine::Table& target) {
    for (const AfterFillRule& rule : kRules) {
        if (file.compare(rule.file, Qt::CaseInsensitive) != 0 || old.hasField(rule.missingOldField))
            continue;
        // One statement over every row: the same as editing each row, without a round trip per row.
        engine::Query update(target.database());
        update.setSql(
            QString("UPDATE %1 SET %2").arg(engine::normaliseTableName(rule.file), rule.assignments));
        update.execSql();
        target.refresh();
    }
    if (file.compare("Company.DAT", Qt::CaseInsensitive) == 0)
        stampVersion(target);
}

}  // namespace vorlix::maintenance
