// Import of delimited text into a table: one row per line, fields in the order
// given, decimal point ".", dates "yyyy-mm-dd", fields optionally enclosed in
// double quotes with inner quotes doubled. A malformed line throws ImportError
// naming the line number (1-based) and the field.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace vorlix::engine {

class Table;
struct FieldDef;

// Splits one line; quoted fields may contain the delimiter. Throws ImportError on
// an unterminated quote (lineNo is used in the message).
QStringList splitDelimitedLine(const QString& line, QChar delimiter, int lineNo);

// Appends the file's rows to `table` (open, browse state) in one transaction.
// progress is called with 0..100 as the file is read.
qint64 importDelimitedText(Table& table, const QString& path, QChar delimiter, const QStringList& fieldNames,
                           const std::function<void(int percent)>& progress);

// Reads the file as importDelimitedText does, writing nothing: one row per line,
// in file order, with one value per field in the form a table of `fields` would
// store it (text cut to the field's width, empty values Null). progress is
// called with 0..100 as the file is read.
std::vector<QVariantList> readDelimitedText(const QString& path, QChar delimiter,
                                            const std::vector<FieldDef>& fields,
                                            const std::function<void(int percent)>& progress);

}  // namespace vorlix::engine
