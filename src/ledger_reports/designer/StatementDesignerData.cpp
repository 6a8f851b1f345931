/*
 * Wires the designer's tables to the design rules through their events and runs the window's
 * commands on top of that. startNew or startEdit must succeed before the commands, as they create
 * the snapshots and open the tables. Scrolling posts a pending range or link of the line being
 * left, and followLine then narrows both tables to the new line. Some commands write through
 * queries behind the open tables, so they first post or cancel pending edits and refresh
 * afterwards. The handlers hold this, so the object must stay at one address once set up.
 */
#include "ledger_reports/designer/StatementDesignerData.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "ledger_reports/designer/StatementAutoCreate.h"
#include "ledger_reports/designer/StatementDesignRules.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger_reports {

namespace {

void cancelPending(engine::Dataset& dataset) {
    if (pending(dataset))
        dataset.cancel();
}

// Another workstation may save the same key between the check before the post
// and the write: the engine's refusal then reads like the check's.
engine::Dataset::ErrorEvent refuseTakenKey(const std::function<QString()>& message, DesignFocus focus) {
    return [message, focus](engine::Dataset&, const engine::EngineError& error) {
        if (error.code() == engine::KeyViolation)
            throw DesignRefused(message(), focus);
        return engine::ErrorAction::Fail;
    };
}

// Blanks count as empty. The label arrives untranslated, marked by N_ at the caller, and is
// translated here.
QString emptyRefusal(const engine::Field& field, const char* label) {
    return field.asString().trimmed().isEmpty() ? _("Field '%1' must have a value").arg(_(label)) : QString();
}

}  // namespace

bool pending(const engine::Dataset& dataset) {
    return dataset.state() == engine::DatasetState::Edit || dataset.state() == engine::DatasetState::Insert;
}

// Binds the tables without opening them. FStmtLin is bound twice: tblFStmtLin carries the user's
// position and edits, while tblFStmtLinT answers lookups of totals without moving it.
StatementDesignerData::StatementDesignerData(engine::Database& db)
    : tblFStmt(db, "FStmt"),
      tblFStmtLin(db, "FStmtLin"),
      tblFStmtLAc(db, "FStmtLAc"),
      tblFStmtLTo(db, "FStmtLTo"),
      tblFStmtLinT(db, "FStmtLin"),
      tblGLAcSub{engine::Table(db, "GLAcSub1"), engine::Table(db, "GLAcSub2"), engine::Table(db, "GLAcSub3")},
      db_(db) {
    tblFStmt.name = "tblFStmt";
    tblFStmtLin.name = "tblFStmtLin";
    tblFStmtLAc.name = "tblFStmtLAc";
    tblFStmtLTo.name = "tblFStmtLTo";
    tblFStmtLinT.name = "tblFStmtLinT";
}

bool StatementDesignerData::startNew() {
    const std::optional<int> id = takeStatementID(db_);
    if (!id)
        return false;
    stmtID_ = *id;
    setUpHeader();
    // Must be set before insert(), which fills the new record through it.
    tblFStmt.onNewRecord = [this](engine::Dataset& header) {
        header.fieldByName("StmtID").setValue(stmtID_);
    };
    tblFStmt.insert();
    setUpLines();
    return true;
}

bool StatementDesignerData::startEdit(int stmtID) {
    stmtID_ = stmtID;
    setUpHeader();
    // The header stays in browse here; the first change puts it into edit and so loads the line
    // counters.
    if (!tblFStmt.findKey({stmtID}))
        return false;
    setUpLines();
    return true;
}

void StatementDesignerData::setUpHeader() {
    snapshots_.emplace(stmtID_);
    tblFStmt.open();
    tblFStmt.fieldByName("StmtTitle").displayLabel = _("Statement Title");
    tblFStmt.fieldByName("ColumnFormat").displayLabel = _("Column Format");
    tblFStmt.beforeInsert = [this](engine::Dataset&) { NextSeq = NextLineNo = 1; };
    // Runs before a new line can be numbered, because a line insert goes through enterHeaderEdit
    // first. With a highest stored Seq of 7, the next line gets 8.
    tblFStmt.beforeEdit = [this](engine::Dataset&) {
        const NextLine next = nextLineOf(db_, stmtID_);
        NextSeq = next.seq;
        NextLineNo = next.lineNo;
    };
    tblFStmt.beforePost = [](engine::Dataset& header) {
        const engine::Field& title = header.fieldByName("StmtTitle");
        const engine::Field& format = header.fieldByName("ColumnFormat");
        // The empty checks come first, so headerRefusal judges two filled values. A throw here
        // stops the post and the header stays pending.
        if (const QString empty = emptyRefusal(title, N_("Statement Title")); !empty.isEmpty())
            throw DesignRefused(empty, DesignFocus::Title);
        if (const QString empty = emptyRefusal(format, N_("Column Format")); !empty.isEmpty())
            throw DesignRefused(empty, DesignFocus::ColumnFormat);
        const QString refusal = headerRefusal(title.asString(), format.asString());
        if (!refusal.isEmpty())
            throw DesignRefused(refusal, DesignFocus::ColumnFormat);
    };
    tblFStmt.afterPost = [this](engine::Dataset&) { HeaderSaved = true; };
}

