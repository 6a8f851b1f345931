// Import of delimited text into a table: one row per line, fields in the order
// given, decimal point ".", dates "yyyy-mm-dd", fields optionally enclosed in
// double quotes with inner quotes doubled. A malformed line throws ImportError
// naming the line number (1-based) and the field.
#pragma once

#include "TableDef.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace vorlix::engine {

class Table;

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

// The rows readDelimitedText gives, every line checked when the file is read
// (a malformed one throws then, as there) but converted only as it is walked,
// into a list used for that line alone: a large file is held as its text, not
// as a value and an allocation per field.
class DelimitedLines {
  public:
    DelimitedLines(const QString& path, QChar delimiter, std::vector<FieldDef> fields,
                   const std::function<void(int percent)>& progress);

    class Iterator {
      public:
        Iterator(const DelimitedLines& lines, size_t index) : lines_(&lines), index_(index) {}
        QVariantList operator*() const { return lines_->row(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

      private:
        const DelimitedLines* lines_;
        size_t index_;
    };

    size_t size() const { return lines_.size(); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, lines_.size()}; }
    QVariantList row(size_t index) const;

  private:
    struct Line {
        qsizetype begin = 0, end = 0;  // bytes of the line, its line end included
        int number = 0;                // 1-based, as the file counts it
    };

    QByteArray bytes_;
    QChar delimiter_;
    std::vector<FieldDef> fields_;
    std::vector<Line> lines_;  // the lines with content
};

}  // namespace vorlix::engine
