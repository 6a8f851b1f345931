// A small posted ledger for the trial balance, general ledger and summary
// tests, on either backend: cash 1000 without sub-accounts and with each
// pattern of them, payables 2000 with a credit, sales 4000 with a budget
// only, and history lines of cash in several periods, some with a
// sub-account, one of them from a vendor that no longer exists.
#pragma once

#include "engine/Table.h"
#include "report/engine/ReportGenerator.h"
#include "statement_fixture.h"

#include <QDate>
#include <memory>

namespace vorlix::ledger_reports::test {

class GLLedgerTest : public StatementTest {
  protected:
    static constexpr int kYear = 2024;

    explicit GLLedgerTest(engine::Backend backend) : StatementTest(backend) {}

    void SetUp() override {
        append("Company", {});
        account(1, "1000", "Cash");
        account(2, "2000", "Payables", 2);
        account(3, "4000", "Sales", 3);
        subAccount(1, 11, "01", "North");
        subAccount(2, 22, "02", "Retail");
        subAccount(3, 33, "03", "Online");
        append("Vendor", {5, "V5", "Acme"});
        actual(1, kYear, {100, 10, 20, 30, 40, 50});
        actual(1, kYear, {0, 5}, {11, 22, 33});
        actual(1, kYear, {0, 0.125}, {QVariant(), 22});
        actual(1, kYear, {0, 0, 0, 0, 1}, {QVariant(), QVariant(), 33});
        actual(2, kYear, {0, -1234.5});
        budget(3, kYear, {0, 0, -500, -500});
        // Cash without sub-accounts: one line per period 2 .. 6, two in period 3.
        history(1, {}, 2, 1, QDate(2024, 2, 10), 20);
        history(1, {}, 3, 3, QDate(2024, 3, 20), 25, "Late");
        history(1, {}, 3, 2, QDate(2024, 3, 5), 5, "Early");
        history(1, {}, 4, 4, QDate(2024, 4, 1), 0, "Nothing");
        history(1, {}, 5, 5, QDate(2024, 5, 1), -10, "Bill", "AP", 5);
        history(1, {}, 5, 6, QDate(2024, 5, 2), -20, "Old bill", "AP", 9);
        history(1, {}, 6, 7, QDate(2024, 6, 1), 50);
        // The same account with a sub-account: never among the lines above.
        history(1, {11, 22, 33}, 3, 8, QDate(2024, 3, 6), 1000, "Branch");
    }

    void history(int accountID, const SubAccounts& subs, int period, int jv, const QDate& date, double amount,
                 const QString& text = "Line", const QString& source = "GL", const QVariant& vendorID = {},
                 int year = kYear) {
        engine::Table t(db(), "GLHist");
        t.open();
        t.append();
        const std::pair<const char*, QVariant> values[] = {
            {"GLAccountID", accountID}, {"SubAccount1ID", subs.sub1},  {"SubAccount2ID", subs.sub2},
            {"SubAccount3ID", subs.sub3}, {"GLYear", year},           {"GLPeriod", period},
            {"Source", source},           {"TransType", "JV"},         {"JVNumber", jv},
            {"TransDate", date},          {"Amount", amount},          {"TransDescription", text},
            {"VendorID", vendorID}};
        for (const auto& [field, value] : values)
            t.fieldByName(field).setValue(value);
        t.post();
    }

    // Every page of the report, generated, as text rows.
    QStringList rows(report::Report& rpt) {
        report::ReportGenerator generator(rpt, QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
        generator.run();
        QStringList all;
        for (int page = 0; page < generator.document().pageCount(); ++page)
            all << generator.document().pageText(page).split('\n');
        return all;
    }

    // The row that starts with `start`, empty when none.
    static QString rowStarting(const QStringList& rows, const QString& start) {
        for (const QString& row : rows)
            if (row.startsWith(start))
                return row;
        return {};
    }
};

class GLReportTest : public GLLedgerTest, public ::testing::WithParamInterface<engine::Backend> {
  protected:
    GLReportTest() : GLLedgerTest(GetParam()) {}
};

}  // namespace vorlix::ledger_reports::test
