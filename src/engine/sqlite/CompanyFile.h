// What a company folder holds before it is opened, and the repair of a
// company.DAT that SQLite can no longer open or read whole: a file cut short,
// a header overwritten, pages damaged in any table.
#pragma once

#include "../Database.h"

#include <QString>

namespace vorlix::engine::sqlite {

// Never throws. Damaged: company.DAT is shorter than its header says, or has no
// valid header, or SQLite finds it damaged on opening. ReadOnly: the folder,
// company.DAT or company.lck cannot be written.
CompanyFolderState inspectCompanyFolder(const QString& folder);

// Keeps a copy of the damaged file beside it (company.DAT.damaged, numbered when
// taken), writes a new header when the old one is gone, cuts a partial last page,
// then rebuilds every table that fails its integrity check from the rows that
// can still be read, and compacts the file. Answers the copy's path. Throws
// EngineError(TableDamaged) when nothing can be read, IoError when the folder
// cannot be written.
QString repairCompanyFolder(const QString& folder);

}  // namespace vorlix::engine::sqlite
