// The AR invoices list as a comma-separated file: year, period, date, age,
// customer, invoice number, description, amount, owing and the two flags, one
// line per row of the list as filtered and sorted.
#pragma once

#include "report/output/CsvExport.h"

namespace vorlix::receivables {

// Reads the list's fields GLYear, GLPeriod, InvoiceDate, Age, CustomerNo,
// CustomerName, InvoiceNo, Description, InvoiceAmount, Owing, Printed, Posted.
report::CsvExport invoiceListCsvExport();

}  // namespace vorlix::receivables
