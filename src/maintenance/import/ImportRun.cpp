/*
 * Replaces the open company with one from the previous version. run() checks the folder, reads the
 * old company's name, asks, and has fillTables() empty and fill the tables inside one transaction.
 * Locally that goes into a new file in a staging folder, which swapIn() exchanges for the live
 * file; on a server the open database itself is filled. Either way the company is closed after the
 * filling, opened again by the name read at the start, and a new login follows.
 */
#include "ImportRun.h"

#include "ImportTable.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/OldCompanySource.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "shell/CompanyTables.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/companies/CompanyOpening.h"
#include "shell/security/Login.h"
#include "ui/controls/DataSource.h"
#include "ui/language/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vorlix::maintenance {

namespace {

QString sampleTip() {
    return _("Tip: To reset the sample data you can delete the database folder and it will be rebuilt");
}

// The open company itself, however its folder is typed, or any folder holding a
// company of this version: importing from it would empty what it reads.
bool isCurrentDatabase(const QString& folder) {
    if (folder == shell::DatabaseFolder)
        return true;
    // With a remote session only the texts are compared; the tests below look at local files.
    if (shell::shell().session().remote())
        return false;
    const QString typed = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so without the first test two
    // missing folders would count as the same one.
    if (!typed.isEmpty() && typed == QFileInfo(shell::DatabaseFolder).canonicalFilePath())
        return true;
    // The old version's "Company.DAT" differs from this version's file by its letter case only.
    return QDir(folder).entryList(QDir::Files).contains(engine::Database::kFileName) &&
           engine::Database::isCompanyFolder(folder);
}

// QFile::rename() reports failure only by its result and does not overwrite an existing target;
// the throw is what brings swapIn() to its catch block.
void renameOrThrow(const QString& from, const QString& to) {
    if (!QFile::rename(from, to))
        throw engine::EngineError(engine::IoError, N_("'%1' could not be moved to '%2'"), {from, to});
}

}  // namespace

// The hooks are called without a test for emptiness, and calling an empty std::function throws
// std::bad_function_call, so the caller has to set them; swapStep is used only in a local run.
ImportRun::ImportRun(shell::ShellContext& shell, ImportHooks hooks)
    : shell_(shell), hooks_(std::move(hooks)) {}

// Details go before their headers, as JVDet.DAT before JV.DAT. A table added here belongs in
// importOrder() too, or it would be emptied and never filled.
const QStringList& ImportRun::emptyingOrder() {
    static const QStringList files = {
        "JVDet.DAT",    "JV.DAT",          "JVCtl.DAT",    "APInvChq.DAT", "APInvDet.DAT", "APInv.DAT",
        "APInvCtl.DAT", "APCheq.DAT",      "APChqCtl.DAT", "ARInvPmt.DAT", "ARInvDet.DAT", "ARInv.DAT",
        "ARInvCtl.DAT", "ARPmt.DAT",       "ARPmtCtl.DAT", "VBalance.DAT", "VContact.DAT", "Vendor.DAT",
        "VendCtl.DAT",  "CBalance.DAT",    "CContact.DAT", "Customer.DAT", "CustCtl.DAT",  "Salesman.DAT",
        "CusType.DAT",  "Bank.DAT",        "Company.DAT",  "Currency.DAT", "Item.DAT",     "ItemCtl.DAT",
        "ItemType.DAT", "ItemSubtype.DAT", "Tax.DAT",      "GLActual.DAT", "GLBudget.DAT", "GLHist.DAT",
        "GLAccnt.DAT",  "GLAcSub1.DAT",    "GLAcSub2.DAT", "GLAcSub3.DAT", "FStmtLAc.DAT", "FStmtLTo.DAT",
        "FStmtLin.DAT", "FStmt.DAT",       "FStmtCtl.DAT", "Users.DAT",    "Warehse.DAT",  "IBalance.DAT",
        "IHist.DAT",    "IReceipt.DAT",    "IRecDet.DAT",  "IAdjust.DAT",  "IAdjDet.DAT",  "Logo.DAT",
        "VendType.DAT", "VendGLAC.DAT",
    };
    return files;
}