void StatementDesignerData::setUpLines() {
    tblFStmtLinT.setIndexName("StmtIDLineNo");
    tblFStmtLinT.readOnly = true;
    tblFStmtLinT.open();
    tblFStmtLinT.setRange({stmtID_}, {stmtID_});
    for (int i = 0; i < 3; ++i) {
        tblGLAcSub[i].cacheLookups = true;
        tblGLAcSub[i].readOnly = true;
        tblGLAcSub[i].open();
    }
    // followLine sets ranges on the tables opened here, so they must be open before it first runs
    // at the end of this method.
    setUpRanges();
    setUpLinks();

    tblFStmtLin.setIndexName("StmtIDLineNo");
    tblFStmtLin.open();
    tblFStmtLin.setRange({stmtID_}, {stmtID_});
    engine::Field& lineType = tblFStmtLin.fieldByName("LineType");
    lineType.displayLabel = _("Line Type");
    // Judged against the type the line had when its edit began, not the last one tried, so a
    // stored detail line with ranges is refused Heading even after stepping through other detail
    // types.
    lineType.onValidate = [this](engine::Field& type) {
        const QString refusal =
            typeChangeRefusal(db_, stmtID_, currentSeq(), lineTypeOf(EditedLineType), type.asString());
        if (!refusal.isEmpty())
            throw std::runtime_error(refusal.toStdString());
    };
    tblFStmtLin.onNewRecord = [this](engine::Dataset& line) { line.fieldByName("StmtID").setValue(stmtID_); };
    // The order counts: the header's edit loads NextSeq and NextLineNo, the snapshot must precede
    // the write, and clearing the type keeps the previous line's out of the check above.
    tblFStmtLin.beforeInsert = [this](engine::Dataset&) {
        enterHeaderEdit();
        snapshots_->takeLines(db_);
        EditedLineType.clear();
    };
    tblFStmtLin.beforeEdit = [this](engine::Dataset& line) {
        enterHeaderEdit();
        snapshots_->takeLines(db_);
        EditedLineType = line.fieldByName("LineType").asString();
    };
    tblFStmtLin.beforePost = [this](engine::Dataset& line) {
        if (const QString empty = emptyRefusal(line.fieldByName("LineType"), N_("Line Type"));
            !empty.isEmpty())
            throw std::runtime_error(empty.toStdString());
        // Numbers are given at the post, so a cancelled new line uses none. With NextSeq at 8 the
        // line takes 8 and leaves 9 for the next; an edited line keeps its Seq, on which its
        // ranges and links hang.
        if (line.fieldByName("Seq").isNull())
            line.fieldByName("Seq").setValue(NextSeq++);
        if (line.fieldByName("LineNo").isNull())
            line.fieldByName("LineNo").setValue(NextLineNo++);
    };
    // A pending range or link belongs to the line being left, so it is posted before followLine
    // moves the ranges away.
    tblFStmtLin.beforeScroll = [this](engine::Dataset&) {
        if (pending(tblFStmtLAc))
            tblFStmtLAc.post();
        postOrDropLink();
    };
    // The lookup copy is refreshed first, so that links show the current headings of their totals.
    const auto moved = [this](engine::Dataset&) {
        tblFStmtLinT.refresh();
        followLine();
    };
    tblFStmtLin.afterPost = moved;
    tblFStmtLin.afterScroll = moved;
    tblFStmtLin.afterCancel = moved;
    followLine();
}

