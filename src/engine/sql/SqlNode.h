// The statement as a tree: tokens of the program's dialect, with every
// parenthesised part as a group node, so that rewrites see whole operands
// and never touch text inside literals. Each node keeps the blanks and
// comments written before it, so untouched parts print as they were written.
#pragma once

#include <QString>
#include <vector>

namespace vorlix::engine::sql {

enum class NodeKind {
    Word,        // keyword or plain identifier
    QuotedName,  // "Name" or [Name]; text holds the name without quotes
    String,      // 'text' as written, quotes included
    Number,
    Param,   // :name; text holds the name
    Symbol,  // operators and "." ";"
    Comma,
    Group,     // "(" children ")"
    Sequence,  // children printed one after another (a rewritten construct)
    Raw,       // final backend text
};

struct SqlNode {
    NodeKind kind = NodeKind::Raw;
    QString text;
    QString space;  // blanks and comments before the node
    std::vector<SqlNode> children;
    QString closeSpace;       // blanks before ")" of a group
    int position = 0;         // offset in the statement, for messages
    bool textValued = false;  // a rewritten construct known to give a string

    bool isWord(const char* keyword) const;  // a Word equal to keyword, any case
    bool isSymbol(const char* symbol) const;
    bool isGroup() const { return kind == NodeKind::Group; }

    static SqlNode raw(const QString& text, const QString& space = QStringLiteral(" "));
    static SqlNode group(std::vector<SqlNode> children, const QString& space = {});
    static SqlNode sequence(std::vector<SqlNode> children, const QString& space = {});
};

using NodeList = std::vector<SqlNode>;

// A word the dialect uses as a keyword (SELECT, AND, JOIN, ...), never a name.
bool isKeyword(const SqlNode& node);

// Throws EngineError(SqlError) naming the position of an unterminated literal or
// an unbalanced parenthesis.
// Parentheses may nest kMaxNesting deep; deeper ones throw EngineError(SqlError).
inline constexpr size_t kMaxNesting = 64;
NodeList parseNodes(const QString& sql);

// The text of the nodes; each Param prints "?" and its name is appended to `params`.
QString printNodes(const NodeList& nodes, QStringList* params = nullptr);
QString printNode(const SqlNode& node, QStringList* params = nullptr);

// The nodes with the blanks before the first removed.
NodeList trimmed(NodeList nodes);

}  // namespace vorlix::engine::sql
