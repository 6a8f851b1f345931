// The drill-down of a history row to the document that posted it (GL history,
// inventory history): the user's right to the document's window is checked,
// the document is opened through the window registry's opener of its kind, and
// a document that is gone (deleted or purged) is reported by the row's text.
#pragma once

#include <QString>
#include <QVariant>

namespace vorlix::shell {

struct SourceDocument {
    const char* kind;     // the window registry's document kind ("ARInvoice")
    const char* right;    // the user's right that guards its window
    const char* caption;  // the right's caption, marked with N_()
    QVariant id;
};

// Does nothing more after a refused right (the check said why); an engine
// error is shown in the error box.
void openSourceDocument(const SourceDocument& document, const QString& rowDescription);

}  // namespace vorlix::shell
