// Purge of old data: the year rules, and on both backends the GL purge, the
// inventory collapse into "Balance Forward" rows, its rerun and its rollback.
#include "engine/Query.h"
#include "maintenance/PurgeRun.h"
#include "maintenance/PurgeYear.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

namespace vorlix::maintenance {
namespace {

// Checks the purge on two levels. The year rules are plain functions, tested with tables of cases.
// The purges run on a company in each backend: rows go in through SQL, purgeGL or purgeInventory
// runs with a year and a date for today, and the tables are read back as joined text. Posted
// documents from before the year disappear with their lines, and older inventory movements are
// netted for each item and warehouse into one carried row.
TEST(PurgeYear, ProposedAndRefused) {
    // The proposal lies three years before the fiscal year. With no fiscal year, 0 counts as 2000
    // and gives 1997, a year that the rules below then refuse.
    EXPECT_EQ(PurgeYear::proposed(2024), 2021);
    EXPECT_EQ(PurgeYear::proposed(0), 1997);
    struct Case {
        const char* text;
        int fiscalYear;
        const char* refusal;
    };
    // An accepted year lies between 2000 and the year before the fiscal one, so 2023 passes for
    // 2024 and 2024 does not. With fiscal year 0 no year fits: 1997 is below the minimum and 2010
    // is too recent.
    const Case cases[] = {
        {"", 2024, "Year must be entered"},
        {"20x1", 2024, "'20x1' is not a valid integer value"},
        {"1999", 2024, "Year must be at least 2000"},
        {"1997", 0, "Year must be at least 2000"},
        {"2024", 2024, "Year too recent. Must be at least one year before current fiscal year"},
        {"2010", 0, "Year too recent. Must be at least one year before current fiscal year"},
        {"2023", 2024, ""},
        {"2000", 2024, ""},
    };
    for (const Case& c : cases) {
        int year = 0;
        EXPECT_EQ(PurgeYear::refusal(c.text, c.fiscalYear, year), QString(c.refusal)) << c.text;
        // The year handed back is checked only for accepted texts; a refusal promises nothing
        // about it.
        if (!*c.refusal) {
            EXPECT_EQ(year, QString(c.text).toInt());
        }
    }
}

// A year outside the range goes to the nearest limit instead of moving by one: 1990 stepped up
// gives 2000, not 1991, and 2100 stepped down gives 2050. Text that is no number gives 2000 in
// either direction.
TEST(PurgeYear, ArrowsStepWithin2000And2050) {
    struct Case {
        const char* text;
        int step;
        int shown;
    };
    const Case cases[] = {{"2021", 1, 2022}, {"2021", -1, 2020}, {"2050", 1, 2050}, {"2000", -1, 2000},
                          {"1990", 1, 2000},  {"2100", -1, 2050}, {"", 1, 2000},     {"20x1", -1, 2000}};
    for (const Case& c : cases)
        EXPECT_EQ(PurgeYear::stepped(c.text, c.step), c.shown) << c.text << " " << c.step;
}

class Purge : public ::testing::TestWithParam<engine::Backend> {
  protected:
    Purge() : company(GetParam()) {}
    engine::Database& db() { return company.db(); }

