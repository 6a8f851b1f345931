// Currencies: id allocation, unique names, the checks before saving, the
// refusals of a delete and the printed list.
#include "engine/Table.h"
#include "report/output/PdfExport.h"
#include "report/output/PreviewForm.h"
#include "report/engine/ReportGenerator.h"
#include "shell/currencies/CurrenciesForm.h"
#include "shell/currencies/CurrenciesReport.h"
#include "shell/currencies/CurrencyForm.h"
#include "shell/currencies/CurrencyRules.h"
#include "support/company/TestCompany.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorlix::shell {
namespace {

using test::TestCompany;

// Posts a ledger account with the fields that GLAccnt needs. The currency tests refer to id 1,
// which fillCurrency puts into its account fields.
void addAccount(TestCompany& company, int id, const char* number) {
    engine::Table t(company.db(), "GLAccnt");
    t.open();
    t.insert();
    t.fieldByName("GLAccountID").setValue(id);
    t.fieldByName("GLAccount").setValue(number);
    t.fieldByName("AccountName").setValue(QString("Account %1").arg(number));
    t.fieldByName("AccountType").setValue(1);
    t.post();
}

// Fills what a currency needs to be saved at rate 0. GainLossExchangeGLAccntID and
// DfltWriteOffGLAccountID stay unset, so a caller passing a rate above 0 gets a row that the
// required-value check refuses.
void fillCurrency(engine::Dataset& c, const QString& name, double rate = 0) {
    c.fieldByName("CurrencyName").setValue(name);
    c.fieldByName("ExchangeRate").setValue(rate);
    for (const char* field : {"APGLAccountID", "APDiscGLAccountID", "ARGLAccountID", "ARDiscGLAccountID"})
        c.fieldByName(field).setValue(1);
}

// CurrencyID is not set here; postNew picks it and returns it.
qint64 saveNew(TestCompany& company, const QString& name) {
    engine::Table t(company.db(), "Currency");
    t.open();
    t.insert();
    fillCurrency(t, name);
    return CurrencyRules(company.db()).postNew(t);
}

class CurrencyIds : public ::testing::TestWithParam<engine::Backend> {};

TEST_P(CurrencyIds, FirstIsOneThenHighestPlusOne) {
    TestCompany company(GetParam());
    EXPECT_EQ(saveNew(company, "Euro"), 1);
    {
        // This row is posted directly with id 7, past the id allocation, to leave a gap from 2 to
        // 6. The next id must be 8: gaps are not filled, and the number of rows plays no part.
        engine::Table t(company.db(), "Currency");
        t.open();
        t.insert();
        fillCurrency(t, "Yen");
        t.fieldByName("CurrencyID").setValue(7);
        t.post();
    }
    EXPECT_EQ(saveNew(company, "Pound"), 8);
}

TEST_P(CurrencyIds, NameDifferingOnlyInCaseIsRefused) {
    TestCompany company(GetParam());
    saveNew(company, "Euro");
    engine::Table t(company.db(), "Currency");
    t.open();
    t.insert();
    fillCurrency(t, "euro");
    try {
        CurrencyRules(company.db()).postNew(t);
        ADD_FAILURE() << "duplicate accepted";
    } catch (const std::runtime_error& e) {
        // The rule turns the engine's key violation into a text meant for the user, so the message
        // is compared and not an error code.
        EXPECT_STREQ(e.what(), "Currency Name must be unique");
    }
    // The refused row must still be in insert state, so that the user can correct the name and
    // save again without retyping the rest.
    EXPECT_EQ(t.state(), engine::DatasetState::Insert);
    EXPECT_EQ(t.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CurrencyIds, ::testing::Values(engine::Backend::SQLite, engine::Backend::PostgreSQL));

TEST(CurrencyRules, RequiredValuesInOrder) {
    TestCompany company;
    engine::Table t(company.db(), "Currency");
    t.open();
    t.insert();
    fillCurrency(t, "Euro", 1);
    // The cases share one row and build on each other, so their order matters. Rate 1 without a
    // gain/loss account fails, rate 0 then passes, and an AR account of 0 counts as missing. That
    // 0 is still there in the last case, yet the name is reported, which shows that the name is
    // checked before the AR account.
    struct Case {
        const char* field;
        QVariant value;
        const char* message;
    } cases[] = {
        {"GainLossExchangeGLAccntID", QVariant(),
         "Field 'Gain/Loss Exchange Account' must have a value if rate is entered"},
        {"ExchangeRate", 0.0, nullptr},  // a rate of 0 needs no gain/loss account
        {"ARGLAccountID", 0, "Field 'AR Account' must have a value"},
        {"CurrencyName", QVariant(), "Field 'Currency Name' must have a value"},
    };
    for (const Case& c : cases) {
        t.fieldByName(c.field).setValue(c.value);
        const auto problem = CurrencyRules::checkRequired(t);
        // A null message marks a case where no problem may be found.
        if (c.message == nullptr)
            EXPECT_FALSE(problem) << c.field;
        else
            EXPECT_EQ(problem ? problem->message : QString(), c.message) << c.field;
    }
}

TEST(CurrencyRules, AccountsMustStillExist) {
    TestCompany company;
    addAccount(company, 1, "1000");
    engine::Table t(company.db(), "Currency");
    t.open();
    t.insert();
    fillCurrency(t, "Euro");
    // The gain/loss and write-off accounts are still Null here, so this also shows that an unset
    // account is not looked up.
    EXPECT_FALSE(CurrencyRules(company.db()).checkAccountsExist(t));
    // Account 99 was never added. The problem has to name the field as well as the text, so that
    // the faulty one of several accounts can be found.
    t.fieldByName("DfltWriteOffGLAccountID").setValue(99);
    const auto problem = CurrencyRules(company.db()).checkAccountsExist(t);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "GL Account no longer exists");
    EXPECT_EQ(problem->field, "DfltWriteOffGLAccountID");
}

class CurrencyWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // Account 1 comes first so that the currency, and those entered by the tests, refer to an
        // account that exists. `dollars` becomes 1, the first id in an empty table.
        addAccount(company, 1, "1000");
        dollars = saveNew(company, "US Dollars");
    }
    TestCompany company;
    qint64 dollars = 0;
};

