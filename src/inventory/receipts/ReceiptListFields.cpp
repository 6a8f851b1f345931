// The receipts list's display fields: see ReceiptListFields.h.
#include "inventory/receipts/ReceiptListFields.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "shell/services/DateEdit.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

// Prepares a closed receipts table for display: it picks the newest-first index, adds the
// calculated and lookup fields and sets the handlers that fill and format them. The table is left
// closed, so the caller opens it afterwards, and the lookup tables have to stay open as long as it
// is in use.
void prepareReceiptListTable(engine::Table& t, engine::Table& invoices) {
    using engine::FieldType;
    t.setIndexName("ReceiptDateReceiptNoDESC");
    engine::Table& warehouses = shell::TdmLookUps::ensureOpen(shell::lookUps().tblWarehse);
    engine::Table& vendors = shell::TdmLookUps::ensureOpen(shell::lookUps().tblVendor);
    // Seven characters hold a two-digit period with its year, such as 12/2024.
    t.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    t.addLookupField({"VendorNo", FieldType::String, 10}, {"VendorID"}, vendors, {"VendorID"}, "VendorNo");
    t.addLookupField({"VendorName", FieldType::String, 40}, {"VendorID"}, vendors, {"VendorID"},
                     "VendorName");
    t.addLookupField({"VendorPhone", FieldType::String, 30}, {"VendorID"}, vendors, {"VendorID"}, "Phone");
    t.addLookupField({"VendorEMail", FieldType::String, 80}, {"VendorID"}, vendors, {"VendorID"}, "EMail");
    t.addLookupField({"Warehouse", FieldType::String, 20}, {"WarehouseID"}, warehouses, {"WarehouseID"},
                     "WarehouseName");
    // Matched on ReceiptID, so the number comes from the invoice row and not from the receipt
    // itself.
    t.addLookupField({"InvoiceNo", FieldType::String, 10}, {"ReceiptID"}, invoices, {"ReceiptID"},
                     "InvoiceNo");
    // Joins the two numbers without padding: period 3 of 2024 reads 3/2024, so the text does not
    // sort by time.
    t.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("Periodppyyyy")
            .setValue(d.fieldByName("GLPeriod").asString() + "/" + d.fieldByName("GLYear").asString());
    };
    // Only the displayed text of Posted changes to Yes or No; the field's value stays boolean for
    // filters and code.
    t.afterOpen = [](engine::Dataset& d) {
        shell::DateEdit::bindDateField(d.fieldByName("ReceiptDate"));
        d.fieldByName("Posted").onGetText = [](const engine::Field& f, bool) {
            return f.asBoolean() ? _("Yes") : _("No");
        };
    };
}

}  // namespace vorlix::inventory
