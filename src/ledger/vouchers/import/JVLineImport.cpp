/*
 * Brings voucher lines from a text file into the open voucher in two stages that meet only in the
 * staging table. loadStaging() fills that table, and appendStagedLines() looks up the ids of each
 * row and hands the row to JVLines. run() calls only the second stage itself; the dialog callback
 * must have done the first before it answers true.
 */
#include "ledger/vouchers/import/JVLineImport.h"

#include "ledger/vouchers/entry/JVLineError.h"
#include "ledger/vouchers/entry/JVLines.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QFileInfo>

namespace vorlix::ledger::JVLineImport {

using engine::FieldType;

QString fileNameError(const QString& path) {
    if (path.isEmpty())
        return _("File name must be entered");
    // A three-character name such as "a.b" is refused here even if the file exists.
    if (path.size() < 4)
        return _("File name invalid");
    if (!QFileInfo(path).isFile())
        return _("The specified file does not exist");
    return {};
}

namespace {

void dropStaging(engine::Database& db) {
    if (db.tableExists(kStagingTable))
        db.dropTable(kStagingTable);
}

// Asks whether to go on past a row whose number is unknown; true on Yes.
bool continuePast(const QString& what, const QString& number) {
    const QString text = what + " '" + number + "'" + _(" does not exist.") + "\n" + _("Data for this ") + what +
                         _(" cannot be imported.") + "\n\n" + _("Do you want to continue?");
    return ui::dialogs().yesNo(text, ui::Answer::No) == ui::Answer::Yes;
}

}  // namespace

void loadStaging(engine::Database& db, const QString& path, const std::function<void(int)>& progress) {
    try {
        // Dropping the old table also serves as the test for another import: TableInUse becomes
        // the "already running" message, and other errors pass on.
        dropStaging(db);
    } catch (const engine::EngineError& e) {
        if (e.code() != engine::TableInUse)
            throw;
        throw std::runtime_error(
            (_("Import JV Data is already running.") + "\n" + _("Multiple instances are not allowed")).toStdString());
    }
    engine::TableDef def;
    def.name = kStagingTable;
    def.str("Account", 10)
        .str("SubAccount1", 5)
        .str("SubAccount2", 5)
        .str("SubAccount3", 5)
        .add("Amount", FieldType::Currency)
        .str("LineDescription", 30);
    db.createTable(def);
    engine::Table staging(db, kStagingTable);
    // Has to be set before open() to take effect on it.
    staging.exclusive = true;
    staging.open();
    staging.importTable(path, ',',
                        {"Account", "SubAccount1", "SubAccount2", "SubAccount3", "Amount", "LineDescription"},
                        progress);
}

int appendStagedLines(engine::Database& db, JVLines& lines) {
    engine::Query q(db);
    // Outer joins keep a row whose number is unknown and leave its id null, which the loop below
    // tests. Inner joins would drop such rows without a word.
    q.sql = QStringList{
        "SELECT I.*, G.GLAccountID, S1.SubAccountID AS SubAccount1ID, S2.SubAccountID AS SubAccount2ID, "
        "S3.SubAccountID AS SubAccount3ID",
        QString("FROM \"") + kStagingTable + "\" I",
        "LEFT OUTER JOIN GLAccnt G ON G.GLAccount = I.Account",
        "LEFT OUTER JOIN GLAcSub1 S1 ON S1.SubAccount = I.SubAccount1",
        "LEFT OUTER JOIN GLAcSub2 S2 ON S2.SubAccount = I.SubAccount2",
        "LEFT OUTER JOIN GLAcSub3 S3 ON S3.SubAccount = I.SubAccount3"};
    q.open();
    int appended = 0;
    try {
        for (q.first(); !q.eof(); q.next()) {
            if (q.fieldByName("GLAccountID").isNull()) {
                if (!continuePast(_("Account"), q.fieldByName("Account").asString()))
                    break;
                // Going on skips the whole row; its sub-accounts are not looked at.
                continue;
            }
            bool skip = false, stop = false;
            // Ends at the first unknown sub-account, so a row raises one question at most.
            for (int i = 1; i <= 3 && !skip; ++i) {
                const QString list = QString("SubAccount%1").arg(i);
                // A sub-account left null in the staging row is allowed; only a number that was
                // given but found no id counts as unknown.
                if (!q.fieldByName(list).isNull() && q.fieldByName(list + "ID").isNull()) {
                    skip = true;
                    stop = !continuePast(list, q.fieldByName(list).asString());
                }
            }
            // Answering No is still a normal end: the lines appended so far stay and the staging
            // table is dropped below.
            if (stop)
                break;
            if (skip)
                continue;
            // Sub-accounts that were not given are passed on as null ids. A line refused by an
            // exception ends the import in the handler below.
            lines.appendLine({q.fieldByName("GLAccountID").value(), q.fieldByName("SubAccount1ID").value(),
                              q.fieldByName("SubAccount2ID").value(), q.fieldByName("SubAccount3ID").value(),
                              q.fieldByName("Amount").asCurrency(), q.fieldByName("LineDescription").asString()});
            ++appended;
        }
    } catch (const std::exception& e) {
        // The lines appended before stay; the staging table stays until the next import.
        ui::dialogs().error(ui::errorMessage(e));
        lines.table().first();
        return appended;
    }
    // The query reads the staging table, so it is closed before that table is dropped.
    q.close();
    lines.table().first();
    dropStaging(db);
    return appended;
}

int run(engine::Database& db, JVLines& lines, const std::function<bool()>& runDialog) {
    // The other imports check this right too.
    if (!shell::shell().HasAccess("Import", _("Import JV Data")))
        return 0;
    // Asked only after the right is confirmed, so a user without it never gets the dialog.
    if (!runDialog())
        return 0;
    return appendStagedLines(db, lines);
}

}  // namespace vorlix::ledger::JVLineImport
