// The keys an import has met (numbers, folded names, budget keys): a set of
// many short texts. Hashed by a plain FNV-1a over the UTF-16 units, it is
// several times faster than QSet<QString> over a file of a hundred thousand
// rows; the keys come from the user's own file.
#pragma once

#include <QString>
#include <unordered_set>

namespace vorlix::ledger {

class KeySet {
  public:
    void reserve(qsizetype count) { keys_.reserve(size_t(count)); }
    bool contains(const QString& key) const { return keys_.count(key) != 0; }
    // Adds `key`; false when it was there already.
    bool insert(const QString& key) { return keys_.insert(key).second; }
    void remove(const QString& key) { keys_.erase(key); }

  private:
    struct Hash {
        size_t operator()(const QString& key) const noexcept {
            quint64 h = 14695981039346656037ull;
            for (const QChar c : key) {
                h ^= c.unicode();
                h *= 1099511628211ull;
            }
            return size_t(h);
        }
    };
    std::unordered_set<QString, Hash> keys_;
};

}  // namespace vorlix::ledger
