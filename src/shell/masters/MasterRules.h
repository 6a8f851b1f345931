// The rules of a small master that need no window: the checks before a save,
// the id of a new record, the reasons a record may not be deleted and the
// delete itself. Every check reads the tables as they are now, not a lookup
// copy that another workstation may have outdated.
#pragma once

#include "shell/masters/MasterDescription.h"

#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
class Dataset;
class Table;
}  // namespace vorlix::engine

namespace vorlix::shell {

class MasterRules {
  public:
    // `master` must outlive the rules.
    MasterRules(engine::Database& db, const MasterDescription& master) : db_(db), master_(master) {}

    struct Problem {
        QString field;    // the field whose control takes the focus
        QString message;  // translated
    };

    // Saves the record in edit or insert state: the name and the owner must have
    // a value, the owner must exist, then the post. A new record takes the
    // largest id + 1 (1 in an empty table) inside the save's transaction, and
    // takes the next one when another workstation saved that id meanwhile. A
    // name already used, compared without regard to case, is the unique-name
    // problem. On a problem the record stays in its state; other engine errors
    // reach the caller. Nothing returned: saved and flushed.
    std::optional<Problem> save(engine::Table& record) const;

    // The first dependent kind that keeps the record from being deleted: the
    // refusal's second line (translated), or nullopt.
    std::optional<QString> deleteRefusal(qint64 id) const;

    // Deletes the current record of `list` and its cascade rows in one
    // transaction, then flushes. False when the delete was abandoned by the
    // table's delete error handler: nothing is deleted.
    bool deleteCurrent(engine::Table& list) const;

    // "Unable to delete 'name'..." + CR + reason; `head` (English) replaces "Unable to delete ".
    static QString refusalText(const QString& name, const QString& reason, const char* head = nullptr);

    // Runs the master's refreshLookup; a failure leaves the copy to its next refresh.
    void refreshLookup() const;

  private:
    std::optional<Problem> checkBeforePost(const engine::Dataset& record) const;
    bool hasTwin(const engine::Dataset& record) const;
    bool exists(const QString& table, const QString& field, const QVariant& value) const;
    qint64 nextId() const;
    engine::Database& db_;
    const MasterDescription& master_;
};

}  // namespace vorlix::shell
