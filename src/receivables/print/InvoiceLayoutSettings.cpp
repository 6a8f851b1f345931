/*
 * Collects into one value what the printed invoice needs besides its rows.
 * InvoiceLayoutSettings::load copies the company's texts and the first logo row, then has
 * LogoGeometry and InvoiceHeadings read their parts from the settings file. Because the result
 * holds copies, later changes to the tables or the file do not reach a layout already created.
 */
#include "receivables/print/InvoiceLayoutSettings.h"

#include "platform/ProfileFile.h"
#include "receivables/print/InvoicePrintTexts.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/ReportPrinting.h"
#include "ui/language/Translate.h"

namespace vorlix::receivables {

QString InvoiceCompany::address() const {
    QString text = addressLine1;
    // Lines \"A\", \"\" and \"C\" give \"A, C\": the comma is added together with a line, so an
    // empty one leaves no gap.
    for (const QString& line : {addressLine2, addressLine3}) {
        if (!line.isEmpty())
            text += ", " + line;
    }
    return text;
}

QString InvoiceCompany::phoneText() const {
    return phone.isEmpty() ? QString() : _("Tel: ") + phone;
}

// A missing key reads as -1, which CompanyBlock::layout replaces with the designed value. A file
// with just LogoWidth=150 changes the width and keeps height 105, top 20 and left 20.
LogoGeometry LogoGeometry::read(const platform::ProfileFile& settings) {
    return {settings.readInteger("General", "LogoWidth", -1),
            settings.readInteger("General", "LogoHeight", -1), settings.readInteger("General", "LogoTop", -1),
            settings.readInteger("General", "LogoLeft", -1)};
}

// The values are assigned by position, so their order must match the member list in the header.
// All are QStrings, and a swapped pair would still compile.
InvoiceHeadings InvoiceHeadings::read(const platform::ProfileFile& s) {
    return {invoiceWord(s, N_("Invoice")),      invoiceWord(s, N_("Credit Note")),
            invoiceWord(s, N_("Sold to")),      invoiceWord(s, N_("Ship to")),
            invoiceWord(s, N_("Same")),         invoiceWord(s, N_("Invoice no.")),
            invoiceWord(s, N_("Invoice Date")), invoiceWord(s, N_("Purchase Order")),
            invoiceWord(s, N_("Quantity")),     invoiceWord(s, N_("Item no.")),
            invoiceWord(s, N_("Description")),  invoiceWord(s, N_("Unit Price")),
            invoiceWord(s, N_("Tax")),          invoiceWord(s, N_("Amount")),
            invoiceWord(s, N_("Subtotal")),     invoiceWord(s, N_("Invoice Amount"))};
}

InvoiceLayoutSettings InvoiceLayoutSettings::load() {
    InvoiceLayoutSettings settings;
    engine::Table& record = shell::shell().tblCompany();
    const auto text = [&](const char* field) { return record.fieldByName(field).asString(); };
    InvoiceCompany& company = settings.company;
    company.name = text("CompanyName");
    company.addressLine1 = text("AddressLine1");
    company.addressLine2 = text("AddressLine2");
    company.addressLine3 = text("AddressLine3");
    company.phone = text("Phone");
    company.taxNo = text("TaxNo");
    company.message = text("ARInvoiceMessage");
    engine::Table& logo = shell::TdmLookUps::ensureOpen(shell::lookUps().tblLogo);
    // The table may have been open for some time, so it is reread before its first row is taken.
    logo.refresh();
    logo.first();
    // With no row the image stays null. QImage::fromData also gives a null image for empty or
    // undecodable data, and in both cases the heading is laid out without a logo.
    if (!logo.eof())
        company.logo = QImage::fromData(logo.fieldByName("Logo").asBytes());

    const platform::ProfileFile file(shell::settingsFile());
    settings.logo = LogoGeometry::read(file);
    settings.headings = InvoiceHeadings::read(file);
    settings.userCountry = shell::UserCountry;
    settings.paperA4 = shell::paperIsA4();
    // Only the order of the short format matters: \"M/d/yyyy\" selects the month-first form, while
    // \"dd/MM/yyyy\" keeps the day-first default.
    if (shell::ShortDateFormat.startsWith('M', Qt::CaseInsensitive))
        settings.dateFormat = "MMM d, yyyy";
    return settings;
}

}  // namespace vorlix::receivables
