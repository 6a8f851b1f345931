// The vendor picker ("frmVendorSearch"): the shell's party picker over the
// vendors, their types and the vendor list.
#pragma once

#include "shell/masters/PartySearchForm.h"

namespace vorlix::payables {

class TfrmVendorSearch : public shell::TfrmPartySearch {
    Q_OBJECT
  public:
    explicit TfrmVendorSearch(QWidget* parent = nullptr);

    static TfrmVendorSearch& instance();

    void SetVendorID(qint64 id) { setId(id); }
    qint64 GetVendorID() { return id(); }
};

}  // namespace vorlix::payables
