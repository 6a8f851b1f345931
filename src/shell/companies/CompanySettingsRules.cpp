/*
 * Checks typed company settings against the books and the allowed values. A forward change of year
 * is refused by exception, while the checks before saving return the control at fault and its
 * message.
 */
#include "shell/companies/CompanySettingsRules.h"

#include "engine/Table.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::shell {

// Uses its own read-only table object, which lasts only for this call.
bool CompanySettingsRules::holdsRows(const QString& table) const {
    engine::Table t(db_, table);
    t.readOnly = true;
    t.open();
    return !t.isEmpty();
}

void CompanySettingsRules::checkFiscalYearForward(int oldYear, int newYear) const {
    if (newYear <= oldYear)
        return;
    const std::pair<const char*, QString> tables[] = {
        {"Jv.DAT", _("Journal Voucher(s) exist.")},
        {"APInv.DAT", _("AP Invoice(s) exist.")},
        {"ARInv.DAT", _("AR Invoice(s) exist.")},
        {"GLHist.DAT", _("GL History exists.")},
    };
    // The first table with rows supplies the reason; later ones are not opened.
    for (const auto& [table, line] : tables)
        if (holdsRows(table))
            throw std::runtime_error((_("Fiscal Year cannot be changed forward by typing here...") + "\n" + line +
                                      "\n" + _("Press Esc to undo.") + "\n" +
                                      _("Use the Year-End button to move the year forward"))
                                         .toStdString());
}

std::optional<CompanySettingsRules::Problem> CompanySettingsRules::checkBeforeSave(const engine::Dataset& company) {
    if (company.fieldByName("CompanyName").asString().trimmed().isEmpty())
        return Problem{Control::CompanyName, _("Field ") + _("'Company Name'") + _(" must have a value")};
    const qint64 year = company.fieldByName("FiscalYear").asInteger();  // Null reads as 0
    // Both limits are allowed: 1989 passes, 1988 does not, and an empty year fails as 0.
    if (year < kFirstFiscalYear || year > kLastFiscalYear)
        return Problem{Control::FiscalYear, _("Fiscal Year must be between 1989 and 2050")};
    return std::nullopt;
}

}  // namespace vorlix::shell
