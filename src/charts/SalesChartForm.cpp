/*
 * Builds one chart window from a ChartContent and afterwards changes only how it is shown, not the
 * plotted values. The constructor makes the chart, the foot text, the menu and the series in that
 * order; buildSeries needs the menu because it sets marks and enabled states on its actions. Line,
 * bar and pie series are created up front, and the click handlers switch visibility, axes and menu
 * states between them. The label, zoom and print handlers work on the same objects, and printing
 * resizes the live chart for a moment and then puts it back.
 */
#include "charts/SalesChartForm.h"

#include "charts/ChartMath.h"
#include "charts/ChartPanView.h"
#include "charts/ChartPrinter.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QActionGroup>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QMenuBar>
#include <QPainter>
#include <QPieSeries>
#include <QPrinter>
#include <QValueAxis>

namespace vorlix::charts {

namespace {

QFont arialBold(int pixels) {
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

QFont labelFont(int points) {
    QFont font;
    font.setPointSize(points);
    return font;
}

// A category axis drops repeated names; a zero-width space keeps two customers
// of the same name apart.
QStringList distinctCategories(const std::vector<ChartPoint>& points) {
    QStringList categories;
    for (const auto& point : points) {
        QString label = point.label;
        // A third "Ana" gets two of them. If a name were dropped, the labels after it would shift
        // one bar to the left.
        while (categories.contains(label))
            label += QChar(0x200B);
        categories << label;
    }
    return categories;
}

}  // namespace

TfrmSalesChart::TfrmSalesChart(const ChartContent& content, QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmSalesChart");
    setWindowTitle("Sales Chart");
    resize(1058, 454);

    Chart1 = new QChart;
    Chart1->setBackgroundBrush(Qt::white);
    Chart1->setPlotAreaBackgroundVisible(false);
    Chart1->setTitleFont(arialBold(19));
    Chart1->setTitle(content.title);
    Chart1->legend()->setFont(arialBold(11));
    view = new ChartPanView(Chart1, this);
    setCentralWidget(view);

    foot_ = content.foot;
    // A child of the chart, so it is freed, moved and printed with it.
    footItem_ = new QGraphicsSimpleTextItem(foot_.join('\n'), Chart1);
    footItem_->setFont(arialBold(12));
    connect(Chart1, &QChart::geometryChanged, this, [this] { placeFoot(); });

    buildMenu();
    buildSeries(content);
    ui::translateComponent(this);
    if (!content.caption.isEmpty())
        setWindowTitle(content.caption);  // the GL charts' caption stands untranslated
    // Placed once by hand, without waiting for the chart's next change of geometry.
    placeFoot();
}

void TfrmSalesChart::buildMenu() {
    auto* mnuFile = menuBar()->addMenu("&File");
    mnuPrint = mnuFile->addAction("&Print", this, &TfrmSalesChart::mnuPrintClick);

    mnuView = menuBar()->addMenu("&View");
    mnuChartType = mnuView->addMenu("Chart &Type");
    auto* types = new QActionGroup(this);
    mnuLine = mnuChartType->addAction("&Line", this, &TfrmSalesChart::mnuLineClick);
    mnuBar = mnuChartType->addAction("&Bar", this, &TfrmSalesChart::mnuBarClick);
    mnuPie = mnuChartType->addAction("&Pie", this, &TfrmSalesChart::mnuPieClick);
    // The group is exclusive, so checking one type unchecks the other two.
    for (auto* item : {mnuLine, mnuBar, mnuPie}) {
        item->setCheckable(true);
        types->addAction(item);
    }
    // Sets only the mark: setChecked does not fire triggered, so no click handler runs while the
    // window is being built.
    mnuLine->setChecked(true);

    mnuLegend = mnuView->addAction("Le&gend", this, &TfrmSalesChart::mnuLegendClick);
    mnuLabels = mnuView->addAction("&Labels", this, &TfrmSalesChart::mnuLabelsClick);
    for (auto* item : {mnuLegend, mnuLabels}) {
        item->setCheckable(true);
        item->setChecked(true);
    }

    mnuLabelFont = mnuView->addMenu("Label font size");
    auto* sizes = new QActionGroup(this);
    mnuLabelFont7 =
        mnuLabelFont->addAction("7", QKeySequence(Qt::Key_F7), this, &TfrmSalesChart::mnuLabelFont7Click);
    mnuLabelFont8 =
        mnuLabelFont->addAction("8", QKeySequence(Qt::Key_F8), this, &TfrmSalesChart::mnuLabelFont8Click);
    mnuLabelFont9 =
        mnuLabelFont->addAction("9", QKeySequence(Qt::Key_F9), this, &TfrmSalesChart::mnuLabelFont9Click);
    for (auto* item : {mnuLabelFont7, mnuLabelFont8, mnuLabelFont9}) {
        item->setCheckable(true);
        sizes->addAction(item);
    }
    mnuLabelFont8->setChecked(true);

    mnuZoom = mnuView->addMenu("Zoom");
    mnuZoomIn = mnuZoom->addAction("Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_I), this,
                                   &TfrmSalesChart::mnuZoomInClick);
    mnuZoomOut = mnuZoom->addAction("Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_O), this,
                                    &TfrmSalesChart::mnuZoomOutClick);
    mnuZoomReset = mnuZoom->addAction("&Reset", QKeySequence(Qt::CTRL | Qt::Key_R), this,
                                      &TfrmSalesChart::mnuZoomResetClick);

    mnuRightMouseDrag =
        mnuView->addAction("Allow Drag with Right-Mouse", this, &TfrmSalesChart::mnuRightMouseDragClick);
    mnuRightMouseDrag->setCheckable(true);
    mnuRightMouseDrag->setChecked(true);
}

void TfrmSalesChart::buildSeries(const ChartContent& content) {
    LeftAxis = new QValueAxis(this);
    LeftAxis->setRange(content.axisMin, content.axisMax);
    LeftAxis->setLabelFormat("%.0f");
    // Kept because zooming and panning move LeftAxis away from this range.
    axisMin_ = content.axisMin;
    axisMax_ = content.axisMax;
    auto* bottom = BottomAxis = new QBarCategoryAxis(this);
    bottom->setLabelsVisible(content.bottomLabels);
    // Both axes must be in the chart before a series can attach to them.
    Chart1->addAxis(bottom, Qt::AlignBottom);
    Chart1->addAxis(LeftAxis, Qt::AlignLeft);

    Bars = new QBarSeries(this);
    Bars->setLabelsVisible(true);
    Bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    PieSeries = new QPieSeries(this);
    // Points into content, which outlives this call. It ends up at the points of bar slot 0 if
    // there is such a series, otherwise at those of the first line.
    const std::vector<ChartPoint>* categories = nullptr;
    bool barsActive = false;
    bool pieActive = false;
    std::array<bool, 10> lineActive{};
    std::array<int, 10> lineWidth{};
    for (const auto& s : content.series) {
        if (s.kind == SeriesKind::Line) {
            auto* line = new QLineSeries(this);
            line->setName(s.title);
            // Point i gets x = i, the position of category i on the bottom axis.
            for (std::size_t i = 0; i < s.points.size(); ++i)
                line->append(static_cast<double>(i), s.points[i].value);
            if (s.color.isValid())
                line->setColor(s.color);  // else the theme's, given when the line joins the chart
            lineWidth[static_cast<std::size_t>(s.slot)] = s.penWidth;
            LineSeries.at(s.slot) = line;
            lineActive[static_cast<std::size_t>(s.slot)] = s.active;
            if (!categories)
                categories = &s.points;
        } else if (s.kind == SeriesKind::Bar) {
            auto* set = new QBarSet(s.title, Bars);
            for (const auto& point : s.points)
                set->append(point.value);
            if (s.color.isValid())
                set->setColor(s.color);
            set->setLabelFont(labelFont(s.labelSize));
            set->setLabelColor(Qt::black);
            Bars->append(set);
            BarSeries.at(s.slot) = set;
            // One active set is enough, since the sets show and hide together through Bars.
            barsActive = barsActive || s.active;
            if (s.slot == 0)
                categories = &s.points;  // the bars may show fewer groups than the pie
        } else {
            for (const auto& point : s.points) {
                auto* slice = PieSeries->append(point.label, point.value);
                slice->setLabelVisible(true);
                slice->setLabelFont(labelFont(s.labelSize));
                if (s.color.isValid())
                    slice->setColor(s.color);
            }
            PieSeries->setName(s.title);
            pieActive = s.active;
        }
    }
    if (categories)
        bottom->append(distinctCategories(*categories));

    // Lines first, then the pie where the chart offers one, then the bars.
    for (std::size_t i = 0; i < LineSeries.size(); ++i)
        if (QLineSeries* line = LineSeries[i]) {
            // Joining the chart may give the line the theme's pen, so the width is set afterwards,
            // on a copy that keeps the color. attachAxis also needs the series to be in the chart
            // already.
            Chart1->addSeries(line);
            QPen pen = line->pen();
            pen.setWidth(lineWidth[i]);
            line->setPen(pen);
            line->attachAxis(bottom);
            line->attachAxis(LeftAxis);
        }
    // Without pieAdded the pie series still exists, owned by the window, so the handlers can use
    // PieSeries without a null check.
    if (content.pieAdded)
        Chart1->addSeries(PieSeries);
    Chart1->addSeries(Bars);
    Bars->attachAxis(bottom);
    Bars->attachAxis(LeftAxis);
    // Adding a series shows it: the active flags go on afterwards.
    for (std::size_t i = 0; i < LineSeries.size(); ++i)
        if (LineSeries[i])
            LineSeries[i]->setVisible(lineActive[i]);
    Bars->setVisible(barsActive);
    PieSeries->setVisible(pieActive);
    showAxes(!pieActive);

    // Moves only the menu mark; what is visible at first comes from the active flags above.
    const bool bar = content.first == Presentation::Bar;
    (bar ? mnuBar : mnuLine)->setChecked(true);
    mnuLine->setEnabled(content.lineEnabled);
    mnuPie->setEnabled(content.pieEnabled);
    mnuLabels->setEnabled(bar);
}

void TfrmSalesChart::placeFoot() {
    // For a foot 30 pixels high in a chart 400 high, the bottom margin becomes 38 and the foot
    // starts at 366, which leaves 4 pixels above and below it.
    const QRectF box = footItem_->boundingRect();
    QMargins margins = Chart1->margins();
    margins.setBottom(static_cast<int>(box.height()) + 8);
    // This runs at each change of geometry; the test avoids laying the chart out again while the
    // foot's height stays the same.
    if (Chart1->margins() != margins)
        Chart1->setMargins(margins);
    const QSizeF size = Chart1->size();
    footItem_->setPos((size.width() - box.width()) / 2, size.height() - box.height() - 4);
}

// Takes the menu bar's size hint, which does not depend on a finished layout.
int TfrmSalesChart::clientHeight() const {
    return height() - menuBar()->sizeHint().height();
}

void TfrmSalesChart::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // buildSeries set only mnuLabels; this brings the label font entries into line with it.
    enableLabelItems(mnuLabels->isEnabled());
    // The base height for printing is the one at the latest show, which includes a restore after
    // minimizing.
    ShownClientHeight = clientHeight();
}

void TfrmSalesChart::enableLabelItems(bool on) {
    for (auto* item : {mnuLabelFont->menuAction(), mnuLabelFont7, mnuLabelFont8, mnuLabelFont9})
        item->setEnabled(on);
}

// The pie is drawn without axes and grid.
void TfrmSalesChart::showAxes(bool on) {
    LeftAxis->setVisible(on);
    BottomAxis->setVisible(on);
}

void TfrmSalesChart::mnuLineClick() {
    showAxes(true);
    // Needed for calls from code, where no menu click has moved the mark.
    mnuLine->setChecked(true);
    Bars->setVisible(false);
    PieSeries->setVisible(false);
    for (auto* line : LineSeries)
        if (line)
            line->setVisible(true);
    mnuZoom->menuAction()->setEnabled(true);
    mnuRightMouseDrag->setEnabled(true);
    // mnuLabelsClick and setLabelSize do not touch lines, so their entries are switched off here.
    mnuLabels->setEnabled(false);
    enableLabelItems(false);
    // Applies the menu's mark to the view again; the mark itself is kept through changes of chart
    // type.
    view->setPanning(mnuRightMouseDrag->isChecked());
}

void TfrmSalesChart::mnuBarClick() {
    showAxes(true);
    mnuBar->setChecked(true);
    Bars->setVisible(true);
    PieSeries->setVisible(false);
    for (auto* line : LineSeries)
        if (line)
            line->setVisible(false);
    mnuZoom->menuAction()->setEnabled(true);
    mnuRightMouseDrag->setEnabled(true);
    mnuLabels->setEnabled(true);
    enableLabelItems(true);
    view->setPanning(mnuRightMouseDrag->isChecked());
}

void TfrmSalesChart::mnuPieClick() {
    showAxes(false);
    mnuPie->setChecked(true);
    Bars->setVisible(false);
    PieSeries->setVisible(true);
    if (LineSeries[0])
        LineSeries[0]->setVisible(false);
    // A pie has no axes to zoom along. Disabling the submenu's own action closes off the entries
    // under it.
    mnuZoom->menuAction()->setEnabled(false);
    mnuRightMouseDrag->setEnabled(false);
    mnuLabels->setEnabled(true);
    enableLabelItems(true);
}

// Qt flips a checkable action before it reports the click, so isChecked already gives the new
// state; a direct call only applies the present state again.
void TfrmSalesChart::mnuLegendClick() {
    Chart1->legend()->setVisible(mnuLegend->isChecked());
}

void TfrmSalesChart::mnuLabelsClick() {
    const bool on = mnuLabels->isChecked();
    Bars->setLabelsVisible(on);
    for (auto* slice : PieSeries->slices())
        slice->setLabelVisible(on);
}

void TfrmSalesChart::setLabelSize(int size) {
    if (BarSeries[0])
        BarSeries[0]->setLabelFont(labelFont(size));
    // The font is stored even while the labels are hidden, so the new size shows when they come
    // back.
    for (auto* slice : PieSeries->slices())
        slice->setLabelFont(labelFont(size));
}

void TfrmSalesChart::mnuLabelFont7Click() {
    mnuLabelFont7->setChecked(true);
    setLabelSize(7);
}

void TfrmSalesChart::mnuLabelFont8Click() {
    mnuLabelFont8->setChecked(true);
    setLabelSize(8);
}

void TfrmSalesChart::mnuLabelFont9Click() {
    mnuLabelFont9->setChecked(true);
    setLabelSize(9);
}

// The steps do not cancel exactly: 1.1 x 0.9 = 0.99, so one step in and one out ends slightly
// wider than the start. Reset brings back the exact range.
void TfrmSalesChart::mnuZoomInClick() {
    Chart1->zoom(1.1);
}

void TfrmSalesChart::mnuZoomOutClick() {
    Chart1->zoom(0.9);
}

// Undoes panning as well: the chart's own reset only undoes zooming.
void TfrmSalesChart::mnuZoomResetClick() {
    Chart1->zoomReset();
    LeftAxis->setRange(axisMin_, axisMax_);
    // A category axis takes its range by the names of its first and last category, which an empty
    // axis does not have.
    if (BottomAxis->count() > 0)
        BottomAxis->setRange(BottomAxis->at(0), BottomAxis->at(BottomAxis->count() - 1));
}

void TfrmSalesChart::mnuRightMouseDragClick() {
    view->setPanning(mnuRightMouseDrag->isChecked());
}

void TfrmSalesChart::mnuPrintClick() {
    // Compares the height now with the height at the latest show: 400 then and 600 now gives 1.5.
    // The test avoids dividing by zero before the first show, and when printResolution returns
    // nothing the earlier PrintResolution stays.
    if (ShownClientHeight > 0)
        if (const auto resolution = printResolution(static_cast<double>(clientHeight()) / ShownClientHeight))
            PrintResolution = *resolution;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Chart1->title());
    if (!chartPrinter().choose(printer))
        return;
    // Set after the dialog, so landscape wins over an orientation chosen there, and before
    // painter.begin, since the page layout must stand when painting starts.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(true);

