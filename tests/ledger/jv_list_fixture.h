// A test company with helpers that write vouchers, their lines and the company's
// period settings, for the tests of the JV list and its dialogs.
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "support/company/TestCompany.h"
#include "../ui/PrintQString.h"

#include <QDate>
#include <gtest/gtest.h>

namespace vorlix::test {

// The first four fields have no default, so a test gives them itself. Tests fill the struct by
// position, as in {1, 2024, 11, 1001, "GL", "JV", {2024, 11, 2}, "Accrual", 20}, so a new field
// belongs at the end.
struct VoucherRow {
    qint64 jvid;
    int year, period, number;
    QString source = "GL";
    QString transType = "JV";
    QDate date = QDate(2024, 1, 15);
    QString description = "Rent";
    double amount = 100;
    bool posted = false;
    bool recurring = false;
};

class JVListFixture {
public:
    explicit JVListFixture(engine::Backend backend = engine::Backend::SQLite) : company(backend) {}

    engine::Database& db() { return company.db(); }

    // Writes the header alone. JVAmount comes from the row and is not summed from any lines, so a
    // test that also calls addLine chooses both amounts itself.
    void addVoucher(const VoucherRow& v) {
        engine::Table t(db(), "JV");
        t.open();
        t.insert();
        t.fieldByName("JVID").setValue(v.jvid);
        t.fieldByName("GLYear").setValue(v.year);
        t.fieldByName("GLPeriod").setValue(v.period);
        t.fieldByName("JVNumber").setValue(v.number);
        t.fieldByName("Source").setValue(v.source);
        t.fieldByName("TransType").setValue(v.transType);
        t.fieldByName("TransDate").setValue(v.date);
        t.fieldByName("TransDescription").setValue(v.description);
        t.fieldByName("JVAmount").setValue(QVariant::fromValue(engine::Currency::fromDouble(v.amount)));
        t.fieldByName("Posted").setValue(v.posted);
        t.fieldByName("AutoReverse").setValue(false);
        t.fieldByName("Recurring").setValue(v.recurring);
        t.post();
    }
    void addLine(qint64 jvid, int seq, qint64 account, double amount, const QString& text = {},
                 QVariant sub1 = {}) {
        engine::Table t(db(), "JVDet");
        t.open();
        // The values go in by position, so they must follow the column order of JVDet. The two
        // empty variants skip the columns between the first sub-account and the amount.
        t.appendRecord({jvid, seq, account, sub1, QVariant(), QVariant(),
                        QVariant::fromValue(engine::Currency::fromDouble(amount)), text});
    }
    void setControl(qint64 nextJVID, int nextJVNumber) {
        engine::Table t(db(), "JVCtl");
        t.open();
        // An existing row is changed instead of joined by a second one, so a test may call this
        // again to move the counters.
        if (t.isEmpty())
            t.appendRecord({nextJVID, nextJVNumber});
        else {
            t.edit();
            t.fieldByName("NextJVID").setValue(nextJVID);
            t.fieldByName("NextJVNumber").setValue(nextJVNumber);
            t.post();
        }
    }
    // The company row with its fiscal year and no period ranges; open as the shell keeps it.
    void setFiscalYear(int fiscalYear) {
        // This is the table object of the company context, taken by reference and left open,
        // unlike the local tables of the other helpers.
        engine::Table& t = company.context().tblCompany();
        if (!t.active())
            t.open();
        if (t.isEmpty())
            t.insert();
        else
            t.edit();
        t.fieldByName("FiscalYear").setValue(fiscalYear);
        t.post();
    }
    // Reads the first column of the first row, so the statement should yield a single value, such
    // as SELECT COUNT(*).
    qint64 count(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }
    // "year/period/number/date/description/posted/recurring" of each voucher in JVID order.
    QStringList vouchers(const QString& where = "1 = 1") {
        // The condition is pasted into the statement as it stands, so it must be complete SQL; the
        // default keeps every row. Each text starts with the JVID and puts the period before the
        // year: VoucherRow{1, 2024, 3, 1001} reads "1 3/2024 #1001 2024-01-15 Rent".
        engine::Query q(db());
        q.setSql("SELECT JVID, GLYear, GLPeriod, JVNumber, TransDate, TransDescription, Posted, Recurring FROM JV "
                 "WHERE " + where + " ORDER BY JVID");
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next())
            rows << QString("%1 %2/%3 #%4 %5 %6%7%8")
                        .arg(q.fieldByName("JVID").asInteger())
                        .arg(q.fieldByName("GLPeriod").asInteger())
                        .arg(q.fieldByName("GLYear").asInteger())
                        .arg(q.fieldByName("JVNumber").asInteger())
                        .arg(q.fieldByName("TransDate").asDate().toString("yyyy-MM-dd"))
                        .arg(q.fieldByName("TransDescription").asString())
                        .arg(q.fieldByName("Posted").asBoolean() ? " posted" : "")
                        .arg(q.fieldByName("Recurring").asBoolean() ? " recurring" : "");
        return rows;
    }

    TestCompany company;
};

}  // namespace vorlix::test
