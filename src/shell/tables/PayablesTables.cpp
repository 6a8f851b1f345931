// Accounts payable: vendors with their contacts, types and default expense
// accounts, vendor balances, invoices with their distribution lines, payments
// with their application to invoices, and the numbering rows.
#include "CompanyTableDefs.h"
#include "TableBuilding.h"

namespace vorlix::shell::tables {

TableDef VendorTable() {
    TableDef t = emptyTable("Vendor");
    t.add("VendorID", Integer).str("VendorNo", 10).str("VendorName", 40);
    addAddressFields(t);
    t.add("Notes", Memo)
        .str("TaxNo", 12)
        .str("DefaultInvDescription", 40)
        .add("DiscPC", Float)
        .add("DiscDays", Smallint)
        .add("NetDays", Smallint)
        .add("DelayDays", Smallint)
        .add("CurrencyID", Integer)
        .add("VendorTypeID", Integer)
        .add("Suspended", Boolean);
    // Vendor numbers are unique without regard to case, while two vendors may bear the same name.
    // VendorNo is not Required, unlike ItemNo in the Item table.
    t.primary({"VendorID"})
        .idx("VendorNo", {"VendorNo"}, Unique, CaseInsensitive)
        .idx("VendorName1", {"VendorName"}, false, CaseInsensitive);
    addFieldIndexes(t, {"CurrencyID", "VendorTypeID"});
    return t;
}

TableDef VContactTable() {
    return contactTable("VContact", "VendorID");
}

TableDef VendTypeTable() {
    return namedTable("VendType", "VendorTypeID", "TypeName", 40);
}

TableDef VendGLACTable() {
    TableDef t = emptyTable("VendGLAC");
    t.add("VendorID", Integer).add("Seq", Integer).add("GLAccountID", Integer);
    // A vendor can have several default accounts, one per Seq, and the key keeps them in that
    // order. Unlike the invoice lines, these rows hold no sub-accounts.
    t.primary({"VendorID", "Seq"}).idx("GLAccountID", {"GLAccountID"});
    return t;
}

TableDef VBalanceTable() {
    return balanceTable("VBalance", "VendorID");
}

TableDef VendCtlTable() {
    // VendorNo is a text column of ten characters with its own counter beside the one for the
    // internal id.
    return counterTable("VendCtl", {"NextVendorNo", "NextVendorID"});
}

TableDef APInvTable() {
    TableDef t = emptyTable("APInv");
    t.add("APInvoiceID", Integer)
        .add("VendorID", Integer)
        .str("InvoiceNo", 10)
        .str("Description", 50)
        .add("InvoiceDate", Date)
        .add("DueDate", Date)
        .add("DiscountDate", Date)
        .add("InvoiceAmount", Currency)
        .add("PaidAmount", Currency)
        .add("DiscountAmount", Currency)
        .add("DiscPC", Float)
        .add("DiscountTaken", Boolean)
        .add("Owing", Currency)
        .str("PurchaseOrderNo", 10)
        .add("GLPeriod", Smallint)
        .add("GLYear", Smallint)
        .add("Posted", Boolean)
        .add("CurrencyID", Integer)
        .add("ReceiptID", Integer);
    // Invoice numbers need to be unique per vendor only: two vendors may both send a "100", but a
    // second "100" from the same vendor is refused.
    t.primary({"APInvoiceID"}).idx("VendorIDInvoiceNo", {"VendorID", "InvoiceNo"}, Unique);
    addFieldIndexes(t, {"InvoiceNo", "VendorID", "Posted"});
    // Newest invoice date first; numbers within a date are compared as text, so "9" comes before
    // "10".
    t.idx("InvoiceDateInvoiceNoDESC", {"InvoiceDate", "InvoiceNo"}, false, false, allDescending(2));
    addFieldIndexes(t, {"DueDate", "Owing", "CurrencyID", "ReceiptID"});
    return t;
}

TableDef APInvDetTable() {
    TableDef t = emptyTable("APInvDet");
    t.add("APInvoiceID", Integer).add("Seq", Integer);
    // Each line carries a full account key without a prefix, so its columns have the same names as
    // those of JVDet and GLHist.
    addAccountKey(t);
    t.add("GLAmount", Currency);
    t.primary({"APInvoiceID", "Seq"});
    addFieldIndexes(t, {"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"});
    return t;
}

TableDef APInvCtlTable() {
    // Only the id is counted here; ARInvCtl has a counter for the invoice number as well.
    return counterTable("APInvCtl", {"NextInvoiceID"});
}

TableDef APCheqTable() {
    TableDef t = emptyTable("APCheq");
    t.add("ChequeID", Integer)
        .str("ChequeNo", 8)
        .add("VendorID", Integer)
        .add("BankID", Integer)
        .add("GLYear", Smallint)
        .add("GLPeriod", Smallint)
        .add("ChequeDate", Date)
        .add("ChequeAmount", Currency)
        .add("Reconciled", Boolean)
        .add("Posted", Boolean)
        .add("Void", Boolean)
        .add("PaidBy", Smallint);
    // Neither cheque number index is Unique, so a number may repeat, for example for cheques drawn
    // on two banks. ChequeID is what identifies a payment.
    t.primary({"ChequeID"}).idx("ChequeNo", {"ChequeNo"}).idx("VendorIDChequeNo", {"VendorID", "ChequeNo"});
    addFieldIndexes(t, {"BankID", "VendorID", "Posted", "Reconciled"});
    // Newest cheque date first, then the highest number in text order.
    t.idx("ChequeDateChequeNoDESC", {"ChequeDate", "ChequeNo"}, false, false, allDescending(2));
    addFieldIndexes(t, {"GLYear", "GLPeriod", "PaidBy"});
    return t;
}

TableDef APInvChqTable() {
    TableDef t = emptyTable("APInvChq");
    // Links invoices and cheques in both directions: an invoice may be paid by several cheques and
    // a cheque may cover several invoices. PaymentAmount is the share of this one pair.
    t.add("APInvoiceID", Integer).add("ChequeID", Integer).add("Seq", Integer).add("PaymentAmount", Currency);
    // An invoice can appear once per cheque, so a further amount for the same pair has to go into
    // the existing row. ChequeIDSeq lists the invoices of a cheque in line order, which the
    // primary key, led by the invoice, cannot do.
    t.primary({"APInvoiceID", "ChequeID"})
        .idx("ChequeIDSeq", {"ChequeID", "Seq"})
        .idx("ChequeID", {"ChequeID"});
    return t;
}

TableDef APChqCtlTable() {
    // Counts ChequeID, not ChequeNo, which is a separate text column in APCheq.
    return counterTable("APChqCtl", {"NextChequeID"});
}

}  // namespace vorlix::shell::tables
