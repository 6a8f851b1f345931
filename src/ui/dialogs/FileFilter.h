// File-type filters as the program writes them, "Description|pattern" pairs
// joined by "|" ("CSV (delimitado por comas) (*.csv)|*.csv"), turned into Qt's
// "Description (pattern);;..." form.
#pragma once

#include <QString>

namespace vorlix::ui {

// A filter without "|" is taken to be in Qt's form already and returned as is.
QString toQtFileFilter(const QString& filter);

}  // namespace vorlix::ui
