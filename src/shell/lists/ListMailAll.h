// "E-mail All" of the customer and vendor lists: every listed address as a
// blind copy of one empty message.
#pragma once

#include <QStringList>
#include <QUrl>

namespace vorlix::engine {
class Dataset;
}

namespace vorlix::shell {

// The non-empty values of `field` over `rows` from the first row, in the rows'
// order and filter; the grids over `rows` do not follow and the current row is
// put back (silently when it is gone).
QStringList listedValues(engine::Dataset& rows, const char* field);

// "mailto:?cc=&bcc=" + the addresses joined by "; ", encoded. Throws
// std::runtime_error with "Email feature could not run because there are too
// many email addresses..." when the link passes 200,000 characters.
QUrl mailAllUrl(const QStringList& addresses);

}  // namespace vorlix::shell
