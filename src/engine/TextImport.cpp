// Delimited text into a table. Every line is read and converted before the
// first row is written, so a malformed line leaves the table untouched; the
// rows are then appended in one transaction.
#include "TextImport.h"

#include "Currency.h"
#include "Database.h"
#include "EngineError.h"
#include "Table.h"
#include "Transaction.h"
#include "internal/FieldValue.h"
#include "platform/Gettext.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace vorlix::engine {

namespace {

[[noreturn]] void fail(int lineNo, const QString& what) {
    throw EngineError(ImportError, _("Line %1: %2").arg(lineNo).arg(what));
}

// The program's exports are UTF-8; a line that is not valid UTF-8 comes from a
// Latin-1 file (older exports, other programs).
QString decodeLine(QByteArrayView bytes) {
    QString text;
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
        text = QString::fromLatin1(bytes);  // plain ASCII reads the same either way
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8(bytes);
        if (utf8.hasError())
            text = QString::fromLatin1(bytes);
    }
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

QVariant convert(const QString& text, const FieldDef& field, int lineNo) {
    if (text.isEmpty())
        return {};
    auto bad = [&]() { fail(lineNo, _("invalid value \"%1\" for field %2").arg(text, field.name)); };
    bool ok = true;
    QVariant value;
    switch (field.type) {
        case FieldType::String:
        case FieldType::Memo:
            return text;
        case FieldType::Smallint:
        case FieldType::Integer:
        case FieldType::AutoInc:
            value = text.trimmed().toLongLong(&ok);
            break;
        case FieldType::Float:
            value = text.trimmed().toDouble(&ok);
            break;
        case FieldType::Currency: {
            Currency amount;
            ok = Currency::parse(text.trimmed(), &amount);
            value = QVariant::fromValue(amount);
            break;
        }
        case FieldType::Date: {
            const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
            ok = date.isValid();
            value = date;
            break;
        }
        case FieldType::Boolean: {
            const QString t = text.trimmed().toLower();
            ok = QStringList{"true", "false", "t", "f", "1", "0"}.contains(t);
            value = t == "true" || t == "t" || t == "1";
            break;
        }
        case FieldType::Graphic:
            ok = false;
            break;
    }
    if (!ok)
        bad();
    return value;
}

// Gives a converted value its stored form; text that fits its field has it already.
void storeImportValue(const FieldDef& field, QVariant& value) {
    const bool text = field.type == FieldType::String || field.type == FieldType::Memo;
    if (!text || !inStoredForm(field, value))
        value = toFieldValue(field, value);
}

struct ParsedRow {
    QVariantList values;
    qint64 endOffset = 0;  // bytes read when the line ended, for the progress
};

void openForReading(QFile& file) {
    if (!file.open(QIODevice::ReadOnly))
        throw EngineError(IoError, _("Cannot open %1: %2").arg(file.fileName(), file.errorString()));
}

// Walks the fields of one line: `field` gets each one's text as the line holds
// it (a quoted one between its quotes, inner quotes still doubled) and whether
// it was quoted. Throws ImportError on an unterminated quote or on text after
// a closing quote.
template <typename OnField>
void scanDelimitedLine(QStringView text, QChar delimiter, int lineNo, OnField&& field) {
    qsizetype i = 0;
    for (int number = 1;; ++number) {
        if (i < text.size() && text[i] == u'"') {
            // Quoted field: up to the closing quote, "" standing for one quote.
            const qsizetype start = ++i;
            for (;;) {
                const qsizetype close = text.indexOf(u'"', i);
                if (close < 0)
                    fail(lineNo, _("unterminated quote in field %1").arg(number));
                i = close + 1;
                if (i >= text.size() || text[i] != u'"')
                    break;
                ++i;  // the second quote of a doubled one
            }
            if (i < text.size() && text[i] != delimiter)
                fail(lineNo, _("text after the closing quote in field %1").arg(number));
            field(text.sliced(start, i - 1 - start), true);
        } else {
            const qsizetype next = text.indexOf(delimiter, i);
            const qsizetype end = next < 0 ? text.size() : next;
            field(text.sliced(i, end - i), false);
            i = end;
        }
        if (i >= text.size())
            return;
        ++i;  // the delimiter
    }
}

// A field's text as scanDelimitedLine() gives it, doubled quotes made single.
QString delimitedFieldText(QStringView raw, bool quoted) {
    QString field = raw.toString();
    if (quoted && raw.contains(u"\"\""))
        field.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return field;
}

QStringList splitDelimitedText(QStringView text, QChar delimiter, int lineNo) {
    QStringList fields;
    fields.reserve(text.count(delimiter) + 1);
    scanDelimitedLine(text, delimiter, lineNo,
                      [&](QStringView raw, bool quoted) { fields << delimitedFieldText(raw, quoted); });
    return fields;
}

void checkDelimitedFieldCount(qsizetype count, const std::vector<FieldDef>& fields, int lineNo) {
    if (count > qsizetype(fields.size()))
        fail(lineNo, _("%1 fields where %2 are expected").arg(count).arg(fields.size()));
}

// The values of one line with content, each converted for its field.
QVariantList delimitedLineValues(QStringView line, QChar delimiter, const std::vector<FieldDef>& fields, int lineNo) {
    const QStringList texts = splitDelimitedText(line, delimiter, lineNo);
    checkDelimitedFieldCount(texts.size(), fields, lineNo);
    QVariantList values;
    values.reserve(texts.size());
    for (int f = 0; f < texts.size(); ++f)
        values << convert(texts[f], fields[size_t(f)], lineNo);
    return values;
}

// The values of one line in the form a table of `fields` would store them,
// missing trailing fields Null.
QVariantList storedDelimitedValues(QStringView line, QChar delimiter, const std::vector<FieldDef>& fields,
                              int lineNo) {
    QVariantList values = delimitedLineValues(line, delimiter, fields, lineNo);
    for (int f = 0; f < int(fields.size()); ++f) {
        if (f < values.size())
            storeImportValue(fields[size_t(f)], values[f]);
        else
            values << QVariant();
    }
    return values;
}

bool isTextImportField(const FieldDef& field) {
    return field.type == FieldType::String || field.type == FieldType::Memo;
}

// Throws as storedDelimitedValues() would for the line, without keeping a value
// where every field is text: such a line can fail only in its quotes or its
// number of fields.
void checkDelimitedLine(QStringView line, QChar delimiter, const std::vector<FieldDef>& fields, int lineNo) {
    if (!std::all_of(fields.begin(), fields.end(), isTextImportField)) {
        storedDelimitedValues(line, delimiter, fields, lineNo);
        return;
    }
    qsizetype count = 0;
    scanDelimitedLine(line, delimiter, lineNo, [&](QStringView, bool) { ++count; });
    checkDelimitedFieldCount(count, fields, lineNo);
}

// Calls `read` with each line that has content, its number and the bytes read when it ends.
template <typename Read>
void forEachDelimitedLine(const QByteArray& bytes, Read&& read) {
    qsizetype at = 0;
    for (int lineNo = 1; at < bytes.size(); ++lineNo) {
        const qsizetype newline = bytes.indexOf('\n', at);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        const QString line = decodeLine(QByteArrayView(bytes).sliced(at, end - at));
        const qsizetype begin = at;
        at = end;
        if (!QStringView(line).trimmed().isEmpty())
            read(line, lineNo, begin, end);
    }
}

}  // namespace

