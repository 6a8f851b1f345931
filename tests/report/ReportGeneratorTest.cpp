/*
 * Runs ReportGenerator over small in-memory reports and compares the text of the finished pages
 * with what should be printed. A test builds the report and its data, hooks band events where it
 * needs them, calls run() and then reads the document. In that text each printed band is a line
 * and its elements are joined by bars. The cases cover page breaks, groups, sub-details, child and
 * list bands, empty data, cancelling, failing events and repeated runs.
 */
#include "FixtureReport.h"
#include "MemoryReportData.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportGenerator.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportMemo.h"
#include "report/engine/ReportSum.h"
#include "report/engine/ReportSystemField.h"
#include "ui/language/Formats.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vorlix::report::testing {
namespace {

// Fixed, so that the "Printed at" line in the page footers can be compared literally.
const QDateTime printTime(QDate(2026, 12, 16), QTime(9, 30));

// Pages are separated by a line of two dashes, so a single page shows no separator and a document
// without pages gives an empty string.
QString allText(const ReportDocument& document) {
    QStringList pages;
    for (int i = 0; i < document.pageCount(); ++i)
        pages << document.pageText(i);
    return pages.join("\n--\n");
}

// Each call uses a new generator on the same report, so whatever differs between two calls must
// have been left behind in the report itself.
QString generatedText(Report& report) {
    ReportGenerator generator(report, printTime);
    generator.run();
    return allText(generator.document());
}

// Alpha adds 10.50 * (1 + ... + 10) = 577.50 and Beta 10 * 1,000. Gamma is split by the page break
// and still sums to -50 + 20.125 + 30 = 0.125, so a group sum survives a new page and is reset
// only between groups. The column header repeats on page 2, but the title and the Gamma heading do
// not.
TEST(ReportGeneratorTest, FixtureBreaksPagesAndResetsGroupSums) {
    FixtureReport report;
    ReportGenerator generator(report, printTime);
    generator.run();

    ASSERT_EQ(generator.state(), ReportGenerator::State::Finished);
    ASSERT_EQ(generator.document().pageCount(), 2);
    EXPECT_EQ(generator.document().pageText(0), R"(Invoices: by customer
Invoice | Description | Amount
Alpha
1001 | Invoice 1001 | 10.50
1002 | Invoice 1002 | 21.00
1003 | Invoice 1003 | 31.50
1004 | Invoice 1004 | 42.00
1005 | Invoice 1005 | 52.50
1006 | Invoice 1006 | 63.00
1007 | Invoice 1007 | 73.50
1008 | Invoice 1008 | 84.00
1009 | Invoice 1009 | 94.50
1010 | Invoice 1010 | 105.00
Total Alpha | 577.50
Beta
1011 | Invoice 1011 | 1,000.00
1012 | Invoice 1012 | 1,000.00
1013 | Invoice 1013 | 1,000.00
1014 | Invoice 1014 | 1,000.00
1015 | Invoice 1015 | 1,000.00
1016 | Invoice 1016 | 1,000.00
1017 | Invoice 1017 | 1,000.00
1018 | Invoice 1018 | 1,000.00
1019 | Invoice 1019 | 1,000.00
1020 | Invoice 1020 | 1,000.00
Total Beta | 10,000.00
Gamma
1021 | Invoice 1021 | (50.00)
Printed at 16 Dec 2026 09:30:00 | Page 1)");
    EXPECT_EQ(generator.document().pageText(1), R"(Invoice | Description | Amount
1022 | Invoice 1022 | 20.125
1023 | Invoice 1023 | 30.00
Total Gamma | 0.125
Grand total | 10,577.625
Printed at 16 Dec 2026 09:30:00 | Page 2)");
}

TEST(ReportGeneratorTest, BeforePrintHidesBandsAndChangesElements) {
    MemoryReportData data(
        {{{"Name", "a"}, {"Amount", 5}}, {{"Name", "b"}, {"Amount", 0}}, {{"Name", "c"}, {"Amount", 7}}});
    Report report;
    report.data = &data;
    report.detail.heightMm = 5;
    report.detail.add<ReportDataField>(QRectF(0, 0, 20, 5), "Name");
    auto& size = report.detail.add<ReportLabel>(QRectF(30, 0, 20, 5), "");
    // The event runs with the data on the row about to print and before the elements are drawn, so
    // a caption set here shows on that same row. Amounts 5, 0 and 7 give "small", a hidden band
    // and "big".
    report.detail.beforePrint = [&](ReportBand&, bool& print) {
        print = data.value("Amount").toInt() != 0;
        size.caption = data.value("Amount").toInt() > 6 ? "big" : "small";
    };
    // The child follows its parent even when the parent was hidden.
    report.detail.addChild().heightMm = 5;
    report.detail.child()->add<ReportLabel>(QRectF(0, 0, 20, 5), "--");

    ReportGenerator generator(report, printTime);
    generator.run();
    // All of this is one page: the three dashed lines are the child band's label, once per row,
    // and not the page separator of allText.
    EXPECT_EQ(allText(generator.document()), "a | small\n--\n--\nc | big\n--");
}

// Lines of the current order only, as an engine detail dataset linked to its master gives them.
class LinesOfOrder : public MemoryReportData {
  public:
    // Holds `orders` by reference, so the master data must outlive this object. There are no rows
    // to read until first() has run.
    LinesOfOrder(const ReportData& orders, std::vector<QVariantMap> all)
        : orders_(orders), all_(std::move(all)) {}
    // Selects the lines again on every call, from the order the master stands on at that moment.
    // It must therefore be called after the master has moved, and a master row without lines
    // leaves the set empty.
    void first() override {
        rows.clear();
        for (const QVariantMap& line : all_) {
            if (line["Order"] == orders_.value("Order"))
                rows.push_back(line);
        }
        // Called last, so that the base class starts on the newly selected rows and not on those
        // of the previous order.
        MemoryReportData::first();
    }

