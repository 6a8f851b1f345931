// Unposted vouchers of posting runs: see UnpostedVoucherWriter.h.
#include "ledger/vouchers/UnpostedVoucherWriter.h"

namespace vorlix::ledger {

namespace {

// Longer texts are cut to these lengths rather than refused; a shorter text is stored as it is.
constexpr int kVoucherTextSize = 60;
constexpr int kLineTextSize = 30;

}  // namespace

// Both INSERT statements are built once here and then reused: write() only sets parameters, and it
// sets every named one again for each voucher and each line.
UnpostedVoucherWriter::UnpostedVoucherWriter(engine::Database& db, engine::Table& jvCtl)
    : numbers_(db, jvCtl), jv_(db), jvDet_(db) {
    // The same list yields the columns and their parameters, so the two stay in step: names A and
    // B give "A, B" in the column list and ":A, :B" in the values.
    const QStringList& ids = Voucher::documentIdFields();
    jv_.sql = {"INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, TransDescription,",
               ids.join(", ") + ", JVAmount, Posted, AutoReverse, Recurring)",
               "VALUES (:JVID, :GLYear, :GLPeriod, :JVNumber, :Source, :TransType, :TransDate, :TransDescription,",
               ":" + ids.join(", :") + ", :JVAmount, false, :AutoReverse, false)"};
    jvDet_.sql = {"INSERT INTO JVDet (JVID, Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID,",
                  "GLAmount, LineDescription)",
                  "VALUES (:JVID, :Seq, :GLAccountID, :SubAccount1ID, :SubAccount2ID, :SubAccount3ID,",
                  ":GLAmount, :LineDescription)"};
}

// Amounts are signed, debits positive. Lines of 100, 50 and -150 give 150; no lines, or credits
// alone, give zero.
engine::Currency UnpostedVoucherWriter::debitTotal(const std::vector<NumberedVoucherLine>& lines) {
    engine::Currency total;
    for (const NumberedVoucherLine& l : lines)
        if (l.line.amount > engine::Currency())
            total += l.line.amount;
    return total;
}

JVNumbers UnpostedVoucherWriter::write(const Voucher& header, const std::vector<NumberedVoucherLine>& lines) {
    // The number is taken first because the header and every line carry its jvid.
    const JVNumbers numbers = numbers_.AllocateJVNumber(header.period);
    jv_.setParam("JVID", numbers.jvid);
    jv_.setParam("GLYear", header.period.year);
    jv_.setParam("GLPeriod", header.period.period);
    jv_.setParam("JVNumber", numbers.jvNumber);
    jv_.setParam("Source", header.source);
    jv_.setParam("TransType", header.transType);
    jv_.setParam("TransDate", header.transDate);
    jv_.setParam("TransDescription", header.description.left(kVoucherTextSize));
    // Values are matched to fields by position, so header.documentIds must follow the order of
    // documentIdFields() and be at least as long.
    for (int i = 0; i < Voucher::documentIdFields().size(); ++i)
        jv_.setParam(Voucher::documentIdFields()[i], header.documentIds[size_t(i)]);
    jv_.setParam("JVAmount", QVariant::fromValue(debitTotal(lines)));
    jv_.setParam("AutoReverse", header.autoReverse);
    jv_.execSql();
    // Each line keeps the seq it came with; nothing is renumbered here, so gaps stay.
    for (const NumberedVoucherLine& l : lines) {
        jvDet_.setParam("JVID", numbers.jvid);
        jvDet_.setParam("Seq", l.seq);
        jvDet_.setParam("GLAccountID", l.line.glAccountId);
        jvDet_.setParam("SubAccount1ID", l.line.subAccount1Id);
        jvDet_.setParam("SubAccount2ID", l.line.subAccount2Id);
        jvDet_.setParam("SubAccount3ID", l.line.subAccount3Id);
        jvDet_.setParam("GLAmount", QVariant::fromValue(l.line.amount));
        // An empty text is passed as a null QVariant, not as a zero-length string.
        jvDet_.setParam("LineDescription",
                         l.line.description.isEmpty() ? QVariant() : QVariant(l.line.description.left(kLineTextSize)));
        jvDet_.execSql();
    }
    return numbers;
}

}  // namespace vorlix::ledger
