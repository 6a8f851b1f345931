/*
 * Refuses a contact without a name and otherwise writes it, returning either nothing or the text
 * to show the user.
 */
#include "shell/masters/ContactRules.h"

#include "engine/Table.h"
#include "shell/services/LookUpTexts.h"
#include "ui/Translate.h"

namespace vorlix::shell {

std::optional<QString> saveContact(engine::Table& contact) {
    const QString name = SalesmanFullName(contact.fieldByName("FirstName").asString(),
                                                 contact.fieldByName("LastName").asString());
    // A name made of blanks counts as empty; the test precedes post(), so a refusal writes
    // nothing.
    if (name.trimmed().isEmpty())
        return _("Field ") + "'" + _("Contact Name") + "'" + _(" must have a value");
    contact.post();
    contact.flushBuffers();
    return std::nullopt;
}

}  // namespace vorlix::shell
