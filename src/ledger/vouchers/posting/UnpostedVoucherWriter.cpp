// Unposted vouchers of posting runs: see UnpostedVoucherWriter.h.
#include "ledger/vouchers/posting/UnpostedVoucherWriter.h"

namespace vorlix::ledger {

namespace {

// Stores the vouchers of a posting run as unposted entries. For each voucher, write() takes fresh
// numbers, inserts the header at once and queues the lines; a full queue is sent immediately, and
// flush() sends the rest. The queue is shared by successive vouchers, so one insert can carry
// lines of several of them. A run must therefore end with flush(), or the last lines are missing
// from their vouchers.
constexpr int kVoucherTextSize = 60;
constexpr int kLineTextSize = 30;
// Lines per insert statement: far fewer statements, each still small.
constexpr int kLineBatch = 64;
// write() builds each queued row in this column order, and writeLines binds it by index, so a
// column added here needs its value there at the same place.
const QStringList kLineFields{"JVID",          "Seq",           "GLAccountID", "SubAccount1ID",
                              "SubAccount2ID", "SubAccount3ID", "GLAmount",    "LineDescription"};

// The parameter names of row r: "L<r>_<column>", made once.
const QStringList& lineParams(int r) {
    static const std::vector<QStringList> names = [] {
        std::vector<QStringList> rows(kLineBatch);
        for (int row = 0; row < kLineBatch; ++row)
            for (int c = 0; c < kLineFields.size(); ++c)
                rows[size_t(row)] << QString("L%1_%2").arg(row).arg(c);
        return rows;
    }();
    // r must lie in 0..63, since names are made for one full batch only.
    return names[size_t(r)];
}

}  // namespace

UnpostedVoucherWriter::UnpostedVoucherWriter(engine::Database& db, engine::Table& jvCtl)
    : db_(db), numbers_(db, jvCtl), jv_(db) {
    const QStringList& ids = Voucher::documentIdFields();
    jv_.sql = {
        "INSERT INTO JV (JVID, GLYear, GLPeriod, JVNumber, Source, TransType, TransDate, TransDescription,",
        ids.join(", ") + ", JVAmount, Posted, AutoReverse, Recurring)",
        "VALUES (:JVID, :GLYear, :GLPeriod, :JVNumber, :Source, :TransType, :TransDate, :TransDescription,",
        ":" + ids.join(", :") + ", :JVAmount, false, :AutoReverse, false)"};
}

engine::Currency UnpostedVoucherWriter::debitTotal(const std::vector<NumberedVoucherLine>& lines) {
    engine::Currency total;
    // Lines of 100, 50 and -150 give 150; negative and zero amounts are left out. An empty list
    // gives zero.
    for (const NumberedVoucherLine& l : lines)
        if (l.line.amount > engine::Currency())
            total += l.line.amount;
    return total;
}

JVNumbers UnpostedVoucherWriter::write(const Voucher& header, const std::vector<NumberedVoucherLine>& lines) {
    const JVNumbers numbers = numbers_.AllocateJVNumber(header.period);
    jv_.setParam("JVID", numbers.jvid);
    jv_.setParam("GLYear", header.period.year);
    jv_.setParam("GLPeriod", header.period.period);
    jv_.setParam("JVNumber", numbers.jvNumber);
    jv_.setParam("Source", header.source);
    jv_.setParam("TransType", header.transType);
    jv_.setParam("TransDate", header.transDate);
    jv_.setParam("TransDescription", header.description.left(kVoucherTextSize));
    // Ids the voucher lacks stay Null here, unlike the history rows of LedgerWriter, which store
    // 0.
    for (int i = 0; i < Voucher::documentIdFields().size(); ++i)
        jv_.setParam(Voucher::documentIdFields()[i], header.documentIds[size_t(i)]);
    jv_.setParam("JVAmount", QVariant::fromValue(debitTotal(lines)));
    jv_.setParam("AutoReverse", header.autoReverse);
    jv_.execSql();
    for (const NumberedVoucherLine& l : lines) {
        const QString text = l.line.description.left(kLineTextSize);
        // The new jvid ties the line to the header just inserted, which still works when the line
        // is written during a later call.
        lines_.push_back({numbers.jvid, l.seq, l.line.glAccountId, l.line.subAccount1Id, l.line.subAccount2Id,
                          l.line.subAccount3Id, QVariant::fromValue(l.line.amount),
                          text.isEmpty() ? QVariant() : QVariant(text)});
        if (int(lines_.size()) == kLineBatch)
            writeLines(kLineBatch);
    }
    return numbers;
}

void UnpostedVoucherWriter::flush() {
    // Fewer than 64 lines normally remain, and halving covers any such count: 37 goes out as 32, 4
    // and 1.
    for (int rows = kLineBatch / 2; rows >= 1; rows /= 2)
        while (int(lines_.size()) >= rows)
            writeLines(rows);
}

// The first `rows` lines held, in one statement.
void UnpostedVoucherWriter::writeLines(int rows) {
    // The text depends only on the row count, and the sizes used are 64 and its halves, so at most
    // seven statements are ever prepared.
    std::unique_ptr<engine::Query>& insert = lineInserts_[rows];
    if (!insert) {
        QStringList values;
        for (int r = 0; r < rows; ++r)
            values << "(:" + lineParams(r).join(", :") + ")";
        insert = std::make_unique<engine::Query>(db_);
        insert->setSql("INSERT INTO JVDet (" + kLineFields.join(", ") + ")\nVALUES " + values.join(",\n"));
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kLineFields.size(); ++c)
            insert->setParam(lineParams(r)[c], lines_[size_t(r)][c]);
    insert->execSql();
    // Erased after execSql, so lines whose insert threw remain queued.
    lines_.erase(lines_.begin(), lines_.begin() + rows);
}

}  // namespace vorlix::ledger
