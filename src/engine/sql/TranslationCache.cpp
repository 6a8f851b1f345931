/*
 * Looks a statement up by its exact text and gives back the kept translation if the schema
 * generation is the same or the recorded schema answers still agree. Otherwise it translates anew
 * and records what the translator asks about tables and columns. entries_ and recency_ hold the
 * same texts, and each entry points to its place in the list, so the two must change together.
 * Results are shared pointers, so a caller's translation outlives its removal from the cache.
 */
#include "TranslationCache.h"

namespace vorlix::engine::sql {

namespace {

std::optional<FieldType> typeIn(const std::optional<TableDef>& def, const QString& column) {
    const FieldDef* f = def ? def->field(column) : nullptr;
    return f ? std::optional<FieldType>(f->type) : std::nullopt;
}

QStringList fieldNames(const std::optional<TableDef>& def) {
    QStringList names;
    if (def)
        for (const auto& f : def->fields)
            names << f.name;
    return names;
}

}  // namespace

TranslationCache::TranslationCache(Backend backend, size_t capacity) : backend_(backend), capacity_(capacity) {}

bool TranslationCache::stillHolds(const std::vector<TableUse>& uses, const TableDefLookup& tables) {
    for (const TableUse& use : uses) {
        const std::optional<TableDef> def = tables(use.table);
        // The whole field list is compared, order included, so an added or moved field counts as a
        // change even if no recorded column did.
        if (!def || fieldNames(def) != use.fields)
            return false;
        // A column that was unknown must still be unknown: nullopt is an answer like any other.
        for (const auto& [column, type] : use.columns)
            if (typeIn(def, column) != type)
                return false;
    }
    return true;
}

std::shared_ptr<const TableBoundTranslation> TranslationCache::translate(const QString& sql,
                                                                         const TableDefLookup& tables,
                                                                         quint64 schemaGeneration) {
    if (const auto found = entries_.find(sql); found != entries_.end()) {
        Entry& entry = found->second;
        if (entry.generation == schemaGeneration || stillHolds(entry.uses, tables)) {
            // Later calls in this generation then skip the comparison.
            entry.generation = schemaGeneration;
            // splice() moves the element without invalidating entry.recency.
            recency_.splice(recency_.begin(), recency_, entry.recency);
            return entry.made;
        }
        // Goes first, because the iterator is stored in the entry erased next.
        recency_.erase(entry.recency);
        entries_.erase(found);
    }

    // The translator sees the schema only through the lookup: recording its
    // answers records everything the translation depends on.
    std::vector<TableUse> uses;
    std::vector<std::optional<TableDef>> defs;
    bool everyTableKnown = true;
    auto made = std::make_shared<TableBoundTranslation>();
    made->translation = sql::translate(sql, backend_, [&](const QString& table, const QString& column) {
        const QString key = table.toLower();
        size_t at = 0;
        // Stock and STOCK share one record, so `tables` is asked once for both.
        while (at < uses.size() && uses[at].table.toLower() != key)
            ++at;
        if (at == uses.size()) {
            defs.push_back(tables(table));
            everyTableKnown = everyTableKnown && defs.back().has_value();
            uses.push_back({table, fieldNames(defs.back()), {}});
            made->tableFields << uses.back().fields;
        }
        const auto type = typeIn(defs[at], column);
        uses[at].columns.emplace_back(column, type);
        return type;
    });

    // A table missing now may be made by another session without this one
    // noticing a schema change: such a translation is not kept.
    if (!everyTableKnown)
        return made;
    if (entries_.size() >= capacity_) {
        // The list element is the key to erase, so it is popped only afterwards.
        entries_.erase(recency_.back());
        recency_.pop_back();
    }
    made->kept = true;
    recency_.push_front(sql);
    // recency_.begin() is the text just pushed, so the push must come before this.
    entries_.emplace(sql, Entry{made, std::move(uses), schemaGeneration, recency_.begin()});
    return made;
}

}  // namespace vorlix::engine::sql