TEST_F(CurrencyWindows, RateWithoutGainLossAccountIsRefusedByTheEntryWindow) {
    // Made with `new` because the window frees itself after a successful OK; an object on the
    // stack would be destroyed twice.
    auto* entry = new TfrmCurrency;
    entry->startNew();
    fillCurrency(entry->tblCurrency, "Euro", 1);
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Field 'Gain/Loss Exchange Account' must have a value if rate is entered");
    // Page indexes start at 0, so the refusal has to leave the second page in front.
    EXPECT_EQ(entry->PageControl1->currentIndex(), 1);
    entry->tblCurrency.fieldByName("GainLossExchangeGLAccntID").setValue(1);
    // The QPointer turns null once the window is gone. Deleting it then does nothing, and if the
    // deletion is still waiting in the event queue, it happens here instead.
    QPointer<TfrmCurrency> closing = entry;
    EXPECT_TRUE(entry->btnOKClick());  // closes and frees itself
    delete closing.data();
    engine::Table t(company.db(), "Currency");
    t.open();
    EXPECT_TRUE(t.locate({"CurrencyName"}, {"Euro"}));
    // US Dollars has id 1, so the new currency gets 2. The refused attempt before it used up no
    // id.
    EXPECT_EQ(t.fieldByName("CurrencyID").asInteger(), 2);
}

TEST_F(CurrencyWindows, DuplicateNameInTheEntryWindowKeepsItOpen) {
    auto* entry = new TfrmCurrency;
    entry->startNew();
    fillCurrency(entry->tblCurrency, "us dollars");
    EXPECT_FALSE(entry->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Currency Name must be unique");
    EXPECT_EQ(entry->tblCurrency.state(), engine::DatasetState::Insert);
    // A refused OK leaves the window open, so nothing else frees it.
    delete entry;
}

// Closing with changes asks to save: Yes saves and closes the window (it used
// to save and stay open), a refused save keeps it open, No drops the changes.
TEST_F(CurrencyWindows, ClosingAsksToSaveAndYesClosesOnceSaved) {
    const struct {
        ui::Answer answer;
        const char* name;
        bool closes;
        bool saved;
    } cases[] = {{ui::Answer::Yes, "Euro", true, true},
                 {ui::Answer::Yes, "us dollars", false, false},
                 {ui::Answer::No, "Yen", true, false},
                 {ui::Answer::Cancel, "Pound", false, false}};
    // Only the first case adds a row, so the count goes from 1 to 2 and stays there through the
    // other three.
    qint64 currencies = 1;  // US Dollars
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<TfrmCurrency> entry = new TfrmCurrency;
        entry->startNew();
        fillCurrency(entry->tblCurrency, c.name);
        entry->show();
        // Queued before close(), which raises the question before it returns.
        company.dialogs().answer(c.answer);
        entry->close();
        // No event loop runs in a test, so a window that deletes itself later would stay alive
        // without this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A closed window may be deleted or merely hidden; both count. The null check comes first
        // because isVisible() needs a living window.
        EXPECT_EQ(entry.isNull() || !entry->isVisible(), c.closes);
        currencies += c.saved ? 1 : 0;
        engine::Table t(company.db(), "Currency");
        t.open();
        EXPECT_EQ(t.recordCount(), currencies);
        // Frees the windows that the refused save and Cancel left open; for one already deleted
        // the pointer is null.
        delete entry.data();
    }
}

