// Deletion of a customer or vendor from its list. The row stays while any
// document names it (the first table found gives the reason). Otherwise its
// balance row, its detail rows (contacts, default accounts) and the row itself
// go in one transaction: a detail row locked by another workstation, or any
// other error, leaves everything in place.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::shell {

struct ListDeleteRule {
    QString table;    // "Customer"
    QString idField;  // "CustomerID"
    // Tables whose rows refuse the delete, each with its translated reason.
    std::vector<std::pair<QString, QString>> refusals;
    QString balanceTable;      // "CBalance": its row goes in one statement
    QStringList detailTables;  // "CContact": row by row, through their record locks
};

// "Delete '1001: Acme Ltd.'?"
QString deleteQuestion(const QString& number, const QString& name);

// Throws std::runtime_error with "Unable to delete 'number: name'..." CR
// reason while a refusing table names `id`. Then, in one transaction, removes
// the balance row and the detail rows and calls deleteRow, which deletes the
// row itself. Any error rolls everything back and travels on; a deleteRow that
// returns with the row still there (its table's error handler ended the
// delete) rolls back too, and the answer is false.
bool deleteWithDetails(engine::Database& db, const ListDeleteRule& rule, qint64 id, const QString& number,
                       const QString& name, const std::function<void()>& deleteRow);

}  // namespace vorlix::shell
