// The comma-separated exports of the lists (GL history, GL totals, budgets,
// customers, vendors...): texts quoted by CsvQuote, numbers bare, one line per row ending
// with CR LF, in UTF-8 (the imports also read the Latin-1 files older versions wrote).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vorlix::engine {
class Dataset;
class Field;
}  // namespace vorlix::engine

namespace vorlix::report {

// The text in double quotes with every inner double quote doubled; an empty
// text stays empty (no quotes).
QString CsvQuote(const QString& text);
// A money field as a plain number ("1234.5", "-20", no grouping, "." as the
// decimal point); empty when the field is Null.
QString csvAmount(const engine::Field& field);
// An integer field as digits; empty when the field is Null.
QString csvInteger(const engine::Field& field);
// A number that is not money (a quantity, a cost per unit) in its shortest
// form, "." as the decimal point whatever the locale and no grouping, so that
// it never splits a field; empty when the field is Null.
QString csvNumber(const engine::Field& field);

struct CsvExport {
    QString proposedName;  // the proposed file name without extension, already translated
    QStringList header;    // joined by "," without quotes
    // The fields of the dataset's current row, each already quoted or bare.
    std::function<QStringList(engine::Dataset&)> line;
};

// Asks for the file (extension "csv", filter "CSV (delimitado por comas) (*.csv)",
// overwrite confirmed), then writes the header and one line per row of `rows`
// from the first, in its order, while the hourglass and a progress dialog show
// and the grids over `rows` stop following it. The current row is restored
// afterwards in every case (silently when it is gone); a write error is then
// shown with the system's message. True when a file was written.
bool exportCsv(engine::Dataset& rows, const CsvExport& layout);

// The same without the save dialog or progress: writes to `fileName`; throws
// std::runtime_error with the system's message when the file cannot be written.
void writeCsv(engine::Dataset& rows, const CsvExport& layout, const QString& fileName,
              const std::function<void(qint64 done)>& progress = {});

}  // namespace vorlix::report
