// The AR payments list's display fields: see PaymentListFields.h.
#include "receivables/paymentlist/PaymentListFields.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "receivables/PaidBy.h"
#include "shell/Globals.h"
#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

// Adds the columns that ARPmt does not store and sets how stored ones are shown. Sort order,
// calculated field and customer lookups are set at once, the lookups matching CustomerID in the
// shared customer table, which must be open for them. Display settings of stored fields wait in
// the afterOpen handler.
void prepareARPaymentListTable(engine::Table& t) {
    using engine::FieldType;
    t.setIndexName(kPaymentsByDate);
    engine::Table& customers = shell::TdmLookUps::ensureOpen(shell::lookUps().tblCustomer);
    // Seven characters hold a two-digit period with its year, as in "12/2026".
    t.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    t.addLookupField({"CustomerNo", FieldType::String, 10}, {"CustomerID"}, customers, {"CustomerID"},
                     "CustomerNo");
    t.addLookupField({"CustomerName", FieldType::String, 40}, {"CustomerID"}, customers, {"CustomerID"},
                     "CustomerName");
    t.addLookupField({"CustomerPhone", FieldType::String, 30}, {"CustomerID"}, customers, {"CustomerID"},
                     "Phone");
    t.addLookupField({"CustomerEMail", FieldType::String, 80}, {"CustomerID"}, customers, {"CustomerID"},
                     "EMail");
    t.onCalcFields = [](engine::Dataset& d) {
        // Without a period the text is empty, not a slash and a year.
        const engine::Field& period = d.fieldByName("GLPeriod");
        d.fieldByName("Periodppyyyy")
            .setValue(period.isNull() ? QString()
                                      : period.asString() + "/" + d.fieldByName("GLYear").asString());
    };
    t.afterOpen = [](engine::Dataset& d) {
        shell::DateEdit::bindDateField(d.fieldByName("PaymentDate"));
        // The section after the semicolon is for negative amounts: -1234.5 shows as (1,234.50).
        d.fieldByName("ChequeAmount").displayFormat = "#,###,##0.00# ;(#,###,##0.00#) ";
        // Only the shown text changes; the field keeps its code. The country is read at each
        // display, not when the handler is set.
        d.fieldByName("PaidBy").onGetText = [](const engine::Field& f, bool) {
            return PaidByText(int(f.asInteger()), shell::UserCountry == "United States");
        };
        for (const char* flag : {"Posted", "Reconciled"})
            d.fieldByName(flag).onGetText = [](const engine::Field& f, bool) {
                return f.asBoolean() ? _("Yes") : _("No");
            };
    };
}

}  // namespace vorlix::receivables
