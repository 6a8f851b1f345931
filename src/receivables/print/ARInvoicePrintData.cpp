/*
 * Supplies the data of printed invoices as a master query and a detail table that follows it by
 * ARInvoiceID. The constructor fixes the SQL, the lookup and calculated fields and the link
 * between the two; selectInvoice may then swap the filter before open runs the query. As rows are
 * read, the calculation handlers derive the address, terms, tax and amount texts, and the line
 * handler also reads the tax codes of the query's current invoice.
 */
#include "receivables/print/ARInvoicePrintData.h"

#include "receivables/invoices/InvoiceTaxes.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/Rounding.h"
#include "ui/language/Formats.h"

namespace vorlix::receivables {

using engine::FieldDef;
using engine::FieldType;

namespace {

QString text(const engine::Dataset& d, const char* field) {
    return d.fieldByName(field).asString();
}

// Reads one set of address fields and writes the three lines that printedAddress makes of it, so
// that billing and shipping addresses are arranged alike. The two prefixes are separate because
// the source fields are spelled "ShipTo" and the calculated ones "Shipto". The first address line
// takes no part and is printed from its own field.
void setAddress(engine::Dataset& row, const QString& prefix, const QString& calcPrefix) {
    const auto field = [&](const char* name) { return row.fieldByName(prefix + name).asString(); };
    const PrintedAddress address = printedAddress(field("AddressLine2"), field("City"), field("StateProv"),
                                                  field("ZipCode"), field("Country"));
    row.fieldByName(calcPrefix + "AddressLine2P").setValue(address.line2);
    row.fieldByName(calcPrefix + "AddressLine3P").setValue(address.line3);
    row.fieldByName(calcPrefix + "AddressLine4P").setValue(address.line4);
}

}  // namespace

ARInvoicePrintData::ARInvoicePrintData(engine::Database& db, TermsWords words)
    : qryARInv(db), tblARInvDet(db, "ARInvDet.DAT"), words_(std::move(words)) {
    qryARInv.name = "qryARInv";
    // selectInvoice replaces the entry at kWhereLine, so the position of each entry counts.
    // Neighbouring literals without a comma between them form one entry, which makes the customer
    // columns entry 1 and the WHERE clause entry 13. Adding or splitting an entry above it means
    // changing the constant. The outer joins keep an invoice that has no warehouse, currency or
    // tax; the inner join drops one whose customer is not found.
    qryARInv.sql = {
        "SELECT I.*,",
        "C.CustomerNo, C.CustomerName, C.AddressLine1, C.AddressLine2, C.City, C.StateProv, C.ZipCode, "
        "C.Country, "
        "C.CustomerMessage,",
        "C.ShipToName, C.ShipToAddressLine1, C.ShipToAddressLine2, C.ShipToCity, C.ShipToStateProv, "
        "C.ShipToZipCode, C.ShipToCountry,",
        "W.WarehouseName,",
        "Cu.CurrencyName,",
        "T1.TaxDescription AS Tax1Description, T1.TaxName AS Tax1Name,",
        "T2.TaxDescription AS Tax2Description, T2.TaxName AS Tax2Name",
        "FROM ARInv I ",
        "INNER JOIN Customer C ON I.CustomerID = C.CustomerID",
        "LEFT OUTER JOIN Warehse W ON W.WarehouseID = I.WarehouseID",
        "LEFT OUTER JOIN Currency Cu ON Cu.CurrencyID = I.CurrencyID",
        "LEFT OUTER Join Tax T1 ON T1.TaxID = I.Tax1ID",
        "LEFT OUTER Join Tax T2 ON T2.TaxID = I.Tax2ID",
        "WHERE I.Printed = false",
        "ORDER BY I.InvoiceNo",
    };
    for (const char* name : {"Terms"})
        qryARInv.addCalculatedField(FieldDef{name, FieldType::String, 60, false});
    for (const char* name : {"Tax1DescriptionRate", "Tax2DescriptionRate"})
        qryARInv.addCalculatedField(FieldDef{name, FieldType::String, 30, false});
    for (const char* name : {"AddressLine2P", "AddressLine3P", "AddressLine4P", "ShiptoAddressLine2P",
                             "ShiptoAddressLine3P", "ShiptoAddressLine4P"})
        qryARInv.addCalculatedField(FieldDef{name, FieldType::String, 40, false});
    for (const char* name : {"Tax1Amount", "Tax2Amount", "Subtotal"})
        qryARInv.addCalculatedField(FieldDef{name, FieldType::Currency, 0, false});
    // The handler holds `this`, so the object has to stay where it was built while the query is in
    // use.
    qryARInv.onCalcFields = [this](engine::Dataset& row) { qryARInvCalcFields(row); };

    tblARInvDet.name = "tblARInvDet";
    tblARInvDet.readOnly = true;
    // The item names come from the shared lookup table, which open makes ready before any line is
    // read.
    engine::Table& items = shell::lookUps().tblItem;
    tblARInvDet.addLookupField(FieldDef{"ItemNo", FieldType::String, 35, false}, {"ItemID"}, items,
                               {"ItemID"}, "ItemNo");
    tblARInvDet.addLookupField(FieldDef{"ItemDescription", FieldType::String, 40, false}, {"ItemID"}, items,
                               {"ItemID"}, "ItemDescription");
    tblARInvDet.addCalculatedField(FieldDef{"ExtAmount", FieldType::Currency, 0, false});
    tblARInvDet.addCalculatedField(FieldDef{"ApplicableTaxCodes", FieldType::String, 2, false});
    tblARInvDet.onCalcFields = [this](engine::Dataset& line) { tblARInvDetCalcFields(line); };
    tblARInvDet.setMasterSource(&qryARInv, {"ARInvoiceID"});
}

// The whole condition is replaced, including the test on Printed, so an invoice that was already
// printed can be chosen again. The choice stays in the SQL after close; nothing here brings back
// the unprinted selection.
void ARInvoicePrintData::selectInvoice(qint64 invoiceId) {
    qryARInv.sql[kWhereLine] = "WHERE I.ARInvoiceID = " + QString::number(invoiceId);
}

void ARInvoicePrintData::open() {
    // The items are opened and re-read before the lines, whose lookup fields take number and
    // description from them.
    engine::Table& items = shell::TdmLookUps::ensureOpen(shell::lookUps().tblItem);
    items.refresh();
    // The master is opened before its lines, so that they have an invoice to follow; close goes
    // the other way round.
    qryARInv.open();
    for (const char* money : {"InvoiceAmount", "PaidAmount", "Owing", "Tax1Amount", "Tax2Amount", "Subtotal"})
        qryARInv.fieldByName(money).displayFormat = ui::kAmountFormat;
    tblARInvDet.open();
    for (const char* money : {"UnitPrice", "ExtAmount"})
        tblARInvDet.fieldByName(money).displayFormat = ui::kAmountFormat;
}

void ARInvoicePrintData::close() {
    tblARInvDet.close();
    qryARInv.close();
}

void ARInvoicePrintData::qryARInvCalcFields(engine::Dataset& row) {
    setAddress(row, "", "");
    setAddress(row, "ShipTo", "Shipto");
    row.fieldByName("Terms").setValue(termsLine(words_, readTerms(row)));
    const double rate1 = row.fieldByName("Tax1Rate").asFloat(), rate2 = row.fieldByName("Tax2Rate").asFloat();
    // The taxable amounts are read once and serve both taxes, each with its own code and rate.
    const TaxableBuckets buckets = TaxableBuckets::read(row);
    row.fieldByName("Tax1DescriptionRate")
        .setValue(taxDescriptionRate(text(row, "Tax1Description"), text(row, "Tax1Name"), rate1));
    row.fieldByName("Tax2DescriptionRate")
        .setValue(taxDescriptionRate(text(row, "Tax2Description"), text(row, "Tax2Name"), rate2));
    const auto tax1 = engine::Currency::fromDouble(taxOnBuckets(buckets, {text(row, "Tax1Code"), rate1, {}}));
    const auto tax2 = engine::Currency::fromDouble(taxOnBuckets(buckets, {text(row, "Tax2Code"), rate2, {}}));
    row.fieldByName("Tax1Amount").setValue(QVariant::fromValue(tax1));
    row.fieldByName("Tax2Amount").setValue(QVariant::fromValue(tax2));
    // The subtotal is worked backwards from the stored invoice amount, so the printed column adds
    // up to it: 115.00 less taxes of 10.00 and 5.00 gives 100.00. Summing the rounded lines
    // instead could differ by cents.
    row.fieldByName("Subtotal")
        .setValue(QVariant::fromValue(row.fieldByName("InvoiceAmount").asCurrency() - tax1 - tax2));
}

// The product is rounded per line, so 3 at 0.333 gives 1.00 rather than 0.999. The charged codes
// depend on the taxes of the invoice the query stands on, so a line must be calculated while its
// own invoice is current.
void ARInvoicePrintData::tblARInvDetCalcFields(engine::Dataset& line) {
    const double amount = line.fieldByName("Quantity").asFloat() * line.fieldByName("UnitPrice").asFloat();
    line.fieldByName("ExtAmount").setValue(QVariant::fromValue(shell::RoundCentsCurrency(amount)));
    line.fieldByName("ApplicableTaxCodes")
        .setValue(applicableTaxCodes(text(line, "TaxCodes"), text(qryARInv, "Tax1Code"),
                                     text(qryARInv, "Tax2Code")));
}

}  // namespace vorlix::receivables
