/*
 * Builds an unsaved voucher out of an existing one. The source is checked first, then a new entry
 * window is created with its own header record and an open line table, and only then are the
 * header fields and lines copied into it. The window is owned here until it is complete, so an
 * exception on the way destroys it.
 */
#include "ledger/vouchers/entry/JVCopy.h"

#include "ledger/vouchers/entry/JVDelete.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "ui/language/Translate.h"

#include <memory>
#include <stdexcept>

namespace vorlix::ledger {

namespace {

void fillCopy(TfrmJV& window, engine::Table& tblJV, engine::Table& tblJVDet) {
    tblJV.refresh();
    engine::Table& header = window.tblJV();
    for (const char* field : {"TransDescription", "JVAmount", "AutoReverse", "Recurring"})
        header.fieldByName(field).setValue(tblJV.fieldByName(field).value());

    // The range limits the cursor to this voucher's lines; it is lifted again after the loop.
    const QVariant jvid = tblJV.fieldByName("JVID").value();
    tblJVDet.refresh();
    tblJVDet.setRange({jvid}, {jvid});
    // Stays 0 for a voucher without lines, so numbering starts at 1. Lines read as 1, 2 and 5 make
    // the next one 6.
    int lastSeq = 0;
    for (tblJVDet.first(); !tblJVDet.eof(); tblJVDet.next()) {
        lastSeq = int(tblJVDet.fieldByName("Seq").asInteger());
        window.appendCopiedLine(lastSeq, {tblJVDet.fieldByName("GLAccountID").value(),
                                          tblJVDet.fieldByName("SubAccount1ID").value(),
                                          tblJVDet.fieldByName("SubAccount2ID").value(),
                                          tblJVDet.fieldByName("SubAccount3ID").value(),
                                          tblJVDet.fieldByName("GLAmount").asCurrency(),
                                          tblJVDet.fieldByName("LineDescription").asString()});
    }
    tblJVDet.cancelRange();
    window.tblJVDet().first();
    const engine::Currency amount = tblJV.fieldByName("JVAmount").asCurrency();
    // Credits are kept negative: a JVAmount of 150 gives a debit total of 150 and a credit total
    // of -150.
    window.DebitTotal = amount;
    window.CreditTotal = -amount;
    window.NextLineSeq = lastSeq + 1;
    window.showTotals();
    window.setWindowTitle(_("New (copied) Journal Voucher"));
}

}  // namespace

TfrmJV* copyJVIntoNewEntry(engine::Table& tblJV, engine::Table& tblJVDet) {
    if (tblJV.isEmpty() || tblJV.fieldByName("JVID").isNull())
        return nullptr;
    if (const QString refusal = notManualVoucherMessage(tblJV, true); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());

    std::unique_ptr<TfrmJV> window(TfrmJV::createForCopy());
    if (!window->OpenDetailMemoryTable()) {
        // Ends the insert before the window is destroyed.
        window->tblJV().cancel();
        return nullptr;
    }
    fillCopy(*window, tblJV, tblJVDet);
    return window.release();
}

}  // namespace vorlix::ledger
