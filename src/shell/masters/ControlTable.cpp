/*
 * Hands out ids and document numbers by reading a counter and storing its next value while the
 * table is held exclusively. takeDocumentNumber passes a callback to takeFromControlTable, which
 * opens the table, prepares the row, runs the callback and posts. takeNumber and takeId only
 * change the row they are given, so they belong inside such a callback.
 */
#include "shell/masters/ControlTable.h"

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "ui/dialogs/Dialogs.h"

#include <thread>

namespace vorlix::shell {

namespace {

constexpr qint64 kHighestNumber = 10'000'000;

// True when the table could be opened exclusively within the attempts.
bool openExclusively(engine::Table& ctl, const ControlTableAccess& access) {
    // With 3 attempts there are at most 3 opens and 2 pauses. Any error other than TableInUse ends
    // the tries at once and goes to the caller.
    for (int attempt = 1; attempt <= access.attempts; ++attempt) {
        try {
            ctl.open();
            return true;
        } catch (const engine::EngineError& e) {
            if (e.code() != engine::TableInUse)
                throw;
        }
        if (attempt < access.attempts)
            std::this_thread::sleep_for(access.pause);
    }
    return false;
}

void startRowEdit(engine::Table& ctl) {
    if (!ctl.isEmpty()) {
        ctl.first();
        ctl.edit();
        return;
    }
    ctl.append();
    for (int i = 0; i < ctl.fieldCount(); ++i)
        ctl.field(i).setValue(0);
}

}  // namespace

bool takeFromControlTable(engine::Database& db, const ControlTableAccess& access,
                          const std::function<void(engine::Table& row)>& take) {
    engine::Table ctl(db, access.table);
    ctl.exclusive = true;
    // Retry falls through to the loop condition, which starts a full round of attempts again.
    while (!openExclusively(ctl, access))
        if (ui::dialogs().retryCancel(access.busyMessage) != ui::Answer::Retry)
            return false;
    try {
        startRowEdit(ctl);
        take(ctl);
        // The state is Browse here when `take` has already posted the row itself.
        if (ctl.state() != engine::DatasetState::Browse)
            ctl.post();
        ctl.flushBuffers();
    } catch (...) {
        if (ctl.state() != engine::DatasetState::Browse)
            ctl.cancel();
        throw;
    }
    return true;
}

std::optional<DocumentNumber> takeDocumentNumber(engine::Database& db, const ControlTableAccess& access,
                                                 const QString& idField, const QString& numberField) {
    DocumentNumber taken;
    // With both counters at 0 the first pass stores 1 and 2, and the second returns id 1 with
    // number 2.
    while (taken.id == 0) {
        const bool held = takeFromControlTable(db, access, [&](engine::Table& row) {
            engine::Field& nextId = row.fieldByName(idField);
            taken.id = nextId.asInteger();
            nextId.setValue(taken.id + 1);
            taken.number = QString::number(takeNumber(row, numberField, 1));
        });
        if (!held)
            return std::nullopt;
    }
    return taken;
}

qint64 takeNumber(engine::Table& row, const QString& field, qint64 first) {
    engine::Field& counter = row.fieldByName(field);
    qint64 number = counter.asInteger();
    // 10,000,000 is still handed out and stores 10,000,001, which makes the next call restart at
    // `first`.
    if (number < first || number > kHighestNumber)
        number = first;
    counter.setValue(number + 1);
    return number;
}

qint64 takeId(engine::Table& row, const QString& field, qint64 start) {
    engine::Field& counter = row.fieldByName(field);
    const qint64 id = counter.asInteger() == 0 ? start : counter.asInteger();
    counter.setValue(id + 1);
    return id;
}

}  // namespace vorlix::shell
