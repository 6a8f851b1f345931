// The window of one contact person of a customer, opened by the customer
// window for New and Edit.
#pragma once

#include "shell/masters/PartyContactForm.h"

namespace vorlix::receivables {

class TfrmCContact : public shell::TfrmPartyContact {
    Q_OBJECT
  public:
    explicit TfrmCContact(QWidget* parent = nullptr);
};

}  // namespace vorlix::receivables
