// A test company for the voucher entry tests: a small chart of accounts (1000
// Cash, 4000 Rent, 5000 suspended), one sub-account "01" in list 1, fiscal year
// 2024, and helpers that store a voucher and read back what a voucher holds.
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"
#include "support/company/TestCompany.h"

#include <QDate>
#include <gtest/gtest.h>
#include <vector>

namespace vorlix::test {

class JVEntryFixture {
public:
    explicit JVEntryFixture(engine::Backend backend = engine::Backend::SQLite) : company(backend) {
        engine::Table accounts(db(), "GLAccnt");
        accounts.open();
        accounts.appendRecord({1, "1000", "Cash", QVariant(), 1, false, false});
        accounts.appendRecord({2, "4000", "Rent", QVariant(), 4, false, false});
        accounts.appendRecord({3, "5000", "Old", QVariant(), 4, false, true});
        engine::Table sub1(db(), "GLAcSub1");
        sub1.open();
        sub1.appendRecord({7, "01", "North", false});
        engine::Table& c = company.context().tblCompany();
        if (!c.active())
            c.open();
        c.insert();
        c.fieldByName("FiscalYear").setValue(2024);
        c.post();
    }

    engine::Database& db() { return company.db(); }

    qint64 count(const QString& sql, qint64 jvid) {
        engine::Query q(db());
        q.setSql(sql);
        q.setParam("JVID", jvid);
        q.open();
        return q.field(0).asInteger();
    }
    struct StoredLine {
        qint64 account;
        double amount;
        QVariant sub1 = {};
    };
    // An unposted manual voucher of period 3/2024 with its lines, as "JV.DAT" and
    // "JVDet.DAT" hold it after a save.
    void storeVoucher(qint64 jvid, const QDate& date, const std::vector<StoredLine>& lines) {
        engine::Currency debits;
        engine::Table det(db(), "JVDet");
        det.open();
        int seq = 0;
        for (const StoredLine& l : lines) {
            const auto amount = engine::Currency::fromDouble(l.amount);
            if (amount > engine::Currency())
                debits += amount;
            det.appendRecord({jvid, ++seq, l.account, l.sub1, {}, {}, QVariant::fromValue(amount), "line"});
        }
        engine::Table jv(db(), "JV");
        jv.open();
        jv.appendRecord({jvid, 2024, 3, 1000 + jvid, "GL", "JV", date, "Rent"});
        jv.edit();
        jv.fieldByName("JVAmount").setValue(QVariant::fromValue(debits));
        jv.fieldByName("Posted").setValue(false);
        jv.post();
    }
    qint64 headerRows(qint64 jvid) { return count("SELECT COUNT(*) FROM JV WHERE JVID = :JVID", jvid); }
    qint64 lineRows(qint64 jvid) { return count("SELECT COUNT(*) FROM JVDet WHERE JVID = :JVID", jvid); }

    TestCompany company;
};

}  // namespace vorlix::test
