// The year end behind the company window's Year-End button: see YearEndRegistration.h.
#include "ledger/yearend/YearEndRegistration.h"

#include "ledger/yearend/YearEndClose.h"
#include "ledger/yearend/YearEndForm.h"
#include "shell/companies/CompanyForm.h"
#include "ui/controls/DBEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"

#include <memory>

namespace vorlix::ledger {

namespace {

QString closeQuestion(int fiscalYear) {
    const QString closing = QString::number(fiscalYear);
    return _("Year End: Permanently close %1?").arg(closing) + "\n\n" +
           _("GL balances have been carried forward, etc. so you can now print financial statements for %1.")
               .arg(fiscalYear + 1) +
           "  " + _("You can leave %1 open if there will be more transactions.").arg(closing);
}

// The roll leaves the record in edit for the window's OK to save; the window's
// fiscal-year rule stays quiet while the roll sets the year.
void rollCompany(shell::TfrmCompany& company) {
    company.setRolling(true);
    const bool rolled =
        company.dsCompany.guarded([&] { YearEndClose::rollCompanyRecord(company.tblCompany); });
    company.setRolling(false);
    // The window measures a typed year against the year its edit started with:
    // from now on that is the rolled year.
    if (rolled && company.tblCompany.beforeEdit)
        company.tblCompany.beforeEdit(company.tblCompany);
}

void runYearEnd(shell::TfrmCompany& company) {
    const int fiscalYear = int(company.tblCompany.fieldByName("FiscalYear").asInteger());
    std::unique_ptr<TfrmYearEnd> dialog;
    {
        ui::WaitCursor hourglass;
        dialog = std::make_unique<TfrmYearEnd>(fiscalYear);
    }
    if (ui::dialogs().runModal(*dialog) != QDialog::Accepted)
        return;
    company.editCompanyName->setFocus();
    // No keeps the year open; the openings written stay and a later run rewrites them.
    if (ui::dialogs().yesNo(closeQuestion(fiscalYear)) != ui::Answer::Yes)
        return;
    rollCompany(company);
}

}  // namespace

void registerYearEnd() {
    shell::TfrmCompany::YearEnd = runYearEnd;
}

}  // namespace vorlix::ledger
