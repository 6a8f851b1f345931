// E-mailing an invoice: the missing-settings question and the missing or
// listed customer address before anything is made; then against the local
// SMTP server the confirmation, the message the customer gets, a refusal
// shown with the server's text, and the delete question in every case.
#include "../print/print_fixture.h"

#include "receivables/exports/InvoiceCommands.h"
#include "receivables/exports/InvoiceEmail.h"
#include "shell/security/EmailPasswordCipher.h"
#include "support/mail/TestSmtpServer.h"
#include "ui/language/Translate.h"

#include <QTemporaryDir>

namespace vorlix::receivables {
namespace {

using test::TestSmtpServer;

// Follows an invoice e-mail from the settings check through the PDF and the confirmation to the
// server and the final delete question. Some tests run the whole command on a stored invoice,
// others call only the sending step with a message built by hand. Dialog answers are queued
// beforehand and used up in the order the questions appear, so the dialog log shows both what was
// asked and how far the command got. The temporary folder holds the PDF, and its presence or
// absence is part of the checks.
class InvoiceEmail : public test::PrintTest {
  protected:
    InvoiceEmail() {
        addPrintInvoice(7, "1234");
        addPrintLine(7, 1, 1, 100);
    }
    void setCompanyEmail(quint16 port, const QString& fromName = "Ann Smith") {
        engine::Table& record = company.context().tblCompany();
        // The record may already be in edit or insert state, in which case the fields can be set
        // directly; edit is called only from browse.
        if (record.state() == engine::DatasetState::Browse)
            record.edit();
        record.fieldByName("EmailHost").setValue("localhost:" + QString::number(port));
        record.fieldByName("EmailUserID").setValue("ann");
        // The password is stored encrypted, as the sending side decrypts it; the server test later
        // sees the plain text again.
        record.fieldByName("EmailPassword").setValue(shell::EmailPasswordCipher().encrypt("s3cret!"));
        record.fieldByName("EmailFromName").setValue(fromName);
        record.fieldByName("EmailFromAddress").setValue("ann@test.example");
        record.fieldByName("EmailCCAddress").setValue("cc@test.example");
        record.fieldByName("EmailBCCAddress").setValue("bcc@test.example");
        record.post();
    }
    void setCustomerAddress(const QString& address) {
        exec("UPDATE Customer SET EMail = '" + address + "' WHERE CustomerID = 1");
    }
    QString pdfPath() const { return dir.filePath("Invoice 1234.pdf"); }

    QTemporaryDir dir;
};

// No settings are entered, so the command asks its question and, after No, stops: the log holds
// that single line.
TEST_P(InvoiceEmail, MissingSettingsAskAndNameTheFirstEmptyEdit) {
    company.dialogs().answer(ui::Answer::No);
    emailInvoice(db(), 7);
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"yesNo: Info required for sending emails has not yet been entered on \"Your "
                           "Company\".\n\nWould you like to enter it now?"}));

    // The sender name and both copy addresses are empty here, and the last check still finds
    // nothing missing, so those are optional.
    const CompanyEmail full{"h", "u", "p", "", "a@b.example", "", "", "Co"};
    struct Case {
        QString CompanyEmail::* field;
        const char* edit;
    };
    // Each round blanks one field of a complete set through a member pointer and expects the name
    // of the edit to fill in. With one field blank at a time, the order among several missing ones
    // is not tested.
    for (const Case& c : {Case{&CompanyEmail::host, "editEmailHost"}, Case{&CompanyEmail::user, "editEmailUserID"},
                          Case{&CompanyEmail::storedPassword, "editEmailPassword"},
                          Case{&CompanyEmail::fromAddress, "editEmailFromAddress"}}) {
        CompanyEmail missing = full;
        missing.*c.field = "";
        EXPECT_EQ(missing.firstMissingEdit(), c.edit);
    }
    EXPECT_EQ(full.firstMissingEdit(), "");
}

TEST_P(InvoiceEmail, CustomerAddressMissingOrAListIsRefusedBeforeAnyFile) {
    // The port is not meant to be reached. Complete settings are needed just to get past the first
    // check to the customer's address.
    setCompanyEmail(1);
    emailInvoice(db(), 7);
    EXPECT_EQ(company.dialogs().lastLine(), "error: Customer's Email Address has not been entered");

    setCustomerAddress("a@acme.example, b@acme.example");
    emailInvoice(db(), 7);
    EXPECT_TRUE(company.dialogs().lastLine().startsWith("error: Customer's Email Address must be one address"));
    // An empty folder shows that the refusal came before a PDF was written there.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_P(InvoiceEmail, SentToTheCustomerAfterTheConfirmation) {
    TestSmtpServer server;
    setCompanyEmail(server.port());
    setCustomerAddress("buyer@acme.example");
    // Three replies in order: the file to save, OK to send, Cancel to the delete question. The
    // last one keeps the PDF for the comparison below.
    company.dialogs().choose(pdfPath()).answer(ui::Answer::Ok).answer(ui::Answer::Cancel);

    emailInvoice(db(), 7, TestSmtpServer::caFile());

    EXPECT_EQ(company.dialogs().log(),
              QStringList({"saveFile: Create invoice PDF for email",
                           "okCancel: Send email?\n\nSubject: Invoice 1234\nTo: buyer@acme.example",
                           "okCancel: Delete PDF file?"}));
    EXPECT_EQ(server.password(), "s3cret!");
    EXPECT_EQ(server.mailFrom(), "<ann@test.example>");
    const QByteArray mail = server.message();
    EXPECT_TRUE(mail.contains("\r\nSubject: Invoice 1234\r\n"));
    // The body travels as base64, which breaks into lines, so only the first 40 characters are
    // compared. They stand for 30 bytes, up to "Please see atta"; this also shows that the body
    // keeps its bare LF line ends.
    EXPECT_TRUE(mail.contains(QByteArray("Hi Acme Ltd.,\n\nPlease see attachment.\n\nThank you,\nAnn Smith\nTest Ltd\n\n")
                                  .toBase64()
                                  .left(40)));
    QFile pdf(pdfPath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));  // kept: the delete question was cancelled
    // The same comparison for the attachment: the first 30 bytes of the kept file must appear
    // encoded in the mail.
    EXPECT_TRUE(mail.contains(pdf.read(48).toBase64().left(40)));
}

