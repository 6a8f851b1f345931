// The general ledger's tables: chart of accounts, the three sub-account lists,
// journal vouchers with their lines and numbering row, the posted history, the
// yearly totals and the budget with the totals' layout.
#include "CompanyTableDefs.h"
#include "TableBuilding.h"

namespace vorlix::shell::tables {

namespace {

// GLAcSub1, GLAcSub2 and GLAcSub3 are independent lists of one layout.
TableDef subAccountTable(const QString& name) {
    TableDef t = emptyTable(name);
    t.add("SubAccountID", Integer)
        .str("SubAccount", 5, Required)
        .str("SubAccountName", 12, Required)
        .add("Suspended", Boolean);
    // Code and name must each be unique within a list. Names are compared without regard to case,
    // so "North" and "NORTH" clash.
    t.primary({"SubAccountID"})
        .idx("SubAccountName1", {"SubAccountName"}, Unique, CaseInsensitive)
        .idx("SubAccount", {"SubAccount"}, Unique);
    return t;
}

// GLActual and GLBudget: one row per account key and year, an opening balance
// and the net change of each of the twelve periods.
TableDef ledgerTotalsTable(const QString& name) {
    TableDef t = emptyTable(name);
    // With an empty prefix the columns keep their plain names, GLAccountID and SubAccount1ID to
    // SubAccount3ID, which the keys below rely on.
    addAccountKey(t, {}, Required);
    t.add("GLYear", Smallint, Required).str("ActualBudget", 1, Required).add("OpeningBal", Currency);
    // Creates Amount1 to Amount12. The period is written without a leading zero, so period 3 is
    // Amount3; code that builds the name from a period must do the same.
    for (int period = 1; period <= 12; ++period)
        t.add(QString("Amount%1").arg(period), Currency);
    // ActualBudget is not part of the key, so one table holds a single row per account key and
    // year whatever that column contains.
    t.primary({"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID", "GLYear"});
    addFieldIndexes(t, {"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"});
    // Reaches all sub-account rows of an account for one year. The primary key cannot do this
    // directly, because the sub-accounts stand between the account and the year.
    t.idx("GLAccountIDYear", {"GLAccountID", "GLYear"});
    return t;
}

// The ids of the documents a subledger voucher comes from, in JV and GLHist.
void addSourceDocumentIds(TableDef& t) {
    // Both tables take these columns from here, so a change alters JV and GLHist together. None is
    // Required, as a voucher need not come from a document of each kind.
    t.add("VendorID", Integer)
        .add("APInvoiceID", Integer)
        .add("ChequeID", Integer)
        .add("CustomerID", Integer)
        .add("ARInvoiceID", Integer)
        .add("PaymentID", Integer)
        .add("AdjustmentID", Integer);
}

}  // namespace

TableDef GLAccntTable() {
    TableDef t = emptyTable("GLAccnt");
    t.add("GLAccountID", Integer)
        .str("GLAccount", 10, Required)
        .str("AccountName", 50, Required)
        .add("Notes", Memo)
        .add("AccountType", Smallint, Required)
        .add("RetainedEarnings", Boolean)
        .add("Suspended", Boolean);
    // Account numbers and names are both unique, the names without regard to case; many accounts
    // share an AccountType, so that index allows duplicates.
    t.primary({"GLAccountID"})
        .idx("AccountName1", {"AccountName"}, Unique, CaseInsensitive)
        .idx("GLAccount", {"GLAccount"}, Unique)
        .idx("AccountType", {"AccountType"});
    return t;
}

// All three lists call their key SubAccountID, and the same id may occur in each, so an id has a
// meaning only together with the list it belongs to.
TableDef GLAcSub1Table() {
    return subAccountTable("GLAcSub1");
}
TableDef GLAcSub2Table() {
    return subAccountTable("GLAcSub2");
}
TableDef GLAcSub3Table() {
    return subAccountTable("GLAcSub3");
}

TableDef JVTable() {
    TableDef t = emptyTable("JV");
    t.add("JVID", Integer)
        .add("GLYear", Smallint)
        .add("GLPeriod", Smallint)
        .add("JVNumber", Integer)
        .str("Source", 2)
        .str("TransType", 3)
        .add("TransDate", Date)
        .str("TransDescription", 60);
    addSourceDocumentIds(t);
    t.add("JVAmount", Currency).add("Posted", Boolean).add("AutoReverse", Boolean).add("Recurring", Boolean);
    // A voucher number is unique within its year and period, not overall: number 5 may exist in
    // period 1 and again in period 2. That is why JVNumber by itself is indexed without Unique.
    // The DESC index over the same three columns needs no Unique, since PeriodJVNumber already
    // refuses duplicates.
    t.primary({"JVID"})
        .idx("Source", {"Source"})
        .idx("TransType", {"TransType"})
        .idx("JVNumber", {"JVNumber"})
        .idx("Posted", {"Posted"})
        .idx("Recurring", {"Recurring"})
        .idx("PeriodJVNumber", {"GLYear", "GLPeriod", "JVNumber"}, Unique)
        .idx("PeriodJVNumberDESC", {"GLYear", "GLPeriod", "JVNumber"}, false, false, allDescending(3))
        .idx("PeriodDateJVNumber", {"GLYear", "GLPeriod", "TransDate", "JVNumber"})
        .idx("PeriodDateJVNumberDESC", {"GLYear", "GLPeriod", "TransDate", "JVNumber"}, false, false,
             allDescending(4))
        // Up on the text, latest voucher first among equal texts.
        .idx("Description_PeriodJVNumberDESC", {"TransDescription", "GLYear", "GLPeriod", "JVNumber"}, false,
             CaseInsensitive, {false, true, true, true});
    return t;
}

TableDef JVDetTable() {
    TableDef t = emptyTable("JVDet");
    t.add("JVID", Integer).add("Seq", Integer);
    addAccountKey(t);
    t.add("GLAmount", Currency).str("LineDescription", 30);
    // A voucher's lines are told apart by Seq, so the same account may appear on more than one
    // line of a voucher.
    t.primary({"JVID", "Seq"});
    addFieldIndexes(t, {"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID"});
    return t;
}

TableDef JVCtlTable() {
    // JVID and JVNumber are counted separately: the id identifies the row across all periods,
    // while the number has to be unique within a period only.
    return counterTable("JVCtl", {"NextJVID", "NextJVNumber"});
}

TableDef GLHistTable() {
    TableDef t = emptyTable("GLHist");
    t.add("GLHistID", AutoInc);
    addAccountKey(t, {}, Required);
    // Posted rows are stricter than vouchers: year, period, source, number, date and amount are
    // Required here but optional in JV, where a voucher may still be incomplete.
    t.add("GLYear", Smallint, Required)
        .add("GLPeriod", Smallint, Required)
        .str("Source", 2, Required)
        .str("TransType", 3)
        .add("JVNumber", Integer, Required)
        .add("TransDate", Date, Required)
        .add("Amount", Currency, Required)
        .str("TransDescription", 60);
    addSourceDocumentIds(t);
    t.add("JVID", Integer).add("Reconciled", Boolean).add("Reconciling", Boolean);
    // The first index leads with the whole account key, so the history of one account and
    // sub-account combination reads by period, date and voucher. The second lists everything
    // newest first and ends in GLHistID, because several rows can share one voucher number.
    t.primary({"GLHistID"})
        .idx("GLAccountIDPeriodDateJV", {"GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID",
                                         "GLYear", "GLPeriod", "TransDate", "JVNumber"})
        .idx("PeriodDateJVDESC", {"GLYear", "GLPeriod", "TransDate", "JVNumber", "GLHistID"}, false, false,
             allDescending(5));
    addFieldIndexes(
        t, {"GLPeriod", "GLYear", "GLAccountID", "SubAccount1ID", "SubAccount2ID", "SubAccount3ID", "JVID",
            "Source", "TransType", "TransDate", "Reconciled", "Reconciling"});
    return t;
}

TableDef GLActualTable() {
    // Actual and budget tables differ in name alone, so one period's column has the same name in
    // both.
    return ledgerTotalsTable("GLActual");
}
TableDef GLBudgetTable() {
    return ledgerTotalsTable("GLBudget");
}

}  // namespace vorlix::shell::tables
