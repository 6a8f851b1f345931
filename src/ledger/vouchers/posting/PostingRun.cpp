// The tables a posting run holds: see PostingRun.h.
#include "ledger/vouchers/posting/PostingRun.h"

#include "engine/EngineError.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

// Takes the tables of a posting run as one unit and gives them back as one. takeHolds either
// obtains every hold or releases those already taken; startRun then hands out a guard whose
// destructor calls release(). Releasing empties both lists, so the destructor's later call finds
// nothing left to do.
PostingRun::~PostingRun() {
    PostingRun::release();
}

PostingRun::Hold PostingRun::jvControl() {
    return {"JVCtl.DAT", _("Unable to open JV Control table exclusively."), true};
}

bool PostingRun::takeHolds(std::initializer_list<Hold> holds) {
    try {
        for (const Hold& hold : holds) {
            if (hold.exclusive) {
                auto table = std::make_unique<engine::Table>(db_, hold.table);
                openExclusively(*table, hold.refusedMessage);
                // Stored only once open, so a refused table is not among those that release() goes
                // through.
                controls_.push_back({hold.table, std::move(table)});
            } else {
                locks_.push_back(std::make_unique<TableLockHold>(db_, hold.table, hold.refusedMessage));
            }
        }
        held_ = true;
        return true;
    } catch (const engine::EngineError& e) {
        // Released before the message appears, so the tables already taken are not held while the
        // user reads it.
        release();
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
}

engine::Table& PostingRun::control(const QString& table) {
    for (const Control& c : controls_)
        if (c.name == table)
            return *c.table;
    throw engine::EngineError(engine::InvalidState, "Posting does not hold " + table);
}

PostingRun::ReleaseAtEnd PostingRun::startRun() {
    if (!acquired())
        throw engine::EngineError(engine::InvalidState, "Posting needs the control tables and the locks");
    return ReleaseAtEnd(*this);
}

void PostingRun::release() {
    held_ = false;
    // Locks go before control tables, and each list is emptied from the back, in the reverse of
    // the order taken.
    while (!locks_.empty())
        locks_.pop_back();
    while (!controls_.empty()) {
        engine::Table& t = *controls_.back().table;
        if (t.active()) {
            t.flushBuffers();
            t.close();
        }
        controls_.pop_back();
    }
}

}  // namespace vorlix::ledger
