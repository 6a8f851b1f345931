// The texts a printed invoice computes from its row: the address lines under
// the customer's name, the terms line, tax captions with their rates and the
// tax codes a line charges. Pure functions, shared by the print data and its tests.
#pragma once

#include "receivables/invoices/InvoiceCustomer.h"

#include <QString>

namespace vorlix::platform {
class ProfileFile;
}

namespace vorlix::receivables {

// The lines after the first address line: the second address line when there
// is one, then "City, Prov  Zip", then the country; without a second address
// line the others move up and the last is empty.
struct PrintedAddress {
    QString line2, line3, line4;
};
PrintedAddress printedAddress(const QString& addressLine2, const QString& city, const QString& stateProv,
                              const QString& zipCode, const QString& country);

// The [Invoice] replacement of a printed word of the settings file: the value
// found there as written, else the catalogue's translation of `key`.
QString invoiceWord(const platform::ProfileFile& settings, const char* key);

// The words of the terms line, read once per print batch.
struct TermsWords {
    QString terms, cod, prepayment, payableOnReceipt, net;
    static TermsWords read(const platform::ProfileFile& settings);
};

// "Terms: 2% 10   Net 30", "Terms: C.O.D.", "Terms: Payable on Receipt" or the
// terms word followed by the invoice's own terms text.
QString termsLine(const TermsWords& words, const InvoiceTerms& terms);

// A rate or percentage as plain text: 7, 7.5, 9.975 (the locale's decimal separator).
QString rateText(double rate);

// "GST @ 7%"; the description alone without a rate or for a tax whose name
// mentions Quebec (whose rate prints on its own elsewhere).
QString taxDescriptionRate(const QString& description, const QString& taxName, double rate);

// The codes among a line's first three tax codes that the invoice charges
// (its tax 1 or tax 2 code), in the line's order.
QString applicableTaxCodes(const QString& lineTaxCodes, const QString& tax1Code, const QString& tax2Code);

}  // namespace vorlix::receivables
