/*
 * Holds the user rights as one table of field name, caption and tab, and finds the rights of a tab
 * by walking that table. The tab order, the captions and each tab's fields serve to lay out check
 * boxes. The two setters write rights into a dataset's current record but do not post it, so the
 * caller puts the record into edit or insert mode first and saves it afterwards. The data is
 * constant and no state is kept between calls. A right added to the table is picked up by the
 * lookups and setters without further change.
 */
#include "UserRights.h"

#include "engine/Dataset.h"
#include "ui/language/Translate.h"

namespace vorlix::maintenance {

namespace {

using T = RightsTab;

// Field order of the table; the captions are those of the window's check boxes.
// clang-format off
const std::vector<UserRight> kRights = {
    {"Security",       N_("Security"),              T::General},
    {"YourCompany",    N_("Your Company"),          T::General},
    {"Banks",          N_("Banks"),                 T::General},
    {"BankBook",       N_("Bank Book"),             T::General},
    {"BankRec",        N_("Bank Reconciliation"),   T::General},
    {"Currencies",     N_("Currencies"),            T::General},
    {"PackRepair",     N_("Pack/Repair"),           T::General},
    {"Import",         N_("Import"),                T::General},
    {"Purge",          N_("Purge Old Data"),        T::General},
    {"Vendors",        N_("Vendors"),               T::AP},
    {"APInvoices",     N_("AP Invoices"),           T::AP},
    {"APCheques",      N_("AP Payments"),           T::AP},
    {"VendorTypes",    N_("Vendor Types"),          T::AP},
    {"APReports",      N_("AP Reports"),            T::AP},
    {"Customers",      N_("Customers"),             T::AR},
    {"ARInvoices",     N_("AR Invoices"),           T::AR},
    {"ARPayments",     N_("AR Payments"),           T::AR},
    {"Salesmen",       N_("Salesmen"),              T::AR},
    {"CustomerTypes",  N_("Customer Types"),        T::AR},
    {"Items",          N_("Items"),                 T::Inventory},
    {"Taxes",          N_("Taxes"),                 T::AR},
    {"ARReports",      N_("AR Reports"),            T::AR},
    {"GLAccounts",     N_("GL Accounts"),           T::GL},
    {"JVs",            N_("JVs"),                   T::GL},
    {"GLBudget",       N_("GL Budget"),             T::GL},
    {"GLBalances",     N_("GL Totals"),             T::GL},
    {"GLHistory",      N_("GL History"),            T::GL},
    {"GLReports",      N_("GL Reports"),            T::GL},
    {"ItemTypes",      N_("Item Types"),            T::Inventory},
    {"ItemSubtypes",   N_("Item Subtypes"),         T::Inventory},
    {"Warehouses",     N_("Warehouses"),            T::Inventory},
    {"InvReceipts",    N_("Receipts"),              T::Inventory},
    {"InvAdjustments", N_("Adjustments"),           T::Inventory},
    {"InvTotals",      N_("Inventory Totals"),      T::Inventory},
    {"InvHistory",     N_("Inventory History"),     T::Inventory},
    {"InvReports",     N_("Inventory Reports"),     T::Inventory},
    {"SalesHistory",   N_("Sales History"),         T::SalesAnalysis},
    {"SalesReports",   N_("Sales Reports"),         T::SalesAnalysis},
    {"SalesCharts",    N_("Sales Charts"),          T::SalesAnalysis},
};
// clang-format on

}  // namespace

// Hands out the table itself, not a copy. It is filled during static initialisation, so a static
// initialiser in another file must not rely on it.
const std::vector<UserRight>& UserRights::all() {
    return kRights;
}

// The order is spelled out here, so a tab added to the enumeration does not appear until it is
// listed too.
const std::vector<RightsTab>& UserRights::tabs() {
    static const std::vector<RightsTab> order = {T::General, T::AP,        T::AR,
                                                 T::GL,      T::Inventory, T::SalesAnalysis};
    return order;
}

const char* UserRights::tabCaption(RightsTab tab) {
    switch (tab) {
        case T::General:
            return N_("General");
        case T::AP:
            return N_("AP");
        case T::AR:
            return N_("AR");
        case T::GL:
            return N_("GL");
        case T::Inventory:
            return N_("Inventory");
        case T::SalesAnalysis:
            return N_("Sales Analysis");
    }
    // Reached only with a value outside the cases above; the caller still gets a valid, empty
    // string and not a null pointer.
    return "";
}

// Filters the whole table because a tab's rights are not contiguous: Items sits among the AR rows
// and ItemTypes after the GL rows, yet both belong to Inventory.
QStringList UserRights::fieldsOf(RightsTab tab) {
    QStringList fields;
    for (const UserRight& right : kRights)
        if (right.tab == tab)
            fields << right.field;
    return fields;
}

void UserRights::setTab(engine::Dataset& users, RightsTab tab, bool allowed) {
    for (const UserRight& right : kRights)
        if (right.tab == tab)
            users.fieldByName(right.field).setValue(allowed);
}

// Writes false to each field instead of leaving it unset, so that a new record holds no null
// right.
void UserRights::clearAll(engine::Dataset& users) {
    for (const UserRight& right : kRights)
        users.fieldByName(right.field).setValue(false);
}

}  // namespace vorlix::maintenance
