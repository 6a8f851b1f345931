// The statements the aged receivables and the statements read: the open
// invoices as of a date (":AsOfDate") and every customer's current owing for
// the minimums.
#pragma once

#include "engine/Currency.h"

#include <QDate>
#include <QHash>
#include <QStringList>

namespace vorlix::engine {
class Database;
}

namespace vorlix::receivables {

// " + "-joined sums of the payment, discount and write-off amounts of posted
// payments dated on or before :AsOfDate, named PaidDiscWriteOff.
QStringList paidDiscWriteOffLines();
// The HAVING line that keeps invoices open by more than 0.0001 either way.
QString openInvoiceHaving();

enum class AgingLayout { Detailed, Summary };
// The open invoices of the aged receivables, before the caller's conditions are
// appended to the WHERE line (its index is agingWhereLine).
QStringList agedReceivablesSql(AgingLayout layout);
inline constexpr int kAgingWhereLine = 12;

// Every customer's current owing of all its invoices, posted or not, and its
// oldest invoice date with something owing, read once per run.
class CustomerOwing {
  public:
    struct Entry {
        engine::Currency owing;
        QDate oldest;
    };
    void load(engine::Database& db);
    bool loaded() const { return loaded_; }
    // A customer owing nothing gives 0 and no date.
    Entry of(qint64 customerId) const { return entries_.value(customerId); }
    // The owing and the age of the oldest invoice counted to `asOf`.
    int oldestAge(qint64 customerId, const QDate& asOf) const;

  private:
    QHash<qint64, Entry> entries_;
    bool loaded_ = false;
};

}  // namespace vorlix::receivables
