#include "ui/dialogs/FileFilter.h"

#include <QStringList>

namespace vorlix::ui {

QString toQtFileFilter(const QString& filter) {
    if (!filter.contains('|'))
        return filter;
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(';', ' ').trimmed();
        // Qt reads the patterns from the last parentheses; a description that
        // already ends with them is used as it stands.
        if (description.endsWith("(" + patterns + ")"))
            filters << description;
        else
            filters << description + " (" + patterns + ")";
    }
    return filters.join(";;");
}

}  // namespace vorlix::ui
