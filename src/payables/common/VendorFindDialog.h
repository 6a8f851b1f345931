// What the AP invoice and payment lists' find dialogs share: a number box and
// the optional vendor box "editVendor" with the vendor chosen in it
// (VendorID). A number, with or without its vendor, or a vendor alone stands
// the list on the first such document; otherwise the refusal names what was
// not found.
#pragma once

#include "shell/lists/ListFindDialog.h"

#include <functional>

class QLineEdit;

namespace vorlix::payables {

class VendorFindDialog : public shell::ListFindDialog {
    Q_OBJECT
  public:
    qint64 VendorID = 0;
    QLineEdit* editVendor = nullptr;  // read-only: the chosen vendor's name

    // The vendor picker (suspended vendors too), replaying `firstKey`.
    void chooseVendor(const QString& firstKey = {});

  protected:
    // The dialog as ListFindDialog's.
    VendorFindDialog(QWidget& list, const char* name, const QString& title);

    // Makes editVendor, in its place in the tab order.
    void makeVendorBox();
    // A vendor was picked.
    virtual void vendorChosen() {}
    // Empties the vendor box and forgets its vendor.
    void clearVendor();
    // Finds the number typed in `numberBox`, the chosen vendor's or any one's,
    // or the vendor's first document, through `find` (number or empty, vendor
    // or 0). True when found; false after the refusal, which names the
    // document `kind` ("Invoice ") or, for a vendor alone, starts `noneFor`.
    // REQUIRES: a number or a vendor.
    bool findNumberOrVendor(QLineEdit* numberBox, const std::function<bool(const QString&, qint64)>& find,
                            const QString& kind, const QString& noneFor);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vorlix::payables
