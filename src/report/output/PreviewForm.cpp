/*
 * Builds the preview window and drives a report from generation to screen, printer or file.
 * Showing the window queues generatePages, whose generator calls back after each page; the
 * callback shows page 1 and runs the event loop, so clicks can arrive while generation is still on
 * the call stack. For that reason printing, exporting and closing check generating() first. The
 * buttons and the zoom box work on currentPage_ and the generator's document, and the canvas does
 * the drawing.
 */
#include "report/output/PreviewForm.h"

#include "report/output/ExportFileName.h"
#include "report/output/PageCanvas.h"
#include "report/output/PdfExport.h"
#include "report/output/PreviewGeometry.h"
#include "report/engine/Report.h"
#include "report/engine/ReportGenerator.h"
#include "report/output/ReportPrinter.h"
#include "report/output/XlsxExport.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>

namespace vorlix::report {

namespace {

// The hourglass for the length of a scope.
class WaitCursor {
  public:
    // Qt stacks override cursors, so each set needs exactly one restore; a copy would restore
    // twice and is therefore ruled out.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QPushButton* barButton(QHBoxLayout* layout, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    layout->addWidget(button);
    return button;
}

}  // namespace

TfrmPreview::TfrmPreview(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(ui::windowRegistry().nextEntryName("frmPreview"));
    // An accepted close deletes the window together with its report and pages, so it must be
    // created with new, and pointers to it end there.
    setAttribute(Qt::WA_DeleteOnClose);
    openFile = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

    auto* panelPreview = new QWidget;
    panelPreview->setObjectName("panelPreview");
    auto* bar = new QHBoxLayout(panelPreview);
    btnFirst = barButton(bar, "btnFirst", _("First Page"));
    btnPrev = barButton(bar, "btnPrev", _("Previous Page"));
    panelPageNumber = new QLabel;
    panelPageNumber->setObjectName("panelPageNumber");
    panelPageNumber->setFrameShape(QFrame::Panel);
    panelPageNumber->setFrameShadow(QFrame::Sunken);
    panelPageNumber->setAlignment(Qt::AlignCenter);
    panelPageNumber->setMinimumWidth(110);
    bar->addWidget(panelPageNumber);
    btnNext = barButton(bar, "btnNext", _("Next Page"));
    btnLast = barButton(bar, "btnLast", _("Last Page"));
    auto* zoomLabel = new QLabel(_("Zoom"));
    zoomLabel->setAlignment(Qt::AlignVCenter);
    bar->addSpacing(12);
    bar->addWidget(zoomLabel);
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(20, 200);
    SpinEdit1->setSingleStep(10);
    // Set before valueChanged is connected, so SpinEdit1Change cannot run while canvas_ is still
    // unset.
    SpinEdit1->setValue(100);
    SpinEdit1->setSuffix("%");
    bar->addWidget(SpinEdit1);
    bar->addSpacing(12);
    btnPrint = barButton(bar, "btnPrint", _("Print"));
    btnExcel = barButton(bar, "btnExcel", _("Export to Excel"));
    btnPDF = barButton(bar, "btnPDF", _("Export to PDF"));
    bar->addStretch();
    btnClose = barButton(bar, "btnClose", _("&Close"));

    canvas_ = new PageCanvas;
    QRPreview1 = new QScrollArea;
    QRPreview1->setObjectName("QRPreview1");
    QRPreview1->setBackgroundRole(QPalette::Dark);
    QRPreview1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area takes ownership of the canvas and, not being widget-resizable, leaves its
    // size alone and scrolls over it.
    QRPreview1->setWidget(canvas_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panelPreview);
    layout->addWidget(QRPreview1, 1);

    setWindowTitle(ui::applicationTitle() + _(" Reports"));
    ui::windowRegistry().add(this);

    connect(btnFirst, &QPushButton::clicked, this, &TfrmPreview::btnFirstClick);
    connect(btnPrev, &QPushButton::clicked, this, &TfrmPreview::btnPrevClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmPreview::btnNextClick);
    connect(btnLast, &QPushButton::clicked, this, &TfrmPreview::btnLastClick);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TfrmPreview::SpinEdit1Change);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmPreview::btnPrintClick);
    connect(btnExcel, &QPushButton::clicked, this, &TfrmPreview::btnExcelClick);
    connect(btnPDF, &QPushButton::clicked, this, &TfrmPreview::btnPDFClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    ShowPageNumber();
}

// Defined here because the header only declares Report and ReportGenerator, and unique_ptr needs
// the full types to delete them. generator_ is declared after report_ and so goes first, while its
// report still exists.
TfrmPreview::~TfrmPreview() = default;

void TfrmPreview::setQuickReport(std::unique_ptr<Report> report) {
    report_ = std::move(report);
}

bool TfrmPreview::generating() const {
    return generator_ && generator_->state() == ReportGenerator::State::Generating;
}

// Points into generator_, so it is null until generatePages has started and valid until the window
// is destroyed.
const ReportDocument* TfrmPreview::document() const {
    return generator_ ? &generator_->document() : nullptr;
}

// Counts finished pages, so it grows during generation and the navigation buttons reach just what
// is ready.
int TfrmPreview::pageCount() const {
    return generator_ ? generator_->finishedPages() : 0;
}

void TfrmPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // they must not reset the zoom, page and position.
    if (!event->spontaneous())
        FormShow();
}

