// The company settings window and the rules behind it: two-digit years, the
// fiscal-year forward rule, the checks before saving, the next-number
// counters and the protected e-mail password.
#include "engine/Table.h"
#include "shell/companies/CompanyForm.h"
#include "shell/companies/CompanyNumbers.h"
#include "shell/companies/CompanySettingsRules.h"
#include "shell/security/EmailPasswordCipher.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/TwoDigitYear.h"
#include "support/company/TestCompany.h"
#include "ui/controls/DBEdit.h"

#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vorlix::shell {
namespace {

using test::TestCompany;

// The lookup data module the window edits the logo through, as the main window creates it.
class LookUps {
public:
    // The window reaches the module through the global dmLookUps, so this object has to exist
    // before a window is made and outlive it.
    explicit LookUps(TestCompany& company) : module(company.db()) { dmLookUps = &module; }
    ~LookUps() {
        module.closeTables();
        // The module's data sources are its children and would outlive its tables.
        for (ui::DataSource* source : module.findChildren<ui::DataSource*>())
            source->setDataset(nullptr);
        dmLookUps = nullptr;
    }
    TdmLookUps module;
};

// Two digits up to 49 belong to the 2000s and 50 to 99 to the 1900s. Blank text gives no year
// instead of an error, and the second argument becomes the first line of the refusal.
TEST(TwoDigitYear, TypedYearsAndRefusals) {
    EXPECT_EQ(yearFromTwoDigits("49", "x"), 2049);
    EXPECT_EQ(yearFromTwoDigits("50", "x"), 1950);
    EXPECT_EQ(yearFromTwoDigits("0", "x"), 2000);
    EXPECT_EQ(yearFromTwoDigits(" ", "x"), std::nullopt);
    const QString refusal = "Current Fiscal Year invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17";
    for (const char* text : {"100", "2023", "-1"}) {
        try {
            yearFromTwoDigits(text, "Current Fiscal Year invalid...");
            // Reached only when nothing was thrown. ADD_FAILURE doesn't leave the test, so the
            // remaining texts are still tried.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString(e.what()), refusal) << text;
        }
    }
    EXPECT_THROW(yearFromTwoDigits("abc", "x"), std::runtime_error);
}

// The row is written through a table object of its own, which is gone again before the window is
// created and reads it.
void writeCompany(TestCompany& company, int fiscalYear) {
    engine::Table t(company.db(), "Company");
    t.open();
    t.insert();
    t.fieldByName("CompanyNo").setValue(1);
    t.fieldByName("CompanyName").setValue("Acme");
    t.fieldByName("FiscalYear").setValue(fiscalYear);
    t.post();
}

// The values go in column order, so {10, 77} for ARInvCtl puts 77 into NextInvoiceNo, its second
// column.
void addRow(TestCompany& company, const char* table, const QVariantList& values) {
    engine::Table t(company.db(), table);
    t.open();
    t.appendRecord(values);
}

// Each test starts with a stored company for 2023 and a shown window over it. Members are
// destroyed in reverse order, so the lookup module goes before the company whose database it uses,
// and TearDown deletes the window before either.
class CompanyWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsFolder = settings.path();
        writeCompany(company, 2023);
        // The window belongs to the test. The QPointer turns null should the window delete itself,
        // and deleting null in TearDown does nothing.
        window = new TfrmCompany;
        window->show();
    }
    void TearDown() override {
        delete window.data();
        SettingsFolder.clear();
    }
    engine::Field& fiscalYear() { return window->tblCompany.fieldByName("FiscalYear"); }
    // The table has to be in edit state before a field can change. setText takes the way of typed
    // text and so runs the two-digit rule, while setValue stores a full year as given.
    void typeFiscalYear(const QString& text) {
        window->tblCompany.edit();
        fiscalYear().setText(text);
    }

    QTemporaryDir settings;
    TestCompany company;
    LookUps lookUps{company};
    QPointer<TfrmCompany> window;
};

// displayText is what the field shows at rest and text what it offers for editing, hence 2023
// against 23 for the same value. Empty text clears the field to null.
TEST_F(CompanyWindow, YearShowsFourDigitsAndTakesTwo) {
    EXPECT_EQ(fiscalYear().displayText(), "2023");
    EXPECT_EQ(fiscalYear().text(), "23");
    typeFiscalYear("49");
    EXPECT_EQ(fiscalYear().asInteger(), 2049);
    fiscalYear().setText("");
    EXPECT_TRUE(fiscalYear().isNull());
}

TEST_F(CompanyWindow, FiscalYearOutsideRangeIsRefusedOnSave) {
    // 50 is a valid entry and becomes 1950; only the save finds it below 1989. The table stays in
    // edit state so that the user can correct the year.
    typeFiscalYear("50");
    EXPECT_EQ(fiscalYear().asInteger(), 1950);
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Fiscal Year must be between 1989 and 2050");
    EXPECT_EQ(window->PageControl1->currentIndex(), TfrmCompany::pgGeneral);
    EXPECT_EQ(window->tblCompany.state(), engine::DatasetState::Edit);
}

