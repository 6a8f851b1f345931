// The one error type of the table engine: a numeric code that callers test and
// the engine's message for the user. Backend errors are mapped onto these codes
// so that code above the engine never sees SQLite or libpq.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// Marks an English message for the catalogue; the ui translates it when shown.
#ifndef N_
#define N_(text) text
#endif

namespace vorlix::engine {

enum ErrorCode : int {
    RecordChanged = 8708,     // record changed or deleted since it was read
    TableDamaged = 8961,      // damaged table (integrity check failed, file not a database)
    KeyViolation = 9729,      // unique index or primary key refused the row
    RecordLocked = 10258,     // record locked by another session
    TableInUse = 11013,       // table in use or access denied (exclusive open, drop of an open memory table)
    // Codes of our own.
    TableLockRefused = 20001,  // LockTable refused: another session holds it or edits one of its records
    RequiredField = 20002,     // a required field is Null on post; the message names the field
    TableNotFound = 20003,     // no table of that name
    FieldNotFound = 20004,     // no field of that name in the dataset
    InvalidState = 20005,      // e.g. Post while browsing, Edit on a read-only query
    SqlError = 20006,          // statement refused by the backend (syntax, types); message holds its text
    ImportError = 20007,       // malformed line in a delimited import; the message names line and field
    ConnectionFailed = 20008,  // the folder or server could not be opened
    IoError = 20009,           // disk or network failure writing or copying
    ValueOutOfRange = 20010,   // a number that is not finite, or an amount the books cannot keep exactly
    LockFileLost = 20011,      // company.lck vanished or was replaced while the company was open
    ReadOnlyCompany = 20012,   // the company's files or folder cannot be written
    Cancelled = 20013,         // the user stopped a long run (a company copy) part-way
};

class EngineError : public std::runtime_error {
public:
    EngineError(int code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(code), message_(message) {}
    // A message the user may see in another language: `format` is the English
    // text marked with N_() and holding %1, %2...; message() has the arguments in.
    EngineError(int code, const char* format, const QStringList& arguments)
        : EngineError(code, withArguments(QString::fromUtf8(format), arguments)) {
        format_ = format;
        arguments_ = arguments;
    }
    int code() const { return code_; }
    const QString& message() const { return message_; }
    // The English format and its arguments; nullptr when the message is plain.
    const char* format() const { return format_; }
    const QStringList& arguments() const { return arguments_; }

    // `format` with %1..%9 replaced by the arguments in one pass, so that an
    // argument holding "%2" stays as typed.
    static QString withArguments(const QString& format, const QStringList& arguments) {
        QString out;
        for (qsizetype i = 0; i < format.size(); ++i) {
            const int n = i + 1 < format.size() ? format.at(i + 1).digitValue() : -1;
            if (format.at(i) == '%' && n >= 1 && n <= arguments.size()) {
                out += arguments.at(n - 1);
                ++i;
            } else {
                out += format.at(i);
            }
        }
        return out;
    }

private:
    int code_;
    QString message_;
    const char* format_ = nullptr;
    QStringList arguments_;
};

}  // namespace vorlix::engine
