/*
 * Turns a column format and a pair of periods into the texts and the column layout of the
 * printout, and sub-account ids into an SQL condition. applyPeriodToRule has to run before
 * periodText and statementColumns, which take the periods as they are given. The layout fills the
 * six columns from the left and leaves the rest default, which means hidden. Nothing is stored
 * between calls, and the headings are translated on each call.
 */
#include "ledger_reports/statements/StatementColumns.h"

#include "ui/language/Translate.h"

namespace vorlix::ledger_reports {

// Periods 3 and 5 become 5 and 0 for a balance format, but stay 3 and 5 for a net change compared
// by year. An Unknown format keeps its range too.
void applyPeriodToRule(ColumnFormat format, int& period, int& periodTo) {
    const bool keepsRange = format == ColumnFormat::NetChangeSimple ||
                            format == ColumnFormat::NetChangeCompareYear ||
                            format == ColumnFormat::NetChangeCompareBudget || format == ColumnFormat::Unknown;
    if (periodTo > 0 && !keepsRange) {
        period = periodTo;
        periodTo = 0;
    }
}

// Both ends carry the same year, so a range lies within one year.
QString periodText(int period, int periodTo, int year) {
    QString text = _("Period: ") + QString::number(period) + "/" + QString::number(year);
    if (periodTo > 0)
        text += " - " + QString::number(periodTo) + "/" + QString::number(year);
    return text;
}

QString subAccountFilter(int subAccount1ID, int subAccount2ID, int subAccount3ID) {
    QStringList parts;
    const int ids[3] = {subAccount1ID, subAccount2ID, subAccount3ID};
    // An id of 0 or below sets no restriction. If none is set the result is empty, and
    // StatementAmounts then adds no condition to its ledger query.
    for (int list = 0; list < 3; ++list)
        if (ids[list] > 0)
            parts << QString("(SubAccount%1ID = %2)").arg(list + 1).arg(ids[list]);
    return parts.join(" AND ");
}

std::array<StatementColumn, 6> statementColumns(ColumnFormat format, int period, int periodTo) {
    // Formats that keep a range use this heading, such as "Period 3-5"; the period comparisons use
    // onePeriod, since the rule has already reduced their range to its end.
    const QString periods =
        _("Period ") + QString::number(period) + (periodTo > 0 ? "-" + QString::number(periodTo) : QString());
    const QString onePeriod = _("Period ") + QString::number(period);
    const QString variance = _("Variance"), yearToDate = _("Year to Date");
    // One heading line only, so the first heading stays hidden; column2 fills and shows both.
    auto column = [](Value value, const QString& heading2) {
        return StatementColumn{value, {}, heading2, false};
    };
    auto column2 = [](Value value, const QString& heading1, const QString& heading2) {
        return StatementColumn{value, heading1, heading2, true};
    };
    // A range from period 1 covers the same months as the year to date, so for 1 to 5 both sets of
    // columns would print equal amounts. Period 1 without a Period To is no range and keeps its
    // year-to-date columns.
    const bool yearToDateRange = periodTo > 0 && period == 1;

    std::array<StatementColumn, 6> columns;
    switch (format) {
        case ColumnFormat::NetChangeSimple:
            columns[0] = column(Value::ActChgThisMon, periods);
            columns[1] = column(Value::ActChgYTD, yearToDate);
            if (yearToDateRange) {
                // The range is the year to date: one column without heading.
                columns[0].heading2.clear();
                columns[1] = {};
            }
            break;
        case ColumnFormat::NetChangeComparePeriod:
            columns[0] = column(Value::ActChgThisMon, onePeriod);
            columns[1] = column(Value::ActChgLastMon, _("Prior Period"));
            columns[2] = column(Value::Variance1, variance);
            columns[3] = column(Value::ActChgYTD, yearToDate);
            break;
        case ColumnFormat::NetChangeCompareYear:
        case ColumnFormat::NetChangeCompareBudget: {
            // The two formats share one layout and differ only in the compared values and the
            // headings.
            const bool budget = format == ColumnFormat::NetChangeCompareBudget;
            const QString current = budget ? _("Actual") : _("This Year");
            const QString other = budget ? _("Budget") : _("Last Year");
            columns[0] = column2(Value::ActChgThisMon, periods, current);
            columns[1] = column2(budget ? Value::BudChgThisMon : Value::ActChgThisMonLastYr, periods, other);
            columns[2] = column(Value::Variance1, variance);
            if (yearToDateRange) {
                // Hides the period line above the first two columns and leaves columns 3 to 5
                // default, so only the current, other and variance columns print.
                columns[0].heading1Shown = columns[1].heading1Shown = false;
            } else {
                columns[3] = column2(Value::ActChgYTD, yearToDate, current);
                columns[4] = column2(budget ? Value::BudChgYTD : Value::ActChgYTDLastYr, yearToDate, other);
                columns[5] = column(Value::Variance2, variance);
            }
            break;
        }
        case ColumnFormat::BalanceSimple:
            // The single balance column prints with an empty heading.
            columns[0] = column(Value::ActBalThisMon, QString());
            break;
        case ColumnFormat::BalanceComparePeriod:
            columns[0] = column(Value::ActBalThisMon, onePeriod);
            columns[1] = column(Value::ActBalLastMon, _("Prior Period"));
            columns[2] = column(Value::Variance1, variance);
            break;
        case ColumnFormat::BalanceCompareYear:
            columns[0] = column(Value::ActBalThisMon, _("This Year"));
            columns[1] = column(Value::ActBalThisMonLastYr, _("Last Year"));
            columns[2] = column(Value::Variance1, variance);
            break;
        case ColumnFormat::BalanceCompareBudget:
            columns[0] = column(Value::ActBalThisMon, _("Actual"));
            columns[1] = column(Value::BudBalThisMon, _("Budget"));
            columns[2] = column(Value::Variance1, variance);
            break;
        // All six columns stay without a value, so no amounts are printed.
        case ColumnFormat::Unknown:
            break;
    }
    return columns;
}

}  // namespace vorlix::ledger_reports
