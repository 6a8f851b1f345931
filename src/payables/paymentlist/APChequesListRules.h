// The AP payment list's rules that need no widget: the filter text and the
// caption of each view and the reference shown for a payment.
#pragma once

#include "payables/common/PostedChoice.h"

#include <QString>

namespace vorlix::payables {

// The filter dialog's selections; 0 means none.
struct APChequesFilterChoice {
    qint64 vendorId = 0;
    qint64 bankId = 0;
    int paidBy = 0;  // the dialog's code: 4 stands for every card code
    PostedChoice printed = PostedChoice::All;  // "Cheque Printed"
    PostedChoice posted = PostedChoice::All;

    // False when nothing is chosen: OK then turns the filter off.
    bool chosen() const {
        return vendorId > 0 || bankId > 0 || paidBy > 0 || printed != PostedChoice::All ||
               posted != PostedChoice::All;
    }
};

// The list's filter text: the chosen conditions joined by " AND ", with
// "(Reconciled <> true)" last in the Outstanding view. Without a filter only
// the Outstanding view filters; empty means unfiltered.
QString apChequesFilterText(const APChequesFilterChoice& choice, bool filterOn, bool outstanding);

// "AP Payments", with "(Outstanding)", "(Filtered)" or both; translated.
QString apChequesCaption(bool outstanding, bool filtered);

// The Reference column: "Not Printed" for a cheque without its number.
QString apChequeReference(const QString& chequeNo, int paidBy);

}  // namespace vorlix::payables
