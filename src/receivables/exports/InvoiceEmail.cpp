/*
 * Turns the company record and a customer's address into a mail message and runs the dialogs
 * around sending it. The record is read into a plain struct that can be tested for missing
 * settings, the customer's address is checked separately, and the message is built from both. The
 * last step works from the finished message alone, whose attachment path also names the file
 * offered for deletion.
 */
#include "receivables/exports/InvoiceEmail.h"

#include "engine/Dataset.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"

#include <QFile>

namespace vorlix::receivables {

CompanyEmail CompanyEmail::read(const engine::Dataset& company) {
    const auto text = [&company](const char* field) { return company.fieldByName(field).asString().trimmed(); };
    // Values go to the struct's members by position, so this order must follow the declaration.
    // The password is left untrimmed because its stored, encrypted form is what gets decrypted
    // later.
    return {text("EmailHost"),        text("EmailUserID"),    company.fieldByName("EmailPassword").asString(),
            text("EmailFromName"),    text("EmailFromAddress"), text("EmailCCAddress"),
            text("EmailBCCAddress"),  text("CompanyName")};
}

// Stops at the first gap: with user and password both empty it returns "editEmailUserID".
QString CompanyEmail::firstMissingEdit() const {
    if (host.isEmpty())
        return "editEmailHost";
    if (user.isEmpty())
        return "editEmailUserID";
    if (storedPassword.isEmpty())
        return "editEmailPassword";
    if (fromAddress.isEmpty())
        return "editEmailFromAddress";
    return {};
}

QString customerAddressRefusal(const QString& address) {
    if (address.trimmed().isEmpty())
        return _("Customer's Email Address has not been entered");
    if (!isSingleAddress(address.trimmed()))
        return _("Customer's Email Address must be one address (name@host), not a list.");
    return {};
}

MailMessage invoiceMessage(const CompanyEmail& company, const QString& invoiceNo, const QString& customerName,
                           const QString& customerAddress, const QString& pdfPath) {
    QString body = _("Hi ") + customerName + ",\n\n" + _("Please see attachment.") + "\n\n" + _("Thank you,") + "\n";
    if (!company.fromName.isEmpty())
        body += company.fromName + "\n";
    body += company.companyName + "\n\n";
    // The address is trimmed again because customerAddressRefusal trims only its own copy, and
    // sendMail refuses an address with a leading space.
    return {company.fromName, company.fromAddress, customerAddress.trimmed(), company.cc, company.bcc,
            _("Invoice ") + invoiceNo, body, pdfPath};
}

bool sendInvoicePdf(const MailServer& server, const MailMessage& message,
                    const shell::EmailPasswordCipher& cipher, ui::Dialogs& dialogs) {
    bool sent = false;
    const QString question = _("Send email?") + "\n\n" + _("Subject: ") + message.subject + "\n" +
                             C_("e-mail addressee", "To: ") + message.to;
    if (dialogs.okCancel(question) == ui::Answer::Ok) {
        MailResult result;
        {
            // The inner block ends the wait cursor before the error dialog can appear.
            ui::WaitCursor hourglass;
            result = sendMail(server, message, cipher);
        }
        sent = result.sent;
        if (!sent)
            dialogs.error(_("Email could not be sent...") + "\n\n" + result.error + "\n" +
                          _("Check email settings (Host, UserID, Password) in Your Company."));
    }
    if (dialogs.okCancel(_("Delete PDF file?")) == ui::Answer::Ok)
        QFile::remove(message.attachment);
    return sent;
}

}  // namespace vorlix::receivables
