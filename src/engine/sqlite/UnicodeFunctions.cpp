#include "UnicodeFunctions.h"

#include <sqlite3.h>
#include <QString>

namespace vorlix::engine::sqlite {

namespace {

int foldedCompare(int lenA, const void* a, int lenB, const void* b) {
    const QString left = QString::fromUtf8(static_cast<const char*>(a), lenA).toCaseFolded();
    const QString right = QString::fromUtf8(static_cast<const char*>(b), lenB).toCaseFolded();
    return QString::compare(left, right, Qt::CaseSensitive);
}

char asciiFold(unsigned char c) {
    return char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

// Index builds call this very often: ASCII text is compared in place and only
// strings with other characters go through QString.
int noCaseCompare(void*, int lenA, const void* a, int lenB, const void* b) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    const int common = lenA < lenB ? lenA : lenB;
    for (int i = 0; i < common; ++i) {
        if (x[i] >= 0x80 || y[i] >= 0x80)
            return foldedCompare(lenA, a, lenB, b);
        const char fx = asciiFold(x[i]), fy = asciiFold(y[i]);
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    for (int i = common; i < lenA; ++i)
        if (x[i] >= 0x80)
            return foldedCompare(lenA, a, lenB, b);
    for (int i = common; i < lenB; ++i)
        if (y[i] >= 0x80)
            return foldedCompare(lenA, a, lenB, b);
    return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

template <bool Upper>
void changeCase(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const QString value = QString::fromUtf8(text, sqlite3_value_bytes(args[0]));
    const QByteArray result = (Upper ? value.toUpper() : value.toLower()).toUtf8();
    sqlite3_result_text64(context, result.constData(), result.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

int registerUnicodeFunctions(sqlite3* db) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_collation_v2(db, kNoCaseCollation, SQLITE_UTF8, nullptr, noCaseCompare, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, changeCase<true>, nullptr, nullptr,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, changeCase<false>, nullptr, nullptr,
                                        nullptr);
    return rc;
}

}  // namespace vorlix::engine::sqlite
