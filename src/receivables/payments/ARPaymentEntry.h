// One AR payment being entered, without a widget: the payment row ("ARPmt")
// with its numbering, defaults and field rules, its lines, and what OK and
// Cancel do to both. The entry window shows it; tests drive it directly.
#pragma once

#include "engine/Table.h"
#include "receivables/payments/ARPaymentLines.h"
#include "receivables/payments/ARPaymentRules.h"

#include <functional>

namespace vorlix::receivables {

class ARPaymentEntry {
  public:
    explicit ARPaymentEntry(engine::Database& db);

    engine::Table tblARPmt;
    ARPaymentLines lines;
    bool PaymentSaved = false;  // the payment row was stored since the last new payment

    // Told the control of a failed check before its message is shown.
    std::function<void(PaymentFocus)> focus;

    // A new payment with the next id from "ARPmtCtl.DAT" (Retry/Cancel while the
    // table is busy); false after Cancel. Engine errors reach the caller.
    bool startNew();
    // The stored payment `id`; false when there is none.
    bool startEdit(qint64 id);

    bool isNew() const;
    // The payment row or its lines have changes that OK would keep.
    bool pending() const;

    // The payment's checks in order, asking what they ask; stores the payment
    // when they pass. False when a check stopped the save (the focus told).
    bool savePayment(const QDate& today);
    // Cancel: the lines written back as they were, the payment's changes dropped.
    // Errors reach the caller with the lines unchanged and the payment still in edit.
    void cancel();

    ARPaymentFacts facts() const;

  private:
    void setUpFields();
    void customerChanged();

    engine::Database& db_;
};

}  // namespace vorlix::receivables
