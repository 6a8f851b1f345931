// A web page as customers and vendors keep it: typed with or without its
// scheme, stored without a leading "http://", opened in the browser as a link
// built with QUrl.
#pragma once

#include <QString>
#include <QUrl>

namespace vorlix::platform {

// The text to store for a typed web page: a leading "http://" (any case) is
// dropped and the rest kept whole; "https://" stays, so that the page is still
// opened as https; blanks around the text are dropped. Empty when nothing is left.
QString storedWebPage(const QString& typed);

// The link that opens a stored page: the text itself when it names http or
// https, else "http://" + the text. Invalid when the text is empty.
QUrl webPageUrl(const QString& stored);

}  // namespace vorlix::platform
