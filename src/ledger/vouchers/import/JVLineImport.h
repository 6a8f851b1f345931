// Import of voucher lines from a comma-separated file (account, three
// sub-account numbers, amount, line text) into the voucher open in an entry
// window: the file is loaded into the staging table "\Memory\JVDataImport",
// then each row's numbers are resolved to ids and appended as a line through
// the line rules. Nothing reaches "JVDet.DAT" before the voucher is saved.
#pragma once

#include <QString>
#include <functional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

class JVLines;

namespace JVLineImport {

inline constexpr const char* kStagingTable = "\\Memory\\JVDataImport";

// The message refusing a file name ("File name must be entered", "File name
// invalid", "The specified file does not exist"); empty when it is usable.
QString fileNameError(const QString& path);

// Drops and recreates the staging table and loads the file into it. Throws
// std::runtime_error "Import JV Data is already running..." when another import
// holds the staging table, engine::EngineError for an unreadable file or a
// malformed line (then the staging table stays empty).
void loadStaging(engine::Database& db, const QString& path, const std::function<void(int)>& progress = {});

// Appends one line per staging row, in file order. An unknown account or
// sub-account asks whether to continue (Yes skips the row, No ends). A refused
// line shows its message and ends the import, keeping the lines appended
// before. Drops the staging table at a normal end. Answers the lines appended.
int appendStagedLines(engine::Database& db, JVLines& lines);

// The whole command: checks the "Import" right, runs the file dialog
// (`runDialog` answers true on OK, having loaded the staging table) and appends.
int run(engine::Database& db, JVLines& lines, const std::function<bool()>& runDialog);

}  // namespace JVLineImport

}  // namespace vorlix::ledger
