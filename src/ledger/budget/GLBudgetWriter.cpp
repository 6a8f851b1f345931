#include "ledger/budget/GLBudgetWriter.h"

#include "ledger/inquiry/periods/GLPeriodListQuery.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "ui/language/Translate.h"

#include <algorithm>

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

QVariant budgetIdValue(const std::optional<qint64>& id) {
    return id ? QVariant(*id) : QVariant();
}

QVariant budgetAmountValue(const std::optional<engine::Currency>& amount) {
    return amount ? QVariant::fromValue(*amount) : QVariant();
}

QVariantList keyValues(const BudgetLine& line) {
    return {line.accountId, budgetIdValue(line.subAccountIds[0]), budgetIdValue(line.subAccountIds[1]),
            budgetIdValue(line.subAccountIds[2]), line.year};
}

// The key fields, then the thirteen amounts, as insert() gives them.
QStringList insertedFields() {
    QStringList fields = glPeriodRowKeyFields();
    for (int i = 0; i < kBudgetAmounts; ++i)
        fields << budgetAmountField(i);
    return fields;
}

QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

}  // namespace

// keyOf(keyValues()), written out: it is asked for every line of a file.
QString BudgetLine::key() const {
    QString key = QString::number(accountId);
    for (const std::optional<qint64>& id : subAccountIds) {
        key += u'|';
        if (id)
            key += QString::number(*id);
    }
    return key + u'|' + QString::number(year);
}

GLBudgetWriter::GLBudgetWriter(engine::Database& db, std::function<bool(const QString&)> askContinue,
                               std::function<BudgetLine(qint64)> lineAt, qint64 expected)
    : db_(db), table_(db, "GLBudget"), inserts_(db, "GLBudget", insertedFields(), {{"ActualBudget", "B"}}),
      askContinue_(std::move(askContinue)), lineAt_(std::move(lineAt)) {
    batch_.reserve(size_t(std::min<qint64>(expected, kBatchLines)));
    table_.name = "tblGLBudget";
    table_.open();
    for (int i = 0; i < kBudgetAmounts; ++i)
        amountFields_[i] = &table_.fieldByName(budgetAmountField(i));
    engine::Query keys(db);
    keys.setSql("SELECT " + glPeriodRowKeyFields().join(", ") + " FROM GLBudget");
    const engine::SequentialRead everyBudget(keys);  // one cursor, not a page read again from the start each time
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

bool GLBudgetWriter::write(const BudgetLine& line, qint64 place) {
    if (!tx_)
        tx_ = std::make_unique<engine::Transaction>(db_, QStringList{"GLBudget"});
    batch_.push_back(place);
    try {
        writeRow(line);
    } catch (const engine::EngineError&) {
        return restartBatch(qint64(batch_.size()) - 1);  // the refused line was never counted
    }
    ++written_;
    if (int(batch_.size()) >= kBatchLines)
        return commit();
    return true;
}

bool GLBudgetWriter::commit() {
    try {
        inserts_.flush();
    } catch (const engine::EngineError&) {
        return restartBatch(qint64(batch_.size()));
    }
    if (tx_)
        tx_->commit();
    tx_.reset();
    batch_.clear();
    return true;
}

// Undoes the whole batch (a refused statement may have ended the transaction
// on the server) and writes its lines one by one to find the one at fault.
bool GLBudgetWriter::restartBatch(qint64 counted) {
    table_.cancel();
    inserts_.discard();
    tx_.reset();
    written_ -= counted;
    std::vector<qint64> pending;
    pending.swap(batch_);
    for (const qint64 place : pending)
        if (!writeAlone(lineAt_(place)))
            return false;
    return true;
}

// One line outside any batch; false when it is refused and the user stops.
bool GLBudgetWriter::writeAlone(const BudgetLine& line) {
    const bool budgeted = existing_.contains(line.key());
    try {
        try {
            writeRow(line);
            inserts_.flush();
        } catch (const engine::EngineError& e) {
            table_.cancel();
            inserts_.discard();
            if (e.code() != engine::KeyViolation || budgeted)
                throw;
            existing_.insert(line.key());  // another workstation added this budget meanwhile
            writeRow(line);
            inserts_.flush();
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
    inserts_.flush();  // the row may be one of them
    if (!table_.locate(glPeriodRowKeyFields(), keyValues(line)))
        return insert(line);  // deleted by another workstation meanwhile
    table_.edit();
    setAmounts(line);
    table_.post();
}

// Queued; written with the next rows, before any update and at the commit.
void GLBudgetWriter::insert(const BudgetLine& line) {
    QVariantList values = keyValues(line);
    values.reserve(values.size() + kBudgetAmounts);
    for (const std::optional<engine::Currency>& amount : line.amounts)
        values << budgetAmountValue(amount);
    inserts_.add(std::move(values));
}

void GLBudgetWriter::setAmounts(const BudgetLine& line) {
    for (int i = 0; i < kBudgetAmounts; ++i)
        amountFields_[i]->setValue(budgetAmountValue(line.amounts[i]));
}

QString GLBudgetWriter::refusal(const BudgetLine& line, const engine::EngineError& error) const {
    return _("GLAccountID '") + QString::number(line.accountId) + "'" + _(" SubAccount1ID ") + "'" +
           idText(line.subAccountIds[0]) + "'" + _(" SubAccount2ID ") + "'" + idText(line.subAccountIds[1]) +
           "'" + _(" SubAccount3ID ") + "'" + idText(line.subAccountIds[2]) + "'" + _(" GLYear ") + "'" +
           QString::number(line.year) + "'" + _(" was not imported.") + "\r" + error.message();
}

}  // namespace vorlix::ledger
