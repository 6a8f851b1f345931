/*
 * Deals with failed edits and deletes, and asks for confirmation before a delete. installEditError
 * hooks one handler to both error events of a dataset; the handler sorts the error by its code,
 * tells or asks the user, and returns the action to take.
 */
#include "shell/services/EditError.h"

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QCoreApplication>

namespace vorlix::shell {

void confirmDelete(const QString& name) {
    if (ui::dialogs().okCancel(_("Delete ") + "'" + name + "'" + "?") != ui::Answer::Ok)
        throw DeleteDeclined{};
}

engine::ErrorAction EditError(engine::Dataset& dataset, const engine::EngineError& error) {
    // Only a Yes for a locked record turns this into Retry. After a refresh it is still Abort, so
    // the failed operation is not repeated on the new data.
    engine::ErrorAction action = engine::ErrorAction::Abort;
    const QString quotedName = "'" + dataset.name + "'";
    if (error.code() == engine::RecordLocked) {
        const QString text =
            _("The ") + quotedName +
            _(" record you are trying to edit or delete is currently locked. Do you want to try again?") +
            "\n\n" +
            _("This would happen if the record (customer, invoice, etc.) is currently being edited by "
              "another person or process.");
        if (ui::dialogs().yesNo(text, ui::Answer::Yes) == ui::Answer::Yes)
            action = engine::ErrorAction::Retry;
    } else if (error.code() == engine::RecordChanged) {
        ui::dialogs().warning(_("A record you are trying to edit or delete on ") + quotedName +
                              _(" has been changed or deleted since last retrieved.") + "\n" +
                              _("Data will now be refreshed."));
        try {
            dataset.refresh();
        } catch (const std::exception& e) {
            // The handler never raises; a failed refresh is shown like any other error.
            ui::dialogs().error(QString::fromUtf8(e.what()));
        }
    } else {
        ui::dialogs().error(error.message());
    }
    // Runs the events still waiting, such as repaints, before control goes back to the dataset.
    QCoreApplication::processEvents();
    return action;
}

void installEditError(engine::Dataset& dataset) {
    dataset.onEditError = EditError;
    dataset.onDeleteError = EditError;
}

}  // namespace vorlix::shell
