#include "ledger/budget/GLBudgetWriter.h"

#include "ledger/inquiry/periods/GLPeriodListQuery.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {
namespace {

// A disk flush per batch, not per line; a batch holds the company's write lock
// while it is written, well under a second for this many lines.
constexpr int kBatchLines = 50000;

QString keyOf(const QVariantList& values) {
    QString key;
    for (const QVariant& v : values) {
        if (&v != &values.front())
            key += u'|';
        if (!v.isNull())
            key += QString::number(v.toLongLong());
    }
    return key;
}

QVariantList keyValues(const BudgetLine& line) {
    return {line.accountId, line.subAccountIds[0], line.subAccountIds[1], line.subAccountIds[2], line.year};
}

QString idText(const QVariant& id) {
    return id.isNull() ? QString() : QString::number(id.toLongLong());
}

}  // namespace

QString BudgetLine::key() const {
    return keyOf(keyValues(*this));
}

GLBudgetWriter::GLBudgetWriter(engine::Database& db, std::function<bool(const QString&)> askContinue)
    : db_(db), table_(db, "GLBudget"), askContinue_(std::move(askContinue)) {
    table_.name = "tblGLBudget";
    table_.open();
    for (const QString& name : glPeriodRowKeyFields())
        keyFields_.push_back(&table_.fieldByName(name));
    actualBudget_ = &table_.fieldByName("ActualBudget");
    for (int i = 0; i < kBudgetAmounts; ++i)
        amountFields_[i] = &table_.fieldByName(budgetAmountField(i));
    engine::Query keys(db);
    keys.setSql("SELECT " + glPeriodRowKeyFields().join(", ") + " FROM GLBudget");
    keys.open();
    for (keys.first(); !keys.eof(); keys.next()) {
        QVariantList values;
        for (int i = 0; i < keys.fieldCount(); ++i)
            values << keys.field(i).value();
        existing_.insert(keyOf(values));
    }
}

GLBudgetWriter::~GLBudgetWriter() {
    try {
        table_.flushBuffers();
    } catch (...) {
        // The lines are committed; a failed flush must not hide the import's own outcome.
    }
}

bool GLBudgetWriter::write(const BudgetLine& line) {
    if (!tx_)
        tx_ = std::make_unique<engine::Transaction>(db_, QStringList{"GLBudget"});
    batch_.push_back(line);
    try {
        writeRow(line);
    } catch (const engine::EngineError&) {
        // Undo the whole batch (a refused statement may have ended the transaction
        // on the server) and write its lines one by one to find the one at fault.
        table_.cancel();
        tx_.reset();
        return replayBatch();
    }
    ++written_;
    if (int(batch_.size()) >= kBatchLines)
        commit();
    return true;
}

void GLBudgetWriter::commit() {
    if (tx_)
        tx_->commit();
    tx_.reset();
    batch_.clear();
}

bool GLBudgetWriter::replayBatch() {
    std::vector<BudgetLine> pending;
    pending.swap(batch_);
    written_ -= qint64(pending.size()) - 1;  // the refused line was never counted
    for (const BudgetLine& line : pending)
        if (!writeAlone(line))
            return false;
    return true;
}

// One line outside any batch; false when it is refused and the user stops.
bool GLBudgetWriter::writeAlone(const BudgetLine& line) {
    try {
        try {
            writeRow(line);
        } catch (const engine::EngineError& e) {
            table_.cancel();
            if (e.code() != engine::KeyViolation || existing_.contains(line.key()))
                throw;
            existing_.insert(line.key());  // another workstation added this budget meanwhile
            writeRow(line);
        }
    } catch (const engine::EngineError& e) {
        table_.cancel();
        return askContinue_(refusal(line, e));
    }
    ++written_;
    return true;
}

void GLBudgetWriter::writeRow(const BudgetLine& line) {
    const QString key = line.key();
    if (existing_.contains(key)) {
        update(line);
    } else {
        insert(line);
        existing_.insert(key);
    }
}

void GLBudgetWriter::update(const BudgetLine& line) {
    if (!table_.locate(glPeriodRowKeyFields(), keyValues(line)))
        return insert(line);  // deleted by another workstation meanwhile
    table_.edit();
    setAmounts(line);
    table_.post();
}

void GLBudgetWriter::insert(const BudgetLine& line) {
    table_.append();
    const QVariantList key = keyValues(line);
    for (int i = 0; i < key.size(); ++i)
        keyFields_[i]->setValue(key[i]);
    actualBudget_->setValue("B");
    setAmounts(line);
    table_.post();
}

void GLBudgetWriter::setAmounts(const BudgetLine& line) {
    for (int i = 0; i < kBudgetAmounts; ++i)
        amountFields_[i]->setValue(line.amounts[i]);
}

QString GLBudgetWriter::refusal(const BudgetLine& line, const engine::EngineError& error) const {
    return _("GLAccountID '") + QString::number(line.accountId) + "'" + _(" SubAccount1ID ") + "'" +
           idText(line.subAccountIds[0]) + "'" + _(" SubAccount2ID ") + "'" + idText(line.subAccountIds[1]) +
           "'" + _(" SubAccount3ID ") + "'" + idText(line.subAccountIds[2]) + "'" + _(" GLYear ") + "'" +
           QString::number(line.year) + "'" + _(" was not imported.") + "\r" + error.message();
}

}  // namespace vorlix::ledger
