/*
 * Sets up a closed payments table for display: its order, a computed period, vendor columns looked
 * up through VendorID, and the texts shown for coded values. The extra fields are added before the
 * table opens, while formats and text handlers are attached in afterOpen, when its fields can be
 * reached. Both callbacks capture the printed flag, which changes the text of a missing period and
 * the amount format. The lookups read the caller's vendor table, which therefore has to outlive
 * this one's use.
 */
#include "payables/paymentlist/APChequeListFields.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "payables/common/PaidBy.h"
#include "payables/paymentlist/APChequesListRules.h"
#include "shell/services/DateEdit.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

void prepareAPChequeListTable(engine::Table& t, engine::Table& vendors, bool printed) {
    using engine::FieldType;
    t.setIndexName(kPaymentsByDate);
    t.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    // Each added field finds the vendor whose VendorID equals the payment's and shows the named
    // source column of that record.
    const auto vendorField = [&](const char* name, int size, const char* source) {
        t.addLookupField({name, FieldType::String, size}, {"VendorID"}, vendors, {"VendorID"}, source);
    };
    vendorField("VendorNo", 10, "VendorNo");
    vendorField("VendorName", 40, "VendorName");
    vendorField("VendorPhone", 30, "Phone");
    vendorField("VendorEMail", 80, "EMail");
    t.onCalcFields = [printed](engine::Dataset& d) {
        const engine::Field& period = d.fieldByName("GLPeriod");
        // Period 3 of 2024 gives "3/2024"; "12/2024" fills the seven characters the field was
        // given.
        d.fieldByName("Periodppyyyy")
            .setValue(period.isNull() && !printed ? QString()
                                                  : period.asString() + "/" + d.fieldByName("GLYear").asString());
    };
    t.afterOpen = [printed](engine::Dataset& d) {
        shell::DateEdit::bindDateField(d.fieldByName("ChequeDate"));
        // The part after the semicolon formats negative amounts, which appear in parentheses.
        d.fieldByName("ChequeAmount").displayFormat =
            printed ? "#,###,##0.00#;(#,###,##0.00#)" : "#,###,##0.00# ;(#,###,##0.00#) ";
        d.fieldByName("PaidBy").onGetText = [](const engine::Field& f, bool) {
            return paidByText(int(f.asInteger()));
        };
        // A row without a ChequeID, as in an empty list, shows nothing. Otherwise the text depends
        // on the stored number and on the PaidBy code of the same row.
        d.fieldByName("ChequeNo").onGetText = [](const engine::Field& f, bool) {
            if (f.dataset().fieldByName("ChequeID").isNull())
                return QString();
            return apChequeReference(f.asString(), int(f.dataset().fieldByName("PaidBy").asInteger()));
        };
        for (const char* flag : {"Posted", "Reconciled"})
            d.fieldByName(flag).onGetText = [](const engine::Field& f, bool) {
                return f.asBoolean() ? _("Yes") : _("No");
            };
    };
}

}  // namespace vorlix::payables
