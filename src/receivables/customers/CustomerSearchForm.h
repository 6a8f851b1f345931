// The customer picker ("frmCustomerSearch"): the shell's party picker over the
// customers, their types and the customers list. Every window that asks for a
// customer goes through the picker kind "Customer" (ui/pickers/Pickers.h).
#pragma once

#include "shell/masters/PartySearchForm.h"

namespace vorlix::receivables {

class TfrmCustomerSearch : public shell::TfrmPartySearch {
    Q_OBJECT
  public:
    explicit TfrmCustomerSearch(QWidget* parent = nullptr);

    static TfrmCustomerSearch& instance();

    void SetCustomerID(qint64 id) { setId(id); }
    qint64 GetCustomerID() { return id(); }
};

}  // namespace vorlix::receivables
