// The rows a report prints: a forward cursor with one step back, read by field
// name. The engine's datasets are adapted by DatasetReportData; tests may supply
// rows from memory.
#pragma once

#include <QString>
#include <QVariant>

namespace vorlix::report {

class ReportData {
  public:
    virtual ~ReportData() = default;

    virtual void first() = 0;
    // After next() past the last row eof() is true and the values stay those of
    // the last row (the generator relies on it for group footers and summaries).
    virtual void next() = 0;
    // REQUIRES: not on the first row. Used to show a group's last row in its footer.
    virtual void prior() = 0;
    virtual bool eof() const = 0;

    // Null QVariant for a Null value or an unknown field.
    virtual QVariant value(const QString& fieldName) const = 0;
    // Around each generation (also when it fails): a source may hold its rows
    // open for one pass meanwhile.
    virtual void beginRun() {}
    virtual void endRun() {}

    // The field's own display text, used when a report element sets no format.
    virtual QString displayText(const QString& fieldName) const { return value(fieldName).toString(); }
};

}  // namespace vorlix::report
