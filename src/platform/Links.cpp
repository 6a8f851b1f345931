/*
 * Builds mail links and hands links and local files to the desktop through QDesktopServices.
 */
#include "Links.h"

#include <QDesktopServices>

namespace vorlix::platform {

QUrl mailtoUrl(const QString& address, const QString& subject) {
    QUrl url;
    url.setScheme("mailto");
    url.setPath(address);
    if (!subject.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem("subject", subject);
        url.setQuery(query);
    }
    return url;
}

bool openLink(const QUrl& url) { return QDesktopServices::openUrl(url); }

// fromLocalFile adds the file scheme, without which a bare path would not be recognised as a local
// file.
bool openFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

}  // namespace vorlix::platform
