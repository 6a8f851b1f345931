// The file name an export proposes: the report's title with each character
// that file names cannot hold (" * / : < > ? \ |) replaced by a blank.
#pragma once

#include <QString>

namespace vorlix::report {

QString proposedExportFileName(const QString& reportTitle);

}  // namespace vorlix::report
