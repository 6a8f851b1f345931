// Header-and-lines documents: see LinedDocument.h.
#include "ledger/common/LinedDocument.h"

#include "engine/Database.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

#include <utility>

namespace vorlix::ledger {

LinedDocument::LinedDocument(engine::Database& db, LinedDocumentLayout layout)
    : db_(db), layout_(std::move(layout)) {}

void LinedDocument::beginNew(const QVariant& id) {
    id_ = id;
    nextSeq_ = 1;
    snapshot_.reset();
}

void LinedDocument::beginStored(const QVariant& id) {
    id_ = id;
    snapshot_.reset();
    // Read only after id_ is set, because the query in seqAfterLast filters on it.
    nextSeq_ = seqAfterLast();
}

int LinedDocument::seqAfterLast() const {
    engine::Query q(db_);
    q.sql = {"SELECT max(Seq) AS LastSeq FROM " + layout_.lineTable,
             "WHERE " + layout_.keyField + " = :" + layout_.keyField};
    q.setParam(layout_.keyField, id_);
    q.open();
    const engine::Field& last = q.fieldByName("LastSeq");
    return last.isNull() ? 1 : int(last.asInteger()) + 1;
}

void LinedDocument::takeSnapshot() {
    // A later call must keep the first copy. A new one would hold lines already changed, and
    // Cancel would write those back.
    if (snapshotTaken())
        return;
    snapshot_.emplace(layout_.lineTable, layout_.keyField, layout_.lineFields);
    snapshot_->take(db_, id_);
}

void LinedDocument::restoreLines() {
    if (snapshotTaken())
        restoreSnapshots(db_, {&*snapshot_});
}

int LinedDocument::lineCount() const {
    engine::Query q(db_);
    q.sql = {"SELECT COUNT(*) AS Lines FROM " + layout_.lineTable,
             "WHERE " + layout_.keyField + " = :" + layout_.keyField};
    q.setParam(layout_.keyField, id_);
    q.open();
    return int(q.fieldByName("Lines").asInteger());
}

bool LinedDocument::isPosted() const {
    engine::Query q(db_);
    q.sql = {"SELECT " + layout_.postedField + " FROM " + layout_.headerTable,
             "WHERE " + layout_.keyField + " = :" + layout_.keyField};
    q.setParam(layout_.keyField, id_);
    q.open();
    // Without a stored header the result is empty, and the test stops before a field of a missing
    // row is read.
    return !q.isEmpty() && q.field(0).asBoolean();
}

void LinedDocument::deleteWithLines(engine::Database& db, const LinedDocumentLayout& layout,
                                    const QVariant& id) {
    engine::Transaction transaction(db, {layout.lineTable, layout.headerTable});
    // Lines go before their header, and the single commit after the loop makes both deletions take
    // effect together.
    for (const QString& table : {layout.lineTable, layout.headerTable}) {
        engine::Query remove(db);
        remove.sql = {"DELETE FROM " + table + " WHERE " + layout.keyField + " = :Key"};
        remove.setParam("Key", id);
        remove.execSql();
    }
    transaction.commit();
}

int LinedDocument::copyLinesFrom(const QVariant& from) {
    takeSnapshot();
    QStringList copied;
    // Each column is selected under its own name except the key, which becomes the new document's
    // id. Fields AdjustmentID and Seq give "SELECT CAST(:To AS int), Seq". The name is compared
    // without regard to case, as SQL treats column names.
    for (const QString& field : layout_.lineFields)
        copied << (field.compare(layout_.keyField, Qt::CaseInsensitive) == 0 ? "CAST(:To AS int)" : field);
    engine::Transaction transaction(db_, {layout_.lineTable});
    engine::Query copy(db_);
    copy.sql = {"INSERT INTO " + layout_.lineTable + " (" + layout_.lineFields.join(", ") + ")",
                "SELECT " + copied.join(", ") + " FROM " + layout_.lineTable,
                "WHERE " + layout_.keyField + " = :From"};
    copy.setParam("To", id_);
    copy.setParam("From", from);
    const int lines = int(copy.execSql());
    transaction.commit();
    nextSeq_ = seqAfterLast();
    return lines;
}

}  // namespace vorlix::ledger
