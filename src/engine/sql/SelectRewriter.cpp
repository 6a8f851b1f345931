// Clause-level rewrites of SELECT statements. Positions shift as nodes are
// inserted, so every clause is rewritten from the end of the statement backwards.
#include "SelectRewriter.h"

#include "Operands.h"

#include <QHash>
#include <algorithm>

namespace vorlix::engine::sql {

namespace {

struct OutputName {
    QString name;         // as written
    NodeList expression;  // the aliased expression, for HAVING
};
using OutputNames = QHash<QString, OutputName>;  // by lower-case name

// For SUM(Owing) AS Total at 0, `expression` is {0,2} and `aliasAt` is 3: the word AS belongs to
// neither.
struct SelectItem {
    Span expression;
    int aliasAt = -1;  // index of the alias node, -1 when none
};

bool isNameNode(const SqlNode& n) {
    return (n.kind == NodeKind::Word && !isKeyword(n)) || n.kind == NodeKind::QuotedName;
}

// Works on one SELECT, in place, and is run once. The steps pass node positions to each other, so
// an edit may only move nodes that later steps no longer look up by position.
class SelectRewriter {
  public:
    SelectRewriter(NodeList& nodes, int start, StatementContext& context)
        : nodes_(nodes), start_(start), c_(context), d_(context.dialect()) {}

    // Subqueries go first, so that expressions copied for HAVING are already rewritten. INTO and
    // TOP are settled before the spans are measured, and all output names are collected before a
    // clause changes.
    QString run() {
        rewriteSubqueries(nodes_, c_);
        const QString into = takeInto();
        rewriteTop();
        const std::vector<Span> members = memberSpans();
        std::vector<OutputNames> names;
        for (Span m : members)
            names.push_back(outputNames(m));
        // ORDER BY stands in the last member of a union, but the names it can use are those of the
        // first SELECT, hence back() with front().
        const bool noCaseOrder = rewriteOrderBy(members.back(), names.front());
        // Last member first, and within each one HAVING, GROUP BY, then the select list, which is
        // the only step of the three that inserts nodes. Spans still to be used therefore stay
        // valid.
        for (int i = int(members.size()) - 1; i >= 0; --i) {
            rewriteHaving(members[i], names[i]);
            rewriteGroupBy(members[i], names[i]);
            rewriteSelectList(members[i]);
        }
        // Has to come last, because it moves the whole union into a group and no span survives
        // that.
        if (noCaseOrder && members.size() > 1 && d_.isPostgres())
            wrapCompound();
        return into;
    }

  private:
    // Looks at this level only, so the FROM of a subquery inside a select item does not end the
    // list.
    int clauseEnd(int from, int memberEnd) const {
        for (int i = from; i < memberEnd; ++i) {
            const SqlNode& n = nodes_[i];
            if (n.isWord("from") || n.isWord("where") || n.isWord("group") || n.isWord("having") ||
                n.isWord("order") || n.isWord("into") || n.isWord("union"))
                return i;
        }
        return memberEnd;
    }

    QString takeInto() {
        // Up to the first clause word, which may be INTO itself; a select list
        // running to the end of the statement is searched to its last node.
        const int size = int(nodes_.size());
        // In SELECT a INTO t FROM x the first clause word is INTO at 2, so the search covers [0,3)
        // and finds it. The min keeps the bound inside the list when there is no clause word.
        const int into = findWord(nodes_, "into", start_, std::min(clauseEnd(start_ + 1, size) + 1, size));
        if (into < 0 || into + 1 >= int(nodes_.size()))
            return {};
        const QString target = nodes_[into + 1].text;
        nodes_.erase(nodes_.begin() + into, nodes_.begin() + into + 2);
        return target;
    }

    void rewriteTop() {
        // Semicolons must go first, as TOP n is recognised only in the last two nodes.
        while (!nodes_.empty() && nodes_.back().isSymbol(";"))
            nodes_.pop_back();
        const int n = int(nodes_.size());
        if (n >= 2 && nodes_[n - 2].isWord("top") && nodes_[n - 1].kind == NodeKind::Number) {
            // Replaces one node by one, and the number behind it stays as the limit. `limitAt_`
            // then keeps LIMIT out of the last ORDER BY term.
            nodes_[n - 2] = SqlNode::raw("LIMIT", nodes_[n - 2].space);
            limitAt_ = n - 2;
        }
    }

    int statementEnd() const { return limitAt_ >= 0 ? limitAt_ : int(nodes_.size()); }

    // Leaves out UNION and ALL themselves: with UNION ALL at 4 and 5 in a ten-node statement the
    // spans are {0,4} and {6,10}. There is at least one span, which run() relies on for front()
    // and back().
    std::vector<Span> memberSpans() const {
        std::vector<Span> members;
        int first = start_;
        for (int i = start_; i < statementEnd(); ++i) {
            if (!nodes_[i].isWord("union"))
                continue;
            members.emplace_back(first, i);
            first = i + 1;
            if (first < statementEnd() && nodes_[first].isWord("all"))
                ++first;
        }
        members.emplace_back(first, statementEnd());
        return members;
    }