TEST_F(CompanyWindow, EmptyCompanyNameIsRefusedFirst) {
    window->tblCompany.edit();
    window->tblCompany.fieldByName("CompanyName").clear();
    // 1900 is out of range as well, so the message about the name proves which check runs first.
    fiscalYear().setValue(1900);
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Field 'Company Name' must have a value");
}

TEST_F(CompanyWindow, FiscalYearMovesForwardOnlyWithoutVouchers) {
    // From 2023, 24 is a step forward. The cancel afterwards brings 2023 back, so each of the
    // three attempts starts from the same year.
    typeFiscalYear("24");  // empty books: accepted
    EXPECT_EQ(fiscalYear().asInteger(), 2024);
    window->tblCompany.cancel();

    // A single journal voucher is enough for the books to count as used.
    addRow(company, "JV", {1});
    typeFiscalYear("22");  // backward is always accepted
    EXPECT_EQ(fiscalYear().asInteger(), 2022);
    window->tblCompany.cancel();

    window->tblCompany.edit();
    try {
        fiscalYear().setText("24");
        ADD_FAILURE() << "forward change accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString(e.what()),
                  "Fiscal Year cannot be changed forward by typing here...\nJournal Voucher(s) exist.\n"
                  "Press Esc to undo.\nUse the Year-End button to move the year forward");
    }
    // The refusal is thrown before the value is stored, so the field still holds the old year.
    EXPECT_EQ(fiscalYear().asInteger(), 2023);
}

TEST_F(CompanyWindow, ZeroNextNumberStopsOkOnTheNumbersTab) {
    addRow(company, "ARInvCtl", {10, 77});
    // Opening the tab fills in the stored number. Going back to the first tab matters too: only
    // then can the later check show that the refusal itself brought up the numbers tab.
    window->PageControl1->setCurrentIndex(TfrmCompany::pgNumbers);
    EXPECT_EQ(window->editNextInvoiceNo->text(), "77");
    window->PageControl1->setCurrentIndex(TfrmCompany::pgGeneral);
    window->editNextInvoiceNo->setText("0");
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Next number cannot be zero");
    EXPECT_EQ(window->PageControl1->currentIndex(), TfrmCompany::pgNumbers);
    engine::Table control(company.db(), "ARInvCtl");
    control.open();
    // Nothing may be written when OK is refused, so the counter keeps its 77.
    EXPECT_EQ(control.fieldByName("NextInvoiceNo").asInteger(), 77);
}

