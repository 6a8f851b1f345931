// The chart window: presentations, menus, label sizes, zoom, panning and
// printing, read back from the Qt series it built.
#include "charts/ChartPanView.h"
#include "charts/ChartPrinter.h"
#include "charts/SalesChartForm.h"
#include "ui/Translate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QFile>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QValueAxis>

namespace vorlix::charts {
namespace {

// Feeds ready-made chart contents to the chart window and reads the result from its public series,
// axis and menu actions. series(), ranking() and periods() build the data by hand, so no sales
// records are needed. The ChartWindow fixture shows a window for such a content and can drag the
// mouse over it, and ChartPrint adds a printer that writes a PDF into a temporary folder. Tests
// call open() first, because the other helpers use the window it creates.
ChartSeries series(SeriesKind kind, bool active, std::vector<ChartPoint> points) {
    ChartSeries s;
    s.kind = kind;
    s.active = active;
    s.title = "Sales";
    s.points = std::move(points);
    return s;
}

// A ranking: bars first, no line presentation, the pie with its rest slice.
ChartContent ranking() {
    ChartContent c;
    c.title = "Top Customers 2 to 3";
    c.foot = {"From: 01/01/2024", "Salesman: Ana"};
    c.axisMax = 1320;
    c.bottomLabels = false;
    c.first = Presentation::Bar;
    c.lineEnabled = false;
    c.pieAdded = true;
    // The third slice gathers the rest and belongs to the pie; the bar series below has only the
    // two ranked customers. The line series is filled too, but it is inactive and its menu item is
    // disabled.
    const std::vector<ChartPoint> pie{{950, "Beta"}, {640, "Gamma"}, {1511, "Otros"}};
    c.series = {series(SeriesKind::Line, false, pie), series(SeriesKind::Pie, false, pie),
                series(SeriesKind::Bar, true, {{950, "Beta"}, {640, "Gamma"}})};
    return c;
}

// A period chart: lines first, one point per month.
ChartContent periods() {
    ChartContent c;
    c.title = "Sales by Month";
    // A highest value of 1000 gives an axis up to 1100, and the zero in Dec 23 calls for a sliver
    // of 5.5 below zero so that its point is not drawn on the edge.
    c.axisMin = -5.5;
    c.axisMax = 1100;
    c.pieAdded = true;
    const std::vector<ChartPoint> months{{1000, "Nov 23"}, {0, "Dec 23"}, {250, "Jan 24"}};
    c.series = {series(SeriesKind::Line, true, months), series(SeriesKind::Pie, false, months),
                series(SeriesKind::Bar, false, months)};
    return c;
}

struct ChartWindow : ::testing::Test {
    void open(const ChartContent& content) {
        window = std::make_unique<TfrmSalesChart>(content);
        window->show();
        // Lets the pending show and layout events run, so sizes and axis are settled before a test
        // reads them or drags.
        QApplication::processEvents();
    }
    std::pair<double, double> axis() const { return {window->LeftAxis->min(), window->LeftAxis->max()}; }
    // Sends press, move and release straight to the viewport. The move names no button as its
    // cause but lists the pressed one as held, which is how Qt reports a drag.
    void drag(Qt::MouseButton button, QPoint from, QPoint to) {
        QWidget* port = window->view->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, from, port->mapToGlobal(from), button, button, {});
        QMouseEvent move(QEvent::MouseMove, to, port->mapToGlobal(to), Qt::NoButton, button, {});
        QMouseEvent release(QEvent::MouseButtonRelease, to, port->mapToGlobal(to), button, Qt::NoButton, {});
        QApplication::sendEvent(port, &press);
        QApplication::sendEvent(port, &move);
        QApplication::sendEvent(port, &release);
    }
    std::unique_ptr<TfrmSalesChart> window;
};

TEST_F(ChartWindow, RankingOpensAsBarsAndSwitchesToThePieAndBack) {
    open(ranking());
    auto& w = *window;
    EXPECT_TRUE(w.mnuBar->isChecked());
    EXPECT_FALSE(w.mnuLine->isEnabled());
    EXPECT_TRUE(w.mnuLabels->isEnabled());
    EXPECT_TRUE(w.Bars->isVisible());
    EXPECT_FALSE(w.LineSeries[0]->isVisible());
    EXPECT_FALSE(w.PieSeries->isVisible());
    EXPECT_TRUE(w.LeftAxis->isVisible());
    // Two bars, although the pie has three slices: the rest slice must not turn up among the bars.
    ASSERT_EQ(w.BarSeries[0]->count(), 2);
    EXPECT_EQ(w.BarSeries[0]->at(0), 950);
    EXPECT_EQ(w.BarSeries[0]->at(1), 640);
    EXPECT_EQ(axis(), std::make_pair(0.0, 1320.0));
    EXPECT_EQ(w.footLines(), QStringList({"From: 01/01/2024", "Salesman: Ana"}));

    w.mnuPie->trigger();
    EXPECT_TRUE(w.mnuPie->isChecked());
    EXPECT_FALSE(w.Bars->isVisible());
    EXPECT_TRUE(w.PieSeries->isVisible());
    ASSERT_EQ(w.PieSeries->count(), 3);
    const auto* rest = w.PieSeries->slices().at(2);
    EXPECT_EQ(rest->label(), "Otros");
    EXPECT_EQ(rest->value(), 1511);
    EXPECT_TRUE(rest->isLabelVisible());
    // A pie has no value axis, so zooming and dragging have nothing to act on and their items are
    // disabled until the bars return.
    EXPECT_FALSE(w.LeftAxis->isVisible());
    EXPECT_FALSE(w.mnuZoom->menuAction()->isEnabled());
    EXPECT_FALSE(w.mnuRightMouseDrag->isEnabled());

    w.mnuBar->trigger();
    EXPECT_TRUE(w.Bars->isVisible());
    EXPECT_FALSE(w.PieSeries->isVisible());
    // Returning to the bars must not bring up the line series, which stays hidden although it
    // holds data.
    EXPECT_FALSE(w.LineSeries[0]->isVisible());
    EXPECT_TRUE(w.mnuZoom->menuAction()->isEnabled());
    EXPECT_TRUE(w.mnuRightMouseDrag->isEnabled());

    // Labels start switched on, so one trigger turns them off. It reaches the pie's slices as
    // well, even though the pie is hidden at this moment.
    w.mnuLabels->trigger();
    EXPECT_FALSE(w.Bars->isLabelsVisible());
    EXPECT_FALSE(w.PieSeries->slices().at(0)->isLabelVisible());
}

TEST_F(ChartWindow, PeriodChartOpensAsLinesWithTheLabelItemsOff) {
    open(periods());
    auto& w = *window;
    EXPECT_TRUE(w.mnuLine->isChecked());
    // Only bars and pies carry these labels, so with lines showing the label item, the font
    // submenu and its entries are all disabled.
    EXPECT_FALSE(w.mnuLabels->isEnabled());
    EXPECT_FALSE(w.mnuLabelFont->menuAction()->isEnabled());
    EXPECT_FALSE(w.mnuLabelFont8->isEnabled());
    EXPECT_FALSE(w.Bars->isVisible());
    EXPECT_FALSE(w.PieSeries->isVisible());
    ASSERT_EQ(w.LineSeries[0]->count(), 3);
    EXPECT_EQ(w.LineSeries[0]->at(0).y(), 1000);
    EXPECT_EQ(w.LineSeries[0]->at(1).y(), 0);
    EXPECT_EQ(w.LineSeries[0]->at(2).y(), 250);
    EXPECT_EQ(axis(), std::make_pair(-5.5, 1100.0));

    w.mnuBar->trigger();
    EXPECT_TRUE(w.mnuLabels->isEnabled());
    EXPECT_TRUE(w.mnuLabelFont->menuAction()->isEnabled());
    EXPECT_TRUE(w.mnuLabelFont9->isEnabled());
    EXPECT_FALSE(w.LineSeries[0]->isVisible());
    EXPECT_EQ(w.BarSeries[0]->at(2), 250);

    w.mnuLine->trigger();
    EXPECT_TRUE(w.LineSeries[0]->isVisible());
    EXPECT_FALSE(w.mnuLabels->isEnabled());
}

TEST_F(ChartWindow, LabelSizesReachOnlyTheBarAndPieLabels) {
    open(ranking());
    auto& w = *window;
    // Kept for comparison, since the line series' own font must survive every size change below.
    const QFont lineFont = w.LineSeries[0]->pointLabelsFont();
    EXPECT_EQ(w.BarSeries[0]->labelFont().pointSize(), 8);
    EXPECT_EQ(w.mnuLabelFont7->shortcut(), QKeySequence(Qt::Key_F7));
    // The chart opens with size 8, so 8 comes last: only after 7 and 9 does choosing it prove a
    // change. The hidden pie has to follow each time too.
    for (auto [item, size] : {std::pair{w.mnuLabelFont7, 7}, {w.mnuLabelFont9, 9}, {w.mnuLabelFont8, 8}}) {
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(w.BarSeries[0]->labelFont().pointSize(), size);
        EXPECT_EQ(w.PieSeries->slices().at(0)->labelFont().pointSize(), size);
        EXPECT_EQ(w.LineSeries[0]->pointLabelsFont(), lineFont);
    }
}

TEST_F(ChartWindow, ZoomsInOutAndResets) {
    open(periods());
    auto& w = *window;
    const auto [min, max] = axis();
    w.mnuZoomIn->trigger();
    const double zoomedIn = w.LeftAxis->max() - w.LeftAxis->min();
    // Zooming in divides the visible span by 1.1: from -5.5 to 1100 is 1105.5, which becomes 1005.
    EXPECT_NEAR(zoomedIn, (max - min) / 1.1, 1e-6);
    w.mnuZoomReset->trigger();
    EXPECT_EQ(axis(), std::make_pair(min, max));
    // The reset before this keeps the two steps from compounding. Zooming out divides the original
    // span by 0.9, so 1105.5 becomes about 1228.3.
    w.mnuZoomOut->trigger();
    EXPECT_NEAR(w.LeftAxis->max() - w.LeftAxis->min(), (max - min) / 0.9, 1e-6);
}

TEST_F(ChartWindow, RightMouseDragPansUntilItsItemIsUnchecked) {
    open(periods());
    auto& w = *window;
    const auto start = axis();
    drag(Qt::LeftButton, {300, 200}, {300, 260});
    EXPECT_EQ(axis(), start);  // no rectangle zoom, no panning with the left button
    // Dragging 60 pixels down pulls the chart along, so higher values come into view and the axis
    // maximum rises.
    drag(Qt::RightButton, {300, 200}, {300, 260});
    EXPECT_GT(w.LeftAxis->max(), start.second);
    w.mnuZoomReset->trigger();  // undoes the panning too
    EXPECT_EQ(axis(), start);

    w.mnuRightMouseDrag->trigger();
    EXPECT_FALSE(w.mnuRightMouseDrag->isChecked());
    drag(Qt::RightButton, {300, 200}, {300, 260});
    EXPECT_EQ(axis(), start);
    // The item is enabled for bars as well as lines, so a switch could easily turn panning on
    // again; the user's choice has to survive it.
    w.mnuBar->trigger();  // switching presentation keeps panning off
    drag(Qt::RightButton, {300, 200}, {300, 260});
    EXPECT_EQ(axis(), start);
}

// Prints into a PDF in place of the dialog; `accept` false is Cancel.
class PdfPrinter : public ChartPrinter {
  public:
    PdfPrinter(QString path, bool accept) : path_(std::move(path)), accept_(accept) {}
    // Takes the place of the print dialog: it sets up the printer and reports whether the user
    // accepted. Portrait is set on purpose, so a landscape page can only come from the window.
    bool choose(QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        printer.setPageOrientation(QPageLayout::Portrait);  // the window turns it
        return accept_;
    }

