// A company with a sales item type, a non-sales one and posted sales written
// one invoice line at a time, on either backend, for the sales chart builders.
#pragma once

#include "charts/sales/SalesChartRequest.h"
#include "support/company/LookUpsCompanyTest.h"

#include <QDate>
#include <vector>

namespace vorlix::charts::test {

// Seeds a small company, writes sales into it for the chart tests and reads series back out of a
// ChartContent. The seed rows go in from the constructor, which runs before SetUp, so a derived
// fixture can override SetUp without calling the base and still find them. Customer 1 and item 1
// are the defaults of sale(), so they have to stay, and further rows need ids of their own.
class SalesChartTest : public vorlix::test::LookUpsCompanyTest {
  protected:
    SalesChartTest() {
        insert("ItemType", {{"ItemTypeID", 1}, {"TypeName", "Goods"}, {"NonSales", false}});
        insert("ItemType", {{"ItemTypeID", 2}, {"TypeName", "Deposits"}, {"NonSales", true}});
        insert("ItemSubtype", {{"ItemSubtypeID", 11}, {"SubtypeName", "Small"}, {"ItemTypeID", 1}});
        item(1, "Widget", 1, 11);
        item(2, "Deposit", 2);
        customer(1, "Ann", "Canada");
    }

    // The row names its type and subtype by id, so the constructor adds those first. Without a
    // subtype a null QVariant is passed.
    void item(qint64 id, const QString& description, qint64 type, QVariant subtype = {}) {
        insert("Item", {{"ItemID", id},
                        {"ItemNo", QString("I%1").arg(id)},
                        {"ItemDescription", description},
                        {"SalesGLAccountID", 1},
                        {"ItemTypeID", type},
                        {"ItemSubtypeID", subtype}});
    }
    void customer(qint64 id, const QString& name, const QString& country, QVariant salesman = {}) {
        insert("Customer", {{"CustomerID", id},
                            {"CustomerNo", QString("C%1").arg(id)},
                            {"CustomerName", name},
                            {"Country", country},
                            {"SalesmanID", salesman}});
    }
    void salesman(qint64 id, const QString& first, const QString& last) {
        insert("Salesman", {{"SalesmanID", id}, {"FirstName", first}, {"LastName", last}});
    }
    // One posted invoice of one line: `amount` of item 1 unless told.
    void sale(const QDate& date, double amount, qint64 customerId = 1, qint64 itemId = 1, double rate = 0,
              bool posted = true) {
        // Header and detail share this id, and the header goes in first. The counter belongs to
        // the fixture object, which GoogleTest creates anew for each test, so numbering starts at
        // 1 every time.
        const qint64 id = ++lastInvoice_;
        insert("ARInv", {{"ARInvoiceID", id},
                         {"CustomerID", customerId},
                         {"InvoiceNo", QString("N%1").arg(id)},
                         {"InvoiceDate", date},
                         {"GLYear", date.year()},
                         {"GLPeriod", date.month()},
                         {"ExchangeRate", rate},
                         {"Posted", posted}});
        // Quantity 1 makes the line total equal to the amount. A rate of 0 leaves it unconverted
        // in the charts, while 1.25 turns 100 into 125.
        insert("ARInvDet", {{"ARInvoiceID", id},
                            {"Seq", 1},
                            {"ItemID", itemId},
                            {"Quantity", 1},
                            {"UnitPrice", amount},
                            {"UnitCost", 0}});
    }

    static SalesChartRequest request(SalesChart chart) {
        SalesChartRequest r;
        r.chart = chart;
        return r;
    }
    // An empty result means either no such series or a series without points; count() tells the
    // two apart.
    static std::vector<double> values(const ChartContent& c, SeriesKind kind, int slot = 0) {
        std::vector<double> out;
        if (const ChartSeries* s = c.find(kind, slot))
            for (const auto& p : s->points)
                out.push_back(p.value);
        return out;
    }
    static QStringList labels(const ChartContent& c, SeriesKind kind, int slot = 0) {
        QStringList out;
        if (const ChartSeries* s = c.find(kind, slot))
            for (const auto& p : s->points)
                out << p.label;
        return out;
    }
    // Counts series, not points: in the ranked charts this is the number of salesmen or countries
    // drawn.
    static int count(const ChartContent& c, SeriesKind kind) {
        int n = 0;
        for (const auto& s : c.series)
            n += s.kind == kind;
        return n;
    }

  private:
    qint64 lastInvoice_ = 0;
};

}  // namespace vorlix::charts::test
