// Accounts receivable: customers with their contacts and types, salesmen,
// sales taxes, customer balances, invoices with their lines, payments with
// their application to invoices, and the numbering rows.
#include "CompanyTableDefs.h"
#include "TableBuilding.h"

namespace vorlix::shell::tables {

TableDef CustomerTable() {
    TableDef t = emptyTable("Customer");
    t.add("CustomerID", Integer).str("CustomerNo", 10).str("CustomerName", 40);
    // Adds the customer's own address; the shipping address is spelled out at the end of this
    // table under ShipTo names, so a change to the shared address fields does not reach it.
    addAddressFields(t);
    t.add("Tax1ID", Integer)
        .add("Tax2ID", Integer)
        .str("Tax1ExemptionNo", 13)
        .str("Tax2ExemptionNo", 13)
        .str("TaxNo", 12)
        .add("CurrencyID", Integer)
        .add("CreditLimit", Currency)
        .add("DiscPC", Float)
        .add("DiscDays", Smallint)
        .add("NetDays", Smallint)
        .add("COD", Boolean)
        .add("Prepayment", Boolean)
        .str("TermsText", 40)
        .add("Suspended", Boolean)
        .add("PrintStatement", Boolean)
        .add("AllowBackorders", Boolean)
        .add("SalesmanID", Integer)
        .add("CustomerTypeID", Integer)
        .add("CustomerMessage", Memo)
        .add("Notes", Memo)
        .str("ShipToName", 40)
        .str("ShipToAddressLine1", 35)
        .str("ShipToAddressLine2", 35)
        .str("ShipToCity", 35)
        .str("ShipToStateProv", 20)
        .str("ShipToZipCode", 10)
        .str("ShipToCountry", 20);
    // Customer numbers are unique without regard to case, names may repeat. The three id indexes
    // find the customers of one type, salesman or currency.
    t.primary({"CustomerID"})
        .idx("CustomerNo", {"CustomerNo"}, Unique, CaseInsensitive)
        .idx("CustomerName1", {"CustomerName"}, false, CaseInsensitive)
        .idx("CustomerTypeID", {"CustomerTypeID"})
        .idx("SalesmanID", {"SalesmanID"})
        .idx("CurrencyID", {"CurrencyID"});
    return t;
}

TableDef CContactTable() {
    // Same layout as the vendor contacts, with CustomerID as the owner's column.
    return contactTable("CContact", "CustomerID");
}

TableDef CusTypeTable() {
    return namedTable("CusType", "CustomerTypeID", "TypeName", 40);
}

TableDef SalesmanTable() {
    TableDef t = emptyTable("Salesman");
    t.add("SalesmanID", Integer);
    addPersonFields(t);
    // The two name columns come from addPersonFields, so it has to run before they are used here.
    // First and last name together must be unique without regard to case: two salesmen may share
    // the last name "Smith", but "Smith, Ann" and "SMITH, ANN" clash.
    t.primary({"SalesmanID"}).idx("FullName", {"LastName", "FirstName"}, Unique, CaseInsensitive);
    return t;
}

TableDef TaxTable() {
    TableDef t = emptyTable("Tax");
    // Apart from the id, which is the key, all columns are Required, so a tax cannot be stored
    // without a rate or a ledger account. TaxCode is one character, the same width as Tax1Code and
    // Tax2Code on an invoice.
    t.add("TaxID", Integer)
        .str("TaxName", 20, Required)
        .add("Rate", Float, Required)
        .str("TaxCode", 1, Required)
        .str("TaxDescription", 20, Required)
        .add("TaxGLAccountID", Integer, Required);
    // Tax names must be unique without regard to case, while several taxes may use one ledger
    // account.
    t.primary({"TaxID"})
        .idx("TaxName1", {"TaxName"}, Unique, CaseInsensitive)
        .idx("TaxGLAccountID", {"TaxGLAccountID"});
    return t;
}

TableDef CBalanceTable() {
    // Built by the same function as VBalance, so a change to that layout affects customers and
    // vendors alike.
    return balanceTable("CBalance", "CustomerID");
}

TableDef CustCtlTable() {
    // The visible number and the internal id advance separately, as for vendors.
    return counterTable("CustCtl", {"NextCustomerNo", "NextCustomerID"});
}

TableDef ARInvTable() {
    TableDef t = emptyTable("ARInv");
    // The invoice has its own columns for payment terms, tax codes, tax rates and exchange rate,
    // although Customer, Tax and Currency hold such values too. A later change to one of those
    // rows therefore does not by itself alter a stored invoice.
    t.add("ARInvoiceID", Integer)
        .add("CustomerID", Integer)
        .str("InvoiceNo", 10)
        .add("WarehouseID", Integer)
        .str("Description", 60)
        .add("InvoiceDate", Date)
        .add("InvoiceAmount", Currency)
        .add("PaidAmount", Currency)
        .add("DiscTakenAmount", Currency)
        .add("WriteOffAmount", Currency)
        .add("Owing", Currency)
        .add("DiscPC", Float)
        .add("DiscDays", Smallint)
        .add("NetDays", Smallint)
        .add("COD", Boolean)
        .add("Prepayment", Boolean)
        .str("TermsText", 40)
        .str("PurchaseOrderNo", 15)
        .add("GLPeriod", Smallint)
        .add("GLYear", Smallint)
        .add("Printed", Boolean)
        .add("Posted", Boolean)
        .add("Tax1ID", Integer)
        .add("Tax2ID", Integer)
        .str("Tax1Code", 1)
        .str("Tax2Code", 1)
        .add("Tax1Rate", Float)
        .add("Tax2Rate", Float)
        .add("TaxableAmount1", Currency)
        .add("TaxableAmount2", Currency)
        .add("TaxableAmount3", Currency)
        .str("TaxableAmtCode1", 1)
        .str("TaxableAmtCode2", 1)
        .str("TaxableAmtCode3", 1)
        .add("ExchangeRate", Float)
        .add("CurrencyID", Integer)
        .add("POSPmtAmount", Currency)
        .add("POSPmtPaidBy", Smallint)
        .str("POSPmtReference", 8)
        .add("POSPmtBankID", Integer);
    // Here the invoice number is unique across all customers, unlike APInv, where it is unique per
    // vendor. CustomerIDInvoiceNo can thus do without Unique; it serves to list one customer's
    // invoices in number order.
    t.primary({"ARInvoiceID"})
        .idx("CustomerIDInvoiceNo", {"CustomerID", "InvoiceNo"})
        .idx("InvoiceNo", {"InvoiceNo"}, Unique);
    addFieldIndexes(t, {"CustomerID", "GLYear", "GLPeriod", "Posted", "Printed"});
    // Newest invoice date first. InvoiceNo is text, so within a date the order is that of
    // characters, not of numeric value.
    t.idx("InvoiceDateInvoiceNoDESC", {"InvoiceDate", "InvoiceNo"}, false, false, allDescending(2));
    addFieldIndexes(t, {"Owing", "CurrencyID", "POSPmtBankID"});
    return t;
}

TableDef ARInvDetTable() {
    TableDef t = emptyTable("ARInvDet");
    // Price, cost and tax codes are held on the line itself, separate from the values in Item, so
    // repricing an item leaves existing lines as they are.
    t.add("ARInvoiceID", Integer)
        .add("Seq", Integer)
        .add("Quantity", Float)
        .add("ItemID", Integer)
        .add("UnitPrice", Currency)
        .str("TaxCodes", 3)
        .add("Notes", Memo)
        .add("UnitCost", Currency)
        .add("PercentDiscount", Float)
        .add("UnitPriceB4Disc", Currency);
    // Seq numbers the lines within an invoice, and the same item may be on several lines.
    t.primary({"ARInvoiceID", "Seq"}).idx("ItemID", {"ItemID"});
    return t;
}

TableDef ARInvCtlTable() {
    // Both the id and the number are counted, since the number has to be unique over the whole
    // table.
    return counterTable("ARInvCtl", {"NextInvoiceID", "NextInvoiceNo"});
}

TableDef ARInvPmtTable() {
    TableDef t = emptyTable("ARInvPmt");
    // One row says how much of a payment went to an invoice, along with the discount taken and the
    // amount written off there. These amounts belong to the pair; ARInv has columns of the same
    // kind for the invoice as a whole.
    t.add("ARInvoiceID", Integer)
        .add("PaymentID", Integer)
        .add("Seq", Integer)
        .add("PaymentAmount", Currency)
        .add("DiscTakenAmount", Currency)
        .add("WriteOffAmount", Currency);
    // The prefix gives WriteOffGLAccountID and WriteOffSubAccount1ID to WriteOffSubAccount3ID, the
    // names indexed below. The key is not Required, as a row need not have a write-off.
    addAccountKey(t, "WriteOff");
    // A payment can be applied to an invoice once, so more for the same pair goes into the
    // existing row. PaymentIDSeq lists the invoices of one payment in line order.
    t.primary({"ARInvoiceID", "PaymentID"}).idx("PaymentIDSeq", {"PaymentID", "Seq"});
    addFieldIndexes(t, {"WriteOffGLAccountID", "WriteOffSubAccount1ID", "WriteOffSubAccount2ID",
                        "WriteOffSubAccount3ID", "PaymentID"});
    return t;
}

TableDef ARPmtTable() {
    TableDef t = emptyTable("ARPmt");
    t.add("PaymentID", Integer)
        .str("ChequeNo", 8)
        .add("CustomerID", Integer)
        .add("BankID", Integer)
        .add("GLYear", Smallint)
        .add("GLPeriod", Smallint)
        .add("PaymentDate", Date)
        .add("ChequeAmount", Currency)
        .add("Posted", Boolean)
        .add("Reconciled", Boolean)
        .add("PaidBy", Smallint);
    // Cheque numbers may repeat, even for one customer, as neither index is Unique; PaymentID
    // alone identifies the payment.
    t.primary({"PaymentID"})
        .idx("ChequeNo", {"ChequeNo"})
        .idx("CustomerIDChequeNo", {"CustomerID", "ChequeNo"});
    addFieldIndexes(t, {"BankID", "CustomerID", "Posted", "Reconciled"});
    // Newest payment date first, then the highest cheque number in text order.
    t.idx("PaymentDateChequeNoDESC", {"PaymentDate", "ChequeNo"}, false, false, allDescending(2));
    addFieldIndexes(t, {"GLYear", "GLPeriod", "PaidBy"});
    return t;
}

TableDef ARPmtCtlTable() {
    // Only the id needs a counter: ChequeNo is a text column without a uniqueness rule.
    return counterTable("ARPmtCtl", {"NextPaymentID"});
}

}  // namespace vorlix::shell::tables
