// Saving a voucher from the entry window: the header checks (fiscal year,
// period ranges, source rules, description, lines and balance), then header and
// lines in one transaction over "JV" and "JVDet", so that a failure leaves
// neither written.
#pragma once

#include <QtGlobal>

namespace vorlix::engine {
class Database;
class Table;
}  // namespace vorlix::engine

namespace vorlix::ledger {

class JVLines;
struct CompanyPeriods;

class JVSave {
public:
    // tblJV: the header, in Edit or Insert state; lines: the open line table.
    JVSave(engine::Database& db, engine::Table& tblJV, JVLines& lines);

    // Runs the header checks (unless `skipChecks`, for unposting or a posted
    // voucher). A refusal throws JVLineError naming the field to focus (a new
    // empty line is appended first when debits or credits are missing); a
    // declined expected-range warning answers false and writes nothing.
    bool checkHeader(const CompanyPeriods& company);

    // Replaces the voucher's lines in "JVDet.DAT" by the line table's and posts
    // the header, in one transaction. A number already used in the period throws
    // JVLineError "JV no. already exists for this period" (field JVNumber);
    // any error rolls back and leaves the header in its edit state.
    void write();

private:
    engine::Database& db_;
    engine::Table& tblJV_;
    JVLines& lines_;
};

}  // namespace vorlix::ledger
