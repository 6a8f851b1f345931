// The filter parser: one pass over the tokens, writing SQL as it reads.
#include "FilterParser.h"

#include "../Currency.h"
#include "../EngineError.h"

#include <QDate>

namespace vorlix::engine::sql {

namespace {

// Expects the literal with both outer quotes: 'O''Brien' gives O'Brien.
QString unquote(const QString& literal) {
    return literal.mid(1, literal.size() - 2).replace("''", "'");
}

bool isIntegerType(FieldType t) {
    return t == FieldType::Smallint || t == FieldType::Integer || t == FieldType::AutoInc;
}

}  // namespace

FilterParser::FilterParser(const QString& expression, Backend backend, FieldLookup fieldDef)
    : expression_(expression), dialect_(backend), fieldDef_(std::move(fieldDef)) {}

// Descends from OR through AND and NOT to single comparisons, with nodes_ and at_ as the shared
// cursor. nodes_ points at a local list, so the other methods work only during this call. values_
// is not cleared, so one parser serves one expression.
FilterSql FilterParser::parse() {
    NodeList nodes;
    try {
        nodes = parseNodes(expression_);
    } catch (const EngineError& e) {
        // Raised again through fail(), so that a tokenizer error also shows the filter text.
        fail(e.message());
    }
    nodes_ = &nodes;
    at_ = 0;
    if (nodes.empty())
        fail(QStringLiteral("Empty filter"));
    FilterSql result;
    result.condition = orExpression();
    // A complete condition may be followed by stray text, as in "a = 1 b"; it must not be dropped
    // silently.
    if (peek())
        fail(QStringLiteral("Unexpected \"%1\"").arg(printNode(*peek()).trimmed()));
    result.values = values_;
    return result;
}

// OR calls the AND level for each side. SQL has the same precedence, so a = 1 OR b = 2 AND c = 3
// can be written without added parentheses.
QString FilterParser::orExpression() {
    QString sql = andExpression();
    while (acceptWord("or"))
        sql += " OR " + andExpression();
    return sql;
}

QString FilterParser::andExpression() {
    QString sql = notExpression();
    while (acceptWord("and"))
        sql += " AND " + notExpression();
    return sql;
}

QString FilterParser::notExpression() {
    QString negations;  // a loop, not recursion: a filter of many NOTs must not exhaust the stack
    while (acceptWord("not"))
        negations += QStringLiteral("NOT ");
    const SqlNode* next = peek();
    if (next && next->isGroup()) {
        // Steps past the group first, because nested() saves this position and resumes there.
        ++at_;
        return negations + nested(*next);
    }
    return negations + comparison();
}

// Points the cursor at the group's own nodes and puts it back afterwards. Inside, peek() reports
// the end at the closing parenthesis, so the group must form a whole condition by itself.
QString FilterParser::nested(const SqlNode& group) {
    const NodeList* outer = nodes_;
    const size_t outerAt = at_;
    nodes_ = &group.children;
    at_ = 0;
    const QString inner = orExpression();
    if (peek())
        fail(QStringLiteral("Unexpected \"%1\"").arg(printNode(*peek()).trimmed()));
    nodes_ = outer;
    at_ = outerAt;
    return '(' + inner + ')';
}

// Writes one test. Placeholders are matched by position, so literals have to be bound in the order
// in which their "?" appears in the returned text.
QString FilterParser::comparison() {
    Operand left = operand();
    if (acceptWord("is")) {
        const bool negated = acceptWord("not");
        if (!acceptWord("null") || !left.field)
            fail(QStringLiteral("Expected IS [NOT] NULL after a field"));
        return left.sql + (negated ? " IS NOT NULL" : " IS NULL");
    }
    const QString notText = acceptWord("not") ? QStringLiteral("NOT ") : QString();
    if (acceptWord("like")) {
        Operand pattern = operand();
        // The pattern is bound as text whatever the field's type, so LIKE 12 binds "12".
        return left.sql + ' ' + notText + "LIKE " + comparisonSide(pattern, FieldDef{{}, FieldType::String});
    }
    if (acceptWord("between")) {
        Operand low = operand();
        take(QStringLiteral("AND"));
        Operand high = operand();
        // Bound in the order of the text.
        const QString leftSql = comparisonSide(left, low.field);
        const QString lowSql = comparisonSide(low, left.field);
        const QString highSql = comparisonSide(high, left.field);
        return leftSql + ' ' + notText + "BETWEEN " + lowSql + " AND " + highSql;
    }
    if (acceptWord("in")) {
        const SqlNode& list = take(QStringLiteral("("));
        if (!list.isGroup())
            fail(QStringLiteral("Expected a list after IN"));
        // Bound before the items, since its placeholder comes first. With several items there is
        // no single type to follow, so a literal here is bound by its own form.
        const QString leftSql = comparisonSide(left, {});
        const NodeList* outer = nodes_;
        const size_t outerAt = at_;
        nodes_ = &list.children;
        at_ = 0;
        QStringList items;
        // Reads at least one item, so an empty list fails in operand().
        do {
            Operand item = operand();
            items << comparisonSide(item, left.field);
        } while (acceptSymbol(","));
        if (peek())
            fail(QStringLiteral("Unexpected \"%1\"").arg(printNode(*peek()).trimmed()));
        nodes_ = outer;
        at_ = outerAt;
        return leftSql + ' ' + notText + "IN (" + items.join(", ") + ')';
    }
    if (!notText.isEmpty())
        fail(QStringLiteral("Expected LIKE, BETWEEN or IN after NOT"));
    static const QStringList operators{"=", "<>", "!=", "<", ">", "<=", ">="};
    const SqlNode* op = peek();
    if (!op || op->kind != NodeKind::Symbol || !operators.contains(op->text))
        fail(QStringLiteral("Expected a comparison"));
    ++at_;
    Operand right = operand();
    // Decided before anything is bound, so Null adds neither a placeholder nor a value: ItemTypeID
    // = null becomes "ItemTypeID" IS NULL.
    if (left.isNull() || right.isNull()) {
        const Operand& other = left.isNull() ? right : left;
        if (op->text == "=")
            return other.sql + " IS NULL";
        if (op->text == "<>" || op->text == "!=")
            return other.sql + " IS NOT NULL";
        fail(QStringLiteral("Null can only be compared with = or <>"));
    }
    // Kept in a variable so that the left side binds first; C++ does not fix the order in which
    // the operands of + are evaluated.
    const QString leftSql = comparisonSide(left, right.field);
    // True only for a bare column. A Boolean is wrapped in COALESCE and UPPER(Country) keeps the
    // field's name with different SQL, so both retain the plain <>.
    const bool column = left.field && leftSql == dialect_.quotedName(left.field->name);
    if ((op->text == "<>" || op->text == "!=") && column && right.isLiteral && !dialect_.isPostgres()) {
        // SQLite seeks an index for neither side of <>: "Owing <> 0" would walk
        // past every paid invoice. The same test as two ranges, each one sought.
        const QString lowSide = comparisonSide(right, left.field);  // each side binds the value once
        const QString highSide = comparisonSide(right, left.field);
        return '(' + leftSql + " < " + lowSide + " OR " + leftSql + " > " + highSide + ')';
    }
    return leftSql + ' ' + (op->text == "!=" ? QStringLiteral("<>") : op->text) + ' ' +
           comparisonSide(right, left.field);
}

// A Boolean field reads Null as false; a literal is bound as the other side's type.
QString FilterParser::comparisonSide(Operand& side, const std::optional<FieldDef>& other) {
    // Each call appends a value, so it must be made exactly once for each placeholder written.
    if (side.isLiteral)
        return bind(side, other);
    if (side.field && side.field->type == FieldType::Boolean)
        return "COALESCE(" + side.sql + ", " + dialect_.boolLiteral(false) + ')';
    return side.sql;
}

// Returns a field with its SQL, or a literal that is not yet bound, because its type depends on
// the other side of the comparison.
FilterParser::Operand FilterParser::operand() {
    const SqlNode& node = take(QStringLiteral("a field or a value"));
    Operand result;
    if (node.isWord("upper") || node.isWord("lower")) {
        const SqlNode& args = take(QStringLiteral("("));
        if (!args.isGroup() || args.children.size() != 1)
            fail(node.text + " takes one field");
        const NodeList* outer = nodes_;
        const size_t outerAt = at_;
        nodes_ = &args.children;
        at_ = 0;
        Operand inner = operand();
        nodes_ = outer;
        at_ = outerAt;
        if (!inner.field)
            fail(node.text + " takes one field");
        result.sql = node.text.toUpper() + '(' + inner.sql + ')';
        // The result is text whatever the field was, so the other side is bound as text too.
        result.field = FieldDef{inner.field->name, FieldType::String};
        return result;
    }
    if (node.kind == NodeKind::String || node.kind == NodeKind::Number || node.isWord("true") ||
        node.isWord("false") || node.isWord("null")) {
        result.isLiteral = true;
        result.literal = node;
        return result;
    }
    // The sign and the number are separate nodes; they are joined here into one literal such as
    // -5.
    if (node.isSymbol("-") && peek() && peek()->kind == NodeKind::Number) {
        result.isLiteral = true;
        result.literal = take({});
        result.literal.text.prepend(u'-');
        return result;
    }
    // A field named like a keyword has to be quoted in the filter.
    if ((node.kind != NodeKind::Word || isKeyword(node)) && node.kind != NodeKind::QuotedName)
        fail(QStringLiteral("Unexpected \"%1\"").arg(printNode(node).trimmed()));
    result.field = fieldDef_ ? fieldDef_(node.text) : std::nullopt;
    if (!result.field)
        fail(QStringLiteral("Unknown field %1").arg(node.text));
    // Uses the name from the definition, not the filter's spelling. Text from the filter thus
    // never enters the SQL as a column name.
    result.sql = dialect_.quotedName(result.field->name);
    return result;
}

// The field's type decides first, then the form of the literal: 5 is bound as "5" for a String
// field and as a whole number for an Integer one.
QString FilterParser::bind(const Operand& literal, const std::optional<FieldDef>& field) {
    const SqlNode& node = literal.literal;
    // Tests on the field's type rather than an optional copy of it, which GCC's optimiser
    // reports as maybe uninitialised.
    const auto typeIs = [&field](FieldType t) { return field && field->type == t; };
    const QString text = node.kind == NodeKind::String ? unquote(node.text) : node.text;
    QVariant value;
    if (node.isWord("true") || node.isWord("false")) {
        value = node.isWord("true");
    } else if (typeIs(FieldType::Date)) {
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            fail(QStringLiteral("Invalid date '%1' for field %2").arg(text, field->name));
        value = date;
    } else if (typeIs(FieldType::Currency)) {
        Currency amount;
        // Parsed from the literal's text, so the amount does not pass through the double
        // conversion used for other numbers.
        if (!Currency::parse(text, &amount))
            fail(QStringLiteral("Invalid amount %1 for field %2").arg(text, field->name));
        value = QVariant::fromValue(amount);
    } else if (node.kind == NodeKind::String || typeIs(FieldType::String) || typeIs(FieldType::Memo)) {
        value = text;
    } else {
        bool integral = false;
        const qint64 whole = text.toLongLong(&integral);
        bool ok = integral;
        // Tried only when the text is not a qint64: 12 stays whole, while 12.5 or a number too
        // large for 64 bits becomes a double.
        const double real = integral ? 0 : text.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("Invalid number %1").arg(text));
        // Refuses 12.5, and also whole numbers beyond 64 bits, for an integer field.
        if (field && isIntegerType(field->type) && !integral)
            fail(QStringLiteral("Invalid whole number %1 for field %2").arg(text, field->name));
        value = integral ? QVariant(whole) : QVariant(real);
    }
    values_.append(value);
    return QStringLiteral("?");
}

