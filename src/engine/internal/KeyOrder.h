// Comparisons against a position in an ordered key, written as SQL conditions
// with bound values. Ascending terms put Nulls first, descending terms put them
// last, matching Connection::orderTerm, so "before" agrees with ORDER BY. The
// conditions never evaluate to SQL NULL, so they may be negated safely.
#pragma once

#include <QString>
#include <QVariantList>
#include <vector>

namespace vorlix::engine {

struct SqlCondition {
    QString text;  // "?" placeholders
    QVariantList values;

    // Joins conditions with AND; empty ones are skipped, none gives "".
    static SqlCondition all(const std::vector<SqlCondition>& parts);
};

struct KeyTerm {
    QString column;   // quoted column
    QString compare;  // the column as compared: with a COLLATE clause when case-insensitive
    bool descending = false;
};

class KeyOrder {
  public:
    std::vector<KeyTerm> terms;

    // Rows whose key, over the first values.size() terms, sorts before / after / equal to `values`.
    SqlCondition before(const QVariantList& values) const;
    SqlCondition after(const QVariantList& values) const;
    SqlCondition equal(const QVariantList& values) const;
    // Rows whose first term sorts at or beyond values[0] and is not Null: a
    // plain range an index can seek, where before() and after() (an OR of
    // branches) make the backend scan. Requires a non-Null values[0].
    SqlCondition firstTermBound(const QVariantList& values, bool before) const;
    // The values before() and after() bind for `values`, in their order: their
    // texts change only with which values are Null.
    static QVariantList beyondValues(const QVariantList& values);

  private:
    SqlCondition lexicographic(const QVariantList& values, bool before) const;
};

}  // namespace vorlix::engine
