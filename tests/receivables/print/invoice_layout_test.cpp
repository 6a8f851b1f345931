// The printed invoice read back from its pages: titles by sign and country,
// every invoice on its own pages with the heading repeated as "Page 2", the
// ship-to "Same", the paid rows, the company message, and the fitting of the
// company name, the purchase order and the logo.
#include "print_fixture.h"

#include "receivables/print/ARInvoicePrintData.h"
#include "receivables/print/ARInvoiceReport.h"
#include "report/engine/ReportGenerator.h"
#include "report/engine/TextFit.h"

namespace vorlix::receivables {
namespace {

using report::ReportDocument;
using report::ReportItem;

// Prints stored invoices into a ReportDocument and looks at the items on its pages: their text,
// font and position. The data object reads the invoices, the report lays them out with the
// settings, and the generator runs the report and collects the pages. A test changes rows or
// settings and calls print() again, since every call builds all three anew. Pages are counted from
// 0.
class InvoiceLayout : public test::PrintTest {
  protected:
    // Tests change this freely, because googletest creates a new fixture object for each test.
    InvoiceLayoutSettings settings = layoutSettings();

    // No invoice is selected, so the unprinted ones are printed. The document is returned by value
    // and outlives the data, report and generator, which end with this function.
    ReportDocument print() {
        ARInvoicePrintData data(db(),
                                TermsWords{"Terms", "C.O.D.", "Prepayment", "Payable on Receipt", "Net"});
        data.open();
        TrptARInvoice report(data, settings);
        report::ReportGenerator generator(report);
        generator.run();
        return generator.document();
    }
    // Text has to match an item as a whole, so "Invoice" finds neither "Tax Invoice" nor "Invoice
    // 1001". For other kinds the text is ignored and the first item of that kind is taken. The
    // result points into the document, which must stay alive while it is used.
    static const ReportItem* find(const ReportDocument& document, int page, const QString& text,
                                  ReportItem::Kind kind = ReportItem::Kind::Text) {
        for (const ReportItem& item : document.pages.at(size_t(page)).items) {
            if (item.kind == kind && (kind != ReportItem::Kind::Text || item.text == text))
                return &item;
        }
        return nullptr;
    }
    static bool has(const ReportDocument& document, int page, const QString& text) {
        return find(document, page, text) != nullptr;
    }
};

// An amount of -50 turns the title into "Credit Note". For Australia both read "Tax Invoice", the
// negative one included.
TEST_P(InvoiceLayout, TitleByTheAmountsSignOrTaxInvoiceWhereTheCountryWantsIt) {
    addPrintInvoice(1, "1001");
    addPrintInvoice(2, "1002", "InvoiceAmount = -50");
    ReportDocument document = print();
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_TRUE(has(document, 0, "Invoice"));
    EXPECT_FALSE(has(document, 0, "Credit Note"));
    EXPECT_TRUE(has(document, 1, "Credit Note"));

    settings.userCountry = "Australia";
    document = print();
    EXPECT_TRUE(has(document, 0, "Tax Invoice"));
    EXPECT_TRUE(has(document, 1, "Tax Invoice"));
    EXPECT_FALSE(has(document, 1, "Credit Note"));
}

// The 45 lines need two pages, and the second invoice starts on a third although there is room
// after the first. Numbering belongs to the invoice: its first page has no number, so the third
// page shows none.
TEST_P(InvoiceLayout, EachInvoiceOnNewPagesAndALongOneRepeatsItsHeadingNumbered) {
    addPrintInvoice(1, "1001");
    for (int seq = 1; seq <= 45; ++seq)
        addPrintLine(1, seq, 1, seq);
    addPrintInvoice(2, "1002");
    addPrintLine(2, 1, 2, 10);
    const ReportDocument document = print();
    ASSERT_EQ(document.pageCount(), 3);
    const QString first = document.pageText(0), second = document.pageText(1), third = document.pageText(2);
    EXPECT_FALSE(first.contains("Page ")) << first.toStdString();
    EXPECT_TRUE(second.contains("Page 2")) << second.toStdString();
    for (const QString& page : {first, second, third}) {
        EXPECT_TRUE(page.contains("Acme Ltd.")) << page.toStdString();
        EXPECT_TRUE(page.contains("Test Ltd     R123")) << page.toStdString();  // the page footer
    }
    EXPECT_TRUE(first.contains("Invoice 1001"));
    // The totals stand on the last page of the long invoice.
    EXPECT_TRUE(second.contains("45.00 | Subtotal") || second.contains("Subtotal")) << second.toStdString();
    EXPECT_TRUE(third.contains("Invoice 1002"));
    EXPECT_FALSE(third.contains("Page ")) << third.toStdString();
    EXPECT_FALSE(third.contains("Invoice 1001"));
}

// Invoice 2 has 50 paid and 57 owing, so it gets the two extra rows; invoice 1 has neither.
TEST_P(InvoiceLayout, ShipToSameAndPaidRowsOnlyWhenSomethingWasPaid) {
    addPrintInvoice(1, "1001");
    addPrintInvoice(2, "1002", "PaidAmount = 50, Owing = 57");
    exec("UPDATE Customer SET CustomerMessage = 'Thanks' WHERE CustomerID = 1");
    ReportDocument document = print();
    EXPECT_TRUE(has(document, 0, "Same"));
    EXPECT_FALSE(has(document, 0, "Amount Paid"));
    EXPECT_FALSE(has(document, 0, "Balance Owing"));
    EXPECT_TRUE(has(document, 0, "Terms: Net 30"));
    EXPECT_TRUE(has(document, 0, "Thanks"));
    EXPECT_TRUE(has(document, 1, "Amount Paid"));
    EXPECT_TRUE(has(document, 1, "57.00"));
    // The terms box follows the totals box down.
    EXPECT_GT(find(document, 1, "Terms: Net 30")->rect.top(), find(document, 0, "Terms: Net 30")->rect.top());

    // The ship-to name is read from the customer when printing, so the change shows on an invoice
    // stored before it.
    exec("UPDATE Customer SET ShipToName = 'Depot' WHERE CustomerID = 1");
    document = print();
    EXPECT_FALSE(has(document, 0, "Same"));
    EXPECT_TRUE(has(document, 0, "Depot"));
}

TEST_P(InvoiceLayout, CompanyMessagePrintsLineByLineOrNothing) {
    addPrintInvoice(1, "1001");
    // Counted before the message is set, as the base for the comparison below.
    const int itemsWithout = int(print().pages[0].items.size());
    settings.company.message = "Thank you\nPlease pay within 30 days";
    const ReportDocument document = print();
    EXPECT_TRUE(has(document, 0, "Thank you"));
    EXPECT_TRUE(has(document, 0, "Please pay within 30 days"));
    // Two lines of message add exactly two items to the page, one for each line.
    EXPECT_EQ(int(document.pages[0].items.size()), itemsWithout + 2);
}

// The name starts at 22 points and stops at 22 - 6 = 16, even if it is still too wide. The middle
// name has a range, because the size at which it fits depends on the measured font.
TEST_P(InvoiceLayout, LongCompanyNameShrinksBySixPointsAtMost) {
    addPrintInvoice(1, "1001");
    struct Case {
        QString name;
        int minPoints, maxPoints;
    } cases[] = {{"Test Ltd", 22, 22},
                 {"Northern Lights Wholesale Hardware Co.", 16, 21},
                 {QString("Northern Lights Wholesale Hardware and Building Supplies Co-operative"), 16, 16}};
    for (const Case& c : cases) {
        settings.company.name = c.name;
        const ReportDocument document = print();
        const ReportItem* name = find(document, 0, c.name);
        ASSERT_NE(name, nullptr) << c.name.toStdString();
        EXPECT_GE(name->font.pointSize(), c.minPoints) << c.name.toStdString();
        EXPECT_LE(name->font.pointSize(), c.maxPoints) << c.name.toStdString();
    }
}

// Text widths depend on the installed font, so the test looks for its own order numbers: rows of W
// that just fit at 10, 9, 8 and 7 points, and one too wide for all of them.
TEST_P(InvoiceLayout, PurchaseOrderTooWideShrinksToSevenPointsAtMost) {
    // Numbers that fit at each size but not at the one above, found by measuring.
    const double box = px(98);
    const auto fitsAt = [&](const QString& text, int points) {
        return report::textWidthMm(QFont("Arial", points), text) <= box;
    };
    // Indexed by point size. Entries 7 to 10 come from the search, and 6 holds the number that
    // does not fit even at 7.
    QString at[11];
    for (int length = 1; length <= 15; ++length) {
        const QString po = QString("W").repeated(length);
        for (int points = 10; points >= 7; --points) {
            // At 10 points there is no larger size to rule out. Below that, the text must fail one
            // point higher, so that shrinking has to stop exactly here. The shortest such text is
            // kept.
            if (fitsAt(po, points) && (points == 10 || !fitsAt(po, points + 1)) && at[points].isEmpty())
                at[points] = po;
        }
    }
    at[6] = QString("W").repeated(15);  // wider than the box even at 7 points
    double previousTop = 0;
    // Goes from large to small so that each position can be compared with the one before.
    for (int points : {10, 9, 8, 7, 6}) {
        ASSERT_FALSE(at[points].isEmpty()) << points;
        // Each round stores invoice 1 again, so the previous one has to go first.
        exec("DELETE FROM ARInv");
        addPrintInvoice(1, "1001", QString("PurchaseOrderNo = '%1'").arg(at[points]));
        const ReportDocument document = print();
        const ReportItem* po = find(document, 0, at[points]);
        ASSERT_NE(po, nullptr);
        EXPECT_EQ(po->font.pointSize(), std::max(points, 7)) << points;
        // Size 10 has nothing before it to compare with, and entry 6 prints at 7 points like the
        // one before it, so neither is expected to sit lower.
        if (points <= 9 && points >= 7) {
            EXPECT_GT(po->rect.top(), previousTop);  // a smaller size sits lower
        }
        previousTop = po->rect.top();
    }
}

// The company block moves right by the printed logo width plus 27: by 132 for the default of 105,
// by 27 for width 0 and by 227 for 200.
TEST_P(InvoiceLayout, LogoSizeFromTheSettingsAndTheCompanyBlockBesideIt) {
    addPrintInvoice(1, "1001");
    const ReportDocument withoutLogo = print();
    const double designLeft = find(withoutLogo, 0, "Test Ltd")->rect.left();
    EXPECT_EQ(find(withoutLogo, 0, {}, ReportItem::Kind::Image), nullptr);

    // The image is 40 pixels wide, so a printed width of 105 or 200 cannot come from the image
    // itself.
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    settings.company.logo = logo;
    struct Case {
        int width;
        // Width -1 stands for the default, 105. Width 0 is taken literally: the image item is
        // still there, but has no width.
        double printedPx;
    } cases[] = {{-1, 105}, {0, 0}, {200, 200}};
    for (const Case& c : cases) {
        settings.logo.width = c.width;
        const ReportDocument document = print();
        const ReportItem* image = find(document, 0, {}, ReportItem::Kind::Image);
        ASSERT_NE(image, nullptr) << c.width;
        EXPECT_NEAR(image->rect.width(), px(c.printedPx), 0.01) << c.width;
        EXPECT_NEAR(find(document, 0, "Test Ltd")->rect.left() - designLeft, px(27 + 20 + c.printedPx - 20),
                    0.01);
    }
}

VORLIX_BOTH_BACKENDS(InvoiceLayout);

}  // namespace
}  // namespace vorlix::receivables
