/*
 * Replaces character by character, so the length stays the same: "Sales 1/2" becomes "Sales 1 2".
 * An empty title stays empty.
 */
#include "report/output/ExportFileName.h"

namespace vorlix::report {

QString proposedExportFileName(const QString& reportTitle) {
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    QString name = reportTitle;
    for (QChar& c : name) {
        if (forbidden.contains(c))
            c = ' ';
    }
    return name;
}

}  // namespace vorlix::report
