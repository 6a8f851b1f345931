// The frame every sample filler follows: one table of the company, opened for
// the filler alone (the company row shared, as the main window holds it open),
// rows appended and posted one at a time by field name, closed on scope exit
// also when a row is refused. Fields a row does not name stay Null.
#pragma once

#include "engine/Currency.h"
#include "engine/Table.h"

#include <QVariant>
#include <initializer_list>
#include <utility>

namespace vorlix::sample {

using FieldValues = std::initializer_list<std::pair<const char*, QVariant>>;

class SampleTable {
  public:
    enum class Access { Exclusive, Shared };

    // Throws EngineError when the table is missing or held by someone else.
    SampleTable(engine::Database& db, const QString& tableName, Access access = Access::Exclusive);
    SampleTable(const SampleTable&) = delete;
    SampleTable& operator=(const SampleTable&) = delete;

    // Appends one row and posts it; a refused row throws and leaves nothing appended.
    void append(FieldValues values);

  private:
    engine::Table table_;
};

// Value helpers for the rows: amounts as money, Null as an empty QVariant.
inline QVariant money(double amount) {
    return QVariant::fromValue(engine::Currency::fromDouble(amount));
}
inline QVariant null() {
    return {};
}
// A fixed text of the data tables, where nullptr stands for Null.
inline QVariant textOrNull(const char* utf8) {
    return utf8 ? QVariant(QString::fromUtf8(utf8)) : null();
}

}  // namespace vorlix::sample
