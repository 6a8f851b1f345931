// A document kept as one header row and its line rows ("IAdjust" with
// "IAdjDet", invoices, receipts, payments). Lines are stored as they are
// entered, so the document's entry window keeps here: the number the next line
// takes (NextSeq), the copy of the stored lines taken before the first line
// change and written back by Cancel, and the posted lock. Deleting a document
// and copying its lines each run in one transaction.
#pragma once

#include "ledger/common/RowSnapshot.h"

#include <QStringList>
#include <QVariant>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::ledger {

struct LinedDocumentLayout {
    QString headerTable;     // "IAdjust"
    QString lineTable;       // "IAdjDet"
    QString keyField;        // "AdjustmentID", in both tables
    QStringList lineFields;  // every stored column of a line, the key and "Seq" included
    QString postedField = "Posted";
};

class LinedDocument {
  public:
    LinedDocument(engine::Database& db, LinedDocumentLayout layout);

    const LinedDocumentLayout& layout() const { return layout_; }
    const QVariant& id() const { return id_; }

    // Starts work on a new header with id `id`: lines number from 1, no snapshot.
    void beginNew(const QVariant& id);
    // Starts work on the stored document `id`: lines number from its highest Seq + 1.
    void beginStored(const QVariant& id);

    int nextSeq() const { return nextSeq_; }
    void setNextSeq(int seq) { nextSeq_ = seq; }
    // The Seq of a line being stored without one; the next line gets the one after.
    int takeSeq() { return nextSeq_++; }

    // The lines as they are now, copied once before the first line change.
    bool snapshotTaken() const { return snapshot_.has_value() && snapshot_->taken(); }
    void takeSnapshot();
    // Cancel: replaces the document's lines by the copy, in one transaction
    // (nothing happens without a copy). Engine errors reach the caller after the rollback.
    void restoreLines();
    // After a save: the next change takes a new copy.
    void forgetSnapshot() { snapshot_.reset(); }

    int lineCount() const;
    // Whether the stored header is marked posted (false when it is not stored).
    bool isPosted() const;

    // Deletes the header `id` and its lines in one transaction.
    static void deleteWithLines(engine::Database& db, const LinedDocumentLayout& layout, const QVariant& id);

    // Stores a copy of every line of document `from` under this document's id,
    // with the same Seq, in one transaction, and sets NextSeq past the last.
    // The snapshot is taken first (of a new document: no lines), so that Cancel
    // removes the copied lines again. Returns the number of lines copied.
    int copyLinesFrom(const QVariant& from);

  private:
    int seqAfterLast() const;

    engine::Database& db_;
    LinedDocumentLayout layout_;
    QVariant id_;
    int nextSeq_ = 1;
    std::optional<RowSnapshot> snapshot_;
};

}  // namespace vorlix::ledger
