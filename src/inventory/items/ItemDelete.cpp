/*
 * Deletes an item with its quantity rows, or refuses with the reason. run() repeats the reference
 * check inside its transaction, removes the IBalance rows, lets the caller delete the item row and
 * commits only once that row is really gone.
 */
#include "inventory/items/ItemDelete.h"

#include "engine/Query.h"
#include "engine/Transaction.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::inventory {

std::optional<QString> ItemDelete::refusalReason(qint64 itemId) {
    // The first two reasons are shown as the item window always showed them, untranslated.
    const std::pair<const char*, QString> references[] = {
        {"IHist", "Existen datos de Historia (transacciones registradas) para este item"},
        {"ARInvDet", "Existe(n) factura(s) para este item"},
        {"IRecDet", _("Receipt(s) exist for this item")},
        {"IAdjDet", _("Adjustment(s) exist for this item")},
    };
    // The order decides which reason is given: an item with both history and invoices is refused
    // for its history.
    for (const auto& [table, reason] : references) {
        engine::Query query(db_);
        // A table name cannot be a query parameter, so it is inserted from the fixed list above.
        // One row is enough to prove a reference.
        query.setSql(QStringLiteral("SELECT ItemID FROM %1 WHERE ItemID = :id TOP 1").arg(table));
        query.setParam("id", itemId);
        query.open();
        if (!query.isEmpty())
            return reason;
    }
    return std::nullopt;
}

QString ItemDelete::question(const QString& number, const QString& description) {
    return _("Delete ") + "'" + number + ": " + description + "'" + "?";
}

QString ItemDelete::refusalMessage(const QString& number, const QString& description, const QString& reason) {
    return _("Unable to delete ") + "'" + number + ": " + description + "'" + "..." + "\r" + reason;
}

bool ItemDelete::run(qint64 itemId, const QString& number, const QString& description,
                     const std::function<void()>& deleteRow) {
    engine::Transaction tx(db_, {"IBalance", "Item"});
    // Throwing here leaves the transaction uncommitted, before anything has been deleted.
    if (const auto reason = refusalReason(itemId))
        throw std::runtime_error(refusalMessage(number, description, *reason).toStdString());
    engine::Query remove(db_);
    remove.setSql("DELETE FROM IBalance WHERE ItemID = :id");
    remove.setParam("id", itemId);
    remove.execSql();
    deleteRow();
    // deleteRow returns nothing, so its success is read from the table: the item row must no
    // longer be there.
    engine::Query left(db_);
    left.setSql("SELECT ItemID FROM Item WHERE ItemID = :id");
    left.setParam("id", itemId);
    left.open();
    if (!left.isEmpty())
        return false;  // the transaction rolls the quantity rows back
    tx.commit();
    return true;
}

}  // namespace vorlix::inventory
