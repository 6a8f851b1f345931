// The AP invoice list's display fields: see APInvoiceListFields.h.
#include "payables/invoicelist/APInvoiceListFields.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "platform/Today.h"
#include "shell/services/DateEdit.h"
#include "ui/language/Translate.h"

#include <QDate>

namespace vorlix::payables {

// Sets up the invoice table before it is opened: its order, two calculated fields, four fields
// looked up from the vendor table, and the formats that grid, report and export share. The
// calculations run through onCalcFields for a row at a time, while the formats wait for afterOpen.
// The lookups keep using the vendor table passed in, so it has to outlive the invoice table's use.
void prepareAPInvoiceListTable(engine::Table& t, engine::Table& vendors) {
    using engine::FieldType;
    t.setIndexName("InvoiceDateInvoiceNoDESC");
    // Seven characters hold the longest usual value, such as "12/2024".
    t.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    t.addCalculatedField({"Age", FieldType::Integer});
    const auto vendorField = [&](const char* name, int size, const char* source) {
        t.addLookupField({name, FieldType::String, size}, {"VendorID"}, vendors, {"VendorID"}, source);
    };
    vendorField("VendorNo", 10, "VendorNo");
    vendorField("VendorName", 40, "VendorName");
    vendorField("VendorPhone", 30, "Phone");
    vendorField("VendorEMail", 80, "EMail");
    t.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("Periodppyyyy")
            .setValue(d.fieldByName("GLPeriod").asString() + "/" + d.fieldByName("GLYear").asString());
        const engine::Field& date = d.fieldByName("InvoiceDate");
        engine::Field& age = d.fieldByName("Age");
        // An invoice dated 1 March has age 30 on 31 March; a date in the future gives a negative
        // age, and no date leaves the age empty.
        if (date.isNull())
            age.clear();
        else
            age.setValue(date.asDate().daysTo(platform::today()));
    };
    t.afterOpen = [](engine::Dataset& d) {
        shell::DateEdit::bindDateField(d.fieldByName("InvoiceDate"));
        shell::DateEdit::bindDateField(d.fieldByName("DueDate"));
        d.fieldByName("InvoiceAmount").displayFormat = kListAmountFormat;
        d.fieldByName("Owing").displayFormat = kListOwingFormat;
        // Changes only the text shown; the field itself stays a boolean, so filters can still
        // compare it with true.
        d.fieldByName("Posted").onGetText = [](const engine::Field& f, bool) {
            return f.asBoolean() ? _("Yes") : _("No");
        };
    };
}

}  // namespace vorlix::payables