// The conversions read rows already imported: the chart before every table that
// looks account numbers up, items, customers and vendors before their documents.
const QStringList& ImportRun::importOrder() {
    static const QStringList files = {
        "FStmtCtl.DAT", "FStmt.DAT",    "FStmtLin.DAT", "FStmtLTo.DAT",    "FStmtLAc.DAT", "GLAccnt.DAT",
        "GLAcSub1.DAT", "GLAcSub2.DAT", "GLAcSub3.DAT", "GLHist.DAT",      "GLBudget.DAT", "GLActual.DAT",
        "Tax.DAT",      "ItemCtl.DAT",  "ItemType.DAT", "ItemSubtype.DAT", "Item.DAT",     "Currency.DAT",
        "Company.DAT",  "Bank.DAT",     "CusType.DAT",  "Salesman.DAT",    "CustCtl.DAT",  "Customer.DAT",
        "CContact.DAT", "CBalance.DAT", "VendCtl.DAT",  "Vendor.DAT",      "VContact.DAT", "VBalance.DAT",
        "ARPmtCtl.DAT", "ARPmt.DAT",    "ARInvCtl.DAT", "ARInv.DAT",       "ARInvDet.DAT", "ARInvPmt.DAT",
        "APChqCtl.DAT", "APCheq.DAT",   "APInvCtl.DAT", "APInv.DAT",       "APInvDet.DAT", "APInvChq.DAT",
        "JVCtl.DAT",    "JV.DAT",       "JVDet.DAT",    "Users.DAT",       "Warehse.DAT",  "IBalance.DAT",
        "IHist.DAT",    "IReceipt.DAT", "IRecDet.DAT",  "IAdjust.DAT",     "IAdjDet.DAT",  "Logo.DAT",
        "VendType.DAT", "VendGLAC.DAT",
    };
    return files;
}

ImportRun::Outcome ImportRun::run(const QString& folderText) {
    const QString folder = checkFolder(folderText);
    // Read before the question, so that an unreadable old company is refused without asking; the
    // name is needed again to open the imported company.
    const QString companyName = oldCompanyName(folder);
    if (!hooks_.confirm(_("This will delete current data and import old data...\nDo you want to continue?")))
        return Outcome::Cancelled;

    const bool local = !shell_.session().remote();
    // A name of its own beside the company, so that no folder of the user's is
    // ever emptied; it goes with everything in it when the run ends.
    std::unique_ptr<QTemporaryDir> staging;
    // For /data/acme this makes a sibling such as /data/acme.import-Ab12Cd. absolutePath() drops a
    // trailing slash, which would otherwise put the new folder inside the company's own.
    if (local) {
        staging =
            std::make_unique<QTemporaryDir>(QDir(shell::DatabaseFolder).absolutePath() + ".import-XXXXXX");
        if (!staging->isValid())
            throw engine::EngineError(engine::IoError, N_("The folder '%1' could not be created"),
                                      {staging->path()});
    }
    {
        // started() is called only once the guard is held, so a refusal thrown by the guard comes
        // before the caller hears that tables are being touched.
        MaintenanceGuard guard(shell_, "frmImport");
        hooks_.started();
        if (local)
            fillStaging(staging->path(), folder);
        else
            fillTables(shell_.database(), folder);
    }
    closeCompany();
    if (local)
        swapIn(*staging, companyName);
    else
        reopen(companyName);
    // Users.DAT was among the tables replaced, so the login from before the import belongs to the
    // former company.
    shell::Login(shell_).run();
    return Outcome::Imported;
}

QString ImportRun::checkFolder(const QString& folder) const {
    if (shell::SampleCompanyOpen)
        throw ImportRefused(
            _("You cannot import previous version data to the Sample Data company.") + "\n" + sampleTip(),
            true);
    // Has to come before isCurrentDatabase(), because QDir takes an empty path for the program's
    // working directory.
    if (folder.isEmpty())
        throw ImportRefused(_("Database folder name must be entered"), true);
    if (isCurrentDatabase(folder))
        throw ImportRefused(_("Database to import from cannot be current database"), true);
    // Refuses a bare drive root: "C:\" has 3 characters, while "C:\a" has 4 and goes on to the
    // next test.
    if (folder.size() < 4)
        throw ImportRefused(_("Database folder name invalid"), true);
    if (!QFileInfo(folder).isDir())
        throw ImportRefused(_("The specified folder does not exist"), true);
    return folder;
}

QString ImportRun::oldCompanyName(const QString& folder) const {
    const QString cannotRead = _("Database data could not be read from ") + "'" + folder + "'";
    QString name;
    try {
        std::unique_ptr<engine::OldTable> company =
            engine::openOldCompanyFolder(folder)->openTable("Company.DAT");
        if (!company)
            throw ImportRefused(
                cannotRead + "..." + "\n\n" + _("Company.DAT is missing or cannot be read as a table."),
                false);
        if (company->next())
            name = company->value("CompanyName").toString();
    } catch (const engine::EngineError& e) {
        // A locked Company.DAT refuses the import while nothing has changed yet, whereas
        // ImportTable::run() only warns of a table it finds locked later and leaves it empty.
        if (e.code() == engine::TableInUse)
            throw ImportRefused(
                cannotRead + "\n" + ui::errorMessage(e) + "..." + "\n\n" +
                    _("Most likely because the old version of the program is running and needs to "
                      "be closed."),
                false);
        throw ImportRefused(cannotRead + "..." + "\n\n" + ui::errorMessage(e), false);
    }
    // Only the first 11 characters are compared, so a name that continues after them is refused as
    // well.
    if (name.left(11) == shell::kSampleCompanyName)
        // Stored in Spanish in the program and shown as it stands; only the tip is translated.
        throw ImportRefused(
            QString::fromUtf8("No puede importar desde la empresa de datos de muestra \"Sample Data\".\n\n") +
                sampleTip(),
            true);
    return name;
}

