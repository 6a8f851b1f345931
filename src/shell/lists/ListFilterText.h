// The pieces of the customer and vendor list filters: an id condition and the
// country pattern, both ready to join with " AND ".
#pragma once

#include <QString>

namespace vorlix::shell {

// "(field = id)"; empty for id 0 (nothing chosen).
QString idFilterPart(const char* field, qint64 id);

// "(UPPER(Country) LIKE 'CAN%')" for "can": a leading and a trailing "*" and
// then the first three others become "%", a "%" is appended unless the text
// ends with one, the text goes to capitals inside single quotes with each inner
// quote doubled. Empty for an empty text.
QString countryFilterPart(const QString& country);

// The filter a documents list (invoices, payments, receipts) takes to show one
// customer's or vendor's documents: "(CustomerID = 1001)", with " AND " +
// `outstandingPart` when the list shows only outstanding documents
// ("(Owing <> 0)", "(Reconciled <> true)").
QString documentsFilter(const char* idField, qint64 id, bool outstandingOnly,
                        const QString& outstandingPart = {});

}  // namespace vorlix::shell
