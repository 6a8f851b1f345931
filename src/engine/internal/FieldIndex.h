// The fields of a dataset by name, compared case-insensitively, so that a
// lookup costs a hash instead of a scan of every field. The first field of a
// repeated name keeps it.
#pragma once

#include "../Field.h"

#include <QLatin1StringView>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vorlix::engine {

class FieldIndex {
  public:
    void rebuild(const std::vector<std::unique_ptr<Field>>& fields) {
        byName_.clear();
        ++generation_;
        for (const auto& f : fields)
            add(f.get());
    }
    void add(Field* field) {
        byName_.try_emplace(field->name(), field);
        ++generation_;
    }
    // Changes whenever a field comes or goes: a Field found before stays valid while it is the same.
    quint64 generation() const { return generation_; }
    // `name`: a QString, or a QLatin1StringView of a literal name (no copy made).
    template <class Name>
    Field* find(const Name& name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

  private:
    struct FoldedHash {
        using is_transparent = void;
        static size_t fold(char16_t c) {
            if (c < 0x80)
                return c >= u'A' && c <= u'Z' ? c + 32 : c;
            return QChar(c).toCaseFolded().unicode();
        }
        size_t operator()(const QString& name) const {
            size_t h = 0;
            for (const QChar c : name)
                h = h * 31 + fold(c.unicode());
            return h;
        }
        size_t operator()(QLatin1StringView name) const {
            size_t h = 0;
            for (const char c : name)
                h = h * 31 + fold(char16_t(uchar(c)));
            return h;
        }
    };
    // Names are mostly written as the definition spells them: that compares at once.
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(const QString& a, const QString& b) const {
            return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
        }
        bool operator()(QLatin1StringView a, const QString& b) const {
            return b == a || b.compare(a, Qt::CaseInsensitive) == 0;
        }
        bool operator()(const QString& a, QLatin1StringView b) const {
            return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
        }
    };
    std::unordered_map<QString, Field*, FoldedHash, FoldedEqual> byName_;
    quint64 generation_ = 0;
};

}  // namespace vorlix::engine
