// Recursive-descent parser of the filter expressions of the windows:
//
//   expr       := and { OR and }
//   and        := not { AND not }
//   not        := NOT not | "(" expr ")" | comparison
//   comparison := operand ( op operand | [NOT] LIKE operand | [NOT] BETWEEN operand AND operand
//                         | [NOT] IN "(" operand { "," operand } ")" | IS [NOT] NULL )
//   operand    := field | UPPER(field) | LOWER(field) | literal
//
// It writes the SQL condition as it goes, binding every literal as a value of
// the type of the field it is compared with.
#pragma once

#include "Dialect.h"
#include "Filter.h"
#include "SqlNode.h"

#include <functional>
#include <optional>

namespace vorlix::engine::sql {

class FilterParser {
  public:
    using FieldLookup = std::function<std::optional<FieldDef>(const QString&)>;
    FilterParser(const QString& expression, Backend backend, FieldLookup fieldDef);

    FilterSql parse();  // throws EngineError(SqlError)

  private:
    struct Operand {
        QString sql;                    // "?" for a literal
        std::optional<FieldDef> field;  // the field it reads, when it reads one
        bool isLiteral = false;
        SqlNode literal;
        bool isNull() const { return isLiteral && literal.isWord("null"); }
    };

    QString orExpression();
    QString andExpression();
    QString notExpression();
    QString comparison();
    QString nested(const SqlNode& group);
    Operand operand();
    // The SQL of a literal operand bound as a value of `type`; appends the value.
    QString bind(const Operand& literal, const std::optional<FieldDef>& type);
    QString comparisonSide(Operand& side, const std::optional<FieldDef>& other);

    const SqlNode* peek() const;
    bool acceptWord(const char* word);
    bool acceptSymbol(const char* symbol);
    const SqlNode& take(const QString& expected);
    [[noreturn]] void fail(const QString& message) const;

    QString expression_;
    Dialect dialect_;
    FieldLookup fieldDef_;
    const NodeList* nodes_ = nullptr;
    size_t at_ = 0;
    QVariantList values_;
};

}  // namespace vorlix::engine::sql
