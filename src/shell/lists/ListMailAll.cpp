/*
 * Gathers the addresses of a list and packs them into one mail link. listedValues walks the
 * dataset with its controls switched off and restores them on success and on failure; mailAllUrl
 * checks the length and encodes the result.
 */
#include "shell/lists/ListMailAll.h"

#include "engine/Dataset.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::shell {

namespace {
constexpr qsizetype kMaxLink = 200000;
}

QStringList listedValues(engine::Dataset& rows, const char* field) {
    QStringList values;
    const engine::Bookmark back = rows.bookmark();
    rows.disableControls();
    try {
        // Fetched once: the field object gives the value of whichever row is current.
        engine::Field& value = rows.fieldByName(field);
        for (rows.first(); !rows.eof(); rows.next())
            if (!value.isNull() && !value.asString().isEmpty())
                values << value.asString();
    } catch (...) {
        rows.enableControls();
        throw;
    }
    try {
        if (back.isValid() && rows.bookmarkValid(back))
            rows.gotoBookmark(back);
    } catch (const std::exception&) {
    }
    rows.enableControls();
    return values;
}

QUrl mailAllUrl(const QStringList& addresses) {
    // This plain text serves only the length check, so the limit counts characters before
    // encoding. Two addresses of 10 characters make 16 + 10 + 2 + 10 = 38.
    const QString link = "mailto:?cc=&bcc=" + addresses.join("; ");
    if (link.size() > kMaxLink)
        throw std::runtime_error(
            (_("Email feature could not run because there are too many email addresses...") + "\r\r" +
             _("Try filtering the list."))
                .toStdString());
    QUrl url;
    url.setScheme("mailto");
    // Encoding keeps a character such as "&" in an address from splitting the query; "@" stays
    // readable, and "; " becomes "%3B%20".
    url.setQuery("cc=&bcc=" + QString::fromLatin1(QUrl::toPercentEncoding(addresses.join("; "), "@")));
    return url;
}

}  // namespace vorlix::shell
