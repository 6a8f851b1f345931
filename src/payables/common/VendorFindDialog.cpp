// The AP lists' find dialogs: see VendorFindDialog.h.
#include "payables/common/VendorFindDialog.h"

#include "payables/common/VendorBox.h"
#include "ui/language/Translate.h"

#include <QLineEdit>

namespace vorlix::payables {

VendorFindDialog::VendorFindDialog(QWidget& list, const char* name, const QString& title)
    : ListFindDialog(list, name, title) {}

// editVendor is null until this runs, so a derived dialog must call it before using the vendor
// methods below.
void VendorFindDialog::makeVendorBox() {
    editVendor = shell::makePartyBox(*this, "editVendor");
}

void VendorFindDialog::chooseVendor(const QString& firstKey) {
    if (const auto chosen = pickVendor(VendorID, firstKey, *editVendor)) {
        // The id and the box's text are set before vendorChosen(), so an override sees the new
        // vendor. Cancelling skips all three, but the box still gets the focus with its text
        // selected.
        VendorID = *chosen;
        editVendor->setText(vendorNameOf(VendorID));
        vendorChosen();
    }
    editVendor->setFocus();
    editVendor->selectAll();
}

// The id drives the search and the text names the vendor in a refusal, so both are emptied
// together.
void VendorFindDialog::clearVendor() {
    VendorID = 0;
    editVendor->clear();
}

bool VendorFindDialog::findNumberOrVendor(QLineEdit* numberBox,
                                          const std::function<bool(const QString&, qint64)>& find,
                                          const QString& kind, const QString& noneFor) {
    const QString number = numberBox->text();
    if (find(number, VendorID))
        return true;
    const QString vendor = "'" + editVendor->text() + "'";
    // An empty number means the vendor alone was sought, so the refusal goes to the vendor box.
    // Otherwise it goes to the number box, as in "Invoice '123' not found for 'Acme'", with the
    // vendor left out when none was chosen.
    if (number.isEmpty())
        refuse(editVendor, noneFor + vendor);
    else if (VendorID != 0)
        refuse(numberBox, kind + "'" + number + "'" + _(" not found for ") + vendor);
    else
        refuse(numberBox, kind + "'" + number + "'" + _(" not found"));
    return false;
}

bool VendorFindDialog::eventFilter(QObject* watched, QEvent* event) {
    // Events of other watched widgets are answered false and so go on to them.
    return watched == editVendor && shell::takePartyBoxEvent(
                                        event, [this] { clearVendor(); },
                                        [this](const QString& firstKey) { chooseVendor(firstKey); });
}

}  // namespace vorlix::payables
