// Vouchers for the posting and unposting tests on either backend: helpers that
// write voucher headers and lines, and renderings of the ledger tables as text
// so that a test compares the books in one assertion.
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>
#include <QDate>

namespace vorlix::test {

// Year and period are stored as given and not worked out from the date: the defaults put 14
// September 2024 in period 3 of 2025. A test that changes one of them must change the others
// itself if they are to agree.
struct VoucherSpec {
    qint64 jvid = 1;
    int year = 2025;
    int period = 3;
    int number = 1001;
    QString source = "GL";
    QString transType = "JV";
    QString description = "Accruals";
    bool autoReverse = false;
    // These are variants so that an id left unset is stored as Null, which historyText shows as
    // "-".
    QVariant customerId, arInvoiceId, vendorId;
    QDate date = QDate(2024, 9, 14);
};

// Tests written with TEST_P on this base run once per backend, but only after their suite is
// instantiated, which VORLIX_POSTING_BACKENDS does. Googletest builds a new object for each run,
// so every run has its own TestCompany.
class PostingTest : public ::testing::TestWithParam<engine::Backend> {
protected:
    PostingTest() : company(GetParam()) {}

    engine::Database& db() { return company.db(); }

    // Stores the header as unposted and not recurring, and sets no JVAmount: the amounts come from
    // addLine.
    void addVoucher(const VoucherSpec& v) {
        engine::Table t(db(), "JV");
        t.open();
        t.insert();
        auto set = [&](const char* field, const QVariant& value) { t.fieldByName(field).setValue(value); };
        set("JVID", v.jvid);
        set("GLYear", v.year);
        set("GLPeriod", v.period);
        set("JVNumber", v.number);
        set("Source", v.source);
        set("TransType", v.transType);
        set("TransDate", v.date);
        set("TransDescription", v.description);
        set("VendorID", v.vendorId);
        set("CustomerID", v.customerId);
        set("ARInvoiceID", v.arInvoiceId);
        set("Posted", false);
        set("AutoReverse", v.autoReverse);
        set("Recurring", false);
        t.post();
    }
    // A line on account `account` with sub-account 1 `sub1` (Null: none).
    void addLine(qint64 jvid, int seq, const QVariant& account, double amount, const QString& text = {},
                 const QVariant& sub1 = {}) {
        engine::Table t(db(), "JVDet");
        t.open();
        // The values follow the column order of JVDet. The amount carries its sign, positive for a
        // debit and negative for a credit.
        t.appendRecord({jvid, seq, account, sub1, QVariant(), QVariant(),
                        QVariant::fromValue(engine::Currency::fromDouble(amount)), text});
    }
    // A balanced two-line voucher: `amount` debited to 1000, credited to 4000.
    void addBalancedVoucher(const VoucherSpec& v, double amount) {
        addVoucher(v);
        // The account is passed as the id itself, so 1000 and 4000 land in the GLAccountID column.
        // With an amount of 50 the lines hold 50 and -50 and sum to zero.
        addLine(v.jvid, 1, 1000, amount, "debit");
        addLine(v.jvid, 2, 4000, -amount, "credit");
    }
    void setCompany(int fiscalYear) {
        engine::Table t(db(), "Company");
        t.open();
        // A second call edits the row that is there, so the table does not gain another company.
        if (t.isEmpty())
            t.insert();
        else
            t.edit();
        t.fieldByName("FiscalYear").setValue(fiscalYear);
        t.post();
    }

    qint64 count(const QString& sql) { return count(db(), sql); }
    void exec(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.execSql();
    }
    // Static and given its database, so that code without a fixture object can count too; the
    // member overload passes db().
    static qint64 count(engine::Database& database, const QString& sql) {
        engine::Query q(database);
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }

    // One line per history row in key and id order: account/sub1 year/period source
    // type number date amount 'text' documents jvid.
    std::string historyText() {
        engine::Query q(db());
        q.sql = {"SELECT * FROM GLHist ORDER BY GLHistID"};
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            // Null becomes "-", which keeps it apart from an empty text or a zero in the
            // comparison.
            auto s = [&](const char* f) { return q.fieldByName(f).isNull() ? QString("-") : q.fieldByName(f).asString(); };
            // A default voucher's debit to account 1000 without a sub-account starts "1000/-
            // 2025/3 GL JV 1001 2024-09-14", followed by the amount, the text and the ids, each
            // behind its letter.
            rows << QString("%1/%2 %3/%4 %5 %6 %7 %8 %9 '%10' V%11 C%12 I%13 P%14 J%15")
                        .arg(s("GLAccountID"), s("SubAccount1ID"), s("GLYear"), s("GLPeriod"), s("Source"),
                             s("TransType"), s("JVNumber"), q.fieldByName("TransDate").asDate().toString(Qt::ISODate),
                             q.fieldByName("Amount").asCurrency().toPlainString())
                        .arg(s("TransDescription"), s("VendorID"), s("CustomerID"), s("ARInvoiceID"),
                             s("PaymentID"), s("JVID"));
        }
        // Rows are joined without a final line break, so an empty table gives an empty string.
        return rows.join("\n").toStdString();
    }
    // One line per totals row in key order: account/sub1 year opening and the non-empty buckets "p:amount".
    std::string totalsText() {
        engine::Query q(db());
        q.sql = {"SELECT * FROM GLActual ORDER BY GLAccountID, SubAccount1ID, GLYear"};
        q.open();
        QStringList rows;
        for (q.first(); !q.eof(); q.next()) {
            QString row = QString("%1/%2 %3 %4")
                              .arg(q.fieldByName("GLAccountID").asString(),
                                   q.fieldByName("SubAccount1ID").isNull() ? "-" : q.fieldByName("SubAccount1ID").asString(),
                                   q.fieldByName("GLYear").asString(), q.fieldByName("ActualBudget").asString());
            // Only Null is left out. An opening balance of zero is still printed, so a test can
            // tell a stored zero from no value.
            if (!q.fieldByName("OpeningBal").isNull())
                row += " open:" + q.fieldByName("OpeningBal").asCurrency().toPlainString();
            // The buckets are the columns Amount1 to Amount12. A row with values in Amount3 and
            // Amount4 alone gets just the entries starting " 3:" and " 4:".
            for (int p = 1; p <= 12; ++p) {
                const auto& f = q.fieldByName(QString("Amount%1").arg(p));
                if (!f.isNull())
                    row += QString(" %1:%2").arg(p).arg(f.asCurrency().toPlainString());
            }
            rows << row;
        }
        return rows.join("\n").toStdString();
    }

    TestCompany company;
};

// Googletest puts this name at the end of the test's name, so it must be unique and hold only
// letters, digits or underscores. Everything that is not SQLite is called PostgreSQL, so a third
// backend needs its own branch here.
inline std::string postingBackendName(const ::testing::TestParamInfo<engine::Backend>& info) {
    return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace vorlix::test

// Use it once per suite, at namespace scope, in the namespace of the suite. The names inside are
// qualified from vorlix, so it needs no using declarations.
#define VORLIX_POSTING_BACKENDS(Suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                                 \
                             ::testing::Values(vorlix::engine::Backend::SQLite, vorlix::engine::Backend::PostgreSQL), \
                             vorlix::test::postingBackendName)
