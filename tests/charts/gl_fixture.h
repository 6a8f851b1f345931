// A company with revenue and expense accounts and ledger totals written in a
// line each, on either backend, for the GL chart builders.
#pragma once

#include "charts/gl/GLChartOptions.h"
#include "engine/Table.h"
#include "support/company/LookUpsCompanyTest.h"

#include <gtest/gtest.h>
#include <map>

namespace vorlix::charts::test {

class GLChartTest : public vorlix::test::LookUpsCompanyTest {
  protected:
    void account(int id, int type) {
        append("GLAccnt", {id, QString("A%1").arg(id), QString("Account %1").arg(id), QVariant(), type});
    }
    // Amounts by period; sub-account ids, 0 for none; the year's opening balance.
    void actual(int accountID, int year, const std::map<int, double>& amounts, std::array<int, 3> subs = {},
                double opening = 0) {
        totals("GLActual", "A", accountID, year, amounts, subs, opening);
    }
    void budget(int accountID, int year, const std::map<int, double>& amounts, std::array<int, 3> subs = {},
                double opening = 0) {
        totals("GLBudget", "B", accountID, year, amounts, subs, opening);
    }

    static GLChartRequest request(GLChart chart, int period, int year, int periodTo, int yearTo,
                                  bool budget = false, int accountId = 0) {
        GLChartOptions options;
        options.GLPeriod = period;
        options.GLYear = year;
        options.GLPeriodTo = periodTo;
        options.GLYearTo = yearTo;
        GLChartRequest choices;
        choices.chart = chart;
        choices.budget = budget;
        choices.accountId = accountId;
        return std::get<GLChartRequest>(options.check(choices, true));
    }

  private:
    void append(const QString& table, const QVariantList& values) {
        engine::Table t(db(), table);
        t.open();
        t.appendRecord(values);
    }
    void totals(const QString& table, const char* kind, int accountID, int year,
                const std::map<int, double>& amounts, std::array<int, 3> subs, double opening) {
        QVariantList values{accountID};
        for (int sub : subs)
            values << (sub ? QVariant(sub) : QVariant());
        values << year << kind << opening;
        for (int n = 1; n <= 12; ++n)
            values << (amounts.count(n) ? amounts.at(n) : 0.0);
        append(table, values);
    }
};

}  // namespace vorlix::charts::test
