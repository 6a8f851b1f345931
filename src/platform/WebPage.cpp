#include "platform/WebPage.h"

namespace vorlix::platform {

namespace {

bool hasScheme(const QString& text, const char* scheme) {
    return text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive);
}

}  // namespace

QString storedWebPage(const QString& typed) {
    const QString text = typed.trimmed();
    if (hasScheme(text, "http://"))
        return text.mid(7);
    return text;
}

QUrl webPageUrl(const QString& stored) {
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return {};
    if (hasScheme(text, "http://") || hasScheme(text, "https://"))
        return QUrl(text, QUrl::TolerantMode);
    return QUrl("http://" + text, QUrl::TolerantMode);
}

}  // namespace vorlix::platform
