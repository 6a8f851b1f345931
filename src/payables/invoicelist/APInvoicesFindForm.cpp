// The AP invoices find dialog: see APInvoicesFindForm.h.
#include "payables/invoicelist/APInvoicesFindForm.h"

#include "payables/invoicelist/APInvoicesForm.h"
#include "payables/common/VendorBox.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vorlix::payables {

TfrmAPInvoicesFind::TfrmAPInvoicesFind(TfrmAPInvoices& list)
    : ListFindDialog(list, "frmAPInvoicesFind", _("Find Invoice")), list_(list) {
    editInvoice = new QLineEdit(this);
    editInvoice->setObjectName("editInvoice");
    editInvoice->setMaxLength(10);
    editVendor = shell::makePartyBox(*this, "editVendor");
    editDescription = new QLineEdit(this);
    editDescription->setObjectName("editDescription");
    editDescription->setMaxLength(50);
    editDescription->setToolTip(_("Partial text OK: elec for Electricity"));
    connect(editInvoice, &QLineEdit::textEdited, this, [this] { editDescription->clear(); });
    connect(editDescription, &QLineEdit::textEdited, this, [this] {
        editInvoice->clear();
        editVendor->clear();
        VendorID = 0;
    });

    QDialogButtonBox* buttons = makeButtons();
    auto* form = new QFormLayout(this);
    form->addRow(_("Invoice no.:"), editInvoice);
    form->addRow(_("Vendor:"), optionalRow(editVendor));
    form->addRow(_("Description:"), editDescription);
    form->addRow(buttons);
}

void TfrmAPInvoicesFind::chooseVendor(const QString& firstKey) {
    if (const auto chosen = pickVendor(VendorID, firstKey, *editVendor)) {
        VendorID = *chosen;
        editVendor->setText(vendorNameOf(VendorID));
        editDescription->clear();
    }
    editVendor->setFocus();
    editVendor->selectAll();
}

bool TfrmAPInvoicesFind::locate(const QStringList& fields, const QVariantList& values) {
    bool found = false;
    list_.dsAPInv.guarded([&] { found = list_.tblAPInv.locate(fields, values); });
    return found;
}

void TfrmAPInvoicesFind::btnOKClick() {
    const QString number = editInvoice->text();
    const QString vendor = "'" + editVendor->text() + "'";
    if (!number.isEmpty() && VendorID != 0) {
        if (!locate({"VendorID", "InvoiceNo"}, {VendorID, number}))
            return refuse(editInvoice, _("Invoice ") + "'" + number + "'" + _(" not found for ") + vendor);
    } else if (!number.isEmpty()) {
        if (!locate({"InvoiceNo"}, {number}))
            return refuse(editInvoice, _("Invoice ") + "'" + number + "'" + _(" not found"));
    } else if (VendorID != 0) {
        if (!locate({"VendorID"}, {VendorID}))
            return refuse(editVendor, _("No invoices found for ") + vendor);
    } else if (const QString text = editDescription->text(); !text.isEmpty()) {
        auto outcome = DescriptionSearch::Outcome::Found;
        {
            ui::WaitCursor hourglass;
            list_.dsAPInv.guarded([&] { outcome = search_.findNext(list_.tblAPInv, text); });
        }
        if (outcome != DescriptionSearch::Outcome::Found)
            refuse(editDescription, DescriptionSearch::message(outcome, text));
        return;
    }
    accept();
}

void TfrmAPInvoicesFind::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    search_.restart();
}

void TfrmAPInvoicesFind::clearBoxes() {
    editInvoice->clear();
    editVendor->clear();
    editDescription->clear();
    VendorID = 0;
    editInvoice->setFocus();
}

bool TfrmAPInvoicesFind::eventFilter(QObject* watched, QEvent* event) {
    const auto clear = [this] {
        VendorID = 0;
        editVendor->clear();
    };
    return watched == editVendor && shell::takePartyBoxEvent(event, clear, [this](const QString& firstKey) {
               chooseVendor(firstKey);
           });
}

}  // namespace vorlix::payables
