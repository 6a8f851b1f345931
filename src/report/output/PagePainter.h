// Draws generated pages on a painter: the preview's screen, a printer or a
// PDF writer. Coordinates: the page's top-left corner at the painter's origin.
#pragma once

#include "report/engine/ReportDocument.h"

class QPainter;
class QPagedPaintDevice;

namespace vorlix::report {

// `pixelsPerMm` maps the page's millimetres to the painter's device pixels.
void paintPage(QPainter& painter, const ReportPage& page, double pixelsPerMm);

// Paints pages fromPage..toPage (1-based, inclusive) on an active painter of
// `device`, starting a new device page between them.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const ReportDocument& document, int fromPage,
                int toPage, double pixelsPerMm);

}  // namespace vorlix::report
