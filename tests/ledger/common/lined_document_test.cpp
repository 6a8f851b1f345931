// The header-and-lines document model over the adjustment tables: line
// numbering, Cancel's write-back of the lines, delete with lines, copy.
#include "engine/Query.h"
#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "support/company/TestCompany.h"

#include <gtest/gtest.h>

namespace vorlix::ledger {
namespace {

// Header table, line table, the key column both share, and the line columns the document works
// with.
const LinedDocumentLayout kAdjustment{
    "IAdjust", "IAdjDet", "AdjustmentID", {"AdjustmentID", "Seq", "ItemID", "Quantity"}};

class LinedDocumentTest : public ::testing::TestWithParam<engine::Backend> {
  protected:
    LinedDocumentTest() : company(GetParam()) {}
    engine::Database& db() { return company.db(); }

    void addHeader(qint64 id, bool posted = false) {
        engine::Table t(db(), "IAdjust");
        t.open();
        t.appendRecord({id, 2024, 1, QDate(2024, 1, 5), "Count", 1, posted, QVariant()});
    }
    // The quantity is a QVariant so that a line can be stored with Null.
    void addLine(qint64 id, int seq, qint64 item, QVariant qty) {
        engine::Table t(db(), "IAdjDet");
        t.open();
        t.appendRecord({id, seq, item, qty});
    }
    // Works on the table directly, without telling the document, so restoring has to rely on its
    // snapshot.
    void deleteLine(qint64 id, int seq) {
        engine::Query q(db());
        q.setSql(QString("DELETE FROM IAdjDet WHERE AdjustmentID = %1 AND Seq = %2").arg(id).arg(seq));
        q.execSql();
    }
    // "id/seq item qty" of every line in key order.
    QStringList lines() {
        engine::Query q(db());
        q.setSql("SELECT AdjustmentID, Seq, ItemID, Quantity FROM IAdjDet ORDER BY AdjustmentID, Seq");
        q.open();
        QStringList rows;
        // Null is written as "-" to keep it apart from zero: "7/2 11 -" against "7/2 11 0".
        for (; !q.eof(); q.next())
            rows << QString("%1/%2 %3 %4")
                        .arg(q.field(0).asInteger())
                        .arg(q.field(1).asInteger())
                        .arg(q.field(2).asInteger())
                        .arg(q.field(3).isNull() ? "-" : QString::number(q.field(3).asFloat()));
        return rows;
    }

    test::TestCompany company;
};

TEST_P(LinedDocumentTest, NumbersLinesFromTheHighestStoredSeq) {
    addHeader(7);
    addLine(7, 1, 10, 1.0);
    addLine(7, 4, 11, 2.0);
    LinedDocument doc(db(), kAdjustment);
    doc.beginStored(7);
    // The highest Seq counts, not the number of lines: 1 and 4 are stored, so the next is 5, where
    // counting would give 3. takeSeq uses the number up; nextSeq just reports it.
    EXPECT_EQ(doc.takeSeq(), 5);
    EXPECT_EQ(doc.nextSeq(), 6);
    // Document 8 has no stored lines, so numbering starts at 1 and nothing carries over from
    // document 7.
    doc.beginStored(8);
    EXPECT_EQ(doc.nextSeq(), 1);
    doc.beginNew(9);
    EXPECT_EQ(doc.nextSeq(), 1);
}

TEST_P(LinedDocumentTest, CancelAfterAddingTwoLinesAndDeletingOneRestoresExactlyTheStoredLines) {
    addHeader(7);
    addLine(7, 1, 10, 1.5);
    addLine(7, 2, 11, QVariant());  // an empty quantity stays empty
    addHeader(8);
    addLine(8, 1, 12, 3.0);
    const QStringList before = lines();

    LinedDocument doc(db(), kAdjustment);
    doc.beginStored(7);
    // Must come before the first change, because this copy is what Cancel writes back.
    doc.takeSnapshot();
    addLine(7, doc.takeSeq(), 13, 4.0);
    doc.takeSnapshot();  // a later change keeps the first copy
    addLine(7, doc.takeSeq(), 14, 5.0);
    deleteLine(7, 1);
    doc.restoreLines();
    EXPECT_EQ(lines(), before);
}

TEST_P(LinedDocumentTest, DeleteRemovesTheHeaderWithItsLinesOnly) {
    addHeader(7);
    addLine(7, 1, 10, 1.0);
    addLine(7, 2, 11, 2.0);
    addHeader(8);
    addLine(8, 1, 12, 3.0);
    // Static, so no document needs to be begun for it.
    LinedDocument::deleteWithLines(db(), kAdjustment, 7);
    EXPECT_EQ(lines(), QStringList{"8/1 12 3"});
    engine::Table t(db(), "IAdjust");
    t.open();
    EXPECT_EQ(t.recordCount(), 1);
}

TEST_P(LinedDocumentTest, CopiedLinesKeepTheirSeqAndCancelRemovesThem) {
    addHeader(7, true);
    addLine(7, 2, 10, -2.0);
    addLine(7, 5, 11, 1.0);
    LinedDocument copy(db(), kAdjustment);
    copy.beginNew(9);
    // Seq 2 and 5 are copied with their gap, so numbering goes on at 6.
    EXPECT_EQ(copy.copyLinesFrom(7), 2);
    EXPECT_EQ(copy.nextSeq(), 6);
    // Copying takes the snapshot itself. Document 9 had no lines at that moment, so restoring
    // removes the copied ones and leaves the source's lines.
    EXPECT_TRUE(copy.snapshotTaken());
    EXPECT_EQ(lines(), (QStringList{"7/2 10 -2", "7/5 11 1", "9/2 10 -2", "9/5 11 1"}));
    EXPECT_FALSE(copy.isPosted());  // the new header is not stored yet

    copy.restoreLines();
    EXPECT_EQ(lines(), (QStringList{"7/2 10 -2", "7/5 11 1"}));

    LinedDocument original(db(), kAdjustment);
    original.beginStored(7);
    // Read from the stored header of 7; the copy above did not take over this flag from its
    // source.
    EXPECT_TRUE(original.isPosted());
    EXPECT_EQ(original.lineCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, LinedDocumentTest,
                         ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL),
                         [](const auto& info) {
                             // Becomes part of the test name, where GoogleTest accepts letters and
                             // digits but no blanks.
                             return info.param == engine::Backend::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace vorlix::ledger
