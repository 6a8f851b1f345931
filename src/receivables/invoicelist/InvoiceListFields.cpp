// The invoices list's display fields: see InvoiceListFields.h.
#include "receivables/invoicelist/InvoiceListFields.h"

#include "engine/CalcFields.h"
#include "engine/Field.h"
#include "engine/Table.h"
#include "platform/Today.h"
#include "shell/services/DateEdit.h"
#include "ui/language/Translate.h"

#include <QDate>

namespace vorlix::receivables {

namespace {

// The calculated fields of an invoice row.
class InvoiceListCalc {
  public:
    // Finds the five fields by name once and keeps references, so that set() can run for row after
    // row without further name lookups. The fields must outlive this object.
    explicit InvoiceListCalc(engine::Dataset& row)
        : date_(row.fieldByName("InvoiceDate")),
          period_(row.fieldByName("GLPeriod")),
          year_(row.fieldByName("GLYear")),
          age_(row.fieldByName("Age")),
          periodText_(row.fieldByName("Periodppyyyy")) {}
    void set() const {
        // An invoice without a date gets an empty Age, not a number. Otherwise 1 March seen on 31
        // March gives 30, and a date in the future gives a negative age.
        if (date_.isNull())
            age_.clear();
        else
            age_.setValue(date_.asDate().daysTo(platform::today()));
        // Period 3 of year 2026 gives "3/2026"; the longest usual form, "12/2026", just fills the
        // field's 7 characters.
        periodText_.setValue(period_.asString() + "/" + year_.asString());
    }

  private:
    const engine::Field &date_, &period_, &year_;
    engine::Field &age_, &periodText_;
};

}  // namespace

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
    // Each lookup matches the invoice's CustomerID to the same field in `customers`. A source
    // column must also be named in readFields above, or the lookup has nothing to read.
    const auto customerField = [&](const char* name, int size, const char* source) {
        t.addLookupField({name, FieldType::String, size}, {"CustomerID"}, customers, {"CustomerID"}, source);
    };
    customerField("CustomerNo", 10, "CustomerNo");
    customerField("CustomerName", 40, "CustomerName");
    customerField("Phone", 30, "Phone");
    customerField("EMail", 80, "EMail");
    engine::calculateWithFieldsFoundOnce<InvoiceListCalc>(t);
    // These settings need the fields of an open table, so they wait in a hook. It captures
    // nothing, so it can safely run after this function has returned.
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
