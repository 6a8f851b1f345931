/*
 * Works out the text a key would produce and finds the first entry beginning with it.
 */
#include "shell/companies/CompanyTypeAhead.h"

namespace vorlix::shell {

std::optional<TypeAheadMatch> CompanyTypeAhead(const QStringList& entries, const TypeAheadState& edit, QChar key) {
    const bool backspace = key == kBackspace;
    QString typed;
    // A character replaces the selected tail: "Acme" with "cme" selected, then "b", gives "Ab". If
    // the entry is "Abbey", the new selection starts at 2 with length 3.
    if (backspace)
        typed = edit.text.left(edit.text.size() - 1);
    else if (edit.selectionLength == 0)
        typed = edit.text + key;
    else
        typed = edit.text.left(edit.selectionStart) + key;

    for (int row = 0; row < entries.size(); ++row) {
        const QString& entry = entries.at(row);
        if (!entry.startsWith(typed, Qt::CaseInsensitive))
            continue;
        if (backspace)
            return TypeAheadMatch{row, {typed, int(typed.size()), 0}};
        return TypeAheadMatch{row, {entry, int(typed.size()), int(entry.size() - typed.size())}};
    }
    return std::nullopt;
}

}  // namespace vorlix::shell
