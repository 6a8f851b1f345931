/*
 * Reads and writes one counter field of a control table, each call opening its own exclusive table
 * object. The value from read comes back to apply as `remembered`, so an untouched box writes
 * nothing and leaves the stored counter as it is.
 */
#include "shell/companies/CompanyNumbers.h"

#include "shell/services/TwoDigitYear.h"
#include "engine/Table.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::shell {

std::optional<qint64> CompanyNumbers::read(const CompanyCounter& counter) const {
    engine::Table table(db_, counter.table);
    table.exclusive = true;
    table.open();
    if (table.isEmpty() || table.fieldByName(counter.field).isNull())
        return std::nullopt;
    return table.fieldByName(counter.field).asInteger();
}

bool CompanyNumbers::apply(const CompanyCounter& counter, const QString& text,
                           std::optional<qint64> remembered) const {
    // Compares the text before trimming: with 1200 remembered, "1200" stops here, but "1200 " goes
    // on and is written.
    if (text.isEmpty() || (remembered && text == QString::number(*remembered)))
        return false;
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(notAnIntegerMessage(text).toStdString());
    if (value == 0)
        throw std::runtime_error(_("Next number cannot be zero").toStdString());
    // Opened only after the text has passed its checks, so a refused entry never locks the table.
    engine::Table table(db_, counter.table);
    table.exclusive = true;
    table.open();
    if (table.isEmpty())
        table.append();
    else
        table.edit();
    table.fieldByName(counter.field).setValue(value);
    table.post();
    table.flushBuffers();
    return true;
}

}  // namespace vorlix::shell
