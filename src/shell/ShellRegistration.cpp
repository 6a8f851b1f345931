/*
 * Gives the window registry one factory per form, so registering creates no window; each form is
 * built when its factory is called.
 */
#include "shell/ShellRegistration.h"

#include "shell/companies/CompanyForm.h"
#include "shell/currencies/CurrenciesForm.h"
#include "ui/windows/WindowRegistry.h"

namespace vorlix::shell {

void registerShellWindows() {
    ui::windowRegistry().registerWindow("frmCompany", [] { return new TfrmCompany(); });
    ui::windowRegistry().registerWindow("frmCurrencies", [] { return new TfrmCurrencies(); });
}

}  // namespace vorlix::shell