void StatementDesignerData::setUpRanges() {
    tblFStmtLAc.open();
    tblFStmtLAc.fieldByName("AccountFrom").displayLabel = _("From");
    tblFStmtLAc.fieldByName("AccountTo").displayLabel = _("To");
    for (int i = 0; i < 3; ++i) {
        // Column and list go in step: SubAccount1ID takes its text from tblGLAcSub[0],
        // SubAccount3ID from tblGLAcSub[2].
        engine::Field& sub = tblFStmtLAc.fieldByName(QString("SubAccount%1ID").arg(i + 1));
        sub.displayLabel = _("Sub%1").arg(i + 1);
        engine::Table& list = tblGLAcSub[i];
        sub.onGetText = [&list](const engine::Field& f, bool) {
            return f.isNull() ? QString()
                              : list.lookup({"SubAccountID"}, {f.value()}, "SubAccount").toString();
        };
    }
    tblFStmtLAc.onNewRecord = [this](engine::Dataset& range) {
        range.fieldByName("StmtID").setValue(stmtID_);
        range.fieldByName("Seq").setValue(currentSeq());
    };
    // Posting the line first gives it its Seq; otherwise a range entered under a new line would be
    // keyed to -1. Clearing editedFrom_ makes rangeRefusal treat the From as new.
    tblFStmtLAc.beforeInsert = [this](engine::Dataset&) {
        postPendingLine();
        enterHeaderEdit();
        snapshots_->takeRanges(db_);
        editedFrom_.clear();
    };
    tblFStmtLAc.beforeEdit = [this](engine::Dataset& range) {
        postPendingLine();
        enterHeaderEdit();
        snapshots_->takeRanges(db_);
        editedFrom_ = range.fieldByName("AccountFrom").asString();
    };
    tblFStmtLAc.beforeDelete = [this](engine::Dataset&) {
        enterHeaderEdit();
        snapshots_->takeRanges(db_);
    };
    tblFStmtLAc.beforePost = [this](engine::Dataset& range) {
        const QString refusal = rangeRefusal(db_, stmtID_, currentSeq(),
                                             range.fieldByName("AccountFrom").asString(), editedFrom_);
        if (!refusal.isEmpty())
            throw DesignRefused(refusal, DesignFocus::Accounts);
    };
    tblFStmtLAc.onPostError = refuseTakenKey(rangeTakenMessage, DesignFocus::Accounts);
}

void StatementDesignerData::setUpLinks() {
    tblFStmtLTo.setIndexName("SeqEntered1");
    tblFStmtLTo.open();
    engine::Field& total = tblFStmtLTo.fieldByName("TotalLineSeq");
    total.displayLabel = _("Total");
    // The link stores the Seq of its total line; the user sees that line's heading, found in the
    // lookup copy.
    total.onGetText = [this](const engine::Field& f, bool) {
        return f.isNull()
                   ? QString()
                   : tblFStmtLinT.lookup({"StmtID", "Seq"}, {stmtID_, f.value()}, "LineHeading").toString();
    };
    tblFStmtLTo.onNewRecord = [this](engine::Dataset& link) {
        link.fieldByName("StmtID").setValue(stmtID_);
        link.fieldByName("Seq").setValue(currentSeq());
    };
    tblFStmtLTo.beforeInsert = [this](engine::Dataset&) {
        postPendingLine();
        enterHeaderEdit();
        snapshots_->takeLinks(db_);
        editedTotal_ = 0;
    };
    tblFStmtLTo.beforeEdit = [this](engine::Dataset& link) {
        postPendingLine();
        enterHeaderEdit();
        snapshots_->takeLinks(db_);
        // The link's own total, so that posting it unchanged is not refused as a second one.
        editedTotal_ = int(link.fieldByName("TotalLineSeq").asInteger());
    };
    tblFStmtLTo.beforeDelete = [this](engine::Dataset&) {
        enterHeaderEdit();
        snapshots_->takeLinks(db_);
    };
    tblFStmtLTo.beforePost = [this](engine::Dataset& link) {
        const QString refusal = linkRefusal(db_, stmtID_, currentSeq(),
                                            int(link.fieldByName("TotalLineSeq").asInteger()), editedTotal_);
        if (!refusal.isEmpty())
            throw DesignRefused(refusal, DesignFocus::Totals);
    };
    tblFStmtLTo.onPostError = refuseTakenKey(linkTakenMessage, DesignFocus::Totals);
}

// -1 means no usable line: the table is closed, it has no rows (eof and bof together), or the line
// is new and not yet numbered.
int StatementDesignerData::currentSeq() const {
    if (!tblFStmtLin.active() || (tblFStmtLin.eof() && tblFStmtLin.bof()))
        return -1;
    const engine::Field& seq = tblFStmtLin.fieldByName("Seq");
    return seq.isNull() ? -1 : int(seq.asInteger());
}

// With -1 both tables come up empty, as new lines are numbered from 1. The window is told last,
// when they already match the line.
void StatementDesignerData::followLine() {
    const int seq = currentSeq();
    tblFStmtLAc.setRange({stmtID_, seq}, {stmtID_, seq});
    tblFStmtLTo.setRange({stmtID_, seq}, {stmtID_, seq});
    if (lineChanged)
        lineChanged();
}

void StatementDesignerData::enterHeaderEdit() {
    // An insert is left alone, so a new statement keeps its state and isNew() stays true.
    if (tblFStmt.state() == engine::DatasetState::Browse)
        tblFStmt.edit();
}

