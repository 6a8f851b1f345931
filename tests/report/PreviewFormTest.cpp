/*
 * Drives preview windows over a fixture report, with the dialogs and the printer replaced by
 * recording ones, and checks paging, print jobs, closing, export and window names. SetUp installs
 * the replacements and keeps raw pointers to them, so a test can queue answers first and read the
 * log or the jobs afterwards. Windows built by newPreview have no pages until generatePages runs.
 * The last two tests call the export name and geometry functions directly and need no window.
 */
#include "FixtureReport.h"
#include "RecordingPrinter.h"
#include "report/output/ExportFileName.h"
#include "report/output/PreviewForm.h"
#include "report/output/PreviewGeometry.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace vorlix::report::testing {
namespace {

class PreviewFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The raw pointer is taken before the move because ownership passes to installDialogs. It
        // stays usable until TearDown puts the previous dialogs back; the printer below follows
        // the same pattern.
        auto scripted = std::make_unique<ui::ScriptedDialogs>();
        dialogs = scripted.get();
        previousDialogs = ui::installDialogs(std::move(scripted));
        auto recording = std::make_unique<RecordingPrinter>();
        printer = recording.get();
        previousPrinter = installReportPrinter(std::move(recording));
    }
    void TearDown() override {
        // A window that closed and freed itself has left a null QPointer here, and deleting null
        // does nothing. The windows go before the previous printer and dialogs are restored, so
        // their destructors still run against the test's replacements.
        for (QPointer<TfrmPreview>& preview : previews)
            delete preview.data();
        installReportPrinter(std::move(previousPrinter));
        ui::installDialogs(std::move(previousDialogs));
    }

    // A preview of the fixture report, not yet generated.
    TfrmPreview* newPreview() {
        auto* preview = new TfrmPreview;
        previews.emplace_back(preview);
        auto report = std::make_unique<FixtureReport>();
        fixture = report.get();
        // The preview takes over the report, so `fixture` points into the newest preview only and
        // must not be used once that window is deleted.
        preview->setQuickReport(std::move(report));
        // Files to open are noted in `opened` instead of being handed to the desktop, which lets
        // the export test compare the paths.
        preview->openFile = [this](const QString& path) { opened << path; };
        return preview;
    }

    ui::ScriptedDialogs* dialogs = nullptr;
    RecordingPrinter* printer = nullptr;
    FixtureReport* fixture = nullptr;
    QStringList opened;
    // Kept in creation order. The QPointers turn null when a window is deleted elsewhere, which
    // keeps TearDown from deleting it twice.
    std::vector<QPointer<TfrmPreview>> previews;
    std::unique_ptr<ui::Dialogs> previousDialogs;
    std::unique_ptr<ReportPrinter> previousPrinter;
};

TEST_F(PreviewFormTest, PagesThroughAndNextOnTheLastPageDoesNothing) {
    TfrmPreview* preview = newPreview();
    preview->generatePages();
    EXPECT_EQ(preview->panelPageNumber->text(), "Page 1 of 2");

    // The fixture fills two pages, so the first click reaches page 2 and the second has nowhere to
    // go. The two Prev clicks below test the same limit at page 1.
    preview->btnNextClick();
    preview->btnNextClick();
    EXPECT_EQ(preview->currentPage(), 2);
    EXPECT_EQ(preview->panelPageNumber->text(), "Page 2 of 2");
    preview->btnPrevClick();
    preview->btnPrevClick();
    EXPECT_EQ(preview->currentPage(), 1);
    preview->btnLastClick();
    EXPECT_EQ(preview->currentPage(), 2);
    preview->btnFirstClick();
    EXPECT_EQ(preview->currentPage(), 1);
}

TEST_F(PreviewFormTest, CopiesPrintAsOneCopyJobs) {
    struct Case {
        int copies;
        size_t jobs;
    };
    for (const Case c : {Case{1, 1}, Case{3, 3}}) {
        TfrmPreview* preview = newPreview();
        preview->generatePages();
        // The recording printer is shared by all rounds of the loop, so the jobs of the round
        // before would otherwise be counted again.
        printer->jobs.clear();
        printer->answer = PrintSettings{"Office", 1, 2, c.copies, true};
        preview->btnPrintClick();
        ASSERT_EQ(printer->jobs.size(), c.jobs) << c.copies;
        // A request for three copies reaches the printer as three jobs of one copy each, with the
        // chosen printer and last page unchanged in every job.
        for (const PrintSettings& job : printer->jobs) {
            EXPECT_EQ(job.copies, 1);
            EXPECT_EQ(job.printerName, "Office");
            EXPECT_EQ(job.toPage, 2);
        }
    }
    printer->jobs.clear();
    printer->answer.reset();
    newPreview()->btnPrintClick();  // cancelled dialog: nothing printed
    EXPECT_TRUE(printer->jobs.empty());
}

TEST_F(PreviewFormTest, ClosingWhileGeneratingIsRefused) {
    QPointer<TfrmPreview> preview = newPreview();
    bool closedDuringGeneration = true;
    // The handler runs inside generatePages, before each detail row prints, so at invoice 1005
    // close() is called while generation is still under way. The first call cancels the generation
    // and returns false; the second finds it already cancelled and gets the other message, which
    // fixes the order of the two log lines.
    fixture->detail.beforePrint = [&](ReportBand&, bool&) {
        if (fixture->rows.value("InvoiceNo").toInt() == 1005) {
            closedDuringGeneration = preview->close();
            preview->close();
        }
    };
    preview->generatePages();

    EXPECT_FALSE(closedDuringGeneration);
    EXPECT_EQ(dialogs->log(),
              QStringList({"information: Report generation has been cancelled.",
                           "information: Preview cannot be closed while report is being generated."}));
    EXPECT_FALSE(preview->generating());
    // Invoice 1005 lies on the first page, so cancelling there leaves one page instead of the
    // usual two. With generation over, the close below is accepted.
    EXPECT_EQ(preview->pageCount(), 1);
    EXPECT_TRUE(preview->close());
}

