// Tokenizer and printer of the statement tree.
#include "SqlNode.h"

#include "../EngineError.h"

#include <QSet>
#include <QStringList>

namespace vorlix::engine::sql {

// A quoted name never matches, so a column written [From] is not mistaken for the keyword.
bool SqlNode::isWord(const char* keyword) const {
    return kind == NodeKind::Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Commas and parentheses have node kinds of their own: isSymbol(",") is false for every parsed
// node.
bool SqlNode::isSymbol(const char* symbol) const {
    return kind == NodeKind::Symbol && text == QLatin1String(symbol);
}

SqlNode SqlNode::raw(const QString& text, const QString& space) {
    SqlNode n;
    n.kind = NodeKind::Raw;
    n.text = text;
    n.space = space;
    return n;
}

SqlNode SqlNode::group(std::vector<SqlNode> children, const QString& space) {
    SqlNode n;
    n.kind = NodeKind::Group;
    n.children = std::move(children);
    n.space = space;
    return n;
}

SqlNode SqlNode::sequence(std::vector<SqlNode> children, const QString& space) {
    SqlNode n;
    n.kind = NodeKind::Sequence;
    n.children = std::move(children);
    n.space = space;
    return n;
}

// StatementContext stops reading table names and aliases at these words, so a word added here can
// no longer be an unquoted alias. A quoted name is never a keyword: [Order] still names a table.
bool isKeyword(const SqlNode& node) {
    // Entries must be lower case, because the node's text is lowered before the lookup.
    static const QSet<QString> words{
        "select", "distinct", "all",    "into",   "from",   "where", "group",  "by",      "having",
        "order",  "union",    "join",   "left",   "right",  "inner", "outer",  "full",    "cross",
        "on",     "as",       "and",    "or",     "not",    "in",    "like",   "between", "is",
        "null",   "exists",   "case",   "when",   "then",   "else",  "end",    "asc",     "desc",
        "nocase", "top",      "insert", "values", "update", "set",   "delete", "create",  "drop",
        "table",  "index",    "unique", "true",   "false",  "if",    "escape", "collate"};
    return node.kind == NodeKind::Word && words.contains(node.text.toLower());
}

namespace {

// `position` is an offset counted from 0, while the message counts from 1: offset 0 is reported as
// position 1.
[[noreturn]] void fail(const QString& what, int position) {
    throw EngineError(SqlError, QStringLiteral("%1 at position %2").arg(what).arg(position + 1));
}

bool isNameStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Reads the text once from left to right, with i_ on the next unread character. An instance serves
// one run(), and the text must outlive it because s_ is a reference.
class Tokenizer {
  public:
    explicit Tokenizer(const QString& sql) : s_(sql) {}

    NodeList run() {
        // stack[0] collects the top level and each open parenthesis adds one list, so stack always
        // holds one more element than open. After "a (b (c" open has 2 groups and stack 3 lists.
        std::vector<NodeList> stack(1);
        std::vector<SqlNode> open;
        while (true) {
            // Read before the end test, so blanks and comments after the last token belong to no
            // node and are not printed again.
            QString space = skipSpace();
            if (i_ >= s_.size()) {
                // The innermost open parenthesis is reported: for "(a (b" that is the one at
                // position 4.
                if (!open.empty())
                    fail(QStringLiteral("Unclosed parenthesis"), open.back().position);
                return std::move(stack.back());
            }
            const QChar c = s_[i_];
            if (c == u'(') {
                // Every rewrite walks the groups recursively: the depth bounds their stack.
                if (open.size() >= kMaxNesting)
                    fail(QStringLiteral("Parentheses nested more than %1 deep").arg(kMaxNesting), i_);
                SqlNode g = SqlNode::group({}, space);
                g.position = i_++;
                // The group waits here without children; they gather in the new list on stack
                // until its ")" comes.
                open.push_back(g);
                stack.emplace_back();
            } else if (c == u')') {
                if (open.empty())
                    fail(QStringLiteral("Unexpected \")\""), i_);
                SqlNode g = std::move(open.back());
                open.pop_back();
                g.children = std::move(stack.back());
                // Blanks before ")" have no following node to carry them, so the group keeps them
                // and "( a )" prints unchanged.
                g.closeSpace = space;
                // The finished list must go first, so that back() is the enclosing list when the
                // group is appended.
                stack.pop_back();
                stack.back().push_back(std::move(g));
                ++i_;
            } else {
                // Takes at least one character whatever it finds, which is what brings the loop to
                // its end.
                SqlNode n = next();
                n.space = space;
                stack.back().push_back(std::move(n));
            }
        }
    }

  private:
    QString skipSpace() {
        const int start = i_;
        while (i_ < s_.size()) {
            if (s_[i_].isSpace()) {
                ++i_;
            } else if (s_.mid(i_, 2) == QLatin1String("--")) {
                // Stops on the line break, which the next round takes as a blank.
                while (i_ < s_.size() && s_[i_] != u'\n')
                    ++i_;
            } else if (s_.mid(i_, 2) == QLatin1String("/*")) {
                const int end = s_.indexOf(QLatin1String("*/"), i_ + 2);
                if (end < 0)
                    fail(QStringLiteral("Unterminated comment"), i_);
                i_ = end + 2;
            } else {
                break;
            }
        }
        return s_.mid(start, i_ - start);
    }

    // Reads up to the closing `quote`; a doubled quote stands for one. Returns the content.
    QString quoted(QChar quote, const QString& what) {
        const int start = i_++;
        QString content;
        while (true) {
            if (i_ >= s_.size())
                fail(QStringLiteral("Unterminated %1").arg(what), start);
            if (s_[i_] == quote) {
                // Two quotes in a row add one to the content and reading goes on: 'it''s' gives
                // it's.
                if (i_ + 1 < s_.size() && s_[i_ + 1] == quote && quote != u']') {
                    content += quote;
                    i_ += 2;
                    continue;
                }
                ++i_;
                return content;
            }
            content += s_[i_++];
        }
    }

    SqlNode make(NodeKind kind, const QString& text, int position) {
        SqlNode n;
        n.kind = kind;
        n.text = text;
        n.position = position;
        return n;
    }

    // Expects i_ on a character that is neither blank nor a parenthesis. The tests go from
    // particular to general, and what none of them claims becomes a Symbol.
    SqlNode next() {
        const int start = i_;
        const QChar c = s_[i_];
        if (c == u'\'') {
            // Called only to move i_ past the literal. The node takes the source slice, doubled
            // quotes included, so that it prints as written.
            quoted(c, QStringLiteral("string"));
            return make(NodeKind::String, s_.mid(start, i_ - start), start);
        }
        if (c == u'"')
            return make(NodeKind::QuotedName, quoted(c, QStringLiteral("quoted name")), start);
        if (c == u'[') {
            // Brackets have no escape, so the first "]" ends the name. [Unit Price] is held as
            // Unit Price and printed in double quotes.
            const int end = s_.indexOf(u']', i_);
            if (end < 0)
                fail(QStringLiteral("Unterminated bracketed name"), start);
            i_ = end + 1;
            return make(NodeKind::QuotedName, s_.mid(start + 1, end - start - 1), start);
        }
        // A point starts a number only before a digit: .5 is one Number, while A.X gives Word,
        // Symbol, Word.
        if (c.isDigit() || (c == u'.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit()))
            return number();
        if (isNameStart(c)) {
            while (i_ < s_.size() && isNameChar(s_[i_]))
                ++i_;
            return make(NodeKind::Word, s_.mid(start, i_ - start), start);
        }
        // In x::text the first colon is followed by another, not by a name, so it falls through to
        // the pairs below, which take both colons as one Symbol.
        if (c == u':' && i_ + 1 < s_.size() && isNameStart(s_[i_ + 1]) && (i_ == 0 || s_[i_ - 1] != u':')) {
            ++i_;
            while (i_ < s_.size() && isNameChar(s_[i_]))
                ++i_;
            return make(NodeKind::Param, s_.mid(start + 1, i_ - start - 1), start);
        }
        if (c == u',') {
            ++i_;
            return make(NodeKind::Comma, QStringLiteral(","), start);
        }
        static const QStringList pairs{"<=", ">=", "<>", "!=", "||", "::"};
        const QString two = s_.mid(i_, 2);
        // For "a<b" the two characters are "<b", not a pair, so only "<" is taken.
        i_ += pairs.contains(two) ? 2 : 1;
        return make(NodeKind::Symbol, s_.mid(start, i_ - start), start);
    }

    SqlNode number() {
        const int start = i_;
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == u'.'))
            ++i_;
        if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
            // j looks ahead without moving i_, since the "e" belongs to the number only when
            // digits follow. 2e-3 is one Number, but 5else is the Number 5 and the Word else.
            int j = i_ + 1;
            if (j < s_.size() && (s_[j] == u'+' || s_[j] == u'-'))
                ++j;
            if (j < s_.size() && s_[j].isDigit()) {
                i_ = j;
                while (i_ < s_.size() && s_[i_].isDigit())
                    ++i_;
            }
        }
        return make(NodeKind::Number, s_.mid(start, i_ - start), start);
    }

    const QString& s_;
    int i_ = 0;
};

}  // namespace

// Empty text, or text of blanks and comments alone, gives an empty list.
NodeList parseNodes(const QString& sql) {
    return Tokenizer(sql).run();
}

// Walks the tree depth first from left to right, so the nth "?" in the text belongs to the nth
// name in `params`. A name used twice is appended twice.
QString printNode(const SqlNode& node, QStringList* params) {
    switch (node.kind) {
        case NodeKind::Group:
            return node.space + u'(' + printNodes(node.children, params) + node.closeSpace + u')';
        // Adds no parentheses, so a rewrite can put several nodes in the place of one.
        case NodeKind::Sequence:
            return node.space + printNodes(node.children, params);
        case NodeKind::Param:
            // Without a list the "?" is still printed, for callers that already have the names.
            if (params)
                params->append(node.text);
            return node.space + u'?';
        case NodeKind::QuotedName:
            // Undoes the unquoting of the tokenizer: the name a"b prints as "a""b". The copy is
            // needed because replace() changes the string it is called on.
            return node.space + u'"' + QString(node.text).replace(u'"', QLatin1String("\"\"")) + u'"';
        default:
            return node.space + node.text;
    }
}

QString printNodes(const NodeList& nodes, QStringList* params) {
    QString out;
    for (const SqlNode& n : nodes)
        out += printNode(n, params);
    return out;
}

// Comments before the first node go too, as they are held in the same field.
NodeList trimmed(NodeList nodes) {
    if (!nodes.empty())
        nodes.front().space.clear();
    return nodes;
}

}  // namespace vorlix::engine::sql