    // Expects SELECT at `member.first` and skips it along with DISTINCT or ALL, which would
    // otherwise become part of the first item.
    std::vector<SelectItem> selectItems(Span member) const {
        int first = member.first + 1;
        while (first < member.second && (nodes_[first].isWord("distinct") || nodes_[first].isWord("all")))
            ++first;
        std::vector<SelectItem> items;
        for (Span s : commaItems(nodes_, first, clauseEnd(first, member.second))) {
            const int length = s.second - s.first;
            if (length >= 3 && nodes_[s.second - 2].isWord("as") && isNameNode(nodes_[s.second - 1])) {
                items.push_back({{s.first, s.second - 2}, s.second - 1});
            } else if (length >= 2 && isNameNode(nodes_[s.second - 1]) &&
                       nodes_[s.second - 2].kind != NodeKind::Symbol &&
                       (!isKeyword(nodes_[s.second - 2]) || nodes_[s.second - 2].isWord("end"))) {
                // An alias without AS. The node before it must be able to end an expression: after
                // a symbol, as in t.Name or a + b, the name is part of the expression, and END is
                // the one keyword accepted, for CASE ... END Label.
                items.push_back({{s.first, s.second - 1}, s.second - 1});
            } else {
                items.push_back({s, -1});
            }
        }
        return items;
    }

    // Must run while the member is still as written, since it copies the expressions out. Plain
    // columns without an alias are skipped. When two names differ only in case, the later one
    // replaces the earlier in the map.
    OutputNames outputNames(Span member) {
        OutputNames names;
        for (const SelectItem& item : selectItems(member)) {
            QString name = item.aliasAt >= 0 ? nodes_[item.aliasAt].text : defaultName(item.expression);
            if (name.isEmpty())
                continue;
            names.insert(name.toLower(), {name, trimmed(slice(nodes_, item.expression))});
            c_.addOutputName(name);
        }
        return names;
    }

    // "SUM OF Owing" for an unaliased SUM(Owing), likewise COUNT, MIN, MAX and AVG.
    QString defaultName(Span expression) const {
        // Exactly a function and its group, so SUM(Owing) + 1 gets no default name.
        if (expression.second - expression.first != 2 || !nodes_[expression.first + 1].isGroup())
            return {};
        static const QStringList aggregates{"SUM", "COUNT", "MIN", "MAX", "AVG"};
        const QString function = nodes_[expression.first].text.toUpper();
        if (!aggregates.contains(function))
            return {};
        return function + " OF " + printNodes(trimmed(nodes_[expression.first + 1].children));
    }

    void rewriteSelectList(Span member) {
        const std::vector<SelectItem> items = selectItems(member);
        // Backwards, because each inserted AS shifts the items behind it.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->aliasAt >= 0) {
                SqlNode& alias = nodes_[it->aliasAt];
                // On PostgreSQL an unquoted alias would be folded to lower case; quoting keeps it
                // as written.
                if (d_.isPostgres())
                    alias = SqlNode::raw(d_.quotedName(alias.text, true), alias.space);
                continue;
            }
            const QString name = defaultName(it->expression);
            if (!name.isEmpty())
                nodes_.insert(nodes_.begin() + it->expression.second,
                              SqlNode::raw("AS " + d_.quotedName(name, true)));
        }
    }

    // An unqualified name that is not a function: the candidate for an output name.
    static bool isPlainName(const NodeList& nodes, size_t i) {
        if (!isNameNode(nodes[i]))
            return false;
        if (i > 0 && nodes[i - 1].isSymbol("."))
            return false;
        return !(i + 1 < nodes.size() && (nodes[i + 1].isSymbol(".") || nodes[i + 1].isGroup()));
    }

    // PostgreSQL refuses output names in HAVING: the aliased expression stands there instead.
    static void substituteOutputNames(NodeList& nodes, size_t first, size_t last, const OutputNames& names) {
        // A substituted group is not entered again, so an expression that mentions its own alias
        // is not expanded without end.
        for (size_t i = first; i < last; ++i) {
            SqlNode& n = nodes[i];
            if (n.isGroup() || n.kind == NodeKind::Sequence) {
                substituteOutputNames(n.children, 0, n.children.size(), names);
            } else if (isPlainName(nodes, i) && names.contains(n.text.toLower())) {
                // The group keeps the precedence: with a + b AS t, t * 2 becomes (a + b) * 2. One
                // node replaces one, so positions hold.
                n = SqlNode::group(names[n.text.toLower()].expression, n.space);
            }
        }
    }

    void rewriteHaving(Span member, const OutputNames& names) {
        const int having = findWord(nodes_, "having", member.first, member.second);
        if (having < 0)
            return;
        substituteOutputNames(nodes_, having + 1, clauseEnd(having + 1, member.second), names);
    }