bool StatementDesignerData::headerPending() const {
    return pending(tblFStmt);
}

bool StatementDesignerData::anythingPending() const {
    return pending(tblFStmt) || pending(tblFStmtLin) || pending(tblFStmtLAc) || pending(tblFStmtLTo);
}

bool StatementDesignerData::untouchedNew() const {
    return isNew() && !tblFStmt.modified();
}

bool StatementDesignerData::currentLineIsDetail() const {
    // The Seq test comes first: it avoids reading a field of an empty table and makes an
    // unnumbered new line no detail.
    return currentSeq() >= 0 && isDetailType(lineTypeOf(tblFStmtLin.fieldByName("LineType").asString()));
}

bool StatementDesignerData::hasLines() {
    return !tblFStmtLin.isEmpty();
}

void StatementDesignerData::postPendingLine() {
    if (pending(tblFStmtLin))
        tblFStmtLin.post();
}

void StatementDesignerData::dropLinkWithoutTotal() {
    // Once cancelled, the table is no longer pending, which is how postOrDropLink skips its post.
    if (pending(tblFStmtLTo) && tblFStmtLTo.fieldByName("TotalLineSeq").isNull())
        tblFStmtLTo.cancel();
}

void StatementDesignerData::postOrDropLink() {
    dropLinkWithoutTotal();
    if (pending(tblFStmtLTo))
        tblFStmtLTo.post();
}

void StatementDesignerData::refreshLines(std::optional<int> seq) {
    tblFStmtLin.refresh();
    tblFStmtLinT.refresh();
    // After a move the line stands elsewhere in the LineNo order, so it is found again by Seq.
    if (seq)
        tblFStmtLin.locate({"Seq"}, {*seq});
    followLine();
}

void StatementDesignerData::deleteCurrentLine() {
    // A line being inserted is not stored yet, so cancelling it is the whole delete.
    if (tblFStmtLin.state() == engine::DatasetState::Insert)
        return tblFStmtLin.cancel();
    const int seq = currentSeq();
    if (seq < 0)
        return;
    // Range and link go before the line, whose afterCancel calls followLine and sets new ranges on
    // both tables.
    cancelPending(tblFStmtLTo);
    cancelPending(tblFStmtLAc);
    cancelPending(tblFStmtLin);
    enterHeaderEdit();
    // All of them, because deleting a total also removes links that belong to other lines.
    snapshots_->takeAll(db_);
    deleteLine(db_, stmtID_, seq);
    refreshLines(std::nullopt);
}

void StatementDesignerData::moveCurrentLine(bool up) {
    // moveLine works on stored rows, so a new line must be posted to have a Seq and a place.
    postPendingLine();
    const int seq = currentSeq();
    if (seq < 0)
        return;
    enterHeaderEdit();
    snapshots_->takeLines(db_);
    if (moveLine(db_, stmtID_, seq, up))
        refreshLines(seq);
}

void StatementDesignerData::autoCreate(bool incomeStatement) {
    cancelPending(tblFStmtLTo);
    cancelPending(tblFStmtLAc);
    cancelPending(tblFStmtLin);
    enterHeaderEdit();
    StatementHeader header{stmtID_, tblFStmt.fieldByName("StmtTitle").asString(),
                           tblFStmt.fieldByName("ColumnFormat").asString()};
    // The header goes in by reference, so title and format may come back changed; they are put
    // into the header's edit below and stored when save() posts it.
    const NextLine next = autoCreateStatement(db_, header, *snapshots_, incomeStatement);
    tblFStmt.fieldByName("StmtTitle").setValue(header.title);
    tblFStmt.fieldByName("ColumnFormat").setValue(header.columnFormat);
    NextSeq = next.seq;
    NextLineNo = next.lineNo;
    tblFStmtLin.refresh();
    tblFStmtLinT.refresh();
    tblFStmtLin.first();
    followLine();
}

void StatementDesignerData::save() {
    // Earlier lines, ranges and links were stored by their own posts; what is left is at most one
    // pending row of each table.
    postPendingLine();
    if (pending(tblFStmtLAc))
        tblFStmtLAc.post();
    postOrDropLink();
    if (headerPending())
        tblFStmt.post();
    for (engine::Table* table : {&tblFStmt, &tblFStmtLin, &tblFStmtLAc, &tblFStmtLTo})
        table->flushBuffers();
}

void StatementDesignerData::restore() {
    cancelPending(tblFStmtLTo);
    cancelPending(tblFStmtLAc);
    cancelPending(tblFStmtLin);
    // Writes behind the open tables, hence the refresh at the end.
    snapshots_->restore(db_);
    cancelPending(tblFStmt);
    refreshLines(std::nullopt);
}

}  // namespace vorlix::ledger_reports
