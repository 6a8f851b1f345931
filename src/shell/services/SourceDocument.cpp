/*
 * Opens the document behind a history row in steps: the access check, the registry's opener, and a
 * message if the document was not found. Standard exceptions from the opener end here in an error
 * box.
 */
#include "shell/services/SourceDocument.h"

#include "shell/ShellContext.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <exception>

namespace vorlix::shell {

void openSourceDocument(const SourceDocument& document, const QString& rowDescription) {
    // The caption is stored untranslated and gets its translation here.
    if (!shell().HasAccess(document.right, _(document.caption)))
        return;
    try {
        // The opener shows the hourglass while it builds its window.
        if (ui::windowRegistry().openDocument(document.kind, document.id.toLongLong()) ==
            ui::WindowRegistry::OpenResult::NotFound)
            ui::dialogs().information(_("Source not found for ") + "'" + rowDescription + "'" + "...\n" +
                                      _("It may have been purged."));
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

}  // namespace vorlix::shell
