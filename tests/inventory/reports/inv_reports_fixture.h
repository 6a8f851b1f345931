// A test company with stock: items with quantities on hand and history rows,
// and a helper that runs one inventory report as the wizard would and gives
// its text.
#pragma once

#include "inventory/reports/InvReportCatalog.h"
#include "inventory/reports/InvReportFactory.h"
#include "inventory/inventory_fixture.h"
#include "report/engine/ReportGenerator.h"

namespace vorlix::test {

// The wizard's choices for one run.
struct InvReportRun {
    inventory::InvReportChoice choice;
    int year = 2024, period = 6;
};

class InvReportsTest : public InventoryTest {
  protected:
    using Run = InvReportRun;

    void onHand(qint64 item, qint64 warehouse, double quantity) {
        insert("IBalance", {{"ItemID", item}, {"WarehouseID", warehouse}, {"QtyOnHand", quantity}});
    }
    void moved(qint64 item, qint64 warehouse, int year, int period, int type, const QDate& date, double quantity,
               const QString& description = "move") {
        insert("IHist", {{"ItemID", item},
                         {"WarehouseID", warehouse},
                         {"GLYear", year},
                         {"GLPeriod", period},
                         {"TransType", type},
                         {"TransDate", date},
                         {"Quantity", quantity},
                         {"TransDescription", description}});
    }
    void costs(qint64 item, double standard, double average) {
        engine::Query q(db());
        q.setSql("UPDATE Item SET StandardCost = :s, WgtAvgCost = :a WHERE ItemID = :i");
        q.setParam("s", standard);
        q.setParam("a", average);
        q.setParam("i", item);
        q.execSql();
    }

    // The report's pages as text, generated as a preview does.
    QString reportText(int number, const Run& run = {}) {
        auto report = prepared(number, run);
        report::ReportGenerator generator(*report);
        generator.run();
        return textOf(generator.document());
    }
    std::unique_ptr<inventory::TrptInventory> prepared(int number, const Run& run) {
        auto report = inventory::createInvReport(number, db(), true);
        inventory::applyInvReportChoice(*report, run.choice, run.year, run.period);
        report->openQuery();
        return report;
    }
    static QString textOf(const report::ReportDocument& document) {
        QStringList pages;
        for (int i = 0; i < document.pageCount(); ++i)
            pages << document.pageText(i);
        return pages.join("\n");
    }
};

}  // namespace vorlix::test