TEST_P(InvoiceEmail, CancelSendsNothingAndAFailureShowsTheServerText) {
    const CompanyEmail settings{"localhost:1", "ann", shell::EmailPasswordCipher().encrypt("s3cret!"), "",
                                "ann@test.example", "", "", "Test Ltd"};
    const MailMessage message = invoiceMessage(settings, "1234", "Acme Ltd.", "buyer@acme.example", pdfPath());
    // With no sender name the signature goes straight to the company name, without an empty line
    // where the name would be.
    EXPECT_EQ(message.body, "Hi Acme Ltd.,\n\nPlease see attachment.\n\nThank you,\nTest Ltd\n\n");
    QFile file(pdfPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();

    // Cancel stops the sending, so port 1 is not contacted and no error is logged. The delete
    // question still follows, and OK removes the file.
    company.dialogs().answer(ui::Answer::Cancel).answer(ui::Answer::Ok);
    EXPECT_FALSE(sendInvoicePdf({"localhost:1", "ann", settings.storedPassword}, message,
                                shell::EmailPasswordCipher(), company.dialogs()));
    EXPECT_EQ(company.dialogs().log().size(), 2);
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Delete PDF file?");
    EXPECT_FALSE(QFile::exists(pdfPath()));

    // The first half deleted the file, so an empty one is made again for the failing attempt.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    company.dialogs().clearLog();
    // This server refuses the login, as the 535 reply expected below shows.
    TestSmtpServer server(TestSmtpServer::Options{true, true, {}, false});
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Cancel);
    EXPECT_FALSE(sendInvoicePdf({"localhost:" + QString::number(server.port()), "ann", settings.storedPassword,
                                 TestSmtpServer::caFile()},
                                message, shell::EmailPasswordCipher(), company.dialogs()));
    // An ASSERT because the next line reads entry 1. The three entries are the confirmation, the
    // error and the delete question, which is asked after a failure as well.
    ASSERT_EQ(company.dialogs().log().size(), 3);
    const QString error = company.dialogs().log()[1];
    EXPECT_TRUE(error.startsWith("error: Email could not be sent...\n\n"));
    EXPECT_TRUE(error.contains("535 5.7.8 Authentication credentials invalid"));
    EXPECT_TRUE(error.endsWith("\nCheck email settings (Host, UserID, Password) in Your Company."));
    // The message shows the server's reply, but the password must not appear in it.
    EXPECT_FALSE(error.contains("s3cret!"));
    EXPECT_EQ(company.dialogs().lastLine(), "okCancel: Delete PDF file?");
    EXPECT_TRUE(QFile::exists(pdfPath()));
}

TEST_P(InvoiceEmail, QuestionsAndMessageInSpanish) {
    ui::setLanguage("es");
    const CompanyEmail settings{"localhost:1", "ann", "x", "", "ann@test.example", "", "", "Test Ltd"};
    // The message is built while Spanish is active, since subject and greeting are translated at
    // that moment and not when it is sent.
    const MailMessage message = invoiceMessage(settings, "1234", "Acme Ltd.", "buyer@acme.example", pdfPath());
    company.dialogs().answer(ui::Answer::Cancel).answer(ui::Answer::Cancel);
    // Empty settings are enough, because the first Cancel ends the sending before they are needed.
    sendInvoicePdf({}, message, shell::EmailPasswordCipher(), company.dialogs());
    // English is restored before the results are compared; the texts were captured earlier and do
    // not change with it.
    ui::setLanguage("en");

    EXPECT_EQ(message.subject, "Factura 1234");
    EXPECT_TRUE(message.body.startsWith("Hola Acme Ltd.,\n\n"));
    EXPECT_EQ(company.dialogs().log(),
              QStringList({"okCancel: ¿Enviar correo electrónico?\n\nAsunto: Factura 1234\nPara: buyer@acme.example",
                           "okCancel: ¿Eliminar el archivo PDF?"}));
}

VORLIX_BOTH_BACKENDS(InvoiceEmail);

}  // namespace
}  // namespace vorlix::receivables
