// The conversions of older layouts, in the order their conditions are tried.
// Several rows concern one table; the first whose condition holds wins.
#include "InventoryMovementType.h"
#include "TableConversion.h"

namespace vorlix::maintenance {

namespace {

using engine::OldTable;

// The lambda keeps only the pointer, so the name must outlive the list; the string literals passed
// below do.
std::function<bool(const OldTable&)> has(const char* field) {
    return [field](const OldTable& old) { return old.hasField(field); };
}
std::function<bool(const OldTable&)> lacks(const char* field) {
    return [field](const OldTable& old) { return !old.hasField(field); };
}

std::pair<QString, FieldRule> empty(const char* field) {
    return {field, [](const RowSource&) { return QVariant(); }};
}
std::pair<QString, FieldRule> constant(const char* field, QVariant value) {
    return {field, [value](const RowSource&) { return value; }};
}
std::pair<QString, FieldRule> oldValue(const char* field, const char* oldField) {
    return {field, [oldField](const RowSource& s) { return s.old.value(oldField); }};
}
// Turns the old account value into an id through the lookups; file and column go along with the
// value to tell where it came from.
std::pair<QString, FieldRule> account(const char* field, const char* oldField) {
    return {field, [oldField](const RowSource& s) {
                return s.lookups.accountId(s.old.value(oldField), s.file, oldField);
            }};
}
// Uses the number of the row being read as the new id, so the ids follow the order in which the
// rows are read.
std::pair<QString, FieldRule> readOrder(const char* field) {
    return {field, [](const RowSource& s) { return QVariant(s.readNumber); }};
}

// Rows 15 and 16: the year end needs exactly one retained-earnings account, so
// only the first Equity account read is marked and the report says which.
std::pair<QString, FieldRule> retainedEarnings() {
    constexpr qint64 kEquity = 5;
    return {"RetainedEarnings", [](const RowSource& s) {
                if (s.old.value("AccountType").toLongLong() != kEquity)
                    return QVariant(false);
                // The choice is kept in the report and not in the lambda, because the list is
                // built once and would serve any later run too. For account types 1, 5, 5, 5 the
                // rule gives false, true, false, false and adds two to othersLeftUnmarked.
                if (s.report.retainedEarnings) {
                    ++s.report.retainedEarnings->othersLeftUnmarked;
                    return QVariant(false);
                }
                // An old table may lack AccountName; the choice is then recorded with an empty
                // name.
                const QVariant name = s.old.hasField("AccountName") ? s.old.value("AccountName") : QVariant();
                s.report.retainedEarnings =
                    RetainedEarningsChoice{s.old.value("GLAccount").toString(), name.toString()};
                return QVariant(true);
            }};
}

// Returns the account's rule followed by three that leave the sub-accounts null. With the prefix
// "WriteOff" these are WriteOffSubAccount1ID to WriteOffSubAccount3ID; without one, SubAccount1ID
// to SubAccount3ID.
std::vector<std::pair<QString, FieldRule>> withSubAccountsEmpty(std::pair<QString, FieldRule> account,
                                                                const QString& prefix = {}) {
    std::vector<std::pair<QString, FieldRule>> fields{std::move(account)};
    for (int i = 1; i <= 3; ++i)
        fields.emplace_back(prefix + QString("SubAccount%1ID").arg(i),
                            [](const RowSource&) { return QVariant(); });
    return fields;
}

// The field rules of the two Currency.DAT rows differ only in the old column that holds the
// exchange gain or loss account, so that name is the parameter.
std::vector<std::pair<QString, FieldRule>> currencyAccounts(const char* gainLossOldField) {
    return {account("APGLAccountID", "APGLAccount"),
            account("APDiscGLAccountID", "APDiscGLAccount"),
            account("ARGLAccountID", "ARGLAccount"),
            account("ARDiscGLAccountID", "ARDiscGLAccount"),
            account("GainLossExchangeGLAccntID", gainLossOldField),
            account("DfltWriteOffGLAccountID", "DfltWriteOffGLAccount")};
}

FieldRule customerCurrency() {
    return [](const RowSource& s) { return s.lookups.customerCurrency(s.old.value("CustomerID")); };
}

// Rows 5 and 6: the price before discount is the price itself, the old override description the notes.
void priceAndNotes(engine::Table& row, const RowSource& s) {
    // Takes the price from the new row, not the old one, so UnitPrice must already be filled when
    // this runs.
    row.fieldByName("UnitPriceB4Disc").setValue(row.fieldByName("UnitPrice").value());
    row.fieldByName("Notes").setValue(s.old.value("ItemOvDesc"));
}

std::vector<Conversion> buildList() {
    std::vector<Conversion> list;
    const auto add = [&list](Conversion c) {
        // The number is the position in the list, starting at 1. Inserting a row renumbers those
        // after it, and the comments that cite row numbers must follow.
        c.number = int(list.size()) + 1;
        list.push_back(std::move(c));
    };
    add({.file = "APInv.DAT",
         .condition = lacks("CurrencyID"),
         .kind = FillKind::Lenient,
         .fields = {{"CurrencyID",
                     [](const RowSource& s) { return s.lookups.vendorCurrency(s.old.value("VendorID")); }}}});
    add({.file = "APInvDet.DAT",
         .condition = lacks("GLAccountID"),
         .kind = FillKind::Strict,
         .fields = withSubAccountsEmpty(account("GLAccountID", "GLAccount"))});
    // Must stand before the next row: a table that has BillToID and lacks CurrencyID meets both
    // conditions, and only this row carries BillToID over to CustomerID.
    add({.file = "ARInv.DAT",
         .condition = has("BillToID"),
         .kind = FillKind::Lenient,
         .fields = {oldValue("CustomerID", "BillToID"), {"CurrencyID", customerCurrency()}}});
    add({.file = "ARInv.DAT",
         .condition = lacks("CurrencyID"),
         .kind = FillKind::Lenient,
         .fields = {{"CurrencyID", customerCurrency()}}});
    // A table lacking ItemID, UnitPriceB4Disc and Notes meets the conditions of all three
    // ARInvDet.DAT rows and is taken here, where priceAndNotes supplies the last two. The third
    // row is reached only when the old table has both ItemID and UnitPriceB4Disc.
    add({.file = "ARInvDet.DAT",
         .condition = lacks("ItemID"),
         .kind = FillKind::Lenient,
         .fields = {{"ItemID", [](const RowSource& s) { return s.lookups.itemId(s.old.value("ItemNo")); }}},
         .afterFields = priceAndNotes});
    add({.file = "ARInvDet.DAT",
         .condition = lacks("UnitPriceB4Disc"),
         .kind = FillKind::OldSide,
         .afterFields = priceAndNotes});
    add({.file = "ARInvDet.DAT",
         .condition = lacks("Notes"),
         .kind = FillKind::Lenient,
         .fields = {oldValue("Notes", "ItemOvDesc")}});
    add({.file = "ARInvPmt.DAT",
         .condition = lacks("WriteOffGLAccountID"),
         .kind = FillKind::Strict,
         .fields = withSubAccountsEmpty(account("WriteOffGLAccountID", "WriteOffGLAccount"), "WriteOff")});
    // Reconciled is true for each payment here, the same value the after-fill rule for ARPmt.DAT
    // gives when the old table lacks the field.
    add({.file = "ARPmt.DAT",
         .condition = lacks("CustomerID"),
         .kind = FillKind::Strict,
         .fields = {oldValue("CustomerID", "BillToID"), constant("Reconciled", true), empty("PaidBy")}});
    add({.file = "Bank.DAT",
         .condition = lacks("BankGLAccountID"),
         .kind = FillKind::Strict,
         .fields = {account("BankGLAccountID", "BankGLAccount")}});
    {
        // Built as a named object since further fields are appended before it is handed to add.
        Conversion company{.file = "Company.DAT",
                           .condition = lacks("DfltSalesGLAccountID"),
                           .kind = FillKind::Strict,
                           .fields = {account("DfltSalesGLAccountID", "DfltSalesGLAccount"),
                                      constant("ARInvoiceStyle", 0), constant("ARInvoiceCopies", 1)}};
        // ApplicationVersion may be null here because the after-fill step stamps the current
        // version on the company row once the table is filled.
        for (const char* field :
             {"DfltCOGSGLAccountID", "DfltInventoryGLAccountID", "Phone", "TaxNo", "ARInvoiceMessage",
              "ApplicationVersion", "BackupOnExit", "EmailHost", "EmailUserID", "EmailPassword",
              "EmailFromName", "EmailFromAddress", "DfltTax1ID", "DfltTax2ID", "YearEndMonth"})
            company.fields.push_back(empty(field));
        add(std::move(company));
    }
    // Has to be tried before the next row, which a table with APExchangeGLAccount but no
    // APGLAccountID would satisfy too, and which reads the gain or loss account from another
    // column.
    add({.file = "Currency.DAT",
         .condition = has("APExchangeGLAccount"),
         .kind = FillKind::Strict,
         .fields = currencyAccounts("APExchangeGLAccount")});
    add({.file = "Currency.DAT",
         .condition = lacks("APGLAccountID"),
         .kind = FillKind::Strict,
         .fields = currencyAccounts("GainLossExchangeGLAccount")});
    // The row test works on text: an empty value drops the customer, while an id of 0 reads as "0"
    // and is kept.
    add({.file = "Customer.DAT",
         .condition = has("BillToNo"),
         .kind = FillKind::OldSide,
         // The old filter "CurrencyID <> null": customers without a currency are left out.
         .keepRow = [](const OldTable& old) { return !old.value("CurrencyID").toString().isEmpty(); },
         .oldFieldsLeftOut = {"BillToNo", "BillToOnly"},
         .oldFieldsMustExist = true});
    // A table that lacks both fields is taken here and never gets to the next row, so this one has
    // to set RetainedEarnings itself. The next row serves tables that already have GLAccountID.
    add({.file = "GLAccnt.DAT",
         .condition = lacks("GLAccountID"),
         .kind = FillKind::Strict,
         .fields = {readOrder("GLAccountID"), retainedEarnings()}});
    add({.file = "GLAccnt.DAT",
         .condition = lacks("RetainedEarnings"),
         .kind = FillKind::Strict,
         .fields = {retainedEarnings()}});
    add({.file = "GLActual.DAT",
         .condition = lacks("GLAccountID"),
         .kind = FillKind::Strict,
         .fields = withSubAccountsEmpty(account("GLAccountID", "GLAccount"))});
    add({.file = "GLBudget.DAT",
         .condition = lacks("GLAccountID"),
         .kind = FillKind::Strict,
         .fields = withSubAccountsEmpty(account("GLAccountID", "GLAccount"))});
    {
        Conversion history{.file = "GLHist.DAT",
                           .condition = lacks("GLAccountID"),
                           .kind = FillKind::Strict,
                           .fields = withSubAccountsEmpty(account("GLAccountID", "GLAccount"))};
        for (const char* field : {"JVID", "AdjustmentID"})
            history.fields.push_back(empty(field));
        history.fields.push_back(constant("Reconciled", false));
        history.fields.push_back(constant("Reconciling", false));
        add(std::move(history));
    }
    add({.file = "IHist.DAT",
         .condition =
             [](const OldTable& old) {
                 // The test is on the type of TransType, since its presence alone does not tell
                 // the layouts apart. A text type means values that still need translating; a
                 // table without the field gives a null pointer and does not match.
                 const engine::FieldDef* f = old.field("TransType");
                 return f && (f->type == engine::FieldType::String || f->type == engine::FieldType::Memo);
             },
         .kind = FillKind::Strict,
         .fields = {{"TransType", [](const RowSource& s) {
                         return inventoryMovementType(s.old.value("TransType").toString(),
                                                      s.old.value("TransDescription").toString());
                     }}}});
    {
        Conversion item{.file = "Item.DAT",
                        .condition = lacks("SalesGLAccountID"),
                        .kind = FillKind::Strict,
                        .fields = {account("SalesGLAccountID", "SalesGLAccount"),
                                   readOrder("ItemID"),
                                   {"ItemTypeID", [](const RowSource& s) {
                                        // An old table without SalesGLAccountID may or may not
                                        // have ItemTypeID, so the field is checked before it is
                                        // read.
                                        return s.old.hasField("ItemTypeID") ? s.old.value("ItemTypeID")
                                                                            : QVariant();
                                    }}}};
        for (const char* field :
             {"COGSGLAccountID", "InventoryGLAccountID", "WgtAvgCost", "StandardCost", "ItemSubtypeID",
              "SalesSubAccount1ID", "SalesSubAccount2ID", "SalesSubAccount3ID", "COGSSubAccount1ID",
              "COGSSubAccount2ID", "COGSSubAccount3ID", "InventorySubAccount1ID", "InventorySubAccount2ID",
              "InventorySubAccount3ID"})
            item.fields.push_back(empty(field));
        add(std::move(item));
    }
    {
        Conversion lines{.file = "JVDet.DAT",
                         .condition = lacks("GLAccountID"),
                         .kind = FillKind::Strict,
                         .fields = withSubAccountsEmpty(account("GLAccountID", "GLAccount"))};
        lines.fields.push_back(empty("LineDescription"));
        add(std::move(lines));
    }
    add({.file = "Tax.DAT",
         .condition = lacks("TaxGLAccountID"),
         .kind = FillKind::Strict,
         .fields = {account("TaxGLAccountID", "TaxGLAccount")}});
    return list;
}

}  // namespace

// Built on the first call and then shared. The reference stays valid until the program ends, and
// the order of the rows is part of their meaning.
const std::vector<Conversion>& conversionList() {
    static const std::vector<Conversion> list = buildList();
    return list;
}

}  // namespace vorlix::maintenance
