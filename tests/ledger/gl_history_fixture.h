// A test company with helpers that write chart rows and posted history rows,
// for the tests of the GL history window, its export and its report.
#pragma once

#include "engine/Table.h"
#include "engine/Transaction.h"
#include "support/company/TestCompany.h"

#include <QDate>

namespace vorlix::test {

// One GLHist row held in memory until it is written. The constructor takes the values that tests
// usually give; sub1, sub2 and jvid can only be set on the finished object and stay Null
// otherwise.
struct HistRow {
    HistRow(qint64 account, int year, int period, QString source, QString transType, int jvNumber, QDate date,
            double amount, QString description, QVariant sub3 = {})
        : account(account),
          year(year),
          period(period),
          source(std::move(source)),
          transType(std::move(transType)),
          jvNumber(jvNumber),
          date(date),
          amount(amount),
          description(std::move(description)),
          sub3(std::move(sub3)) {}

    qint64 account;
    int year, period;
    QString source, transType;
    int jvNumber;
    QDate date;
    double amount;
    QString description;
    QVariant sub3, sub1, sub2;  // Null: no sub-account
    QVariant jvid;
};

// Owns a test company on the chosen backend. It does not derive from a gtest class, so a test
// class can inherit it next to ::testing::Test or a test can hold one as a local object.
class GLHistoryFixture {
  public:
    explicit GLHistoryFixture(engine::Backend backend = engine::Backend::SQLite) : company(backend) {}

    engine::Database& db() { return company.db(); }

    // The values are positional, so they must keep the column order of GLAccnt. The fourth column
    // is left Null.
    void addAccount(qint64 id, const QString& number, const QString& name, int type = 1) {
        engine::Table t(db(), "GLAccnt");
        t.open();
        t.appendRecord({id, number, name, QVariant(), type, false, false});
    }
    // list is part of the table name: 2 writes to GLAcSub2.
    void addSubAccount(int list, qint64 id, const QString& number, const QString& name) {
        engine::Table t(db(), QStringLiteral("GLAcSub%1").arg(list));
        t.open();
        t.appendRecord({id, number, name, false});
    }
    // Writes the rows in one transaction; GLHistID follows their order from 1.
    void addHistory(const std::vector<HistRow>& rows) {
        engine::Transaction transaction(db());
        engine::Table t(db(), "GLHist");
        t.open();
        for (const HistRow& r : rows) {
            t.insert();
            // Writes by column name, so the order of the calls below does not matter.
            const auto set = [&t](const char* field, const QVariant& value) {
                t.fieldByName(field).setValue(value);
            };
            set("GLAccountID", r.account);
            set("SubAccount1ID", r.sub1);
            set("SubAccount2ID", r.sub2);
            set("SubAccount3ID", r.sub3);
            set("GLYear", r.year);
            set("GLPeriod", r.period);
            set("Source", r.source);
            set("TransType", r.transType);
            set("JVNumber", r.jvNumber);
            set("TransDate", r.date);
            set("Amount", QVariant::fromValue(engine::Currency::fromDouble(r.amount)));
            set("TransDescription", r.description);
            set("JVID", r.jvid);
            t.post();
        }
        // Reached only after the last row is posted; an exception in the loop leaves the function
        // before the commit.
        transaction.commit();
    }

    TestCompany company;
};

}  // namespace vorlix::test
