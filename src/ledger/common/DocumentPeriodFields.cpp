/*
 * Puts the period rules on the header's own fields as handlers, so they run on each validation or
 * change without the window calling them. The date's handler writes into the two period fields,
 * and it holds the header by reference, so the header must outlive it.
 */
#include "ledger/common/DocumentPeriodFields.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "ledger/common/FiscalPeriods.h"
#include "shell/ShellContext.h"
#include "shell/services/TwoDigitYear.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::ledger {

void bindPeriodFields(engine::Table& header) {
    shell::bindTwoDigitYear(header.fieldByName("GLYear"), _("Period invalid..."));
    header.fieldByName("GLPeriod").onValidate = [](engine::Field& f) {
        // Null passes, so an empty period is not refused here; 0 and 13 are.
        if (!f.isNull() && (f.asInteger() < 1 || f.asInteger() > 12))
            throw std::runtime_error(_("Period must be from 1 to 12").toStdString());
    };
}

void periodFollowsDate(engine::Table& header, const char* dateField) {
    header.fieldByName(dateField).onChange = [&header](engine::Field& f) {
        if (!f.asDate().isValid())
            return;
        // The year-end month is read at each change, so a new company setting applies from the
        // next date on.
        const auto p =
            fiscalPeriodOf(f.asDate(), CompanyPeriods::read(shell::shell().tblCompany()).yearEndMonth);
        header.fieldByName("GLPeriod").setValue(p.period);
        header.fieldByName("GLYear").setValue(p.year);
    };
}

}  // namespace vorlix::ledger
