// The bank fixture with a company row and posted lines of ledger account 1.
#pragma once

#include "bank_fixture.h"
#include "engine/Query.h"

#include <QDate>

namespace vorlix::test {

// Tests fill the ledger through addLine and addVoucher, which write rows directly without the
// posting code, so a test itself has to keep a voucher and its lines consistent.
class BankLedgerTest : public BankTest {
  protected:
    // Tests fill this by position, so the order of the fields is part of its use: a new field
    // belongs at the end. A QVariant left empty is stored as Null.
    struct Line {
        QDate date;
        const char* amount;
        const char* source = "GL";
        const char* transType = "JV";
        QString description = "Line";
        QVariant vendorId = {}, customerId = {};
        int year = 2021, period = 3;
        qint64 account = 1;
        QVariant jvId = {}, apInvoiceId = {};
        int jvNumber = 0;  // 0: the next of the fixture's numbers
    };
    // Appends a posted line; its GLHistID is returned.
    qint64 addLine(const Line& l) {
        engine::Table t(db(), "GLHist");
        t.open();
        t.insert();
        // A JVNumber left at 0 becomes 1001, 1002 and so on. An explicit number does not advance
        // the counter.
        const std::pair<const char*, QVariant> values[] = {
            {"GLAccountID", l.account},
            {"GLYear", l.year},
            {"GLPeriod", l.period},
            {"Source", l.source},
            {"TransType", l.transType},
            {"JVNumber", l.jvNumber ? l.jvNumber : 1000 + int(++lines_)},
            {"TransDate", l.date},
            {"Amount", QString(l.amount).toDouble()},
            {"TransDescription", l.description},
            {"VendorID", l.vendorId},
            {"CustomerID", l.customerId},
            {"JVID", l.jvId},
            {"APInvoiceID", l.apInvoiceId}};
        for (const auto& [field, value] : values)
            t.fieldByName(field).setValue(value);
        t.post();
        return t.fieldByName("GLHistID").asInteger();
    }
    // A posted voucher of `amount`.
    void addVoucher(qint64 jvid, int year, int period, int number, double amount) {
        insert("JV", {{"JVID", jvid},
                      {"GLYear", year},
                      {"GLPeriod", period},
                      {"JVNumber", number},
                      {"Source", "GL"},
                      {"TransType", "JV"},
                      {"TransDate", QDate(year, period, 1)},
                      {"JVAmount", amount},
                      {"Posted", true}});
    }
    // Security on, with `user` holding only the rights named.
    void logInWith(const QString& user, const QStringList& rights) {
        engine::Table users(db(), "Users");
        users.open();
        users.insert();
        users.fieldByName("UserName").setValue(user);
        for (const QString& right : rights)
            users.fieldByName(right).setValue(true);
        users.post();
        shell::SecurityActive = true;
        company.context().CurrentUserName = user;
    }
    // Adds the company row; an empty QVariant makes a company without a default currency.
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

    // SecurityActive is global and would otherwise stay on for the tests that follow logInWith.
    ~BankLedgerTest() override { shell::SecurityActive = false; }

  private:
    // Starts at 0 in each test, as googletest builds a new fixture object every time.
    qint64 lines_ = 0;
};

}  // namespace vorlix::test