// Emptying first, in its own order, keeps one path for both backends: on the
// server it is what clears the company, in a new local file it finds nothing.
void ImportRun::fillTables(engine::Database& target, const QString& oldFolder) {
    std::unique_ptr<engine::OldCompanySource> source = engine::openOldCompanyFolder(oldFolder);
    // One object serves all the files, so its report gathers over the whole run.
    ImportTable import(target, *source);
    // Emptying and filling share this transaction: an error in the last table leaves before
    // commit() and undoes the first deletion too.
    engine::Transaction transaction(target);
    const QStringList& emptying = emptyingOrder();
    step(0);
    for (int i = 0; i < emptying.size(); ++i) {
        hooks_.status(_("Deleting ") + emptying[i]);
        engine::Table table(target, emptying[i]);
        // Must be set before open(). The close() below releases the table, which
        // ImportTable::run() later opens exclusively again.
        table.exclusive = true;
        table.open();
        table.emptyTable();
        table.close();
        step(i + 1);
    }
    const QStringList& importing = importOrder();
    step(0);
    for (int i = 0; i < importing.size(); ++i) {
        hooks_.status(_("Importing ") + importing[i]);
        // The report keeps the warnings of earlier tables, so only those added from this index on
        // are passed to the hook.
        const qsizetype warningsBefore = import.report().warnings.size();
        import.run(importing[i]);
        for (qsizetype w = warningsBefore; w < import.report().warnings.size(); ++w)
            hooks_.warning(import.report().warnings[w]);
        step(i + 1);
    }
    transaction.commit();
    // Copied only after the commit, so a failed run does not leave a half-filled report behind.
    report_ = import.report();
}

void ImportRun::fillStaging(const QString& staging, const QString& oldFolder) {
    engine::Database target(shell_.session(), "importDatabase");
    target.setDirectory(staging);
    target.open();
    // The tables have to exist first, since fillTables() opens each one to empty it.
    shell::CompanyTables(target).CreateCompanyTables();
    fillTables(target, oldFolder);
    // The file must be closed before swapIn() can move it into place.
    target.close();
}

void ImportRun::closeCompany() {
    closeCompanyTables(shell_);
    shell_.database().close();
}

// The former file waits in the staging folder until the imported company has
// opened; any failure before that puts it back and opens it again.
void ImportRun::swapIn(QTemporaryDir& staging, const QString& companyName) {
    const QString live = QDir(shell::DatabaseFolder).filePath(engine::Database::kFileName);
    // Lying inside the staging folder, the former file is deleted with it when run() ends well.
    const QString former = staging.filePath("former.DAT");
    const auto putBack = [&] {
        // Without a former file the first move never happened and the live file is still the
        // company; going on would delete it.
        if (!QFile::exists(former))
            return;
        // Clears the way, since rename() does not overwrite. After a failure at "former aside"
        // there is nothing here to remove; at "new in place" it is the imported file that goes.
        QFile::remove(live);
        if (!QFile::rename(former, live))
            staging.setAutoRemove(false);  // the former company must never go with the staging folder
    };
    try {
        renameOrThrow(live, former);
        hooks_.swapStep("former aside");
        renameOrThrow(staging.filePath(engine::Database::kFileName), live);
        hooks_.swapStep("new in place");
    } catch (...) {
        putBack();
        shell_.database().open();
        shell_.tblCompany().open();
        throw;
    }
    // By now the imported file is live, so a failed opening is undone in order: close whatever was
    // opened, put the former file back, open that.
    if (!shell::CompanyOpening(shell_).OpenCompany(companyName, shell::DatabaseFolder)) {
        closeCompany();
        putBack();
        shell_.database().open();
        shell_.tblCompany().open();
        throw std::runtime_error(
            _("The imported company could not be opened; the former company was kept.").toStdString());
    }
}

// Server counterpart of swapIn(): the tables were filled in place, so no file has to move.
void ImportRun::reopen(const QString& companyName) {
    if (!shell::CompanyOpening(shell_).OpenCompany(companyName, shell::DatabaseFolder))
        throw std::runtime_error(_("The imported company could not be opened.").toStdString());
}

// The maximum serves both passes because the two orders hold the same 56 files; each pass starts
// at 0 and ends at 56.
void ImportRun::step(int value) {
    hooks_.progress(value, int(importOrder().size()));
}

}  // namespace vorlix::maintenance
