// The translator: parse into a tree, rewrite statement clauses, then
// expressions, and print with "?" for each parameter.
#include "Translator.h"

#include "DdlRewriter.h"
#include "ExpressionRewriter.h"
#include "MemoryTableDdl.h"
#include "Operands.h"
#include "SelectRewriter.h"
#include "StatementContext.h"

#include "../EngineError.h"

#include <algorithm>

namespace vorlix::engine::sql {

namespace {

const QString kMemoryPrefix = QStringLiteral("\\Memory\\");

// Fills the page form of a SELECT (see Translation::pageText).
void setPageText(const NodeList& nodes, Translation& result) {
    // A compound's columns are typed differently read directly than through a
    // subquery: it keeps the subquery.
    for (const SqlNode& node : nodes)
        if (node.isWord("union") || node.isWord("intersect") || node.isWord("except"))
            return;
    const size_t n = nodes.size();
    // Only a Raw LIMIT counts; one written in the statement itself is parsed as a Word. With LIMIT
    // 10 at the end, top becomes 10 and both nodes are left out of pageText.
    const bool endsInTop = n >= 2 && nodes[n - 1].kind == NodeKind::Number &&
                           nodes[n - 2].kind == NodeKind::Raw && nodes[n - 2].text == QLatin1String("LIMIT");
    if (endsInTop)
        result.top = nodes[n - 1].text.toLongLong();
    // nodes[1] can be tested for DISTINCT because this is called only when SELECT is node 0.
    result.grouped = (n > 1 && nodes[1].isWord("distinct")) ||
                     std::adjacent_find(nodes.begin(), nodes.end(), [](const SqlNode& a, const SqlNode& b) {
                         return a.isWord("group") && b.isWord("by");
                     }) != nodes.end();
    // No names are collected here: the nodes cut off are never parameters, so paramNames of the
    // full text fits this one too.
    result.pageText = printNodes(NodeList(nodes.begin(), nodes.end() - (endsInTop ? 2 : 0)));
}

}  // namespace

bool isMemoryTableName(const QString& name) {
    return name.startsWith(kMemoryPrefix, Qt::CaseInsensitive);
}

QString stripMemoryPrefix(const QString& name) {
    // Cut by length, so the prefix may be in any case: \MEMORY\Stock gives Stock.
    return isMemoryTableName(name) ? name.mid(kMemoryPrefix.size()) : name;
}

// Takes the name with or without its prefix. PostgreSQL tells quoted names apart by case, hence
// the lowering: \Memory\Stock and \Memory\STOCK both give pg_temp."mem_stock". SQLite ignores
// case, so the name stays as written.
QString memoryTableName(const QString& name, Backend backend) {
    const QString bare = stripMemoryPrefix(name);
    if (backend == Backend::PostgreSQL)
        return "pg_temp.\"mem_" + bare.toLower().replace(u'"', QLatin1String("\"\"")) + '"';
    return "mem.\"" + QString(bare).replace(u'"', QLatin1String("\"\"")) + '"';
}

Translation translate(const QString& sql, Backend backend, const ColumnTypeLookup& columnType) {
    NodeList nodes = trimmed(parseNodes(sql));
    // Built before any rewrite, so that it collects tables and aliases from the statement as
    // parsed.
    StatementContext context(backend, columnType, nodes);
    Translation result;
    result.memoryChange = memoryTableChange(nodes);
    rewriteDdl(nodes, context.dialect());
    // 0 for a plain SELECT, above 0 when one follows other words, as in INSERT INTO A SELECT ...,
    // and negative when there is none.
    const int select = nodes.empty() ? -1 : findWord(nodes, "select");
    QString into;
    if (select >= 0)
        into = rewriteSelect(nodes, select, context);
    else
        rewriteSubqueries(nodes, context);
    rewriteExpressions(nodes, context);

    if (into.isEmpty()) {
        // Printed after all rewrites, so the names follow the final order of the "?" marks.
        result.text = printNodes(nodes, &result.paramNames);
        result.returnsRows = select == 0;
        if (result.returnsRows)
            setPageText(nodes, result);
        return result;
    }
    // INTO is accepted only when the statement itself starts with SELECT.
    if (select != 0 || !isMemoryTableName(into))
        throw EngineError(SqlError, QStringLiteral("SELECT ... INTO needs a memory table, not %1").arg(into));
    result.intoMemoryTable = stripMemoryPrefix(into);
    result.selectForInto = printNodes(nodes, &result.paramNames);
    // The INSERT part adds no "?", so paramNames serves both this text and selectForInto.
    result.text = "INSERT INTO " + memoryTableName(into, backend) + ' ' + result.selectForInto;
    return result;
}

}  // namespace vorlix::engine::sql
