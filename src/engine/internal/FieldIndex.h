// The fields of a dataset by name, compared case-insensitively, so that a
// lookup costs a hash instead of a scan of every field. The first field of a
// repeated name keeps it.
#pragma once

#include "../Field.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vorlix::engine {

class FieldIndex {
public:
    void rebuild(const std::vector<std::unique_ptr<Field>>& fields) {
        byName_.clear();
        for (const auto& f : fields)
            add(f.get());
    }
    void add(Field* field) { byName_.try_emplace(field->name(), field); }
    Field* find(const QString& name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

private:
    struct FoldedHash {
        size_t operator()(const QString& name) const {
            size_t h = 0;
            for (const QChar c : name)
                h = h * 31 + (c.unicode() < 0x80 ? (c >= u'A' && c <= u'Z' ? c.unicode() + 32 : c.unicode())
                                                 : c.toCaseFolded().unicode());
            return h;
        }
    };
    struct FoldedEqual {
        bool operator()(const QString& a, const QString& b) const {
            return a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };
    std::unordered_map<QString, Field*, FoldedHash, FoldedEqual> byName_;
};

}  // namespace vorlix::engine
