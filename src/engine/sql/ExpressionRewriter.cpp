// Expression rewrites, applied bottom-up so that an outer construct sees its
// operands already in the backend's terms.
#include "ExpressionRewriter.h"

#include "../EngineError.h"
#include "Operands.h"

namespace vorlix::engine::sql {

namespace {

// Sets the mark that isString() reads, so that an outer "+" recognises a rewritten node as text
// although its original words are gone.
SqlNode textNode(SqlNode node) {
    node.textValued = true;
    return node;
}

// Joins the parts into a single node. Later passes then see a rewritten construct as one operand
// and cannot match the words inside it at their own level.
SqlNode sequenceOf(const QString& space, std::initializer_list<NodeList> parts) {
    NodeList all;
    for (const NodeList& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return SqlNode::sequence(std::move(all), space);
}

// Replaces the blank before the first node only; an empty list comes back unchanged.
NodeList withSpace(NodeList nodes, const QString& space) {
    if (!nodes.empty())
        nodes.front().space = space;
    return nodes;
}

class ExpressionRewriter {
  public:
    explicit ExpressionRewriter(const StatementContext& context) : c_(context), d_(context.dialect()) {}

    // The order of the passes matters. Functions go first, so that a CAST to text is already
    // marked when "+" is examined. Names go last, because they turn true, false and quoted names
    // into raw nodes, while the comparison pass looks for the words and the concatenation pass
    // looks up the column names.
    void rewrite(NodeList& nodes) {
        for (SqlNode& n : nodes)
            if (n.isGroup() || n.kind == NodeKind::Sequence)
                rewrite(n.children);
        rewriteFunctions(nodes);
        rewriteConcatenation(nodes);
        rewriteBooleanComparisons(nodes);
        rewriteNames(nodes);
    }

  private:
    // Looks for a word directly followed by a parenthesised group and replaces the two nodes by
    // one. The arguments have already been rewritten by the recursion in rewrite().
    void rewriteFunctions(NodeList& nodes) {
        for (size_t i = 0; i + 1 < nodes.size(); ++i) {
            if (nodes[i].kind != NodeKind::Word || !nodes[i + 1].isGroup())
                continue;
            std::optional<SqlNode> replacement;
            const QString& space = nodes[i].space;
            NodeList& args = nodes[i + 1].children;
            if (nodes[i].isWord("if"))
                replacement = caseWhen(args, space);
            else if (nodes[i].isWord("extract"))
                replacement = extract(args, space);
            else if (nodes[i].isWord("trunc") && !d_.isPostgres())
                replacement = sequenceOf(
                    space, {{SqlNode::raw("CAST(", "")}, trimmed(args), {SqlNode::raw("AS INTEGER)")}});
            else if (nodes[i].isWord("cast") && castType(args))
                replacement =
                    textNode(sequenceOf(space, {{SqlNode::raw(nodes[i].text, "")}, {nodes[i + 1]}}));
            // A CAST to a non-text type also leaves here: castType() has already changed its
            // arguments in place, and the call keeps its two nodes.
            if (!replacement)
                continue;
            // `space` and `args` refer into these two nodes, so the replacement has to be complete
            // before they are overwritten and erased.
            nodes[i] = std::move(*replacement);
            nodes.erase(nodes.begin() + i + 1);
        }
    }

    // IF(a = 1 THEN b ELSE c) becomes CASE WHEN a = 1 THEN b ELSE c END, with the words THEN and
    // ELSE copied along with their values. Without ELSE the CASE yields Null when the condition
    // does not hold.
    SqlNode caseWhen(const NodeList& args, const QString& space) {
        const int then = findWord(args, "then");
        if (then < 0)
            throw EngineError(SqlError, QStringLiteral("IF without THEN at position %1")
                                            .arg(args.empty() ? 0 : args.front().position + 1));
        const int elseAt = findWord(args, "else", then);
        const int end = elseAt < 0 ? int(args.size()) : elseAt;
        NodeList parts{SqlNode::raw("CASE", "")};
        parts.push_back(SqlNode::raw("WHEN"));
        // The condition may have followed the parenthesis directly; without a forced blank it
        // would run into WHEN.
        const NodeList condition = withSpace(slice(args, {0, then}), QStringLiteral(" "));
        parts.insert(parts.end(), condition.begin(), condition.end());
        parts.insert(parts.end(), args.begin() + then, args.begin() + end);
        if (elseAt >= 0)
            parts.insert(parts.end(), args.begin() + elseAt, args.end());
        parts.push_back(SqlNode::raw("END"));
        return SqlNode::sequence(std::move(parts), space);
    }

    SqlNode extract(const NodeList& args, const QString& space) {
        const int from = findWord(args, "from");
        // FROM must be the second node, so exactly one node names the part.
        if (from != 1)
            throw EngineError(SqlError, QStringLiteral("EXTRACT without FROM"));
        const QString part = args[0].text.toUpper();
        const NodeList value = trimmed(slice(args, {from + 1, int(args.size())}));
        // The part is passed on as written, and the server decides whether it knows it. The cast
        // makes the result an integer as on SQLite.
        if (d_.isPostgres())
            return sequenceOf(space, {{SqlNode::raw("CAST(EXTRACT(" + part + " FROM ", "")},
                                      value,
                                      {SqlNode::raw(") AS INTEGER)", "")}});
        // strftime returns text with leading zeros: March comes out as "03", and the cast makes it
        // 3.
        static const QHash<QString, QString> formats{{"YEAR", "%Y"}, {"MONTH", "%m"}, {"DAY", "%d"}};
        if (!formats.contains(part))
            throw EngineError(SqlError, "EXTRACT of " + part + " is not supported");
        return sequenceOf(space, {{SqlNode::raw("CAST(strftime('" + formats[part] + "', ", "")},
                                  value,
                                  {SqlNode::raw(") AS INTEGER)", "")}});
    }

    // CAST(x AS type[(n)]) with the type in the backend's spelling. Answers
    // whether the cast gives text.
    bool castType(NodeList& args) {
        const int as = findWord(args, "as");
        if (as < 0 || as + 1 >= int(args.size()))
            return false;
        const bool sized = as + 2 < int(args.size()) && args[as + 2].isGroup();
        const QString size = sized ? printNodes(trimmed(args[as + 2].children)).remove(u' ') : QString();
        const auto fieldType = programColumnType(args[as + 1].text);
        // Returns before anything is erased, so a cast to an unknown type reaches the backend
        // unchanged.
        if (!fieldType)
            return false;
        const QString type = d_.castType(*fieldType, size);
        // Removes the type and, when present, its size group: the nodes as + 1 and as + 2 for CHAR
        // (10), only as + 1 for DATE.
        args.erase(args.begin() + as + 1, args.begin() + as + (sized ? 3 : 2));
        args.insert(args.begin() + as + 1, SqlNode::raw(type));
        return *fieldType == FieldType::String;
    }

    // An unknown column gives nullopt, which equals neither type and so counts as not text.
    bool isTextColumn(const QString& qualifier, const QString& column) const {
        const auto type = c_.columnType(qualifier, column);
        return type == FieldType::String || type == FieldType::Memo;
    }

    // Judges one operand by its shape: a single node, a function call of two nodes, or a qualified
    // name. The span must not be empty, since its first node is read at once.
    bool isString(const NodeList& nodes, Span span) const {
        const int length = span.second - span.first;
        const SqlNode& first = nodes[span.first];
        if (length == 1) {
            if (first.kind == NodeKind::String || first.textValued)
                return true;
            if (first.kind == NodeKind::Word || first.kind == NodeKind::QuotedName)
                return isTextColumn({}, first.text);
            if (!first.isGroup())
                return false;
            const int end = operandEnd(first.children, 0);
            // Parentheses count as text only when one text operand fills them. A concatenation
            // inside has already become one marked node, because inner levels are rewritten first.
            return end == int(first.children.size()) && end > 0 && isString(first.children, {0, end});
        }
        if (length == 2 && nodes[span.first + 1].isGroup()) {
            static const QStringList textFunctions{"upper", "lower", "substring", "substr",
                                                   "trim",  "ltrim", "rtrim"};
            return textFunctions.contains(first.text.toLower());
        }
        // The last three nodes are qualifier, dot and column.
        if (length >= 3 && nodes[span.second - 2].isSymbol("."))
            return isTextColumn(nodes[span.second - 3].text, nodes[span.second - 1].text);
        return false;
    }

    // a + b + c with a string operand: a || b || c, Nulls read as "" (the engine
    // stores "" as Null, so an empty first name must not blank a full name).
    void rewriteConcatenation(NodeList& nodes) {
        for (int i = 0; i < int(nodes.size()); ++i) {
            int end = operandEnd(nodes, i);
            // No operand starts here, as on an operator or a comma.
            if (end == i)
                continue;
            std::vector<Span> operands{{i, end}};
            while (end < int(nodes.size()) && nodes[end].isSymbol("+")) {
                const int next = operandEnd(nodes, end + 1);
                if (next == end + 1)
                    break;
                operands.emplace_back(end + 1, next);
                end = next;
            }
            // One text operand is enough to make the whole chain a concatenation; 1 + 2 has none
            // and stays an addition.
            bool anyString = false;
            for (Span s : operands)
                anyString = anyString || isString(nodes, s);
            if (operands.size() < 2 || !anyString) {
                // Moves to the last node of the chain, so the loop goes on behind it instead of
                // testing its tail again.
                i = end - 1;
                continue;
            }
            NodeList parts;
            for (size_t k = 0; k < operands.size(); ++k) {
                NodeList operand = trimmed(slice(nodes, operands[k]));
                const QString space = k == 0 ? QString() : QStringLiteral(" ");
                if (k > 0)
                    parts.push_back(SqlNode::raw("||"));
                // A literal cannot be Null and needs no COALESCE: FirstName + ' ' + LastName
                // becomes COALESCE(FirstName, '') || ' ' || COALESCE(LastName, '').
                if (operand.size() == 1 && operand.front().kind == NodeKind::String) {
                    operand.front().space = space;
                    parts.push_back(operand.front());
                } else {
                    parts.push_back(sequenceOf(
                        space, {{SqlNode::raw("COALESCE(", "")}, operand, {SqlNode::raw(", '')", "")}}));
                }
            }
            SqlNode chain = textNode(SqlNode::sequence(std::move(parts), nodes[i].space));
            // The chain was built from copies, so the old nodes can go. The first one is kept as
            // the slot for the result.
            nodes.erase(nodes.begin() + i + 1, nodes.begin() + end);
            nodes[i] = std::move(chain);
        }
    }

    // x = false and x <> true hold for a Null x too; "SET x = false" stays an assignment.
    void rewriteBooleanComparisons(NodeList& nodes) {
        // True between SET and the next WHERE or FROM of this level. A subquery in parentheses is
        // handled by its own call and starts with its own flag.
        bool assigning = false;
        for (int i = 1; i + 1 < int(nodes.size()); ++i) {
            if (nodes[i - 1].isWord("set"))
                assigning = true;
            if (nodes[i].isWord("where") || nodes[i].isWord("from"))
                assigning = false;
            if (assigning)
                continue;
            const SqlNode& op = nodes[i];
            const SqlNode& literal = nodes[i + 1];
            // Only these forms need help: for a Null x, both "x = true" and "x <> false" already
            // fail to hold, as they would for false.
            const bool equalsFalse = op.isSymbol("=") && literal.isWord("false");
            const bool differsFromTrue = (op.isSymbol("<>") || op.isSymbol("!=")) && literal.isWord("true");
            if (!equalsFalse && !differsFromTrue)
                continue;
            const int start = operandStart(nodes, i);
            if (start == i)
                continue;
            const QString space = nodes[start].space;
            // Suspended <> true becomes COALESCE(Suspended, FALSE) <> true on PostgreSQL. The
            // literal on the right stays a word here and is spelled by rewriteNames().
            SqlNode wrapped = sequenceOf(space, {{SqlNode::raw("COALESCE(", "")},
                                                 trimmed(slice(nodes, {start, i})),
                                                 {SqlNode::raw(", " + d_.boolLiteral(false) + ")", "")}});
            nodes.erase(nodes.begin() + start + 1, nodes.begin() + i);
            nodes[start] = std::move(wrapped);
            // The left side is now one node at `start`, so the operator has moved to start + 1,
            // and the loop continues with the literal.
            i = start + 1;
        }
    }

    // Keywords, and words followed by parentheses, which are function names, keep their spelling.
    // A name the statement gives to an output column keeps its case when quoted.
    void rewriteNames(NodeList& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            SqlNode& n = nodes[i];
            if (n.isWord("true") || n.isWord("false")) {
                n = SqlNode::raw(d_.boolLiteral(n.isWord("true")), n.space);
            } else if (n.kind == NodeKind::QuotedName) {
                const QString text = isMemoryTableName(n.text)
                                         ? memoryTableName(stripMemoryPrefix(n.text), d_.backend())
                                         : d_.quotedName(n.text, c_.isOutputName(n.text));
                n = SqlNode::raw(text, n.space);
            } else if (n.kind == NodeKind::Word && !isKeyword(n) &&
                       !(i + 1 < nodes.size() && nodes[i + 1].isGroup())) {
                n = SqlNode::raw(d_.identifier(n.text), n.space);
            }
        }
    }

    const StatementContext& c_;
    const Dialect& d_;
};

}  // namespace

void rewriteExpressions(NodeList& nodes, const StatementContext& context) {
    ExpressionRewriter(context).rewrite(nodes);
}

}  // namespace vorlix::engine::sql
