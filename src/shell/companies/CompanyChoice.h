// Opening a company the user chose (File > Companies, the select company and
// welcome dialogs): an existing company is opened and logged into; a sample
// company not created yet is left to the caller, which offers to create it.
#pragma once

#include "shell/companies/CompanyHost.h"

#include <QString>
#include <functional>

namespace vorlix::shell {

enum class ChoiceOutcome {
    LoggedIn,          // open and logged in; menus enabled
    Failed,            // the open or the login failed; menus disabled
    SampleNotCreated,  // the sample company's folder holds no company yet; nothing done
};

// `remoteSession`: every entry names a server database and counts as existing.
// When the opened company has no company record, `beforeWizard` runs (a dialog
// hides itself) and the new company wizard follows with the company name.
// A window that refuses to close propagates as std::runtime_error.
ChoiceOutcome OpenChosenCompany(CompanyHost& host, const QString& companyName, const QString& folder,
                                bool remoteSession, const std::function<void()>& beforeWizard = {});

}  // namespace vorlix::shell
