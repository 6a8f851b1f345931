// Opening and closing a company on the shell's context: the folder and version
// checks, the repair of a damaged company table, the sample flag, and the
// closing of every module window before the database goes.
//
//   no company --OpenCompany()--> company open --Login::run()--> usable
//        ^                              |
//        +-------CloseCompany()---------+   (refused while a window stays open)
#pragma once

#include "shell/ShellContext.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vorlix::shell {

class CompanyOpening {
public:
    explicit CompanyOpening(ShellContext& shell) : shell_(shell) {}

    // Closes the open company first (CloseCompany; its refusal propagates). Local
    // mode: a missing folder, one without "company.DAT" or a read-only company
    // shows the error box and answers false, leaving DatabaseFolder unchanged; a
    // damaged company.DAT is offered the repair (No answers false). Then DatabaseFolder becomes
    // `folder`, the database opens on it and tblCompany opens. A company of another
    // version answers false after the version message. A damaged company table is
    // announced, repaired and reopened (true). Sets SampleCompanyOpen. Any other
    // error shows the error-opening message and answers false. An empty
    // `companyName` selects the messages without a company name.
    bool OpenCompany(const QString& companyName, const QString& folder);

    // True after an OpenCompany whose repair left the company table empty. The
    // main window then runs the company settings window, only after a successful
    // login, and stores markCompanyDataLost() in its record.
    bool companyDataLost() const { return companyDataLost_; }

    // Asks every module window to close (newest first), releases the hidden ones,
    // closes the company's tables and the database. Throws std::runtime_error
    // "All forms must be closed before changing to another company" when a window
    // stays open; the company then stays open, windows released before stay released.
    // Does nothing to the database when no company is open.
    void CloseCompany();

    // Called at CloseCompany, before the database closes, to close the tables
    // that live beyond the windows (the lookup data module's).
    std::function<void()> closeLongLivedTables;

    // Windows never asked to close at a company change, and those kept (not released).
    static const QStringList& windowsNotClosed();
    static bool keptAtCompanyChange(const QString& windowName);

private:
    bool openCompanyTable(const QString& companyName, const QString& folder);
    bool repairDamagedCompany(const QString& companyName, const QString& folder);
    bool repairCompanyTable(const QString& companyName, const QString& folder, const QString& engineMessage);
    void setSampleFlag(const QString& companyName);

    ShellContext& shell_;
    bool companyDataLost_ = false;
};

// Writes "Data lost: please re-enter" and fiscal year 1990 into the company
// record of `company` (appending it when the table is empty) and posts it.
void markCompanyDataLost(engine::Table& company);

// False, after "Cierre cualquier ventana de vista previa..." in an information
// box, when a report preview is open; the caller then ends its command.
bool CheckNoPreviewOpen();

}  // namespace vorlix::shell
