// Writes a generated report to a PDF file, one PDF page per report page.
#pragma once

#include <QString>

namespace vorlix::report {

class ReportDocument;

// Overwrites `path`. Throws std::runtime_error with the user's message when the
// file cannot be written.
void writePdf(const ReportDocument& document, const QString& path);

}  // namespace vorlix::report
