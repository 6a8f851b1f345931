// The preview's drawing surface: one page of a generated report on a grey
// desk, at a zoom percentage (100: the paper's real size on screen).
#pragma once

#include <QWidget>

namespace vorlix::report {

class ReportDocument;

class PageCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit PageCanvas(QWidget* parent = nullptr);

    // `document` must outlive the canvas or be replaced first; pageIndex is 0-based.
    void showPage(const ReportDocument* document, int pageIndex, int zoomPercent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double pixelsPerMm() const;

    const ReportDocument* document_ = nullptr;
    int pageIndex_ = -1;
    int zoomPercent_ = 100;
};

}  // namespace vorlix::report
