// Shows the new company dialog (TfrmCompanyDatabase) for the company commands
// and dialogs: as the form that creates the sample company, or for a company
// of the user's own. Each use creates the dialog anew and frees it afterwards.
#pragma once

#include "shell/companies/CompanyHost.h"

namespace vorlix::shell {

// "Create Sample Data": company name "Sample Data", locked, folder
// SharedDataFolder + "/Data". Answers the dialog's result (QDialog::Accepted
// once the sample company is created and open). `host` opens and logs in.
int ShowSampleDataForm(CompanyHost& host);
// The dialog with its own caption, for a new company; answers its result.
int ShowNewCompanyForm(CompanyHost& host);

// The same with the main window (frmVorlix) as host.
int ShowSampleDataForm();
int ShowNewCompanyForm();

}  // namespace vorlix::shell
