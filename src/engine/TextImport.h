// Import of delimited text into a table: one row per line, fields in the order
// given, decimal point ".", dates "yyyy-mm-dd", fields optionally enclosed in
// double quotes with inner quotes doubled. A malformed line throws ImportError
// naming the line number (1-based) and the field.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

namespace vorlix::engine {

class Table;

// Splits one line; quoted fields may contain the delimiter. Throws ImportError on
// an unterminated quote (lineNo is used in the message).
QStringList splitDelimitedLine(const QString& line, QChar delimiter, int lineNo);

// Appends the file's rows to `table` (open, browse state) in one transaction.
// progress is called with 0..100 as the file is read.
qint64 importDelimitedText(Table& table, const QString& path, QChar delimiter, const QStringList& fieldNames,
                           const std::function<void(int percent)>& progress);

}  // namespace vorlix::engine