    QPainter painter;
    // The chart has not been resized yet, so a failure here leaves the window as it was.
    if (!painter.begin(&printer)) {
        ui::dialogs().error(_("Unable to print on %1.").arg(printer.printerName()));
        return;
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QRectF target(100, 100, page.width() - 200, page.height() - 200);
    // Finer (negative) resolutions lay the chart out on a larger logical area,
    // so that its texts come out smaller on paper.
    const QSizeF shown = Chart1->size();
    // With 1000 pixels shown, a PrintResolution of -50 gives a width of 1500 and 50 gives 500; 95
    // stops at 100 through the floor of 0.1, which keeps the width above zero.
    const double width = shown.width() * std::max(0.1, 1.0 - PrintResolution / 100.0);
    // The height follows the target's proportions, so the drawing fills it without a gap at the
    // sides. The resize also fires geometryChanged, and placeFoot moves the foot for the new size
    // before rendering.
    Chart1->resize(width, width * target.height() / target.width());
    Chart1->scene()->render(&painter, target, Chart1->geometry());
    Chart1->resize(shown);
    painter.end();
}

// The window gets no parent, so closing it is what frees it; the returned pointer must not be used
// after that.
TfrmSalesChart* showChart(const ChartContent& content) {
    auto* window = new TfrmSalesChart(content);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

}  // namespace vorlix::charts
