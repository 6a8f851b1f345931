// The grouped sales reports generated from the sample sales on both backends
// and read back as page text.
#include "report/engine/ReportGenerator.h"
#include "sales/reports/SalesGroupedReport.h"
#include "sales/reports/SalesReportQuery.h"
#include "sales/sales_fixture.h"

#include <QRegularExpression>

namespace vorlix::sales {
namespace {

class SalesGroupedReports : public test::SalesTest {
  protected:
    QString print(int number, const SalesReportChoice& choice) {
        TrptSalesGrouped report(db(), number, false);
        report.apply(SalesReportQuery::build(number, choice));
        report.openQuery();
        report::ReportGenerator generator(report, QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
        generator.run();
        return generator.document().pageText(0);
    }
    static SalesReportChoice period(int p, int year = 2021) {
        SalesReportChoice choice;
        choice.glPeriod = p;
        choice.glYear = year;
        return choice;
    }
    // The rows between the column titles and the page footer.
    static QStringList body(const QString& text) {
        QStringList rows = text.split('\n');
        rows = rows.mid(rows.indexOf(rows.filter("Quantity").value(0)) + 1);
        return rows.mid(0, rows.indexOf(rows.filter("Printed at").value(0)));
    }
};

TEST_P(SalesGroupedReports, ByTypeSplitsPeriodAndYearToDate) {
    // A later period of the same year is in neither figure.
    invoice(103, 2, "LATER", QDate(2021, 5, 2), 2021, 5, 1, true);
    line(103, 1, 1, 100, 1, 0);
    const QString text = print(1, period(4));
    EXPECT_TRUE(text.startsWith("Sales by Type\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("------- Period 04/2021 ------ | -------- Year To Date -------"));
    EXPECT_FALSE(text.contains("Period: 04/2021"));  // the title's caption prints without rows only
    // Widget: 7 x 1.115 = 7.81 at 0.9 = 7.03 in period 3, a credit of 12.50 in period 4.
    // Lines of items without a type are sales too.
    EXPECT_EQ(body(text).join('\n'), QStringList({"0 | 0.00 | 2 | 7.20",
                                                  "Goods | -1 | (12.50) | 6 | (5.47)",
                                                  "Unflagged | 3 | 30.02 | 3 | 30.02",
                                                  "Report Totals: | 2 | 17.52 | 11 | 31.75"})
                                         .join('\n'));
}

TEST_P(SalesGroupedReports, EmptySelectionPrintsZeroTotalsAndThePeriodInTheTitle) {
    const QString text = print(1, period(1, 2030));
    EXPECT_TRUE(text.contains("Period: 01/2030")) << text.toStdString();
    EXPECT_EQ(body(text), QStringList({"Report Totals: | 0 | 0.00 | 0 | 0.00"})) << text.toStdString();
}

TEST_P(SalesGroupedReports, WithoutPeriodTheYearToDateColumnsTakeThePeriodPlaces) {
    SalesReportChoice choice;
    choice.dateFrom = QDate(2021, 1, 1);
    choice.dateTo = QDate(2021, 3, 31);
    const QString text = print(6, choice);
    EXPECT_TRUE(text.contains("\n01 Jan 21 - 31 Mar 21\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("Year To Date"));
    EXPECT_EQ(body(text).join('\n'), "C1 | Ann \"Big\" Shop | 9 | 14.23\nReport Totals: | 9 | 14.23");
}

TEST_P(SalesGroupedReports, YearToDateColumnsMoveIntoThePeriodPlaces) {
    // Right edge in report pixels of every "Quantity" and of the report's year-to-date quantity.
    const auto lefts = [&](int number) {
        TrptSalesGrouped report(db(), number, false);
        report.apply(SalesReportQuery::build(number, SalesReportChoice{}));
        report.openQuery();
        report::ReportGenerator generator(report);
        generator.run();
        QList<int> out;
        for (const report::ReportItem& item : generator.document().pages[0].items)
            if (item.text == "Quantity" || item.text == "11")
                out << qRound(item.rect.right() * 96 / 25.4);
        return out;
    };
    // Layout C puts the period quantity at 379, 90 wide, after the 22-pixel margin;
    // Sales by Customer /Type /Item 10 further right.
    EXPECT_EQ(lefts(2), QList<int>({22 + 469, 22 + 469}));
    EXPECT_EQ(lefts(7), QList<int>({22 + 479, 22 + 479}));
}

TEST_P(SalesGroupedReports, ThreeLevelFormPrintsMiddleTotalsOnlyForSeveralInnerLines) {
    const QString text = print(3, SalesReportChoice{});
    // Loose and the unflagged thing went to one customer each, Widget to both.
    EXPECT_EQ(body(text).join('\n'), QStringList({"L-3 | Loose",
                                        "C1 | Ann \"Big\" Shop | 2 | 7.20",
                                        "Type Totals: | 2 | 7.20",
                                        "Goods",
                                        "W-1 | Widget",
                                        "C1 | Ann \"Big\" Shop | 7 | 7.03",
                                        "C2 | Bob | -1 | (12.50)",
                                        "Item Totals: | 6 | (5.47)",
                                        "Type Totals: | 6 | (5.47)",
                                        "Unflagged",
                                        "U-4 | Unflagged thing",
                                        "C2 | Bob | 3 | 30.02",
                                        "Type Totals: | 3 | 30.02",
                                        "Report Totals: | 11 | 31.75"})
                                         .join('\n'));
}

TEST_P(SalesGroupedReports, ThreeLevelGapAndTotalsBandHeights) {
    TrptSalesGrouped report(db(), 3, false);
    report.apply(SalesReportQuery::build(3, SalesReportChoice{}));
    report.openQuery();
    report::ReportGenerator generator(report);
    generator.run();
    // Tops in report pixels of the first item of each text.
    const auto top = [&](const QString& text) {
        for (const report::ReportItem& item : generator.document().pages[0].items)
            if (item.text == text)
                return qRound(item.rect.top() * 96 / 25.4);
        return -1;
    };
    // Loose, sold to one customer: its line, then a 5-pixel gap before the type's totals.
    EXPECT_EQ(top("Type Totals:") - top("C1"), 16 + 5);
    // Widget, sold to two: the item totals 4 below the rules, in a band of 30.
    const int itemTotals = top("Item Totals:");
    EXPECT_EQ(itemTotals - top("Bob"), 16 + 4);
    int nextTypeTotals = -1;
    for (const report::ReportItem& item : generator.document().pages[0].items)
        if (item.text == "Type Totals:" && qRound(item.rect.top() * 96 / 25.4) > itemTotals)
            nextTypeTotals = qRound(item.rect.top() * 96 / 25.4);
    EXPECT_GE(nextTypeTotals - itemTotals, 30 - 4);
}

TEST_P(SalesGroupedReports, SalesmenOfOneSortNamePrintOneGroupEach) {
    // Both sort as "ANNLEE".
    const std::pair<const char*, const char*> names[] = {{"An", "nLee"}, {"Ann", "Lee"}};
    for (qint64 id : {6, 7}) {
        insert("Salesman", {{"SalesmanID", id}, {"FirstName", names[id - 6].first}, {"LastName", names[id - 6].second}});
        insert("Customer", {{"CustomerID", id}, {"CustomerNo", QString("C%1").arg(id)}, {"CustomerName", "Twin"},
                            {"SalesmanID", id}});
    }
    // Their sales interleave in the order the rows are read.
    for (qint64 id : {106, 107, 108}) {
        invoice(id, id == 107 ? 7 : 6, QString("T-%1").arg(id), QDate(2021, 6, 1), 2021, 6, 1, true);
        line(id, 1, 1, 1, 2, 0);
    }
    const QStringList rows = body(print(8, period(6)));
    EXPECT_EQ(rows.filter(QRegularExpression("^An")).join('\n').toStdString(),
              "An nLee | 2 | 4.00 | 2 | 4.00\nAnn Lee | 1 | 2.00 | 1 | 2.00");
}

TEST_P(SalesGroupedReports, CountriesGroupWhateverTheirCase) {
    insert("Customer", {{"CustomerID", 3}, {"CustomerNo", "C3"}, {"CustomerName", "Cy"}, {"Country", "CANADA"}});
    invoice(104, 3, "C-104", QDate(2021, 2, 1), 2021, 2, 1, true);
    line(104, 1, 1, 2, 5, 0);
    const QStringList rows = body(print(13, SalesReportChoice{}));
    ASSERT_EQ(rows.size(), 3) << rows.join('\n').toStdString();
    EXPECT_TRUE(rows[0].endsWith("| 11 | 24.23")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith("Finland"));
}

TEST_P(SalesGroupedReports, EveryFormOpensWithEveryFilter) {
    SalesReportChoice choice = period(4);
    choice.dateFrom = QDate(2021, 1, 1);
    choice.dateTo = QDate(2021, 12, 31);
    choice.salesmanId = 5, choice.customerId = 1, choice.itemTypeId = 1, choice.itemSubtypeId = 11;
    choice.itemId = 1, choice.country = "can";
    for (int number = 1; number <= 13; ++number) {
        const QString text = print(number, choice);
        EXPECT_TRUE(text.contains("Report Totals:")) << number;
    }
}

VORLIX_BOTH_BACKENDS(SalesGroupedReports);

}  // namespace
}  // namespace vorlix::sales
