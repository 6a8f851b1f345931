// The LIKE pattern of a typed country: "can" reads every country starting with
// "can", asterisks stand for any text.
#pragma once

#include <QString>

namespace vorlix::shell {

// A first and a last "*" become "%", then the first remaining "*" three times
// over; "%" is appended unless the text already ends with it. "*land*" gives
// "%land%", "u*s*a" "u%s%a%", "ca***" "ca%%%".
QString CountryPattern(const QString& text);

// "(UPPER(Country) LIKE 'CAN%')": the pattern upper-cased (only a to z) as a
// literal with its quotes doubled.
QString countryCondition(const QString& text);

// Upper case for the letters a to z only, as the country conditions compare.
QString upperAToZ(QString text);

// `text` as an SQL string literal: in single quotes, inner ones doubled.
QString sqlLiteral(const QString& text);

}  // namespace vorlix::shell
