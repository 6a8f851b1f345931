// Writes a generated report to an Excel workbook (.xlsx): the rows of text of
// every page, one sheet row each, page after page; an item goes to the column
// of its left edge among all left edges of the report. Numbers stay numbers,
// with the report's display format as the cell's number format.
#pragma once

#include <QString>

namespace vorlix::report {

class ReportDocument;

// Overwrites `path`. Throws std::runtime_error with the user's message when the
// workbook cannot be written.
void writeXlsx(const ReportDocument& document, const QString& path);

// A report display format as an Excel number format (literal letters quoted).
QString excelNumberFormat(const QString& displayFormat);

}  // namespace vorlix::report
