/*
 * Fills a combo box from a lookup table and keeps it in step with that table. The constructor
 * opens the table, connects its source's signals to reload and loads the rows once; later signals
 * rebuild them. Ids travel as user data on the name items, so reading and setting the choice both
 * go through that data, and id 0 stands for no choice.
 */
#include "ledger/inquiry/GLFilterSubAccountList.h"

#include "ui/controls/DataSource.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace vorlix::ledger {

GLFilterSubAccountList::GLFilterSubAccountList(ui::DataSource& lookup, QWidget* parent)
    : QComboBox(parent), lookup_(&lookup), rows_(new QStandardItemModel(0, 2, this)) {
    setModel(rows_);
    auto* popup = new QTableView(this);
    popup->horizontalHeader()->hide();
    popup->verticalHeader()->hide();
    popup->setShowGrid(false);
    popup->setSelectionBehavior(QAbstractItemView::SelectRows);
    popup->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setView(popup);
    setMinimumContentsLength(12);
    // Opened before the signals are connected, so opening does not trigger reload; the call at the
    // end does the first load.
    if (!lookup.active())
        lookup.dataset()->open();
    connect(&lookup, &ui::DataSource::layoutChanged, this, &GLFilterSubAccountList::reload);
    connect(&lookup, &ui::DataSource::stateChanged, this, &GLFilterSubAccountList::reload);
    reload();
}

qint64 GLFilterSubAccountList::subAccountId() const {
    return currentIndex() < 0 ? 0 : currentData().toLongLong();
}

void GLFilterSubAccountList::setSubAccountId(qint64 id) {
    // A refresh reaches rows_ only through the connected signals, so findData has to run again
    // below.
    if (id > 0 && findData(id) < 0 && lookup_ && lookup_->active())
        lookup_->dataset()->refresh();  // added since the list was read
    setCurrentIndex(id > 0 ? findData(id) : -1);
}

// Reads the rows without moving the lookup table's own current record.
void GLFilterSubAccountList::reload() {
    // Read before the rows go, since removing them loses the current index.
    const qint64 chosen = subAccountId();
    rows_->removeRows(0, rows_->rowCount());
    if (lookup_ && lookup_->active() && lookup_->dataset()->state() == engine::DatasetState::Browse) {
        engine::Dataset& table = *lookup_->dataset();
        const qint64 count = table.recordCount();
        for (qint64 row = 0; row < count; ++row)
            table.visitRow(row, [&] {
                // The id sits on column 0 under Qt::UserRole, the role that currentData and
                // findData use by default.
                auto* name = new QStandardItem(table.fieldByName("SubAccountName").asString());
                name->setData(table.fieldByName("SubAccountID").asInteger(), Qt::UserRole);
                rows_->appendRow({name, new QStandardItem(table.fieldByName("SubAccount").asString())});
            });
    }
    // findData gives -1 for an id that is gone, which clears the choice.
    setCurrentIndex(chosen > 0 ? findData(chosen) : -1);
}

}  // namespace vorlix::ledger
