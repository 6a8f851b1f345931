// What the printed invoice takes from outside its rows, fixed when the layout
// is created: the company's texts and logo, the logo's size and place and the
// replacement headings of the settings file, the user's country and the paper.
#pragma once

#include <QImage>
#include <QString>

namespace vorlix::platform {
class ProfileFile;
}

namespace vorlix::receivables {

struct InvoiceCompany {
    QString name, addressLine1, addressLine2, addressLine3, phone, taxNo;
    QString message;  // printed under every invoice's totals, one line per text line
    QImage logo;      // null: no logo

    // "Line 1, Line 2, Line 3", leaving out empty lines after the first.
    QString address() const;
    // "Tel: " and the phone; empty without a phone.
    QString phoneText() const;
};

// [General] LogoWidth, LogoHeight, LogoTop, LogoLeft in design pixels; a
// negative value keeps the designed one.
struct LogoGeometry {
    int width = -1, height = -1, top = -1, left = -1;
    static LogoGeometry read(const platform::ProfileFile& settings);
};

// The [Invoice] headings of the printed invoice.
struct InvoiceHeadings {
    QString invoice, creditNote, soldTo, shipTo, same, invoiceNo, invoiceDate, purchaseOrder, quantity,
        itemNo, description, unitPrice, tax, amount, subtotal, invoiceAmount;
    static InvoiceHeadings read(const platform::ProfileFile& settings);
};

struct InvoiceLayoutSettings {
    InvoiceCompany company;
    LogoGeometry logo;
    InvoiceHeadings headings;
    QString userCountry;  // English name; some countries title every document "Tax Invoice"
    bool paperA4 = false;
    QString dateFormat = "dd MMM yyyy";

    // The open company's record and logo, "Vorlix.ini", the user's country and paper.
    static InvoiceLayoutSettings load();
};

}  // namespace vorlix::receivables
