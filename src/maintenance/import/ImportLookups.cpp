/*
 * Finds a single field of an already imported table by a key value. The four public lookups go
 * through find(), which opens a table on first need and keeps it in the member it was handed, so
 * later calls reuse it. accountId() also tells the shared report of a number that matched nothing.
 */
#include "ImportLookups.h"

namespace vorlix::maintenance {

namespace {

bool isEmpty(const QVariant& v) {
    return v.isNull() || v.toString().isEmpty();
}

}  // namespace

QVariant ImportLookups::find(std::unique_ptr<engine::Table>& table, const char* name, const char* keyField,
                             const QVariant& key, const char* resultField) {
    // An empty key returns null without opening the table, just as a failed match returns null;
    // accountId() tests the number again to tell the two apart.
    if (isEmpty(key))
        return {};
    if (!table) {
        table = std::make_unique<engine::Table>(db_, name);
        table->cacheLookups = true;
        table->open();
    }
    return table->lookup({keyField}, {key}, resultField);
}

QVariant ImportLookups::accountId(const QVariant& number, const QString& file, const QString& field) {
    const QVariant id = find(accounts_, "GLAccnt", "GLAccount", number, "GLAccountID");
    if (id.isNull() && !isEmpty(number))
        report_.addUnmatched({file, field, number.toString()});
    return id;
}

QVariant ImportLookups::vendorCurrency(const QVariant& vendorId) {
    return find(vendors_, "Vendor", "VendorID", vendorId, "CurrencyID");
}

QVariant ImportLookups::customerCurrency(const QVariant& customerId) {
    return find(customers_, "Customer", "CustomerID", customerId, "CurrencyID");
}

QVariant ImportLookups::itemId(const QVariant& itemNo) {
    return find(items_, "Item", "ItemNo", itemNo, "ItemID");
}

}  // namespace vorlix::maintenance
