// The financial statement layouts: a statement, its lines, the account ranges
// that feed detail lines, the links that add lines into totals, and the
// numbering row of statement ids.
#include "CompanyTableDefs.h"
#include "TableBuilding.h"

namespace vorlix::shell::tables {

TableDef FStmtTable() {
    TableDef t = emptyTable("FStmt");
    t.add("StmtID", Integer, Required)
        .str("StmtTitle", 40, Required)
        .str("ColumnFormat", 40, Required)
        .add("Notes", Memo);
    // The title index is not unique, so two statements may share a title, and it takes "Balance"
    // and "BALANCE" as the same.
    t.primary({"StmtID"}).idx("StmtTitle1", {"StmtTitle"}, false, CaseInsensitive);
    return t;
}

// Holds the one counter and declares no key or index, since counterTable adds integer fields
// alone.
TableDef FStmtCtlTable() {
    return counterTable("FStmtCtl", {"NextStmtID"});
}

TableDef FStmtLinTable() {
    TableDef t = emptyTable("FStmtLin");
    t.add("StmtID", Integer, Required)
        .add("Seq", Integer)
        .add("LineNo", Integer)
        .str("LineHeading", 40)
        .str("LineType", 14, Required);
    // A line is identified by Seq, while LineNo is only indexed, so renumbering lines leaves the
    // key alone.
    t.primary({"StmtID", "Seq"}).idx("StmtIDLineNo", {"StmtID", "LineNo"});
    return t;
}

TableDef FStmtLAcTable() {
    TableDef t = emptyTable("FStmtLAc");
    t.add("StmtID", Integer, Required)
        .add("Seq", Integer, Required)
        .str("AccountFrom", 10, Required)
        .str("AccountTo", 10)
        .add("SubAccount1ID", Integer)
        .add("SubAccount2ID", Integer)
        .add("SubAccount3ID", Integer);
    // One line can take several ranges, but no two starting at the same account: 4000 and 6000 can
    // both feed Seq 3, while a second 4000 is a duplicate even with other sub-accounts.
    t.primary({"StmtID", "Seq", "AccountFrom"});
    return t;
}

TableDef FStmtLToTable() {
    TableDef t = emptyTable("FStmtLTo");
    t.add("StmtID", Integer, Required)
        .add("Seq", Integer, Required)
        .add("TotalLineSeq", Integer, Required)
        .add("SeqEntered", AutoInc);
    // A line may feed several totals, each of them once. The second index finds the lines behind a
    // total, the third lists a line's links in the order entered.
    t.primary({"StmtID", "Seq", "TotalLineSeq"})
        .idx("StmtIDTotalLineSeq", {"StmtID", "TotalLineSeq"})
        .idx("SeqEntered1", {"StmtID", "Seq", "SeqEntered"});
    return t;
}

}  // namespace vorlix::shell::tables
