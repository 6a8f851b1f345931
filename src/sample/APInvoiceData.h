// The twelve sample AP invoices and their distribution lines, shared by the AP
// fillers and the journal vouchers that carry them to the ledger.
#pragma once

#include "SampleDates.h"

#include <QString>
#include <span>

namespace vorlix::sample {

// Where an invoice number comes from: fixed, or month and year of the
// previous or current month followed by a one-letter suffix ("122025R").
enum class NumberFrom { Fixed, PrevMonth, CurMonth };

enum class APDescription { Text, Tax1Remittance, Tax2Remittance };

struct APInvoice {
    int id;
    int vendor;
    NumberFrom numberFrom;
    const char* number;  // the number, or the suffix after the month tag
    APDescription descriptionKind;
    const char* description;  // translated, for APDescription::Text
    SampleDay date;
    SampleDay dueDate;
    double amount;
    const char* purchaseOrder;
    int currency;
    int receipt;  // 0: none
};

struct APInvoiceLine {
    int invoiceId;
    int seq;
    int account;
    double amount;
};

std::span<const APInvoice> sampleAPInvoices();
std::span<const APInvoiceLine> sampleAPInvoiceLines();  // by invoice, then Seq

QString apInvoiceNumber(const APInvoice& inv, const SampleDates& dates);

}  // namespace vorlix::sample
