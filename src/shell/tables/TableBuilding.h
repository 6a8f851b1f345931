// Shorthands shared by the table definition files: the field types by their
// plain names, the required flag, all-descending indexes, and the field groups
// that several tables repeat (ledger account keys, contact persons, addresses).
#pragma once

#include "engine/TableDef.h"

#include <initializer_list>
#include <vector>

namespace vorlix::shell::tables {

using enum engine::FieldType;
using engine::TableDef;

constexpr bool Required = true;
constexpr bool Unique = true;
constexpr bool CaseInsensitive = true;

// Descending flags for an index that runs down on all of its `count` fields.
inline std::vector<bool> allDescending(int count) {
    return std::vector<bool>(count, true);
}

// A definition with a name and nothing else yet.
inline TableDef emptyTable(const QString& name) {
    TableDef t;
    t.name = name;
    return t;
}

// A numbering row: integer counters and nothing else.
inline TableDef counterTable(const QString& name, std::initializer_list<const char*> counters) {
    TableDef t = emptyTable(name);
    for (const char* counter : counters)
        t.add(counter, Integer);
    return t;
}

// A table keyed by an integer id whose name is unique whatever its case,
// indexed as the name field with a 1 behind it. Further fields go after the name.
inline TableDef namedTable(const QString& name, const QString& idField, const QString& nameField, int nameSize) {
    TableDef t = emptyTable(name);
    t.add(idField, Integer).str(nameField, nameSize);
    t.primary({idField}).idx(nameField + "1", {nameField}, Unique, CaseInsensitive);
    return t;
}

// VBalance and CBalance: one running balance per vendor or customer.
inline TableDef balanceTable(const QString& name, const QString& ownerIdField) {
    TableDef t = emptyTable(name);
    t.add(ownerIdField, Integer).add("Balance", Currency);
    t.primary({ownerIdField});
    return t;
}

// One single-field index per field, each named after its field.
inline void addFieldIndexes(TableDef& t, std::initializer_list<const char*> fields) {
    for (const char* field : fields)
        t.idx(field, {field});
}

// A GLAccountKey: the account id and its three sub-account ids, each
// prefixed (e.g. "Sales" gives SalesGLAccountID, SalesSubAccount1ID, ...).
inline void addAccountKey(TableDef& t, const QString& prefix = {}, bool accountRequired = false) {
    t.add(prefix + "GLAccountID", Integer, accountRequired)
        .add(prefix + "SubAccount1ID", Integer)
        .add(prefix + "SubAccount2ID", Integer)
        .add(prefix + "SubAccount3ID", Integer);
}

// The person fields shared by salesmen and customer and vendor contacts.
inline void addPersonFields(TableDef& t) {
    t.str("LastName", 30)
        .str("FirstName", 30)
        .str("JobTitle", 40)
        .str("BusinessPhone", 20)
        .str("BusinessPhoneExt", 10)
        .str("BusinessPhone2", 20)
        .str("BusinessPhone2Ext", 10)
        .str("HomePhone", 20)
        .str("Fax", 20)
        .str("Cellular", 20)
        .str("Pager", 20)
        .str("EMail", 40)
        .add("Notes", Memo);
}

// CContact and VContact: the contact persons of a customer or a vendor, keyed
// by the owner's id and a database-assigned contact id.
inline TableDef contactTable(const QString& name, const QString& ownerIdField) {
    TableDef t = emptyTable(name);
    t.add(ownerIdField, Integer).add("ContactID", AutoInc);
    addPersonFields(t);
    t.primary({ownerIdField, "ContactID"})
        .idx("FullName", {"LastName", "FirstName"}, false, CaseInsensitive)
        .idx(ownerIdField + "FullName", {ownerIdField, "LastName", "FirstName"}, false, CaseInsensitive);
    return t;
}

// The address block of customers and vendors, Contact to WebPage included.
inline void addAddressFields(TableDef& t) {
    t.str("AddressLine1", 35)
        .str("AddressLine2", 35)
        .str("City", 35)
        .str("StateProv", 20)
        .str("ZipCode", 10)
        .str("Country", 20)
        .str("Contact", 40)
        .str("Phone", 20)
        .str("Fax", 20)
        .str("EMail", 40)
        .str("WebPage", 30);
}

}  // namespace vorlix::shell::tables
