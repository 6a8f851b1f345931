/*
 * Turns typed country text into an SQL condition. The pattern is built first, then upper-cased,
 * and its quotes are doubled last: "o'b" ends as 'O''B%'.
 */
#include "shell/services/CountryPattern.h"

namespace vorlix::shell {

QString CountryPattern(const QString& text) {
    QString pattern = text;
    if (pattern.startsWith('*'))
        pattern[0] = '%';
    if (pattern.endsWith('*'))
        pattern[pattern.size() - 1] = '%';
    // At most three are replaced, so a fourth inner one stays: "a*b*c*d*e" gives "a%b%c%d*e%".
    for (int i = 0; i < 3; ++i)
        if (const qsizetype at = pattern.indexOf('*'); at >= 0)
            pattern[at] = '%';
    // Empty text becomes "%", which matches any country that is not null.
    if (!pattern.endsWith('%'))
        pattern += '%';
    return pattern;
}

QString sqlLiteral(const QString& text) {
    return "'" + QString(text).replace("'", "''") + "'";
}

QString upperAToZ(QString text) {
    // Only a to z: the engine's UPPER leaves other letters to the collation as well.
    for (QChar& c : text)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

QString countryCondition(const QString& text) {
    return "(UPPER(Country) LIKE " + sqlLiteral(upperAToZ(CountryPattern(text))) + ")";
}

}  // namespace vorlix::shell
