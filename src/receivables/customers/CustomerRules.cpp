/*
 * Fills a new customer record and, at saving, tests it step by step, ending at the first problem
 * found. save runs check before the post, so a record that fails a check is not posted. The field
 * names and messages in kCustomerFields serve both the required-field test and the post.
 */
#include "receivables/customers/CustomerRules.h"

#include "engine/Table.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

namespace {

const shell::PartyFields kCustomerFields{"CustomerNo", "CustomerName", N_("Customer no."), N_("Customer Name"),
                                         N_("Customer no. must be unique")};

// A null, zero or negative default leaves the customer's field as it was. With DfltTax2ID at 0,
// Tax2ID is not touched, while 3 is copied as 3.
void takeDefault(engine::Dataset& customer, const char* field, const engine::Dataset& company,
                 const char* companyField) {
    const engine::Field& value = company.fieldByName(companyField);
    if (!value.isNull() && value.asInteger() > 0)
        customer.fieldByName(field).setValue(value.asInteger());
}

}  // namespace

void CustomerRules::fillNewCustomer(engine::Dataset& customer, const CustomerNumbers& numbers,
                                    const engine::Dataset& company) {
    customer.fieldByName("CustomerID").setValue(numbers.customerId);
    customer.fieldByName("CustomerNo").setValue(numbers.customerNo);
    takeDefault(customer, "CurrencyID", company, "DefaultCurrencyID");
    takeDefault(customer, "Tax1ID", company, "DfltTax1ID");
    takeDefault(customer, "Tax2ID", company, "DfltTax2ID");
    for (const char* off : {"COD", "Prepayment", "Suspended"})
        customer.fieldByName(off).setValue(false);
    for (const char* on : {"PrintStatement", "AllowBackorders"})
        customer.fieldByName(on).setValue(true);
}

std::optional<CustomerRules::Problem> CustomerRules::check(const engine::Dataset& customer) const {
    if (auto problem = shell::checkPartyRequired(customer, kCustomerFields))
        return problem;
    const QVariant salesman = customer.fieldByName("SalesmanID").value();
    // A blank id means that no salesman was chosen and passes; the lookup is for an id that has
    // been filled in.
    if (!shell::blankId(salesman) && !shell::rowExists(db_, "Salesman", "SalesmanID", salesman))
        return Problem{"SalesmanID", _("Salesman no longer exists")};
    const QVariant type = customer.fieldByName("CustomerTypeID").value();
    if (!shell::blankId(type) && !shell::rowExists(db_, "CusType", "CustomerTypeID", type))
        return Problem{"CustomerTypeID", _("Customer Type no longer exists")};
    // There is no blank test here, unlike for the salesman and the type, because a currency is
    // required.
    if (!shell::rowExists(db_, "Currency", "CurrencyID", customer.fieldByName("CurrencyID").value()))
        return Problem{"CurrencyID", _("Currency no longer exists")};
    return std::nullopt;
}

std::optional<CustomerRules::Problem> CustomerRules::save(engine::Table& customer) const {
    if (auto problem = check(customer))
        return problem;
    // Uniqueness of the number is left to the post and is not tested in check, so a caller of
    // check alone learns nothing about a duplicate.
    return shell::postParty(customer, kCustomerFields);
}

std::optional<QString> CustomerRules::currencyChangeRefusal(qint64 customerId) const {
    return shell::currencyChangeRefusal(db_, "ARInv", "CustomerID", customerId);
}

}  // namespace vorlix::receivables
