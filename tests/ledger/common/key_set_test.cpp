// The set of keys an import has met: it answers as a plain set does through
// growth, removals and keys added again after their removal.
#include "ledger/common/KeySet.h"

#include <gtest/gtest.h>

#include <set>

namespace vorlix::ledger {
namespace {

TEST(KeySet, AnswersAsAPlainSetThroughGrowthAndRemovals) {
    KeySet keys;
    std::set<QString> expected;
    EXPECT_FALSE(keys.contains("1"));
    keys.remove("1");  // nothing to remove in an empty set
    // Keys from a small range, so that many are met again, many removed and
    // many added again where a removed one stood.
    quint32 seed = 12345;
    for (int step = 0; step < 20000; ++step) {
        seed = seed * 1103515245u + 12345u;
        const QString key = QString::number((seed >> 8) % 3000);
        switch ((seed >> 4) % 3) {
            case 0:
            case 1:
                ASSERT_EQ(keys.insert(key), expected.insert(key).second) << step << " " << key.toStdString();
                break;
            case 2:
                keys.remove(key);
                expected.erase(key);
                break;
        }
        ASSERT_EQ(keys.contains(key), expected.count(key) == 1) << step << " " << key.toStdString();
    }
    for (int k = 0; k < 3000; ++k)
        EXPECT_EQ(keys.contains(QString::number(k)), expected.count(QString::number(k)) == 1) << k;
}

TEST(KeySet, TellsKeysApartThatDifferOnlyInTheirText) {
    KeySet keys;
    keys.reserve(2);
    for (const QString& key : {QString("A1"), QString("a1"), QString("1A"), QString(""), QString("A1 ")})
        EXPECT_TRUE(keys.insert(key)) << key.toStdString();
    EXPECT_FALSE(keys.insert("A1"));
    EXPECT_FALSE(keys.insert(""));
    EXPECT_FALSE(keys.contains("A"));
}

}  // namespace
}  // namespace vorlix::ledger