  private:
    QString path_;
    bool accept_;
};

struct ChartPrint : ChartWindow {
    void TearDown() override { installChartPrinter(std::move(previous)); }
    void print(bool accept) {
        // installChartPrinter() returns the printer it replaces, so the PDF printer is in place
        // only for this one click.
        previous = installChartPrinter(std::make_unique<PdfPrinter>(pdfPath(), accept));
        window->mnuPrintClick();
        installChartPrinter(std::move(previous));
    }
    QString pdfPath() const { return folder.filePath("chart.pdf"); }
    // QTemporaryDir removes the folder and any PDF in it when the fixture is destroyed.
    QTemporaryDir folder;
    std::unique_ptr<ChartPrinter> previous;
};

TEST_F(ChartPrint, PrintsOneLandscapePage) {
    open(ranking());
    print(true);
    EXPECT_EQ(window->PrintResolution, -100);  // not resized since shown
    QFile file(pdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the binary parts of the PDF cannot upset the
    // text search.
    const QString pdf = QString::fromLatin1(file.readAll());
    // The word boundary keeps the page tree's /Pages entry from being counted as a page.
    EXPECT_EQ(pdf.count(QRegularExpression("/Type\\s*/Page\\b")), 1);
    const auto box = QRegularExpression("/MediaBox\\s*\\[\\s*0 0 ([\\d.]+) ([\\d.]+)").match(pdf);
    ASSERT_TRUE(box.hasMatch());
    // The media box gives width and then height, so a wider box means landscape.
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
}

TEST_F(ChartPrint, ResolutionFollowsTheResizeAndStaysWhenCancelled) {
    open(periods());
    // The frame is whatever height lies outside the client area as shown. Keeping it fixed makes
    // the client area 2.5 times as high: with 400 shown it becomes 1000, and a ratio of 2.5 gives
    // resolution 16.
    const int frame = window->height() - window->ShownClientHeight;
    window->resize(window->width(), frame + window->ShownClientHeight * 5 / 2);
    QApplication::processEvents();
    // Cancelling stops the output but not the calculation: the new resolution is kept and no file
    // appears.
    print(false);
    EXPECT_EQ(window->PrintResolution, 16);
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST(ChartWindowSpanish, MenusAreTranslated) {
    ui::setLanguage("es");
    ChartContent content = ranking();
    content.title = "Top Clientes 2 a 3";
    TfrmSalesChart window(content);
    // A fixed size keeps the pictures comparable from one run to the next.
    window.resize(1058, 454);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Gráfico de Ventas");
    EXPECT_EQ(window.mnuRightMouseDrag->text(), "Permitir arrastrar con el botón derecho");
    EXPECT_EQ(window.mnuView->title(), "&Ver");
    if (const QString path = qEnvironmentVariable("VORLIX_SCREENSHOT"); !path.isEmpty()) {
        window.grab().save(path + "-chart-bar.png");
        window.mnuPie->trigger();
        QApplication::processEvents();
        window.grab().save(path + "-chart-pie.png");
        // The ranking has its line presentation disabled, so the line picture needs a second
        // window with the period chart.
        TfrmSalesChart lines(periods());
        lines.show();
        QApplication::processEvents();
        lines.grab().save(path + "-chart-line.png");
    }
}

}  // namespace
}  // namespace vorlix::charts
