// The twelve sample AR invoices and their lines, shared by the invoice fillers
// and the inventory history, whose sale rows repeat the invoices' stocked lines.
#pragma once

#include "SampleDates.h"

#include <span>

namespace vorlix::sample {

constexpr int kLabourItem = 10;

struct ARInvoiceLine {
    int invoiceId;
    int seq;
    int item;
    double quantity;
    double unitPrice;
    const char* labourNote;  // labour lines only, translated
};

struct ARInvoice {
    int id;
    const char* number;
    int customer;
    int warehouse;
    SampleDay date;
    const char* description;  // translated; nullptr for none
    double discPC;
    int discDays;
    int netDays;
    const char* purchaseOrder;
    int currency;
    double exchangeRate;       // 0 on home-currency invoices
    bool tax1;                 // tax 1 ("G", 7 %) charged
    bool tax2;                 // tax 2 ("P", 7 %) charged
    const char* taxableCodes;  // the codes of TaxableAmount1..3, in that order
    double taxable[3];
    double amount;
};

std::span<const ARInvoice> sampleARInvoices();
std::span<const ARInvoiceLine> sampleARInvoiceLines();  // by invoice, then Seq

// Goods lines carry the item's unit cost; labour lines none.
bool isStockedItem(int item);
double saleUnitCost(int item);

}  // namespace vorlix::sample
