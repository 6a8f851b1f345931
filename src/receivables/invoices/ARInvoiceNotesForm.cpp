/*
 * Edits a line's notes in one reused dialog: FormShow loads the text before the dialog is run, and
 * notes() returns the edited text once it has been accepted.
 */
#include "receivables/invoices/ARInvoiceNotesForm.h"

#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QVBoxLayout>

namespace vorlix::receivables {

TfrmARInvoiceNotes::TfrmARInvoiceNotes() {
    setObjectName("frmARInvoiceNotes");
    setWindowTitle(_("Notes"));
    memo = new QPlainTextEdit(this);
    memo->setObjectName("memoNotes");
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont bold = memo->font();
    bold.setBold(true);
    memo->setFont(bold);
    auto* root = new QVBoxLayout(this);
    root->addWidget(memo);
    root->addWidget(new QLabel(_("Ctrl+Enter to save     Esc to cancel"), this));
    // Qt treats the main Return key and the keypad Enter as different keys, so each needs its own
    // shortcut.
    for (const char* keys : {"Ctrl+Return", "Ctrl+Enter"})
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, &QDialog::accept);
}

TfrmARInvoiceNotes& TfrmARInvoiceNotes::instance() {
    return ui::singleInstance<TfrmARInvoiceNotes>("frmARInvoiceNotes");
}

void TfrmARInvoiceNotes::FormShow(const QString& notes, const QString& firstKey) {
    memo->setPlainText(notes);
    memo->moveCursor(QTextCursor::End);
    // Control characters are left out: Enter is 13 and Esc is 27, both below 28, while a letter
    // such as "a" is 97 and is inserted.
    if (!firstKey.isEmpty() && firstKey.at(0).unicode() >= 28)
        memo->insertPlainText(firstKey);
    memo->setFocus();
}

QString TfrmARInvoiceNotes::notes() const {
    return memo->toPlainText();
}

}  // namespace vorlix::receivables