void TfrmPreview::keyPressEvent(QKeyEvent* event) {
    // Goes through closeEvent, so Esc during generation asks for a cancel instead of closing.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

// The window frame around the client area; before the window manager has framed
// the window, the style's title bar and a thin border stand in for it.
QMargins TfrmPreview::frameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // QRect's right and bottom edges are inclusive, but that offset cancels out in the
    // differences.
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

void TfrmPreview::FormShow() {
    // Returns to 100% and page 1 when a hidden window is shown again; on the first show there are
    // no pages yet.
    SpinEdit1->setValue(100);
    if (pageCount() > 0)
        goToPage(1);
    if (isMinimized())
        showNormal();
    if (const QScreen* screen = this->screen()) {
        const bool landscape = report_ && report_->pageSetup.landscape();
        // setGeometry expects the client area, which is why the frame's margins are passed in to
        // be taken off.
        setGeometry(previewGeometry(landscape, ui::screenScaleOf(screen), screen->geometry(),
                                    screen->availableGeometry(), frameMargins()));
    }
    // Deferred to the event loop so that show() can return before the long run begins. With this
    // window as context, the call is dropped if the window is gone by then.
    if (!generator_)
        QTimer::singleShot(0, this, &TfrmPreview::generatePages);
}

void TfrmPreview::generatePages() {
    // generator_ is never reset, so the pages are generated once per window, and a repeated call,
    // even from inside the callback, does nothing.
    if (generator_ || !report_)
        return;
    generator_ = std::make_unique<ReportGenerator>(*report_);
    try {
        // Control stays in run() until generation ends; the window reacts meanwhile through the
        // events handled in the callback.
        generator_->run([this](int pages) { QRPreview1PageAvailable(pages); });
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromStdString(e.what()));
    }
    // Also reached after an error, so the label agrees with the final page count.
    ShowPageNumber();
}

void TfrmPreview::QRPreview1PageAvailable(int pages) {
    // The first page appears as soon as it is ready. Later ones change just the total, so a page
    // the user has moved to stays in view.
    if (pages == 1)
        goToPage(1);
    ShowPageNumber();
    // Keeps the window alive while the rest is generated, and lets a close arrive.
    QApplication::processEvents();
}

// Reads "Page 0 of 0" until the first page is finished.
void TfrmPreview::ShowPageNumber() {
    panelPageNumber->setText(_("Page ") + QString::number(currentPage_) + _(" of ") +
                             QString::number(pageCount()));
}

// Does not check the range: callers pass 1 to pageCount(), and the canvas gets the 0-based index.
void TfrmPreview::goToPage(int page) {
    currentPage_ = page;
    canvas_->showPage(document(), page - 1, SpinEdit1->value());
    ShowPageNumber();
}

void TfrmPreview::btnFirstClick() {
    if (pageCount() > 0)
        goToPage(1);
}

void TfrmPreview::btnPrevClick() {
    if (currentPage_ > 1)
        goToPage(currentPage_ - 1);
}

void TfrmPreview::btnNextClick() {
    if (currentPage_ < pageCount())
        goToPage(currentPage_ + 1);
}

void TfrmPreview::btnLastClick() {
    if (pageCount() > 0)
        goToPage(pageCount());
}

void TfrmPreview::SpinEdit1Change() {
    // Page 0 means that nothing is shown yet; the new zoom is then picked up by the next goToPage.
    if (currentPage_ > 0)
        canvas_->showPage(document(), currentPage_ - 1, SpinEdit1->value());
}

void TfrmPreview::btnPrintClick() {
    // A click can arrive from within generation, when the document is still growing, so it is
    // ignored until the run has ended.
    if (pageCount() == 0 || generating())
        return;
    try {
        ReportPrinter& printer = reportPrinter();
        const auto settings = printer.choose(*document());
        if (!settings)
            return;
        // Between copies the window is repainted at once and pending events are handled, so it
        // does not look frozen during a long job.
        printCopies(printer, *document(), *settings, [this] {
            repaint();
            QApplication::processEvents();
        });
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromStdString(e.what()));
    }
}

void TfrmPreview::btnPDFClick() {
    exportTo(ExportKind::Pdf);
}

void TfrmPreview::btnExcelClick() {
    exportTo(ExportKind::Excel);
}

void TfrmPreview::exportTo(ExportKind kind) {
    // The same guard as for printing. Past it report_ is set, since pages come from a generator
    // made from it.
    if (pageCount() == 0 || generating())
        return;
    ui::FileChoice choice;
    if (kind == ExportKind::Pdf) {
        choice.title = _("Export Report to PDF");
        choice.defaultExtension = "pdf";
        choice.filter = _("PDF files (*.pdf)|*.pdf");
    } else {
        choice.title = _("Export Report to Excel");
        choice.defaultExtension = "xlsx";
        choice.filter = _("Excel files (*.xlsx)|*.xlsx");
    }
    choice.initialPath = proposedExportFileName(report_->title);
    const QString path = ui::dialogs().saveFile(choice);
    if (path.isEmpty())
        return;
    try {
        {
            // The inner scope restores the cursor before the file is opened. If writing throws,
            // unwinding restores it before the error dialog appears.
            WaitCursor wait;
            kind == ExportKind::Pdf ? writePdf(*document(), path) : writeXlsx(*document(), path);
        }
        openFile(path);
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromStdString(e.what()));
    }
}

void TfrmPreview::closeEvent(QCloseEvent* event) {
    // run() is still on the call stack here, and accepting would delete the window and its
    // generator underneath it. The close is therefore refused, and the result of requestCancel()
    // picks the message; the user closes again once generation has ended.
    if (generating()) {
        event->ignore();
        if (generator_->requestCancel())
            ui::dialogs().information(_("Report generation has been cancelled."));
        else
            ui::dialogs().information(_("Preview cannot be closed while report is being generated."));
        return;
    }
    event->accept();
}

}  // namespace vorlix::report