// Null marks the end of the current list, which inside parentheses is the end of that group.
const SqlNode* FilterParser::peek() const {
    return at_ < nodes_->size() ? &(*nodes_)[at_] : nullptr;
}

// Moves on only when the word matches, so callers can try one alternative after another.
bool FilterParser::acceptWord(const char* word) {
    if (!peek() || !peek()->isWord(word))
        return false;
    ++at_;
    return true;
}

bool FilterParser::acceptSymbol(const char* symbol) {
    const SqlNode* next = peek();
    // The comma has a node kind of its own and needs its own test.
    if (!next || !(next->isSymbol(symbol) || (next->kind == NodeKind::Comma && QLatin1String(symbol) == ",")))
        return false;
    ++at_;
    return true;
}

// The reference points into the node list and stays valid while parse() runs, even after the
// cursor moves to another list. `expected` serves only the message.
const SqlNode& FilterParser::take(const QString& expected) {
    if (!peek())
        fail(QStringLiteral("Expected %1 at the end").arg(expected));
    return (*nodes_)[at_++];
}

// Always throws, and callers rely on that: they use the optional or pointer they have just tested
// without a return in between.
void FilterParser::fail(const QString& message) const {
    constexpr int kShown = 80;  // a long filter would fill the screen
    const QString shown = expression_.size() > kShown ? expression_.left(kShown) + QStringLiteral("...") : expression_;
    throw EngineError(SqlError, QStringLiteral("Filter \"%1\": %2").arg(shown, message));
}

}  // namespace vorlix::engine::sql
