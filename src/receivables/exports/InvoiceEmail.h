// What e-mailing an invoice takes from the company record and the customer,
// and the sending itself once the PDF exists: "Send email?", the mailer, its
// failure shown with the server's text, then "Delete PDF file?" in every case.
#pragma once

#include "receivables/exports/SmtpMailer.h"

namespace vorlix::engine {
class Dataset;
}
namespace vorlix::ui {
class Dialogs;
}

namespace vorlix::receivables {

struct CompanyEmail {
    QString host, user, storedPassword, fromName, fromAddress, cc, bcc, companyName;
    static CompanyEmail read(const engine::Dataset& company);
    // The object name of the company window's edit for the first empty
    // setting among host, user, password and sender address; empty when all are set.
    QString firstMissingEdit() const;
};

// The customer's address is one address: empty or a list gets the refusal to show.
QString customerAddressRefusal(const QString& address);

// Subject "Invoice <no>", the customer alone as recipient, the company's CC
// and BCC when set, and the greeting body signed by the sender and company.
MailMessage invoiceMessage(const CompanyEmail& company, const QString& invoiceNo, const QString& customerName,
                           const QString& customerAddress, const QString& pdfPath);

// Asks before sending, sends, shows a failure, then offers to delete the PDF.
// True when the message was sent.
bool sendInvoicePdf(const MailServer& server, const MailMessage& message,
                    const shell::EmailPasswordCipher& cipher, ui::Dialogs& dialogs);

}  // namespace vorlix::receivables
