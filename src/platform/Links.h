// Web pages, mail and files handed to the desktop's browser, mail client and
// file handlers. Links are built with QUrl (encoded), never through a shell.
#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace vorlix::platform {

// "mailto:" + address, with the subject encoded when there is one.
QUrl mailtoUrl(const QString& address, const QString& subject = {});
// Opens the link; false when the desktop cannot.
bool openLink(const QUrl& url);
// Opens a local file with the desktop's program for it; false when it cannot.
bool openFile(const QString& path);

}  // namespace vorlix::platform