TEST_F(PreviewFormTest, EscAndTheCloseButtonCloseThePreview) {
    QPointer<TfrmPreview> byKey = newPreview();
    byKey->generatePages();
    byKey->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The event goes to the child widget; Qt passes a key press that a child does not accept on to
    // its parent, which is how it can reach the window.
    QApplication::sendEvent(byKey->findChild<QWidget*>("QRPreview1"),
                            &escape);  // from the page view, the key's usual target
    // The window is freed by a deferred delete, and no event loop runs here to deliver it. Without
    // this call the QPointer would still be set on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(byKey.isNull());  // closed and freed

    QPointer<TfrmPreview> byButton = newPreview();
    byButton->generatePages();
    byButton->show();
    byButton->btnClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(byButton.isNull());
}

TEST_F(PreviewFormTest, ExportsToPdfAndOpensTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Invoices by customer.pdf");
    TfrmPreview* preview = newPreview();
    preview->generatePages();

    dialogs->choose("");
    preview->btnPDFClick();
    dialogs->choose(path);
    preview->btnPDFClick();
    dialogs->choose(folder.filePath("Invoices.xlsx"));
    preview->btnExcelClick();

    // Three save dialogs are shown but just two paths are opened, so the first click ends without
    // opening a file.
    EXPECT_EQ(dialogs->log(), QStringList({"saveFile: Export Report to PDF", "saveFile: Export Report to PDF",
                                           "saveFile: Export Report to Excel"}));
    EXPECT_EQ(opened, QStringList({path, folder.filePath("Invoices.xlsx")}));
    EXPECT_GT(QFileInfo(path).size(), 0);
}

TEST_F(PreviewFormTest, SeveralPreviewsGetNumberedNames) {
    // Both windows exist at the same time, because previews are not deleted before TearDown; the
    // second therefore needs a suffix to keep its name distinct.
    EXPECT_EQ(newPreview()->objectName(), "frmPreview");
    EXPECT_EQ(newPreview()->objectName(), "frmPreview_1");
    EXPECT_EQ(previews[0]->windowTitle(), ui::applicationTitle() + " Reports");
}

TEST(ExportFileNameTest, ForbiddenCharactersBecomeBlanks) {
    // Every forbidden character turns into one blank and blanks are not merged, so the name keeps
    // the title's length: the colon and the space after it give two blanks, and the final question
    // mark leaves one at the end.
    const std::pair<QString, QString> cases[] = {
        {"Sales: Q1/Q2?", "Sales  Q1 Q2 "},
        {R"(a"b*c<d>e\f|g)", "a b c d e f g"},
        {"Balance Sheet - 2026 (draft)", "Balance Sheet - 2026 (draft)"},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(proposedExportFileName(title), name) << title.toStdString();
}

TEST(PreviewGeometryTest, FitsTheScreenAndWorkArea) {
    struct Case {
        bool landscape;
        double scale;
        QRect screen;
        QRect workArea;
        QMargins frame;
        QRect expected;  // the client area
    };
    const QMargins none;
    const QMargins framed(4, 30, 4, 4);
    // At scale 1 a landscape window is 1150 by 900, centred on the screen and not on the work
    // area: x = (1920 - 1150) / 2 = 385, y = (1080 - 900) / 2 = 90. At 1.25 the width 1437.5
    // rounds to 1438. With a frame, the outer width stays 900 or 1150 and the client loses the
    // margins: 900 - 4 - 4 = 892, at x = 233 + 4 = 237. Its top is 27 + 30 = 57 and its height 741
    // - 34 = 707.
    const Case cases[] = {
        // wider and taller than the screen
        {true, 1.0, QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 728), none, QRect(0, 0, 1024, 728)},
        // centred
        {true, 1.0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), none, QRect(385, 90, 1150, 900)},
        // cut to the work area
        {false, 1.0, QRect(0, 0, 1920, 1200), QRect(0, 0, 1920, 1160), none, QRect(510, 0, 900, 1160)},
        {true, 1.25, QRect(0, 0, 2560, 1440), QRect(0, 0, 2560, 1400), none, QRect(561, 157, 1438, 1125)},
        // a panel above the work area and the title bar: the frame stays on screen
        {false, 1.0, QRect(0, 0, 1366, 768), QRect(0, 27, 1366, 741), framed, QRect(237, 57, 892, 707)},
        {true, 1.0, QRect(0, 0, 1366, 768), QRect(0, 27, 1366, 741), framed, QRect(112, 57, 1142, 707)},
    };
    for (const Case& c : cases) {
        const QRect client = previewGeometry(c.landscape, c.scale, c.screen, c.workArea, c.frame);
        EXPECT_EQ(client, c.expected) << c.expected.width();
        // Checks the outer frame, not just the client area, because a title bar above the work
        // area could not be reached with the mouse.
        EXPECT_TRUE(c.workArea.contains(client.marginsAdded(c.frame))) << c.expected.width();
    }
}

}  // namespace
}  // namespace vorlix::report::testing