    // The keys of params must match the :names in the SQL, since each value is bound by name.
    void exec(const QString& sql, const QVariantMap& params = {}) {
        engine::Query q(db());
        q.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.setParam(it.key(), it.value());
        q.execSql();
    }
    // Gives one text per row with the fields joined by "|". A NULL becomes empty text, so a row
    // without a warehouse reads "3||2019...".
    QStringList rows(const QString& sql) {
        engine::Query q(db());
        q.setSql(sql);
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList values;
            for (int i = 0; i < q.fieldCount(); ++i)
                values << q.field(i).value().toString();
            out << values.join('|');
        }
        return out;
    }
    // Period 6, the first of June and the text 'old' are fixed, so an untouched row is easily told
    // from a carried one, which has period 12, the day of the run and "Balance Forward".
    void history(const QVariant& item, const QVariant& warehouse, int year, int type, double quantity) {
        exec("INSERT INTO IHist (ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, "
             "TransDescription) VALUES (:i, :w, :y, 6, :t, :d, :q, 'old')",
             {{"i", item}, {"w", warehouse}, {"y", year}, {"t", type}, {"d", QDate(year, 6, 1)}, {"q", quantity}});
    }
    // IHistID is left out because a rerun changes it. Backends may sort NULL differently, but no
    // item here mixes NULL with a warehouse, so the order is the same on both.
    QStringList historyRows() {
        return rows("SELECT ItemID, WarehouseID, GLYear, GLPeriod, TransType, TransDate, Quantity, "
                    "TransDescription FROM IHist ORDER BY ItemID, WarehouseID, GLYear, TransType, Quantity");
    }
    // Types 1, 3 and 4 add their quantity, 2 and 5 take it away. Item 1 gives 8 - 2 - 6 = 0 and
    // item 2 gives 4 - 1 - 1 = 2.
    void inventoryHistory() {
        // 8 received, 2 adjusted away, 6 sold: nets to nothing.
        history(1, 1, 2019, 3, 8);
        history(1, 1, 2018, 1, -2);
        history(1, 1, 2019, 2, 6);
        // 4 received, 1 sold, 1 used: 2 carried forward; the 2020 sale stays.
        history(2, 1, 2018, 4, 4);
        history(2, 1, 2019, 2, 1);
        history(2, 1, 2019, 5, 1);
        history(2, 1, 2020, 2, 1);
        // No warehouse: still one group, found again by a rerun.
        history(3, QVariant(QMetaType(QMetaType::Int)), 2019, 3, 3);
        // A type outside 1 to 5 is neither counted nor removed.
        history(4, 1, 2019, 9, 7);
    }
    // Takes the purge as a member pointer so that both kinds share one helper. Without a progress
    // function it passes one that does nothing.
    void run(void (PurgeRun::*purge)(), int year, const QDate& today, const PurgeRun::Progress& progress = {}) {
        PurgeRun run(db(), year, today, progress ? progress : [](int, int) {});
        (run.*purge)();
    }

