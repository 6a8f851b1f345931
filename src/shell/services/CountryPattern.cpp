#include "shell/services/CountryPattern.h"

namespace vorlix::shell {

QString CountryPattern(const QString& text) {
    QString pattern = text;
    if (pattern.startsWith('*'))
        pattern[0] = '%';
    if (pattern.endsWith('*'))
        pattern[pattern.size() - 1] = '%';
    for (int i = 0; i < 3; ++i)
        if (const qsizetype at = pattern.indexOf('*'); at >= 0)
            pattern[at] = '%';
    if (!pattern.endsWith('%'))
        pattern += '%';
    return pattern;
}

QString sqlLiteral(const QString& text) {
    return "'" + QString(text).replace("'", "''") + "'";
}

QString upperCountryPattern(const QString& text) {
    QString pattern = CountryPattern(text);
    for (QChar& c : pattern)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return pattern;
}

QString countryCondition(const QString& text) {
    return "(UPPER(Country) LIKE " + sqlLiteral(upperCountryPattern(text)) + ")";
}

}  // namespace vorlix::shell
