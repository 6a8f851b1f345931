// The keys an import has met (numbers, folded names, budget keys): a set of
// many short texts. The keys sit in one open-addressed table beside their
// hashes (a plain FNV-1a over the UTF-16 units, mixed), so that a file of a
// hundred thousand rows pays for no allocation per key and compares text only
// where the hashes agree; the keys come from the user's own file.
#pragma once

#include <QString>
#include <vector>

namespace vorlix::ledger {

class KeySet {
  public:
    void reserve(qsizetype count) {
        keys_.reserve(size_t(count));
        if (count * 2 > qsizetype(slots_.size()))
            rehash(count * 2);
    }
    bool contains(const QString& key) const {
        return !slots_.empty() && isKey(slots_[probe(key, hashOf(key))]);
    }
    // Adds `key`; false when it was there already.
    bool insert(const QString& key) {
        if ((used_ + 1) * 2 > qsizetype(slots_.size()))
            rehash((live_ + 1) * 2);
        const quint32 hash = hashOf(key);
        Slot& slot = slots_[probe(key, hash)];
        if (isKey(slot))
            return false;
        if (slot.entry == kFree)
            ++used_;
        keys_.push_back(key);
        slot = {hash, quint32(keys_.size())};
        ++live_;
        return true;
    }
    void remove(const QString& key) {
        if (slots_.empty())
            return;
        Slot& slot = slots_[probe(key, hashOf(key))];
        if (!isKey(slot))
            return;
        keys_[slot.entry - 1] = QString();
        slot.entry = kRemoved;  // still passed over by the probes of other keys
        --live_;
    }

  private:
    static constexpr quint32 kFree = 0, kRemoved = ~quint32(0);
    // A key's hash beside its place in keys_ (plus one), or kFree or kRemoved.
    struct Slot {
        quint32 hash = 0;
        quint32 entry = kFree;
    };
    static bool isKey(const Slot& slot) { return slot.entry != kFree && slot.entry != kRemoved; }

    static quint32 hashOf(const QString& key) {
        quint64 h = 14695981039346656037ull;
        for (const QChar c : key) {
            h ^= c.unicode();
            h *= 1099511628211ull;
        }
        // Spreads the last units' change over the low bits the table indexes by.
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return quint32(h);
    }

    // The slot holding `key`, else the slot to put it in: the first removed
    // one met, or the free one that ends the probe. REQUIRES: a free slot.
    size_t probe(const QString& key, quint32 hash) const {
        const size_t mask = slots_.size() - 1;
        size_t reuse = slots_.size();
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.entry == kFree)
                return reuse < slots_.size() ? reuse : i;
            if (slot.entry == kRemoved) {
                if (reuse == slots_.size())
                    reuse = i;
            } else if (slot.hash == hash && keys_[slot.entry - 1] == key) {
                return i;
            }
        }
    }

    // Room for at least `room` slots (a power of two), the removed ones dropped.
    void rehash(qsizetype room) {
        size_t size = 16;
        while (size < size_t(room))
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(slots_);
        used_ = live_;
        const size_t mask = size - 1;
        for (const Slot& slot : old) {
            if (!isKey(slot))
                continue;
            size_t i = slot.hash & mask;
            while (slots_[i].entry != kFree)
                i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;    // a power of two in size, at most half of it taken or removed
    std::vector<QString> keys_;  // in the order added; a removed key's place is left empty
    qsizetype live_ = 0;         // keys held
    qsizetype used_ = 0;         // slots taken or removed
};

}  // namespace vorlix::ledger
