// The AP invoices find dialog: see APInvoicesFindForm.h.
#include "payables/invoicelist/APInvoicesFindForm.h"

#include "payables/invoicelist/APInvoicesForm.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <functional>

namespace vorlix::payables {

// Collects what to look for and moves the list's own table to it. Number and vendor go through
// locate, a description through the search object, which remembers its place between clicks on OK.
// The boxes exclude each other as the user types: a description empties number and vendor, and
// either of those empties the description.
TfrmAPInvoicesFind::TfrmAPInvoicesFind(TfrmAPInvoices& list)
    : VendorFindDialog(list, "frmAPInvoicesFind", _("Find Invoice")), list_(list) {
    editInvoice = new QLineEdit(this);
    editInvoice->setObjectName("editInvoice");
    editInvoice->setMaxLength(10);
    makeVendorBox();
    editDescription = new QLineEdit(this);
    editDescription->setObjectName("editDescription");
    editDescription->setMaxLength(50);
    editDescription->setToolTip(_("Partial text OK: elec for Electricity"));
    // textEdited is sent for typing only, not for clear(), so the boxes can empty one another
    // without setting off a chain.
    connect(editInvoice, &QLineEdit::textEdited, this, [this] { editDescription->clear(); });
    connect(editDescription, &QLineEdit::textEdited, this, [this] {
        editInvoice->clear();
        clearVendor();
    });

    QDialogButtonBox* buttons = makeButtons();
    auto* form = new QFormLayout(this);
    form->addRow(_("Invoice no.:"), editInvoice);
    form->addRow(_("Vendor:"), optionalRow(editVendor));
    form->addRow(_("Description:"), editDescription);
    form->addRow(buttons);
}

// Leaves the number alone, because number and vendor may be searched together.
void TfrmAPInvoicesFind::vendorChosen() {
    editDescription->clear();
}

// Matches on just the parts given: vendor 12 with number "1001" needs both to fit, while vendor 0
// or an empty number drops that condition. btnOKClick calls it only with at least one of them.
bool TfrmAPInvoicesFind::locate(const QString& number, qint64 vendorId) {
    QStringList fields;
    QVariantList values;
    if (vendorId != 0) {
        fields << "VendorID";
        values << vendorId;
    }
    if (!number.isEmpty()) {
        fields << "InvoiceNo";
        values << number;
    }
    // Stays false unless the guarded locate runs through and finds a row.
    bool found = false;
    list_.dsAPInv.guarded([&] { found = list_.tblAPInv.locate(fields, values); });
    return found;
}

void TfrmAPInvoicesFind::btnOKClick() {
    if (!editInvoice->text().isEmpty() || VendorID != 0) {
        // Binds this dialog, leaving a callable that takes the number and the vendor id.
        const auto locateIt = std::bind_front(&TfrmAPInvoicesFind::locate, this);
        if (findNumberOrVendor(editInvoice, locateIt, _("Invoice "), _("No invoices found for ")))
            accept();
        return;
    }
    if (const QString text = editDescription->text(); !text.isEmpty()) {
        // Starts as Found so that a search broken off by an error does not also claim that nothing
        // matched.
        auto outcome = DescriptionSearch::Outcome::Found;
        {
            // The block ends the hourglass before a refusal is shown.
            ui::WaitCursor hourglass;
            list_.dsAPInv.guarded([&] { outcome = search_.findNext(list_.tblAPInv, text); });
        }
        if (outcome != DescriptionSearch::Outcome::Found)
            refuse(editDescription, DescriptionSearch::message(outcome, text));
        // Returns without accept, so the dialog stays open for the next match.
        return;
    }
    // With nothing entered, OK just closes the dialog and the list stays where it is.
    accept();
}

void TfrmAPInvoicesFind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog shown again begins at the first row even when the description is unchanged.
    search_.restart();
}

void TfrmAPInvoicesFind::clearBoxes() {
    editInvoice->clear();
    clearVendor();
    editDescription->clear();
    editInvoice->setFocus();
}

}  // namespace vorlix::payables
