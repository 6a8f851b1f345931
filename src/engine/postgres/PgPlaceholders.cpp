/*
 * Copies the SQL text from left to right in one pass, taking a quoted run or a comment as one
 * piece and other characters one by one, so that only a "?" outside them is replaced. The count of
 * replacements goes back with the text, and the caller can size its parameter list by it.
 */
#include "PgPlaceholders.h"

namespace vorlix::engine::postgres {

namespace {

// Index just past the quoted run opened at `start` by `quote`; a doubled quote
// stands for itself. An unterminated run reaches the end of the text.
qsizetype skipQuoted(const QString& sql, qsizetype start, QChar quote)
{
    qsizetype i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// The caller has already seen both opening characters, so `start + 1` is in range. A line comment
// ends before its newline, which the main loop then copies; an unterminated comment of either kind
// runs to the end of the text.
qsizetype skipComment(const QString& sql, qsizetype start)
{
    if (sql[start + 1] == '-') {
        const qsizetype end = sql.indexOf('\n', start);
        return end < 0 ? sql.size() : end;
    }
    const qsizetype end = sql.indexOf(QStringLiteral("*/"), start + 2);
    return end < 0 ? sql.size() : end + 2;
}

}  // namespace

NumberedSql numberPlaceholders(const QString& sql)
{
    NumberedSql out;
    out.text.reserve(sql.size() + 16);
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        qsizetype next = i + 1;
        if (c == '\'' || c == '"')
            next = skipQuoted(sql, i, c);
        else if (i + 1 < sql.size() && ((c == '-' && sql[i + 1] == '-') || (c == '/' && sql[i + 1] == '*')))
            next = skipComment(sql, i);
        else if (c == '?') {
            // Incremented before use, so numbering starts at 1: "a = ? AND b = '?'" becomes "a =
            // $1 AND b = '?'" with a count of 1.
            out.text += '$' + QString::number(++out.parameterCount);
            i = next;
            continue;
        }
        out.text += QStringView(sql).mid(i, next - i);
        i = next;
    }
    return out;
}

}  // namespace vorlix::engine::postgres
