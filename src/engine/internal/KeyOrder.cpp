// Lexicographic key comparisons in SQL (see KeyOrder.h).
#include "KeyOrder.h"

namespace vorlix::engine {

namespace {

SqlCondition termEqual(const KeyTerm& t, const QVariant& v) {
    if (v.isNull())
        return {t.column + " IS NULL", {}};
    return {QString("(%1 IS NOT NULL AND %2 = ?)").arg(t.column, t.compare), {v}};
}

// Strictly before (or after) v in the term's direction, Nulls lowest ascending.
SqlCondition termBeyond(const KeyTerm& t, const QVariant& v, bool before) {
    const bool towardsNull = before != t.descending;  // ascending-before or descending-after
    if (v.isNull())
        return towardsNull ? SqlCondition{"1=0", {}} : SqlCondition{t.column + " IS NOT NULL", {}};
    const QString op = before == t.descending ? ">" : "<";
    if (towardsNull)
        return {QString("(%1 IS NULL OR %2 %3 ?)").arg(t.column, t.compare, op), {v}};
    return {QString("(%1 IS NOT NULL AND %2 %3 ?)").arg(t.column, t.compare, op), {v}};
}

}  // namespace

SqlCondition SqlCondition::all(const std::vector<SqlCondition>& parts) {
    SqlCondition out;
    for (const auto& p : parts) {
        if (p.text.isEmpty())
            continue;
        out.text += (out.text.isEmpty() ? "(" : " AND (") + p.text + ")";
        out.values += p.values;
    }
    return out;
}

SqlCondition KeyOrder::equal(const QVariantList& values) const {
    std::vector<SqlCondition> parts;
    for (int i = 0; i < values.size(); ++i)
        parts.push_back(termEqual(terms[i], values[i]));
    SqlCondition c = SqlCondition::all(parts);
    if (c.text.isEmpty())
        c.text = "1=1";
    return c;
}

SqlCondition KeyOrder::before(const QVariantList& values) const {
    return lexicographic(values, true);
}
SqlCondition KeyOrder::after(const QVariantList& values) const {
    return lexicographic(values, false);
}

SqlCondition KeyOrder::firstTermBound(const QVariantList& values, bool before) const {
    const KeyTerm& t = terms.front();
    return {QString("%1 %2 ?").arg(t.compare, before == t.descending ? ">=" : "<="), {values.front()}};
}

SqlCondition KeyOrder::lexicographic(const QVariantList& values, bool before) const {
    // (t0 beyond) OR (t0 equal AND t1 beyond) OR ...
    SqlCondition out;
    std::vector<SqlCondition> equalPrefix;
    for (int i = 0; i < values.size(); ++i) {
        std::vector<SqlCondition> parts = equalPrefix;
        parts.push_back(termBeyond(terms[i], values[i], before));
        out.text += (out.text.isEmpty() ? "(" : " OR (") + SqlCondition::all(parts).text + ")";
        equalPrefix.push_back(termEqual(terms[i], values[i]));
    }
    if (out.text.isEmpty())
        out.text = "1=0";
    out.values = beyondValues(values);
    return out;
}

QVariantList KeyOrder::beyondValues(const QVariantList& values) {
    // Branch i binds the values of terms 0..i that are not Null (a Null term is
    // written IS NULL / IS NOT NULL), in that order.
    QVariantList out;
    for (int i = 0; i < values.size(); ++i)
        for (int j = 0; j <= i; ++j)
            if (!values[j].isNull())
                out << values[j];
    return out;
}

}  // namespace vorlix::engine
