// The entry window of one contact person of a vendor, opened by the vendor
// window for New and Edit.
#pragma once

#include "shell/masters/PartyContactForm.h"

namespace vorlix::payables {

class TfrmVContact : public shell::TfrmPartyContact {
    Q_OBJECT
  public:
    explicit TfrmVContact(QWidget* parent = nullptr);
};

}  // namespace vorlix::payables
