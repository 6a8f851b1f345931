#include "charts/gl/GLChartQueries.h"

#include "engine/Field.h"
#include "engine/Query.h"

#include <map>

namespace vorlix::charts {

namespace {

const char* const kWorkTable = "\"\\Memory\\GLActBud\"";
const char* const kActualFrom = "FROM GLActual A LEFT OUTER JOIN GLAccnt G ON A.GLAccountID = G.GLAccountID";
const char* const kBudgetFrom = "FROM GLBudget B LEFT OUTER JOIN GLAccnt G ON B.GLAccountID = G.GLAccountID";

QString sums(int first, int last, const char* end) {
    QStringList parts;
    for (int n = first; n <= last; ++n)
        parts << QString("SUM(Amount%1) AS Amount%1").arg(n);
    return parts.join(", ") + end;
}

}  // namespace

QStringList glSumLines() {
    return {sums(1, 6, ","), sums(7, 12, "")};
}

// Every GLActual row is of kind "A" and every GLBudget row of kind "B": each
// half names its kind, groups by year alone (the order of the account and year
// index) and the halves never meet.
QStringList glActualBudgetQuery(const QStringList& sumLines, const QString& actualWhere,
                                const QString& budgetWhere) {
    QStringList sql{"SELECT 'A' AS ActualBudget, GLYear,"};
    sql << sumLines << kActualFrom << actualWhere << "GROUP BY GLYear"
        << "UNION ALL"
        << "SELECT 'B' AS ActualBudget, GLYear,";
    sql << sumLines << kBudgetFrom << budgetWhere << "GROUP BY GLYear";
    return sql;
}

QStringList glBudgetPivotQuery() {
    QStringList sql{"SELECT GLYear,"};
    for (const char* kind : {"A", "B"})
        for (int n = 1; n <= 12; ++n) {
            const bool last = kind[0] == 'B' && n == 12;
            const QString name = (kind[0] == 'A' ? "Amount" : "Bud") + QString::number(n);
            sql << QString("COALESCE(SUM(IF (ActualBudget = '") + kind + "' THEN Amount" +
                       QString::number(n) + " ELSE 0)) ,0) AS " + name + (last ? "" : ",");
        }
    sql << QString("FROM ") + kWorkTable << "GROUP BY GLYear"
        << "ORDER BY GLYear";
    return sql;
}

}  // namespace vorlix::charts

namespace vorlix::charts {

namespace {

// The fields of one open result, looked up once rather than by name for every row.
class YearRowFields {
  public:
    YearRowFields(const engine::Query& query, const QStringList& prefixes, const QStringList& openingBalances)
        : year_(&query.fieldByName("GLYear")) {
        for (const QString& prefix : prefixes) {
            std::array<const engine::Field*, 12> periods{};
            for (int n = 0; n < 12; ++n)
                periods[size_t(n)] = &query.fieldByName(prefix + QString::number(n + 1));
            columns_.push_back(periods);
        }
        for (const QString& name : openingBalances)
            openingBalances_.push_back(&query.fieldByName(name));
    }

    GLYearRow read() const {
        GLYearRow row;
        row.year = static_cast<int>(year_->asInteger());
        for (const auto& fields : columns_) {
            std::array<engine::Currency, 12> periods{};
            for (size_t n = 0; n < 12; ++n)
                periods[n] = fields[n]->asCurrency();
            row.columns.push_back(periods);
        }
        for (const engine::Field* field : openingBalances_)
            row.openingBalances.push_back(field->asCurrency());
        return row;
    }

  private:
    const engine::Field* year_;
    std::vector<std::array<const engine::Field*, 12>> columns_;
    std::vector<const engine::Field*> openingBalances_;
};

// Opens `query`, hands each row read to `read` and closes it again. A row or
// two per fiscal year fit the first page, whose statement the connection keeps
// for the next chart (a sequential read's cursor would be prepared anew).
template <typename Read>
void readRows(engine::Query& query, const QStringList& prefixes, const QStringList& openingBalances,
              const Read& read) {
    query.open();
    const YearRowFields fields(query, prefixes, openingBalances);
    for (query.first(); !query.eof(); query.next())
        read(fields.read());
    query.close();
}

}  // namespace

std::vector<GLYearRow> readGLYearRows(engine::Query& query, const QStringList& prefixes,
                                      const QStringList& openingBalances) {
    std::vector<GLYearRow> rows;
    readRows(query, prefixes, openingBalances, [&](GLYearRow row) { rows.push_back(std::move(row)); });
    return rows;
}

std::vector<GLYearRow> readGLActualBudgetRows(engine::Query& query) {
    std::map<int, GLYearRow> years;
    readRows(query, {"Amount"}, {"OpeningBal"}, [&](const GLYearRow& part) {
        auto [at, added] = years.try_emplace(part.year);
        GLYearRow& row = at->second;
        if (added) {
            row.year = part.year;
            row.columns.resize(2);
            row.openingBalances.resize(2);
        }
        const size_t k = query.fieldByName("ActualBudget").asString() == "A" ? 0 : 1;
        row.columns[k] = part.columns[0];
        row.openingBalances[k] = part.openingBalances[0];
    });
    std::vector<GLYearRow> rows;
    for (auto& [year, row] : years)
        rows.push_back(std::move(row));
    return rows;
}

}  // namespace vorlix::charts