TEST_F(CurrencyWindows, DeleteRefusals) {
    // `row` holds leading values by field position, so it depends on the field order of the table
    // definition.
    struct Case {
        const char* table;
        QVariantList row;
        const char* reason;
    } cases[] = {
        {"Bank", {1, "Main bank", 1, dollars}, "Bank(s) exist for this currency"},
        {"ARInv", {1}, "AR Invoice(s) exist for this currency"},
    };
    for (const Case& c : cases) {
        // Every case gets its own company; otherwise the Bank row of the first would still be
        // there to block the delete in the second.
        TestCompany fresh;
        addAccount(fresh, 1, "1000");
        saveNew(fresh, "US Dollars");
        engine::Table t(fresh.db(), c.table);
        t.open();
        t.insert();
        for (int i = 0; i < c.row.size(); ++i)
            t.field(i).setValue(c.row[i]);
        // `dollars` was handed out in the fixture's company, but it fits here too, since the first
        // currency of an empty table gets id 1 in both.
        t.fieldByName("CurrencyID").setValue(dollars);
        t.post();

        TfrmCurrencies list;
        // With Ok waiting, a confirmation could not be what stops the delete; the refusal has to
        // come from the rows that use the currency.
        fresh.dialogs().answer(ui::Answer::Ok);
        list.mnuDeleteClick();
        EXPECT_EQ(fresh.dialogs().lastLine(),
                  QString("error: Unable to delete 'US Dollars'...\n") + c.reason);
        EXPECT_EQ(list.tblCurrency.recordCount(), 1);
    }
}

TEST_F(CurrencyWindows, HomeCurrencyIsNotDeleted) {
    engine::Table t(company.db(), "Company");
    t.open();
    t.insert();
    t.fieldByName("CompanyNo").setValue(1);
    // The reference from the company row is the sole obstacle here, as no bank or invoice uses the
    // currency.
    t.fieldByName("DefaultCurrencyID").setValue(dollars);
    t.post();
    TfrmCurrencies list;
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Unable to delete 'US Dollars'...\nIt is the default currency of your company");
}

TEST_F(CurrencyWindows, UnusedCurrencyIsDeletedAfterConfirmation) {
    TfrmCurrencies list;
    // The same window is used for both answers: Cancel must leave the row in place, ready for the
    // second attempt.
    company.dialogs().answer(ui::Answer::Cancel);
    list.mnuDeleteClick();
    EXPECT_EQ(list.tblCurrency.recordCount(), 1);
    company.dialogs().answer(ui::Answer::Ok);
    list.mnuDeleteClick();
    // The question is the last line logged, so no error followed it.
    EXPECT_EQ(company.dialogs().log().last(), "okCancel: Delete 'US Dollars'?");
    EXPECT_EQ(list.tblCurrency.recordCount(), 0);
}

TEST_F(CurrencyWindows, ReportListsCurrenciesAndExportsPdf) {
    saveNew(company, "Euro");
    auto report = std::make_unique<TrptCurrencies>(company.db(), report::Paper::A4);
    report::ReportGenerator generator(*report);
    generator.run();
    ASSERT_EQ(generator.document().pageCount(), 1);
    const QString page = generator.document().pageText(0);
    for (const char* text : {"Currencies", "Name", "Exchange Rate", "Euro", "US Dollars", "Page 1"})
        EXPECT_TRUE(page.contains(text)) << text;
    // Euro was saved after US Dollars but is printed before it, so the list is sorted by name and
    // not by id.
    EXPECT_LT(page.indexOf("Euro"), page.indexOf("US Dollars"));

    QTemporaryDir folder;
    const QString pdf = folder.filePath("currencies.pdf");
    report::writePdf(generator.document(), pdf);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF begins with these four characters; the rest of the file is not examined.
    EXPECT_TRUE(file.read(4) == "%PDF");

    report::TfrmPreview preview;
    // The preview takes over the report, and `report` is empty from here on, so the generator's
    // pages have to be checked and exported before this.
    preview.setQuickReport(std::move(report));
    preview.generatePages();
    EXPECT_EQ(preview.pageCount(), 1);
}

}  // namespace
}  // namespace vorlix::shell
