/*
 * Deletes a customer together with the rows that depend on it, after making sure that no invoice
 * names it. The balance and the contacts go first, then the caller's deleteRow removes the
 * customer, and the commit comes last, once the row is seen to be gone.
 */
#include "receivables/customers/CustomersListDelete.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/Translate.h"

#include <stdexcept>

namespace vorlix::receivables {

namespace {

// The statement must name its parameter :id, since that is the one bound here.
bool exists(engine::Database& db, const QString& sql, qint64 customerId) {
    engine::Query query(db);
    query.setSql(sql);
    query.setParam("id", customerId);
    query.open();
    return !query.isEmpty();
}

}  // namespace

QString CustomerDelete::question(const QString& number, const QString& name) {
    return _("Delete ") + "'" + number + ": " + name + "'" + "?";
}

bool CustomerDelete::run(qint64 customerId, const QString& number, const QString& name,
                         const std::function<void()>& deleteRow) {
    if (exists(db_, "SELECT CustomerID FROM ARInv WHERE CustomerID = :id TOP 1", customerId))
        throw std::runtime_error((_("Unable to delete ") + "'" + number + ": " + name + "'" + "..." + "\r" +
                                  _("Invoice(s) exist for this customer"))
                                     .toStdString());
    engine::Transaction tx(db_, {"CBalance", "CContact", "Customer"});
    engine::Query balance(db_);
    balance.setSql("DELETE FROM CBalance WHERE CustomerID = :id");
    balance.setParam("id", customerId);
    balance.execSql();
    // Through the table, so that a contact another workstation is editing stops the delete.
    engine::Table contacts(db_, "CContact");
    contacts.open();
    contacts.setFilter(QStringLiteral("CustomerID = %1").arg(customerId));
    contacts.setFiltered(true);
    // The loop has no next(): deleting a contact brings the following one under the cursor, and a
    // further step would skip it.
    for (contacts.first(); !contacts.eof();)
        contacts.deleteRecord();
    deleteRow();
    // deleteRow returns nothing, so success is judged by looking for the row. Leaving here skips
    // the commit, which brings the balance and contacts back.
    if (exists(db_, "SELECT CustomerID FROM Customer WHERE CustomerID = :id", customerId))
        return false;
    tx.commit();
    return true;
}

}  // namespace vorlix::receivables
