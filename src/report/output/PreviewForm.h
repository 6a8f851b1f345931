// The preview window of every printed report: shows the pages as they are
// generated, pages through them, zooms, prints through the print dialog and
// exports to PDF or Excel. One window per preview; several may be open. It
// owns the report it shows and frees both when it closes. Closing is refused
// while pages are still being generated (the generation is cancelled instead).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace vorlix::report {

class PageCanvas;
class Report;
class ReportDocument;
class ReportGenerator;

class TfrmPreview : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmPreview(QWidget* parent = nullptr);
    ~TfrmPreview() override;

    // Before show(): the report to preview, owned from now on.
    void setQuickReport(std::unique_ptr<Report> report);
    Report* QuickReport() const { return report_.get(); }

    // Generates the pages (once; show() starts it). Band events of the report
    // run inside; the window stays responsive between pages.
    void generatePages();
    bool generating() const;
    const ReportDocument* document() const;
    int currentPage() const { return currentPage_; }  // 1-based; 0 without pages
    int pageCount() const;

    // Opens an exported file in its program; tests replace it.
    std::function<void(const QString& path)> openFile;

    QPushButton* btnFirst;
    QPushButton* btnPrev;
    QLabel* panelPageNumber;
    QPushButton* btnNext;
    QPushButton* btnLast;
    QSpinBox* SpinEdit1;
    QPushButton* btnPrint;
    QPushButton* btnExcel;
    QPushButton* btnPDF;
    QPushButton* btnClose;  // as Esc: closes the preview

    void ShowPageNumber();
    void btnFirstClick();
    void btnPrevClick();
    void btnNextClick();
    void btnLastClick();
    void SpinEdit1Change();
    void btnPrintClick();
    void btnPDFClick();
    void btnExcelClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // Esc closes, as the Close button

  private:
    enum class ExportKind { Pdf, Excel };
    QMargins frameMargins() const;

    void FormShow();
    void QRPreview1PageAvailable(int pages);
    void goToPage(int page);
    void exportTo(ExportKind kind);

    QScrollArea* QRPreview1;
    PageCanvas* canvas_;
    std::unique_ptr<Report> report_;
    std::unique_ptr<ReportGenerator> generator_;
    int currentPage_ = 0;
};

}  // namespace vorlix::report
