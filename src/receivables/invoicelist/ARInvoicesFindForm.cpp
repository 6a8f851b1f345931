// The invoices find dialog: see ARInvoicesFindForm.h.
#include "receivables/invoicelist/ARInvoicesFindForm.h"

#include "receivables/invoicelist/ARInvoicesForm.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlix::receivables {

// Lets the user look up an invoice from four edits of which at most one holds typed text. OK calls
// btnOKClick, which tries the edits in a fixed order: an exact number closes the dialog when
// found, while a text goes through findText and leaves the dialog open for another OK. The list's
// table is shared with search_, which keeps its state between those presses and is restarted by
// each showing.
TfrmARInvoicesFind::TfrmARInvoicesFind(TfrmARInvoices& list)
    : ListFindDialog(list, "frmARInvoicesFind", _("Find Invoice")), list_(list), search_(list.tblARInv) {
    // Edit widths follow the dialog font: at least 24 times the width of a '0'.
    const int charWidth = fontMetrics().horizontalAdvance('0');
    const auto edit = [this, charWidth](const char* name, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        e->setMinimumWidth(charWidth * 24);
        return e;
    };
    editInvoice = edit("editInvoice", 10);
    editDescription = edit("editDescription", 60);
    editDescription->setToolTip(_("Partial text OK: car for Cartons"));
    editPO = edit("editPO", 15);
    editNotes = edit("editNotes", 60);
    editNotes->setToolTip(_("Partial text OK: refu for Refurbished"));
    // Typing in one edit blanks the other three, so only one decides.
    const QList<QLineEdit*> edits{editInvoice, editDescription, editPO, editNotes};
    // textEdited reports only the user's typing, not clear() or setText(), so blanking the others
    // does not set off their handlers in turn. The list is captured by value because the handlers
    // outlive this constructor.
    for (QLineEdit* e : edits)
        connect(e, &QLineEdit::textEdited, this, [e, edits] {
            for (QLineEdit* other : edits)
                if (other != e)
                    other->clear();
        });

    auto* grid = new QGridLayout;
    const std::pair<QString, QLineEdit*> rows[] = {{_("Invoice no.:"), editInvoice},
                                                   {_("Description:"), editDescription},
                                                   {_("PO:"), editPO},
                                                   {_("Notes:"), editNotes}};
    int row = 0;
    // An "or" row goes before each caption but the first, so the four edits land on grid rows 0,
    // 2, 4 and 6; row moves on only once the edit is placed, which keeps a caption beside its
    // edit.
    for (const auto& [caption, e] : rows) {
        if (row > 0)
            grid->addWidget(new QLabel(_("or"), this), row++, 1);
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(e, row++, 1);
    }
    QDialogButtonBox* buttons = makeButtons();
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(buttons);
    ui::translateComponent(this);
    // A fixed text in every language, set after translation.
    editPO->setToolTip(QStringLiteral("Texto Parcial Ok: 1234 para A123456"));
}

// Restarting here and not in btnOKClick is what lets repeated OKs step from match to match.
void TfrmARInvoicesFind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    search_.restart();
}

void TfrmARInvoicesFind::btnOKClick() {
    const QString number = editInvoice->text();
    if (!number.isEmpty()) {
        // Stays false unless findNumber reports a match, and only a match closes the dialog.
        bool found = false;
        list_.dsARInv.guarded([&] { found = search_.findNumber(number); });
        if (found)
            return accept();
        return refuse(editInvoice, _("Invoice ") + "'" + number + "'" + _(" not found"));
    }
    if (!editDescription->text().isEmpty())
        return findText(InvoiceSearch::Description, editDescription);
    if (!editPO->text().isEmpty())
        return findText(InvoiceSearch::PurchaseOrder, editPO);
    if (!editNotes->text().isEmpty())
        return findText(InvoiceSearch::Notes, editNotes);
    // With all four edits empty, OK just closes the dialog.
    accept();
}

void TfrmARInvoicesFind::findText(InvoiceSearch::Field field, QLineEdit* edit) {
    ui::WaitCursor hourglass;
    list_.dsARInv.guarded([&] { search_.findNext(field, edit->text()); });
}

void TfrmARInvoicesFind::clearBoxes() {
    for (QLineEdit* e : {editInvoice, editDescription, editPO, editNotes})
        e->clear();
    editInvoice->setFocus();
}

}  // namespace vorlix::receivables