QStringList splitDelimitedLine(const QString& line, QChar delimiter, int lineNo) {
    return splitDelimitedText(line, delimiter, lineNo);
}

qint64 importDelimitedText(Table& table, const QString& path, QChar delimiter, const QStringList& fieldNames,
                           const std::function<void(int percent)>& progress) {
    QFile file(path);
    openForReading(file);
    std::vector<Field*> fields;
    std::vector<FieldDef> defs;
    for (const QString& name : fieldNames) {
        fields.push_back(&table.fieldByName(name));
        defs.push_back({fields.back()->name(), fields.back()->type(), fields.back()->size()});
    }

    const qint64 size = qMax<qint64>(file.size(), 1);
    std::vector<ParsedRow> rows;
    // Read whole: a file of many short lines costs a read call per line otherwise.
    forEachDelimitedLine(file.readAll(), [&](const QString& line, int lineNo, qsizetype, qsizetype end) {
        rows.push_back({delimitedLineValues(line, delimiter, defs, lineNo), end});
    });

    if (progress)
        progress(0);
    Transaction transaction(table.database(), {table.tableName()});
    // Grids over the table are told once at the end, not for every row.
    table.disableControls();
    int reported = 0;
    try {
        for (const ParsedRow& row : rows) {
            table.append();
            try {
                for (int f = 0; f < row.values.size(); ++f)
                    fields[f]->setValue(row.values[f]);
                table.post();
            } catch (...) {
                table.cancel();
                throw;
            }
            const int percent = int(row.endOffset * 100 / size);
            if (progress && percent != reported)
                progress(reported = percent);
        }
    } catch (...) {
        table.enableControls();
        throw;
    }
    table.enableControls();
    transaction.commit();
    if (progress && reported != 100)
        progress(100);
    return qint64(rows.size());
}

std::vector<QVariantList> readDelimitedText(const QString& path, QChar delimiter,
                                            const std::vector<FieldDef>& fields,
                                            const std::function<void(int percent)>& progress) {
    const DelimitedLines lines(path, delimiter, fields, progress);
    std::vector<QVariantList> rows;
    rows.reserve(lines.size());
    for (const QVariantList& row : lines)
        rows.push_back(row);
    return rows;
}

DelimitedLines::DelimitedLines(const QString& path, QChar delimiter, std::vector<FieldDef> fields,
                               const std::function<void(int percent)>& progress)
    : delimiter_(delimiter), fields_(std::move(fields)) {
    QFile file(path);
    openForReading(file);
    // Read whole: a file of many short lines costs a read call per line otherwise.
    bytes_ = file.readAll();
    const qint64 size = qMax<qint64>(file.size(), 1);
    if (progress)
        progress(0);
    int reported = 0;
    forEachDelimitedLine(bytes_, [&](const QString& line, int lineNo, qsizetype begin, qsizetype end) {
        checkDelimitedLine(line, delimiter_, fields_, lineNo);
        lines_.push_back({begin, end, lineNo});
        const int percent = int(end * 100 / size);
        if (progress && percent != reported)
            progress(reported = percent);
    });
    if (progress && reported != 100)
        progress(100);
}

QVariantList DelimitedLines::row(size_t index) const {
    const Line& line = lines_[index];
    const QString text = decodeLine(QByteArrayView(bytes_).sliced(line.begin, line.end - line.begin));
    // Checked when read: the line has no more fields than the table, each of
    // which converts, so each is converted as it is met, with no list of texts.
    QVariantList values;
    values.reserve(qsizetype(fields_.size()));
    scanDelimitedLine(text, delimiter_, line.number, [&](QStringView raw, bool quoted) {
        const FieldDef& field = fields_[size_t(values.size())];
        QVariant value = convert(delimitedFieldText(raw, quoted), field, line.number);
        storeImportValue(field, value);
        values << std::move(value);
    });
    values.resize(qsizetype(fields_.size()));  // missing trailing fields Null
    return values;
}

}  // namespace vorlix::engine
