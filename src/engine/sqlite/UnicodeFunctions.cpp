#include "UnicodeFunctions.h"

#include <sqlite3.h>
#include <QString>
#include <vector>

namespace vorlix::engine::sqlite {

namespace {

// The letter a folded character is written with, its accents left off ("á" ->
// "a", "ñ" -> "n"), or 0 for an accent written apart, which counts for nothing.
// Looked up in a table for the alphabets that have accents; other characters stand for themselves.
constexpr char16_t kBaseLetterTableSize = 0x3000;

char16_t baseLetterOf(char16_t c) {
    if (QChar::category(char32_t(c)) == QChar::Mark_NonSpacing)
        return 0;
    while (QChar::decompositionTag(char32_t(c)) == QChar::Canonical) {
        const QString parts = QChar::decomposition(char32_t(c));
        if (parts.isEmpty() || parts.front().isSurrogate())
            break;
        c = parts.front().unicode();
    }
    return c;
}

const std::vector<char16_t>& baseLetters() {
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> letters(kBaseLetterTableSize);
        for (char16_t c = 0; c < kBaseLetterTableSize; ++c)
            letters[c] = baseLetterOf(c);
        return letters;
    }();
    return table;
}

QString withoutAccents(const QString& folded) {
    const std::vector<char16_t>& letters = baseLetters();
    QString bare;
    bare.reserve(folded.size());
    for (const QChar c : folded) {
        const char16_t base = c.unicode() < kBaseLetterTableSize ? letters[c.unicode()] : c.unicode();
        if (base != 0)
            bare.append(QChar(base));
    }
    return bare;
}

// Letters first, as a reader looks a name up ("Álvarez" beside "Alvarez", not
// after "Zapata"), then accents; letter case never counts, so two texts are
// equal exactly when they are equal case-folded.
int foldedCompare(int lenA, const void* a, int lenB, const void* b) {
    const QString left = QString::fromUtf8(static_cast<const char*>(a), lenA).toCaseFolded();
    const QString right = QString::fromUtf8(static_cast<const char*>(b), lenB).toCaseFolded();
    if (const int letters = QString::compare(withoutAccents(left), withoutAccents(right), Qt::CaseSensitive))
        return letters;
    return QString::compare(left, right, Qt::CaseSensitive);
}

char asciiFold(unsigned char c) {
    return char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

// Index builds call this very often: ASCII text is compared in place and only
// strings with other characters go through QString. Both give one order, for
// ASCII letters have no accents to leave off.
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
