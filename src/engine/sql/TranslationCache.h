// Translations of one connection, kept by statement text. A statement is
// translated again only when the schema answers it was made from have changed:
// windows and reports run the same texts over and over, and translating is
// much of the work of a short query.
#pragma once

#include "Translator.h"

#include "../TableDef.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vorlix::engine::sql {

// A translation with the fields of the tables its statement names, in the
// order the translator first asked about each table.
struct TableBoundTranslation {
    Translation translation;
    QStringList tableFields;
    // Kept for its text: given again while the schema generation stays. False
    // when a table it names was missing, which another session may make unseen.
    bool kept = false;
};

// A table's definition as the connection knows it now; nullopt when there is none.
using TableDefLookup = std::function<std::optional<TableDef>(const QString& table)>;

class TranslationCache {
  public:
    explicit TranslationCache(Backend backend, size_t capacity = 500);

    // `schemaGeneration` must change whenever an answer of `tables` may have
    // changed; a kept translation is then checked against the new answers
    // before it is given again. Throws what translate() throws.
    std::shared_ptr<const TableBoundTranslation> translate(const QString& sql, const TableDefLookup& tables,
                                                           quint64 schemaGeneration);

  private:
    // What the translator learnt of one table: its field names and the type
    // it was given for each column it asked about.
    struct TableUse {
        QString table;
        QStringList fields;
        std::vector<std::pair<QString, std::optional<FieldType>>> columns;
    };
    struct Entry {
        std::shared_ptr<const TableBoundTranslation> made;
        std::vector<TableUse> uses;
        quint64 generation = 0;
        std::list<QString>::iterator recency;
    };

    static bool stillHolds(const std::vector<TableUse>& uses, const TableDefLookup& tables);

    Backend backend_;
    size_t capacity_;
    std::unordered_map<QString, Entry> entries_;
    std::list<QString> recency_;  // most recently used first
};

}  // namespace vorlix::engine::sql
