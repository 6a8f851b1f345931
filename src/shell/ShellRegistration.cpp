#include "ShellRegistration.h"

#include "CompanyForm.h"
#include "CurrenciesForm.h"
#include "ui/WindowRegistry.h"

namespace vorlix::shell {

void registerShellWindows() {
    ui::windowRegistry().registerWindow("frmCompany", [] { return new TfrmCompany(); });
    ui::windowRegistry().registerWindow("frmCurrencies", [] { return new TfrmCurrencies(); });
}

}  // namespace vorlix::shell