    // Output names keep their case on PostgreSQL only when quoted, so references to them are quoted too.
    void quoteOutputName(size_t i, const OutputNames& names) {
        SqlNode& n = nodes_[i];
        // Takes the spelling from the select list, not from the reference, so total still matches
        // an alias written Total.
        if (d_.isPostgres() && isPlainName(nodes_, i) && names.contains(n.text.toLower()))
            n = SqlNode::raw(d_.quotedName(names[n.text.toLower()].name, true), n.space);
    }

    void rewriteGroupBy(Span member, const OutputNames& names) {
        const int group = findWord(nodes_, "group", member.first, member.second);
        if (group < 0)
            return;
        // Adding 2 steps over GROUP BY. Only single-node items can be output names; longer
        // expressions are left alone.
        for (Span item : commaItems(nodes_, group + 2, clauseEnd(group + 2, member.second)))
            if (item.second - item.first == 1)
                quoteOutputName(item.first, names);
    }

    // ORDER BY terms: NOCASE becomes a collation, and Nulls sort first ascending
    // and last descending on both backends.
    // Answers whether a term sorts under the case-insensitive collation.
    bool rewriteOrderBy(Span lastMember, const OutputNames& names) {
        const int order = findWord(nodes_, "order", lastMember.first, lastMember.second);
        if (order < 0)
            return false;
        bool anyNoCase = false;
        const std::vector<Span> terms = commaItems(nodes_, order + 2, lastMember.second);
        // From the last term back, since a rewritten term may hold more nodes than before and
        // would shift those behind it.
        for (auto it = terms.rbegin(); it != terms.rend(); ++it) {
            NodeList term = slice(nodes_, *it);
            bool noCase = false, descending = false;
            NodeList expression, direction;
            // Sorts the term's nodes into expression and direction so that they can be joined in
            // the order SQL needs: on PostgreSQL, Name DESC NOCASE becomes Name, COLLATE, DESC,
            // NULLS LAST.
            for (SqlNode& n : term) {
                if (n.isWord("nocase")) {
                    noCase = true;
                } else if (n.isWord("desc") || n.isWord("asc")) {
                    descending = n.isWord("desc");
                    direction.push_back(n);
                } else {
                    expression.push_back(n);
                }
            }
            // Only a term that is a lone name can refer to an output name; inside a longer
            // expression PostgreSQL reads names as input columns.
            if (expression.size() == 1 && d_.isPostgres() && isNameNode(expression.front()) &&
                names.contains(expression.front().text.toLower()))
                expression.front() =
                    SqlNode::raw(d_.quotedName(names[expression.front().text.toLower()].name, true),
                                 expression.front().space);
            anyNoCase = anyNoCase || noCase;
            if (noCase)
                expression.push_back(SqlNode::raw("COLLATE " + d_.noCaseCollation()));
            expression.insert(expression.end(), direction.begin(), direction.end());
            // PostgreSQL treats Nulls as larger than other values, so its defaults are the reverse
            // of the order wanted here.
            if (d_.isPostgres())
                expression.push_back(SqlNode::raw(descending ? "NULLS LAST" : "NULLS FIRST"));
            nodes_.erase(nodes_.begin() + it->first, nodes_.begin() + it->second);
            nodes_.insert(nodes_.begin() + it->first, expression.begin(), expression.end());
        }
        return anyNoCase;
    }

    // PostgreSQL orders a UNION by plain output names only; a collation needs the
    // union as a derived table: SELECT * FROM (a UNION b) vorlix_u ORDER BY ...
    void wrapCompound() {
        int order = -1;
        for (int i = start_; i < statementEnd(); ++i)
            if (nodes_[i].isWord("order"))
                order = i;
        const QString space = nodes_[start_].space;
        // The union is copied into the group before its nodes are erased. ORDER BY and what
        // follows it stay outside and end up right behind the derived table's name.
        SqlNode compound =
            SqlNode::group(trimmed(NodeList(nodes_.begin() + start_, nodes_.begin() + order)), " ");
        nodes_.erase(nodes_.begin() + start_, nodes_.begin() + order);
        nodes_.insert(nodes_.begin() + start_,
                      {SqlNode::raw("SELECT * FROM", space), compound, SqlNode::raw("vorlix_u")});
    }

    NodeList& nodes_;
    // Nodes before this position, such as the head of an enclosing statement, are not part of the
    // SELECT.
    const int start_;
    StatementContext& c_;
    const Dialect& d_;
    int limitAt_ = -1;
};

}  // namespace

// Calls rewriteSelect for a group that opens with SELECT, and that starts by calling back here for
// the groups within; this is how nested levels are reached. An INTO target found in a subquery is
// dropped.
void rewriteSubqueries(NodeList& nodes, StatementContext& context) {
    for (SqlNode& n : nodes) {
        if (n.isGroup() && !n.children.empty() && n.children.front().isWord("select"))
            rewriteSelect(n.children, 0, context);
        else if (n.isGroup())
            rewriteSubqueries(n.children, context);
    }
}

// The list is changed in place. Groups in front of `start` are searched for subqueries too, while
// the clause rewrites begin at `start`.
QString rewriteSelect(NodeList& nodes, int start, StatementContext& context) {
    return SelectRewriter(nodes, start, context).run();
}

}  // namespace vorlix::engine::sql
