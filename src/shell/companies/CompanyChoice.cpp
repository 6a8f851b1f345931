/*
 * Opens an existing company, logs in, and starts the new company wizard when the company table is
 * empty.
 */
#include "shell/companies/CompanyChoice.h"

#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/companies/CompanyMenu.h"

namespace vorlix::shell {

ChoiceOutcome OpenChosenCompany(CompanyHost& host, const QString& companyName, const QString& folder,
                                bool remoteSession, const std::function<void()>& beforeWizard) {
    if (!CompanyExists(companyName, folder, remoteSession))
        return ChoiceOutcome::SampleNotCreated;
    // The short circuit keeps Login from running on a company that did not open.
    if (!host.OpenCompany(companyName, folder) || !host.Login()) {
        host.EnableMenus(false);
        return ChoiceOutcome::Failed;
    }
    host.EnableMenus(true);
    // An empty table means the database was created but never described.
    if (shell().tblCompany().isEmpty()) {
        if (beforeWizard)
            beforeWizard();
        host.RunNewCompanyWizard(companyName);
    }
    return ChoiceOutcome::LoggedIn;
}

}  // namespace vorlix::shell