// Without a control row the edit is blank, so a typed 0 is a change and is refused. A 0 that was
// already stored and is left alone passes, as the CompanyNumbers test below shows.
TEST_F(CompanyWindow, ZeroNextNumberIsRefusedOverAnEmptyCounterToo) {
    window->PageControl1->setCurrentIndex(TfrmCompany::pgNumbers);
    EXPECT_EQ(window->editNextInvReceiptNo->text(), "");
    window->editNextInvReceiptNo->setText("0");
    EXPECT_FALSE(window->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Next number cannot be zero");
    engine::Table control(company.db(), "ItemCtl");
    control.open();
    EXPECT_TRUE(control.isEmpty());
}

TEST_F(CompanyWindow, NextInvoiceNumberCreatesTheControlRow) {
    window->PageControl1->setCurrentIndex(TfrmCompany::pgNumbers);
    // There is no control row yet, so saving must create one instead of editing it. The item
    // counter was left blank, and its table must stay without a row.
    window->editNextInvoiceNo->setText("500");
    EXPECT_TRUE(window->btnOKClick());
    engine::Table control(company.db(), "ARInvCtl");
    control.open();
    ASSERT_EQ(control.recordCount(), 1);
    EXPECT_EQ(control.fieldByName("NextInvoiceNo").asInteger(), 500);
    engine::Table items(company.db(), "ItemCtl");
    items.open();
    EXPECT_TRUE(items.isEmpty());
}

TEST_F(CompanyWindow, UnchangedNumbersWriteNothing) {
    addRow(company, "ARInvCtl", {10, 77});
    window->PageControl1->setCurrentIndex(TfrmCompany::pgNumbers);
    EXPECT_EQ(window->editNextInvoiceNo->text(), "77");
    {  // another workstation takes invoice numbers meanwhile
        engine::Table control(company.db(), "ARInvCtl");
        control.open();
        control.edit();
        control.fieldByName("NextInvoiceNo").setValue(90);
        control.post();
    }
    // The window still shows 77 while the table already holds 90. Writing the old text back would
    // hand out the numbers 77 to 89 a second time, so only a number the user has changed may be
    // stored.
    EXPECT_TRUE(window->btnOKClick());
    engine::Table control(company.db(), "ARInvCtl");
    control.open();
    EXPECT_EQ(control.fieldByName("NextInvoiceNo").asInteger(), 90);
}

TEST(CompanyNumbers, NonNumericTextIsRefused) {
    TestCompany company;
    EXPECT_THROW(CompanyNumbers(company.db()).apply(kNextInvReceiptNo, "abc", 0), std::runtime_error);
    // False means there was nothing to write: a blank text, and a 0 equal to the number passed in
    // last, both count as unchanged.
    EXPECT_FALSE(CompanyNumbers(company.db()).apply(kNextInvReceiptNo, "", 0));
    EXPECT_FALSE(CompanyNumbers(company.db()).apply(kNextInvReceiptNo, "0", 0));  // a stored 0 left as shown
}

TEST_F(CompanyWindow, EmailPasswordIsStoredEncryptedAndNeverShownBack) {
    window->PageControl1->setCurrentIndex(TfrmCompany::pgEmail);
    window->editEmailPassword->setText("s3cret");
    // QLineEdit emits textEdited only for typing, not for setText, so the signal that marks the
    // password as changed has to be sent by hand.
    Q_EMIT window->editEmailPassword->textEdited("s3cret");
    EXPECT_TRUE(window->btnOKClick());

    engine::Table t(company.db(), "Company");
    t.open();
    const QString stored = t.fieldByName("EmailPassword").asString();
    EXPECT_TRUE(EmailPasswordCipher::isProtected(stored));
    EXPECT_FALSE(stored.contains("s3cret"));
    EXPECT_EQ(EmailPasswordCipher().decrypt(stored), "s3cret");

    QPointer<TfrmCompany> again = new TfrmCompany;
    again->show();
    EXPECT_NE(again->editEmailPassword->text(), "s3cret");
    EXPECT_EQ(again->editEmailPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(again->btnOKClick());  // an untouched password stays as stored
    delete again.data();
    // The reread value must equal the old one exactly. Encrypting the same password again would
    // give a different text because of the fresh nonce, so equality proves that the second OK left
    // it alone.
    t.refresh();
    EXPECT_EQ(t.fieldByName("EmailPassword").asString(), stored);
}

TEST(EmailPasswordCipher, KeyFileIsPrivateAndOtherKeysCannotRead) {
    QTemporaryDir folder;
    // The key belongs to the path: the same file reads its own texts back, and another file name
    // means another key, which makes decrypt throw. Text beyond ASCII must survive the round trip.
    const EmailPasswordCipher cipher(folder.filePath("key.bin"));
    const QString stored = cipher.encrypt("pässword");
    EXPECT_EQ(cipher.decrypt(stored), "pässword");
    EXPECT_NE(cipher.encrypt("pässword"), stored);  // fresh nonce every time
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.filePath("key.bin")).constData(), &info), 0);
    // The mask strips the file type and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_THROW(EmailPasswordCipher(folder.filePath("other.bin")).decrypt(stored), std::runtime_error);
    // An empty password stays empty, so no password isn't stored as if it were one.
    EXPECT_EQ(cipher.encrypt(""), "");
}

// The fixture isn't used because it writes a company row. Over an empty table the window starts a
// new row with defaults, and that row exists only in the insert until it is posted, so Cancel
// leaves nothing behind.
TEST(CompanyWindowNewRow, EmptyCompanyStartsThisYearAndCancelLeavesItEmpty) {
    TestCompany company;
    LookUps lookUps(company);
    QPointer<TfrmCompany> window = new TfrmCompany;
    window->show();
    EXPECT_EQ(window->tblCompany.state(), engine::DatasetState::Insert);
    EXPECT_EQ(window->tblCompany.fieldByName("FiscalYear").asInteger(), QDate::currentDate().year());
    EXPECT_EQ(window->tblCompany.fieldByName("ApplicationVersion").asString(), kApplicationVersion);
    window->btnCancelClick();
    delete window.data();
    engine::Table t(company.db(), "Company");
    t.open();
    EXPECT_TRUE(t.isEmpty());
}

TEST_F(CompanyWindow, SampleCompanyNameIsReadOnly) {
    // The flag is global, so it is set only while the window is created and shown, and reset at
    // once for the tests that follow. The edits keep the read-only state they took on by then.
    SampleCompanyOpen = true;
    auto* sample = new TfrmCompany;
    sample->show();
    SampleCompanyOpen = false;
    EXPECT_TRUE(sample->editCompanyName->isReadOnly());
    EXPECT_TRUE(sample->editAddressLine3->isReadOnly());
    delete sample;
}

TEST_F(CompanyWindow, ClosingAfterALogoChangeAsks) {
    QTemporaryDir folder;
    QFile bmp(folder.filePath("logo.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::WriteOnly));
    bmp.write("BM-not-really");
    bmp.close();
    // The two answers are used in order: the file name for the load button, then No for the
    // question on closing. No drops the changed logo, so its table stays empty.
    company.dialogs().choose(bmp.fileName()).answer(ui::Answer::No);
    window->btnLoadClick();
    window->close();
    EXPECT_EQ(company.dialogs().lastLine(), "yesNoCancel: Do you want to save changes?");
    engine::Table logo(company.db(), "Logo");
    logo.open();
    EXPECT_TRUE(logo.isEmpty());
}

}  // namespace
}  // namespace vorlix::shell
