// The invoices list's display fields: see InvoiceListFields.h.
#include "receivables/invoicelist/InvoiceListFields.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "shell/services/DateEdit.h"
#include "ui/language/Translate.h"

#include <QDate>

namespace vorlix::receivables {

void prepareInvoiceListTable(engine::Table& t, engine::Table& customers) {
    using engine::FieldType;
    t.setIndexName(kInvoicesByDate);
    customers.readOnly = true;
    customers.cacheLookups = true;
    customers.readFields = {"CustomerNo", "CustomerName", "Phone", "EMail"};  // what the list's columns show
    if (!customers.active())
        customers.open();
    t.addCalculatedField({"Age", FieldType::Integer, 0});
    t.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    const auto customerField = [&](const char* name, int size, const char* source) {
        t.addLookupField({name, FieldType::String, size}, {"CustomerID"}, customers, {"CustomerID"}, source);
    };
    customerField("CustomerNo", 10, "CustomerNo");
    customerField("CustomerName", 40, "CustomerName");
    customerField("Phone", 30, "Phone");
    customerField("EMail", 80, "EMail");
    t.onCalcFields = [](engine::Dataset& d) {
        const engine::Field& date = d.fieldByName("InvoiceDate");
        if (date.isNull())
            d.fieldByName("Age").clear();
        else
            d.fieldByName("Age").setValue(date.asDate().daysTo(QDate::currentDate()));
        d.fieldByName("Periodppyyyy")
            .setValue(d.fieldByName("GLPeriod").asString() + "/" + d.fieldByName("GLYear").asString());
    };
    t.afterOpen = [](engine::Dataset& d) {
        shell::DateEdit::bindDateField(d.fieldByName("InvoiceDate"));
        for (const char* money : {"InvoiceAmount", "Owing"})
            d.fieldByName(money).displayFormat = kMoneyFormat;
        for (const char* flag : {"Printed", "Posted"})
            d.fieldByName(flag).onGetText = [](const engine::Field& f, bool) {
                return f.asBoolean() ? _("Yes") : _("No");
            };
    };
}

}  // namespace vorlix::receivables
