// The bank fixture with a company row and posted lines of ledger account 1.
#pragma once

#include "bank_fixture.h"
#include "engine/Query.h"

#include <QDate>

namespace vorlix::test {

class BankLedgerTest : public BankTest {
  protected:
    struct Line {
        QDate date;
        const char* amount;
        const char* source = "GL";
        const char* transType = "JV";
        QString description = "Line";
        QVariant vendorId = {}, customerId = {};
        int year = 2021, period = 3;
        qint64 account = 1;
    };
    // Appends a posted line; its GLHistID is returned.
    qint64 addLine(const Line& l) {
        engine::Table t(db(), "GLHist");
        t.open();
        t.insert();
        const std::pair<const char*, QVariant> values[] = {
            {"GLAccountID", l.account}, {"GLYear", l.year},     {"GLPeriod", l.period},
            {"Source", l.source},       {"TransType", l.transType}, {"JVNumber", 1000 + int(++lines_)},
            {"TransDate", l.date},      {"Amount", QString(l.amount).toDouble()},
            {"TransDescription", l.description}, {"VendorID", l.vendorId}, {"CustomerID", l.customerId}};
        for (const auto& [field, value] : values)
            t.fieldByName(field).setValue(value);
        t.post();
        return t.fieldByName("GLHistID").asInteger();
    }
    void setDefaultCurrency(const QVariant& currencyId) {
        engine::Table& record = addCompanyRow();
        record.fieldByName("DefaultCurrencyID").setValue(currencyId);
        record.post();
    }
    // "Reconciling Reconciled" of a line, Nulls as "-".
    QString flags(qint64 glHistId) {
        engine::Query q(db());
        q.setSql("SELECT Reconciling, Reconciled FROM GLHist WHERE GLHistID = :ID");
        q.setParam("ID", glHistId);
        q.open();
        const auto text = [&](int i) { return q.field(i).isNull() ? QString("-") : q.field(i).asString(); };
        return text(0) + " " + text(1);
    }

  private:
    qint64 lines_ = 0;
};

}  // namespace vorlix::test
