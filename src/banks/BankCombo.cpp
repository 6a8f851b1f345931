/*
 * Fills a combo with bank names that carry their ids as item data, so that the chosen id, not the
 * row position, survives a refill.
 */
#include "banks/BankCombo.h"

#include "engine/Query.h"
#include "shell/ShellContext.h"

namespace vorlix::banks {

BankCombo::BankCombo(QWidget* parent) : QComboBox(parent) {
    setObjectName("cboBank");
    setMinimumContentsLength(30);
}

void BankCombo::reload() {
    const qint64 chosen = bankID();
    // Clearing and refilling would otherwise emit index changes for a choice that may end up the
    // same.
    const QSignalBlocker quiet(this);
    clear();
    engine::Query q(shell::shell().database());
    q.setSql("SELECT BankID, BankName FROM Bank ORDER BY BankName, BankID");
    q.open();
    for (q.first(); !q.eof(); q.next())
        addItem(q.field(1).asString(), q.field(0).asInteger());
    setCurrentIndex(chosen == 0 ? -1 : findData(chosen));
}

void BankCombo::setBankID(qint64 id) {
    reload();
    setCurrentIndex(id == 0 ? -1 : findData(id));
}

qint64 BankCombo::bankID() const {
    return currentIndex() < 0 ? 0 : currentData().toLongLong();
}

}  // namespace vorlix::banks
