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

// Reads and converts every line; `read` is told each row as it is parsed.
void parseLines(QFile& file, QChar delimiter, const std::vector<FieldDef>& fields,
                const std::function<void(ParsedRow&&)>& read) {
    // Read whole: a file of many short lines costs a read call per line otherwise.
    const QByteArray bytes = file.readAll();
    qsizetype at = 0;
    for (int lineNo = 1; at < bytes.size(); ++lineNo) {
        const qsizetype newline = bytes.indexOf('\n', at);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        const QString line = decodeLine(QByteArrayView(bytes).sliced(at, end - at));
        at = end;
        if (QStringView(line).trimmed().isEmpty())
            continue;
        const QStringList texts = splitDelimitedLine(line, delimiter, lineNo);
        if (texts.size() > int(fields.size()))
            fail(lineNo, _("%1 fields where %2 are expected").arg(texts.size()).arg(fields.size()));
        ParsedRow row{{}, at};
        row.values.reserve(texts.size());
        for (int f = 0; f < texts.size(); ++f)
            row.values << convert(texts[f], fields[size_t(f)], lineNo);
        read(std::move(row));
    }
}

}  // namespace

QStringList splitDelimitedLine(const QString& line, QChar delimiter, int lineNo) {
    // Each field is copied once, whole or in runs between doubled quotes, not a character at a time.
    const QStringView text(line);
    QStringList fields;
    fields.reserve(text.count(delimiter) + 1);
    qsizetype i = 0;
    while (true) {
        if (i < text.size() && text[i] == u'"') {
            // Quoted field: up to the closing quote, "" standing for one quote.
            QString current;
            for (++i;;) {
                const qsizetype close = text.indexOf(u'"', i);
                if (close < 0)
                    fail(lineNo, _("unterminated quote in field %1").arg(fields.size() + 1));
                current += text.sliced(i, close - i);
                i = close + 1;
                if (i >= text.size() || text[i] != u'"')
                    break;
                current += u'"';
                ++i;
            }
            if (i < text.size() && text[i] != delimiter)
                fail(lineNo, _("text after the closing quote in field %1").arg(fields.size() + 1));
            fields << current;
        } else {
            const qsizetype next = text.indexOf(delimiter, i);
            const qsizetype end = next < 0 ? text.size() : next;
            fields << line.mid(i, end - i);
            i = end;
        }
        if (i >= text.size())
            return fields;
        ++i;  // the delimiter
    }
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
    parseLines(file, delimiter, defs, [&](ParsedRow&& row) { rows.push_back(std::move(row)); });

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
    QFile file(path);
    openForReading(file);
    const qint64 size = qMax<qint64>(file.size(), 1);
    std::vector<QVariantList> rows;
    if (progress)
        progress(0);
    int reported = 0;
    parseLines(file, delimiter, fields, [&](ParsedRow&& row) {
        // The stored form, as a table of these fields would keep the line.
        for (int f = 0; f < int(fields.size()); ++f) {
            if (f < row.values.size())
                storeImportValue(fields[size_t(f)], row.values[f]);
            else
                row.values << QVariant();
        }
        rows.push_back(std::move(row.values));
        const int percent = int(row.endOffset * 100 / size);
        if (progress && percent != reported)
            progress(reported = percent);
    });
    if (progress && reported != 100)
        progress(100);
    return rows;
}

}  // namespace vorlix::engine