    test::TestCompany company;
};

// Each voucher tests one condition against the year 2020: 1 is posted and older, so it goes; 2 is
// posted but belongs to 2020; 3 is older but not posted. Both lines of a voucher share its fate.
TEST_P(Purge, GLRemovesPostedVouchersBeforeTheYearWithTheirLines) {
    const struct {
        int id, year;
        bool posted;
    } vouchers[] = {{1, 2019, true}, {2, 2020, true}, {3, 2018, false}};
    for (const auto& v : vouchers) {
        exec("INSERT INTO JV (JVID, GLYear, GLPeriod, Posted) VALUES (:id, :y, 1, :p)",
             {{"id", v.id}, {"y", v.year}, {"p", v.posted}});
        exec("INSERT INTO JVDet (JVID, Seq) VALUES (:id, 1)", {{"id", v.id}});
        exec("INSERT INTO JVDet (JVID, Seq) VALUES (:id, 2)", {{"id", v.id}});
    }
    run(&PurgeRun::purgeGL, 2020, QDate(2024, 3, 1));
    EXPECT_EQ(rows("SELECT JVID FROM JV ORDER BY JVID"), QStringList({"2", "3"}));
    EXPECT_EQ(rows("SELECT JVID, Seq FROM JVDet ORDER BY JVID, Seq"), QStringList({"2|1", "2|2", "3|1", "3|2"}));
}

TEST_P(Purge, InventoryRemovesPostedDocumentsAndCollapsesHistory) {
    for (const auto& [id, year, posted] : {std::tuple{1, 2019, true}, {2, 2019, false}, {3, 2020, true}}) {
        exec("INSERT INTO IReceipt (ReceiptID, GLYear, Posted) VALUES (:id, :y, :p)",
             {{"id", id}, {"y", year}, {"p", posted}});
        exec("INSERT INTO IRecDet (ReceiptID, Seq) VALUES (:id, 1)", {{"id", id}});
        exec("INSERT INTO IAdjust (AdjustmentID, GLYear, Posted) VALUES (:id, :y, :p)",
             {{"id", id}, {"y", year}, {"p", posted}});
        exec("INSERT INTO IAdjDet (AdjustmentID, Seq) VALUES (:id, 1)", {{"id", id}});
    }
    inventoryHistory();
    std::vector<std::pair<int, int>> steps;
    run(&PurgeRun::purgeInventory, 2020, QDate(2024, 3, 1), [&](int done, int total) { steps.push_back({done, total}); });

    EXPECT_EQ(rows("SELECT ReceiptID FROM IReceipt ORDER BY ReceiptID"), QStringList({"2", "3"}));
    EXPECT_EQ(rows("SELECT ReceiptID FROM IRecDet ORDER BY ReceiptID"), QStringList({"2", "3"}));
    EXPECT_EQ(rows("SELECT AdjustmentID FROM IAdjust ORDER BY AdjustmentID"), QStringList({"2", "3"}));
    EXPECT_EQ(rows("SELECT AdjustmentID FROM IAdjDet ORDER BY AdjustmentID"), QStringList({"2", "3"}));
    // A carried row belongs to the last period of the year before the purge year, as an adjustment
    // (type 1) dated on the day of the run. Item 1 nets to zero and gets no row at all.
    const QStringList collapsed = {
        "2|1|2019|12|1|2024-03-01|2|Balance Forward", "2|1|2020|6|2|2020-06-01|1|old",
        "3||2019|12|1|2024-03-01|3|Balance Forward",  "4|1|2019|6|9|2019-06-01|7|old",
    };
    EXPECT_EQ(historyRows(), collapsed);
    // The first call comes before the total is known, then one call announces the three groups and
    // one follows each. Item 1 counts as a group although it leaves no row; item 4, with its type
    // 9, does not.
    const std::vector<std::pair<int, int>> expectedSteps = {{0, 0}, {0, 3}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(steps, expectedSteps);

    // A rerun with the same year rewrites only the carried rows' date and id.
    const QStringList idsBefore = rows("SELECT IHistID FROM IHist WHERE TransDescription = 'Balance Forward'");
    // The carried rows lie in 2019, so they are collapsed again, each as the only row of its
    // group, and must keep the quantities 2 and 3.
    run(&PurgeRun::purgeInventory, 2020, QDate(2024, 4, 2));
    QStringList rerun = collapsed;
    rerun.replaceInStrings("2024-03-01", "2024-04-02");
    EXPECT_EQ(historyRows(), rerun);
    // New ids show that the carried rows are removed and inserted again, so nothing should hold on
    // to an IHistID across a purge.
    for (const QString& id : rows("SELECT IHistID FROM IHist WHERE TransDescription = 'Balance Forward'"))
        EXPECT_FALSE(idsBefore.contains(id)) << id.toStdString();
}

// The progress function throws once the first group is done, in the middle of the collapse. The
// exception must reach the caller, and both the receipt and the history must be as before, which
// holds only if the whole purge is one transaction.
TEST_P(Purge, FailureAfterTheFirstGroupChangesNothing) {
    exec("INSERT INTO IReceipt (ReceiptID, GLYear, Posted) VALUES (1, 2019, TRUE)");
    inventoryHistory();
    const QStringList before = historyRows();
    EXPECT_THROW(run(&PurgeRun::purgeInventory, 2020, QDate(2024, 3, 1),
                     [](int done, int) {
                         if (done == 1)
                             throw std::runtime_error("injected");
                     }),
                 std::runtime_error);
    EXPECT_EQ(historyRows(), before);
    EXPECT_EQ(rows("SELECT ReceiptID FROM IReceipt"), QStringList({"1"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Purge, ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         test::backendName);

}  // namespace
}  // namespace vorlix::maintenance
