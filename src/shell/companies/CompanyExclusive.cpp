/*
 * Closes the company table and reopens it with the exclusive flag set.
 */
#include "shell/companies/CompanyExclusive.h"

#include "shell/ShellContext.h"
#include "engine/EngineError.h"

namespace vorlix::shell {

bool reopenCompanyExclusively(ShellContext& shell) {
    engine::Table& company = shell.tblCompany();
    company.close();
    company.exclusive = true;
    try {
        company.open();
        return true;
    } catch (const engine::EngineError& e) {
        // Cleared before the error code is examined, so that both the false answer and the rethrow
        // leave it off.
        company.exclusive = false;
        if (e.code() == engine::TableInUse)
            return false;
        throw;
    }
}

}  // namespace vorlix::shell
