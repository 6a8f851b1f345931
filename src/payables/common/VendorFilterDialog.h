// What the AP invoice and payment lists' filter dialogs share: the vendor box
// "editVendor" and the vendor chosen in it (VendorID), through the vendor
// picker or preset by the vendor list. `Choice` is the dialog's choice.
#pragma once

#include "payables/common/VendorBox.h"
#include "shell/lists/ListFilterDialog.h"

#include <QLineEdit>

namespace vorlix::payables {

template <class Choice>
class VendorFilterDialog : public shell::ChoiceFilterDialog<Choice> {
  public:
    qint64 VendorID = 0;  // 0: none; set by the picker and by the vendor list
    QLineEdit* editVendor = nullptr;  // read-only: the chosen vendor's name

    // Presets the vendor (the vendor list's commands).
    void presetVendor(qint64 vendorId) {
        VendorID = vendorId;
        editVendor->setText(vendorNameOf(vendorId));
    }
    // The vendor picker (suspended vendors too), replaying `firstKey`.
    void chooseVendor(const QString& firstKey = {}) {
        if (const auto chosen = pickVendor(VendorID, firstKey, *editVendor))
            presetVendor(*chosen);
        editVendor->setFocus();
        editVendor->selectAll();
    }

  protected:
    // The dialog as ListFilterDialog's, its vendor box made first.
    VendorFilterDialog(QWidget& list, const char* name, const QString& title)
        : shell::ChoiceFilterDialog<Choice>(list, name, title) {
        editVendor = shell::makePartyBox(*this, "editVendor");
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == editVendor && shell::takePartyBoxEvent(
                                            event, [this] { presetVendor(0); },
                                            [this](const QString& firstKey) { chooseVendor(firstKey); });
    }
};

}  // namespace vorlix::payables
