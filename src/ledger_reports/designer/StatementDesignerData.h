// The tables of one statement designer window and what their events do: the
// header enters edit at the first change of anything, each table's snapshot
// is taken before its first change, new lines take the next Seq and LineNo,
// and the design rules refuse what they refuse. OK's and Cancel's work on the
// tables lives here too, so that the window only shows and routes.
#pragma once

#include "engine/Table.h"
#include "ledger_reports/designer/StatementSnapshots.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

namespace vorlix::ledger_reports {

// Where the focus goes with a refusal.
enum class DesignFocus { Title, ColumnFormat, Accounts, Totals };

class DesignRefused : public std::runtime_error {
  public:
    DesignRefused(const QString& message, DesignFocus focus)
        : std::runtime_error(message.toStdString()), focus(focus) {}
    DesignFocus focus;
};

class StatementDesignerData {
  public:
    explicit StatementDesignerData(engine::Database& db);

    // A new statement (its id taken from the control table, the header in
    // insert); false when the user gave up on a busy control table.
    bool startNew();
    // False when there is no such statement.
    bool startEdit(int stmtID);

    int stmtID() const { return stmtID_; }
    bool isNew() const { return tblFStmt.state() == engine::DatasetState::Insert; }

    engine::Table tblFStmt, tblFStmtLin, tblFStmtLAc, tblFStmtLTo, tblFStmtLinT;
    std::array<engine::Table, 3> tblGLAcSub;

    int NextSeq = 1, NextLineNo = 1;
    QString EditedLineType;  // the current line's type when its edit began; empty for a new line
    bool HeaderSaved = false;
    // Runs after the current line changed (moved, posted, deleted): the window
    // shows its properties.
    std::function<void()> lineChanged;

    // Puts the header into edit unless it is already edited or inserted.
    void enterHeaderEdit();
    bool headerPending() const;
    bool anythingPending() const;
    // A new header nobody changed (lines may have been entered).
    bool untouchedNew() const;
    bool currentLineIsDetail() const;
    bool hasLines();

    // Each posts or drops a pending line first, as the command needs.
    void deleteCurrentLine();
    void moveCurrentLine(bool up);
    void autoCreate(bool incomeStatement);
    // A link without a total is not saved.
    void postOrDropLink();
    void dropLinkWithoutTotal();

    // OK's work: the pending line, range and link, then the header, so that the
    // header stays in edit when anything is refused. Throws the refusal.
    void save();
    // Cancel's work: pending edits dropped, the snapshots written back in one
    // transaction, the header's edit abandoned. Throws when the restore failed
    // (the header then stays in edit).
    void restore();

  private:
    void setUpHeader();
    void setUpLines();
    void setUpRanges();
    void setUpLinks();
    void followLine();
    int currentSeq() const;
    void postPendingLine();
    void refreshLines(std::optional<int> seq);

    engine::Database& db_;
    int stmtID_ = 0;
    std::optional<StatementSnapshots> snapshots_;
    QString editedFrom_;
    int editedTotal_ = 0;
};

bool pending(const engine::Dataset& dataset);

}  // namespace vorlix::ledger_reports