  private:
    const ReportData& orders_;
    // The full list is only read, since first() copies the matching lines out of it; any order can
    // be selected again later.
    std::vector<QVariantMap> all_;
};

TEST(ReportGeneratorTest, SubDetailPrintsTheLinesOfEachRow) {
    MemoryReportData orders({{{"Order", 1}}, {{"Order", 2}}});
    LinesOfOrder lines(orders, {{{"Order", 1}, {"Item", "bolt"}},
                                {{"Order", 1}, {"Item", "nut"}},
                                {{"Order", 2}, {"Item", "gear"}}});
    Report report;
    report.data = &orders;
    report.detail.heightMm = 5;
    report.detail.add<ReportDataField>(QRectF(0, 0, 20, 5), "Order");
    // The sub-detail is restarted for each row of `orders`, so bolt and nut follow order 1 and
    // gear follows order 2. The report refers to `lines`, which has to live through the run.
    ReportSubDetail& sub = report.addSubDetail(lines);
    sub.band.heightMm = 5;
    sub.band.add<ReportDataField>(QRectF(10, 0, 20, 5), "Item");

    ReportGenerator generator(report, printTime);
    generator.run();
    EXPECT_EQ(allText(generator.document()), "1\nbolt\nnut\n2\ngear");
}

TEST(ReportGeneratorTest, GroupRowCountMarksFirstRowsAndSizesEachGroup) {
    MemoryReportData data({{{"Item", 1}, {"Whse", "a"}},
                           {{"Item", 1}, {"Whse", "b"}},
                           {{"Item", 2}, {"Whse", "a"}}});
    Report report;
    report.data = &data;
    ReportGroup& item = report.addGroupOnField("Item");
    report.detail.heightMm = 5;
    auto& number = report.detail.add<ReportDataField>(QRectF(0, 0, 10, 5), "Item");
    report.detail.add<ReportDataField>(QRectF(10, 0, 10, 5), "Whse");
    // rowCount already includes the row about to print, so it is 1 on a group's first row. Item 1
    // therefore prints its number beside warehouse a and leaves it out beside b.
    report.detail.beforePrint = [&](ReportBand&, bool&) { number.visible = item.rowCount == 1; };
    item.footer.heightMm = 5;
    auto& total = item.footer.add<ReportLabel>(QRectF(0, 0, 20, 5), "");
    // By the time the footer prints, rowCount is the size of the whole group: 2 for item 1, which
    // prints "rows 2", and 1 for item 2, whose footer is suppressed.
    item.footer.beforePrint = [&](ReportBand&, bool& print) {
        total.caption = QString("rows %1").arg(item.rowCount);
        print = item.rowCount > 1;
    };

    ReportGenerator generator(report, printTime);
    generator.run();
    EXPECT_EQ(allText(generator.document()), "1 | a\nb\nrows 2\n2 | a");
}

TEST(ReportGeneratorTest, DataRunEndsAlsoWhenABandEventThrows) {
    // Counts the calls that bracket a run, to show that they stay paired when the run is left by
    // an exception.
    struct CountingData : MemoryReportData {
        using MemoryReportData::MemoryReportData;
        int begun = 0, ended = 0;
        void beginRun() override { ++begun; }
        void endRun() override { ++ended; }
    } data({{{"Name", "a"}}, {{"Name", "b"}}});
    Report report;
    report.data = &data;
    report.detail.heightMm = 5;
    // Throws on the second row, so the failure comes in the middle of a run that has already
    // printed something. The exception must still reach the caller, with endRun called exactly
    // once on the way out.
    report.detail.beforePrint = [&](ReportBand&, bool&) {
        if (data.value("Name") == "b")
            throw std::runtime_error("band failed");
    };
    ReportGenerator generator(report, printTime);
    EXPECT_THROW(generator.run(), std::runtime_error);
    EXPECT_EQ(data.begun, 1);
    EXPECT_EQ(data.ended, 1);
}

TEST(ReportGeneratorTest, ListBandPrintsOncePerItemAfterItsPrintedParent) {
    MemoryReportData data({{{"Name", "a"}, {"Items", QStringList{"x", "y"}}},
                           {{"Name", "hidden"}, {"Items", QStringList{"z"}}},
                           {{"Name", "b"}, {"Items", QStringList{}}}});
    Report report;
    report.data = &data;
    report.detail.heightMm = 5;
    report.detail.add<ReportDataField>(QRectF(0, 0, 20, 5), "Name");
    // Hiding the parent also drops its list: "z" is not printed. This differs from a band made
    // with addChild, which prints even after a hidden parent. Row "b" has no items and so prints
    // its own line alone.
    report.detail.beforePrint = [&](ReportBand&, bool& print) { print = data.value("Name") != "hidden"; };
    ReportBand& items =
        report.detail.addListBand([&] { return int(data.value("Items").toStringList().size()); });
    items.heightMm = 5;
    auto& item = items.add<ReportLabel>(QRectF(10, 0, 20, 5), "");
    items.beforePrint = [&](ReportBand& band, bool&) {
        // currentItem counts from zero and stays below the count returned by the function given to
        // addListBand, so at() remains within the list.
        item.caption = data.value("Items").toStringList().at(band.currentItem());
    };

    ReportGenerator generator(report, printTime);
    generator.run();
    EXPECT_EQ(allText(generator.document()), "a\nx\ny\nb");
}

TEST(ReportGeneratorTest, MemoGrowsItsBandWithItsLines) {
    Report report;
    report.titleBand.heightMm = 10;
    // The band owns the memo and this reference stays valid, which is how the second run below
    // sees the cleared lines.
    auto& memo = report.titleBand.add<ReportMemo>(QRectF(0, 6, 100, 4));
    memo.font.setPointSize(10);
    memo.lines = QStringList{"one", "two", "three", "four"};
    report.summary.heightMm = 5;
    report.summary.add<ReportLabel>(QRectF(0, 0, 20, 5), "after");

    ReportGenerator generator(report, printTime);
    generator.run();
    const ReportPage& page = generator.document().pages[0];
    EXPECT_EQ(generator.document().pageText(0), "one\ntwo\nthree\nfour\nafter");
    const double top = report.pageSetup.printableRectMm().top();
    // The memo starts 6 mm down and its four lines need more than its own 4 mm, so the band ends
    // at 6 + 4 line heights instead of at 10 mm. The summary label, the last item on the page,
    // starts right there.
    EXPECT_NEAR(page.items.back().rect.top(), top + 6 + 4 * memo.lineHeightMm(), 0.001);

    memo.lines.clear();  // an empty memo leaves the band as it is
    ReportGenerator again(report, printTime);
    again.run();
    EXPECT_NEAR(again.document().pages[0].items.back().rect.top(), top + 10, 0.001);
}

TEST(ReportGeneratorTest, EmptyDataPrintsTheFrameOnlyWhenAsked) {
    // With printIfEmpty the title still prints, but the detail band does not, as there is no row
    // for it. Without it the text is empty, yet the run counts as Finished and not as cancelled.
    for (const bool printIfEmpty : {true, false}) {
        MemoryReportData none;
        Report report;
        report.data = &none;
        report.printIfEmpty = printIfEmpty;
        report.titleBand.heightMm = 10;
        report.titleBand.add<ReportLabel>(QRectF(0, 0, 50, 10), "Currencies");
        report.detail.heightMm = 5;
        report.detail.add<ReportDataField>(QRectF(0, 0, 20, 5), "Name");

        ReportGenerator generator(report, printTime);
        generator.run();
        EXPECT_EQ(generator.state(), ReportGenerator::State::Finished);
        EXPECT_EQ(allText(generator.document()), printIfEmpty ? "Currencies" : "") << printIfEmpty;
    }
}

TEST(ReportGeneratorTest, RowsOnNewPagesWithContinuationHeadersNumberedPerRow) {
    MemoryReportData orders({{{"Order", 1}}, {{"Order", 2}}, {{"Order", 3}}});
    std::vector<QVariantMap> all{{{"Order", 1}, {"Item", "bolt"}}, {{"Order", 3}, {"Item", "gear"}}};
    for (int i = 1; i <= 60; ++i)
        all.push_back({{"Order", 2}, {"Item", QString("part %1").arg(i)}});
    // Order 3's line stands before those of order 2 in the list; the selection by order makes that
    // irrelevant.
    LinesOfOrder lines(orders, all);
    Report report;
    report.data = &orders;
    report.pageHeader.heightMm = 5;
    report.pageHeader.add<ReportLabel>(QRectF(0, 0, 20, 5), "Head");
    report.continuationHeader.heightMm = 5;
    report.continuationHeader.add<ReportLabel>(QRectF(0, 0, 20, 5), "cont");
    // Added before the page number but placed further right. The page text reads from left to
    // right, so it shows as "cont | Page 2 | 2", with the order number last.
    report.continuationHeader.add<ReportDataField>(QRectF(60, 0, 20, 5), "Order");  // the row, not its line
    report.continuationHeader.add<ReportSystemField>(QRectF(30, 0, 20, 5), ReportSystemField::Kind::RowPageNumber,
                                                     "Page ");
    report.detail.heightMm = 5;
    // Each order starts a page of its own, but the first one does not leave an empty page in
    // front.
    report.detail.newPageBefore = true;
    report.detail.add<ReportDataField>(QRectF(0, 0, 20, 5), "Order");
    ReportSubDetail& sub = report.addSubDetail(lines);
    sub.band.heightMm = 5;
    sub.band.add<ReportDataField>(QRectF(10, 0, 20, 5), "Item");
    // Every order has a different number, so the group ends after each one and its footer follows
    // the order's last line.
    ReportGroup& group = report.addGroupOnField("Order");
    group.footer.heightMm = 5;
    group.footer.add<ReportLabel>(QRectF(0, 0, 20, 5), "Total");

    ReportGenerator generator(report, printTime);
    generator.run();
    const ReportDocument& document = generator.document();
    ASSERT_EQ(document.pageCount(), 4);
    EXPECT_EQ(document.pageText(0), "Head\n1\nbolt\nTotal");
    EXPECT_TRUE(document.pageText(1).startsWith("Head\n2\npart 1\n")) << document.pageText(1).toStdString();
    // Order 2's 60 lines spill onto a second page. That is page 3 of the document, but the number
    // counts within the row and so reads 2. The continuation header appears on this page only,
    // because the others begin with a row of their own.
    EXPECT_TRUE(document.pageText(2).startsWith("Head\ncont | Page 2 | 2\npart ")) << document.pageText(2).toStdString();
    EXPECT_TRUE(document.pageText(2).endsWith("part 60\nTotal"));
    EXPECT_EQ(document.pageText(3), "Head\n3\ngear\nTotal");
}

TEST(ReportGeneratorTest, CancelStopsBeforeTheNextRowAndSkipsTheSummary) {
    FixtureReport report;
    ReportGenerator generator(report, printTime);
    bool firstRequest = false, secondRequest = true;
    // Cancelling from inside a band event does not drop the current band: invoice 1003 still
    // prints and the run stops before 1004. Only the first request returns true, so a caller can
    // tell whether its request was the one that took effect.
    report.detail.beforePrint = [&](ReportBand&, bool&) {
        if (report.rows.value("InvoiceNo").toInt() == 1003) {
            firstRequest = generator.requestCancel();
            secondRequest = generator.requestCancel();
        }
    };
    generator.run();

    EXPECT_TRUE(firstRequest);
    EXPECT_FALSE(secondRequest);
    EXPECT_EQ(generator.state(), ReportGenerator::State::Cancelled);
    ASSERT_EQ(generator.document().pageCount(), 1);
    const QString text = generator.document().pageText(0);
    // The page footer comes directly after the last row, so a cancelled run closes its page but
    // prints neither Alpha's group total nor the summary.
    EXPECT_TRUE(text.contains("1003 | Invoice 1003 | 31.50\nPrinted at ")) << text.toStdString();
    EXPECT_FALSE(text.contains("Grand total"));
}

// The row that starts a new page counts on that page, not on the one it did not fit.
TEST(ReportGeneratorTest, APageTotalAddsTheRowsPrintedOnItsPage) {
    FixtureReport report;
    // Page 1 must show 577.50 + 10,000 - 50 = 10,527.50 and page 2 20.125 + 30 = 50.125. Counting
    // invoice 1022 on the page it did not fit would move 20.125 from the second total to the
    // first.
    report.pageFooter.add<ReportSum>(QRectF(150, 2, 40, 5), "Amount", ui::kAmountFormat).alignment =
        Qt::AlignRight;
    ReportGenerator generator(report, printTime);
    generator.run();
    const ReportDocument& document = generator.document();
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_TRUE(document.pageText(0).endsWith("\n1021 | Invoice 1021 | (50.00)\n"
                                              "Printed at 16 Dec 2026 09:30:00 | Page 1 | 10,527.50"))
        << document.pageText(0).toStdString();
    EXPECT_TRUE(document.pageText(1).endsWith("Printed at 16 Dec 2026 09:30:00 | Page 2 | 50.125"))
        << document.pageText(1).toStdString();
}

// A report generated again (printed after its preview, run twice from one
// window) counts its rows once: the summary total, the group footer's total
// and a page total start from zero, however the earlier generation ended.
TEST(ReportGeneratorTest, EveryGenerationStartsItsSumsFromZero) {
    const auto addPageTotal = [](FixtureReport& report) {
        report.pageFooter.add<ReportSum>(QRectF(150, 2, 40, 5), "Amount", "0.00").alignment = Qt::AlignRight;
    };
    FixtureReport fresh;
    addPageTotal(fresh);
    // The text of a report that has never run before serves as the expected result for all three
    // endings.
    const QString once = generatedText(fresh);
    ASSERT_TRUE(once.contains("Total Alpha | 577.50\n")) << once.toStdString();
    ASSERT_TRUE(once.contains("Grand total | 10,577.625\n")) << once.toStdString();

    enum class Ending { Finished, Cancelled, Failed };
    for (const Ending ending : {Ending::Finished, Ending::Cancelled, Ending::Failed}) {
        FixtureReport report;
        addPageTotal(report);
        {
            // The earlier generation ends on invoice 1003, in the middle of Alpha and of page 1.
            ReportGenerator earlier(report, printTime);
            // With Ending::Finished neither branch applies, and the earlier run goes through to
            // the last invoice.
            report.detail.beforePrint = [&](ReportBand&, bool&) {
                if (report.rows.value("InvoiceNo").toInt() != 1003)
                    return;
                if (ending == Ending::Cancelled)
                    earlier.requestCancel();
                if (ending == Ending::Failed)
                    throw std::runtime_error("band event failed");
            };
            // Only the failing case throws. The exception is swallowed here because the state it
            // leaves in the report is what the next run has to cope with.
            try {
                earlier.run();
            } catch (const std::runtime_error&) {
            }
        }
        // The handler refers to `earlier`, which no longer exists after the block above, so it has
        // to be removed before the report runs again.
        report.detail.beforePrint = nullptr;
        // Sums left over from the cancelled run, 10.50 + 21.00 + 31.50 = 63.00, would turn Alpha's
        // total from 577.50 into 640.50.
        EXPECT_EQ(generatedText(report).toStdString(), once.toStdString())
            << "earlier generation ending " << int(ending);
    }
}

}  // namespace
}  // namespace vorlix::report::testing
