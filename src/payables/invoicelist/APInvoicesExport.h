// The AP invoice list's comma-separated export: one line per listed invoice
// with its year, period, dates, age, vendor, number, description, amount and
// owing as the grid shows them (in quotes, so a thousands separator never
// splits a field) and Yes/No for posted.
#pragma once

#include "report/output/CsvExport.h"

namespace vorlix::payables {

// Needs the fields of prepareAPInvoiceListTable.
report::CsvExport apInvoicesCsvExport();

}  // namespace vorlix::payables
