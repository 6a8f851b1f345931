// Base of everything placed on a band. Geometry is in millimetres from the
// band's top-left corner. A band's before-print handler may change any public
// member (text, visibility, font) for the band being printed.
#pragma once

#include "report/output/PrintContext.h"
#include "report/engine/ReportDocument.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <optional>

namespace vorlix::report {

class ReportData;

class ReportElement {
  public:
    explicit ReportElement(const QRectF& rect);
    virtual ~ReportElement() = default;
    ReportElement(const ReportElement&) = delete;
    ReportElement& operator=(const ReportElement&) = delete;

    QRectF rect;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    bool visible = true;

    // Adds this element's items to `page`, with the band's top-left at `origin`.
    virtual void print(const PrintContext& context, QPointF origin, ReportPage& page) const = 0;
    // Called once per detail row, before the detail band prints (running sums);
    // on the page footer, once the page the row prints on has been started.
    virtual void accumulate(ReportData*) {}
    // Where the element ends when it grows with its content; 0 for fixed elements.
    virtual double stretchedBottomMm() const { return 0; }
    // Called after the element's band was processed, printed or hidden.
    virtual void bandDone() {}
    // Called as a generation starts: what an earlier generation gathered goes.
    virtual void resetRunningValues() {}

  protected:
    void addText(ReportPage& page, QPointF origin, QString text, std::optional<double> number = {},
                 const QString& numberFormat = {}) const;
};

}  // namespace vorlix::report
