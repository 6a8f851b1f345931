// The lines of the voucher open in an entry window: a private memory table
// "\Memory\JVLines" + slot, one per live line set and reused across its
// vouchers; the instance (1..3) numbers the windows holding one voucher, a
// fourth is refused. Also the per-line rules, the account entry checks and the running
// totals. The header is reached through the hooks, so this class needs no
// window and tests drive it directly.
#pragma once

#include "ledger/vouchers/entry/JVTotals.h"
#include "engine/Table.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace vorlix::ledger {

// One line as an import or a copy gives it; null ids mean "none".
struct JVLineValues {
    QVariant glAccountId, subAccount1Id, subAccount2Id, subAccount3Id;
    engine::Currency amount;  // debit positive
    QString lineDescription;
};

class JVLines {
public:
    explicit JVLines(engine::Database& db);
    ~JVLines();

    // Hooks to the header, set by the owner before open().
    std::function<void()> enterHeaderEdit;           // puts the header into edit; throws to refuse
    std::function<QString()> headerDescription;      // TransDescription
    std::function<void(engine::Currency)> setHeaderAmount;  // JVAmount = debit total
    std::function<void()> totalsChanged;             // the label must show totalsText()

    // Holds the voucher under the first free instance and opens the line table
    // emptied; fills it from "JVDet.DAT" when `fill`. Throws JVInstancesExhausted
    // when three windows hold the voucher, engine::EngineError otherwise.
    void open(qint64 jvid, bool fill);
    // Replaces the table's rows by the voucher's lines in "JVDet.DAT".
    void load();
    // Closes the line table and lets the voucher go (nothing when it is not open).
    void drop();
    bool isOpen() const { return instance_ > 0; }
    int instance() const { return instance_; }
    qint64 jvid() const { return jvid_; }
    // "\Memory\JVLines1" for the first line set of the database; kept across vouchers.
    QString tableName() const;

    engine::Table& table() { return *table_; }

    // The line events run while attached (the default); copy commands detach them
    // while they append lines and set the totals themselves.
    void attachEvents();
    void detachEvents();

    // Appends and posts one line through the line events (account checks, line
    // rules, totals). Throws JVLineError (the line is cancelled) when refused.
    void appendLine(const JVLineValues& line);
    // Appends one line as it is, without the line events; a positive amount is
    // its Debit, a negative one its Credit, and a zero amount neither.
    void appendCopiedLine(int seq, const JVLineValues& line);

    // Throws JVLineError on the first line whose description together with
    // `headerDescription` is longer than 60 characters; the first line is current after.
    void checkDescriptionLengths(const QString& headerDescription);
    // Saves a line being edited or inserted (its rules); an untouched new line is dropped.
    void postPending();
    void cancelPending();

    // Puts the current line into edit; with no line at all a new line is started.
    void editCurrentLine();
    // Clears the account of a grid column: "GLAccount" the account, "SubAccount1"..
    // "SubAccount3" that sub-account, "AccountNamewSubs" the account and all three
    // sub-accounts. Other columns, and a voucher without lines: nothing.
    void clearAccountColumn(const QString& column);
    // Saves the current line (its rules) and moves to the next one; after the
    // last line a new line is appended.
    void moveToNextLine();

    JVTotals totals;
    int nextLineSeq = 1;
    engine::Currency lineAmountBefore;
    QString lastLineDescription;
    // Totals from the header's JVAmount, and the next Seq from "JVDet.DAT".
    void resetFromHeader(engine::Currency jvAmount);
    QString totalsText() const { return totals.text(); }

private:
    void lineNewRecord(engine::Dataset& d);
    void lineBeforeInsert(engine::Dataset& d);
    void lineBeforeEdit(engine::Dataset& d);
    void lineBeforeDelete(engine::Dataset& d);
    void lineBeforePost(engine::Dataset& d);
    void lineAfterPost(engine::Dataset& d);
    void lineAfterDelete(engine::Dataset& d);
    void lineCalcFields(engine::Dataset& d);
    void checkAccountEntry(const engine::Field& f, engine::Table& list, bool mainAccount);
    void openLists();
    void addLineFields();
    void announceTotals();
    void findFieldPositions();
    void holdVoucher(qint64 jvid);
    void releaseVoucher();
    void prepareTable();

    engine::Database& db_;
    std::unique_ptr<engine::Table> table_;
    std::unique_ptr<engine::Table> accounts_, subAccounts_[3];
    qint64 jvid_ = 0;
    int instance_ = 0;
    int slot_ = 0;  // the line table's number, taken at the first open
    int vouchersInTable_ = 0;  // opened in the line table since it was made
    struct LineName {
        std::array<QVariant, 4> ids;  // GLAccountID, SubAccount1ID..SubAccount3ID
        QString name;
    };
    std::optional<LineName> lastLineName_;  // AccountNamewSubs last made, for the voucher
    // Where the line table keeps the fields its rules read, found at each open
    // (the table's layout never changes): a look-up by name for every read of
    // every change of a line cost more than the rules themselves.
    struct FieldPositions {
        int jvid = 0, seq = 0, accountId = 0, amount = 0, debit = 0, credit = 0, description = 0;
        int accountName = 0, namewSubs = 0;
        std::array<int, 3> subIds{}, subNames{};
    };
    FieldPositions at_;
    bool eventsAttached_ = true;
    bool droppingEmptyLine_ = false;
};

}  // namespace vorlix::ledger
