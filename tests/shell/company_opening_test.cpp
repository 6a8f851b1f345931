// Opening and closing companies: the folder and version checks with their
// messages, the sample flag, and the refusal of a company change while a
// module window or a report preview stays open.
#include "shell/CompanyOpening.h"
#include "shell/Globals.h"
#include "support/company/TestCompany.h"
#include "ui/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

namespace vorlix::shell {
namespace {

void addCompanyRecord(engine::Table& company, const QString& name, const QString& version) {
    company.open();
    company.append();
    company.fieldByName("CompanyName").setValue(name);
    company.fieldByName("ApplicationVersion").setValue(version);
    company.post();
    company.close();
}

// A module window that refuses to close, as one with unsaved changes the user keeps.
class StubbornWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

QWidget* registered(QWidget* window, const QString& name) {
    window->setObjectName(name);
    ui::windowRegistry().add(window);
    return window;
}

class CompanyOpeningTest : public ::testing::TestWithParam<engine::Backend> {
protected:
    test::TestCompany company{GetParam()};
    CompanyOpening opening{company.context()};
};

TEST_P(CompanyOpeningTest, AnotherVersionIsRefusedNamingBothVersions) {
    addCompanyRecord(company.context().tblCompany(), "Acme", "2022.0S");
    SampleCompanyOpen = true;
    EXPECT_FALSE(opening.OpenCompany("Acme", company.directory()));
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Database '" + company.directory() +
                  "' was created by a different version...\n\nProgram: 2023.0S  Database: 2022.0S\n\n"
                  "Data entered to a previous version must be imported so as to be compatible with the new "
                  "version.\nPlease see readme.txt for instructions.");
    EXPECT_TRUE(SampleCompanyOpen);  // left as it was
}

TEST_P(CompanyOpeningTest, CurrentVersionOpensAndSetsTheSampleFlag) {
    addCompanyRecord(company.context().tblCompany(), "Sample Data Perú", "2023.0S");
    EXPECT_TRUE(opening.OpenCompany("", company.directory()));
    EXPECT_TRUE(SampleCompanyOpen);
    EXPECT_TRUE(company.context().tblCompany().active());
    EXPECT_EQ(DatabaseFolder, company.directory());
    EXPECT_TRUE(company.dialogs().log().isEmpty());

    company.context().tblCompany().open();
    EXPECT_TRUE(opening.OpenCompany("Mine", company.directory()));
    EXPECT_TRUE(SampleCompanyOpen) << "the company record's name counts too";
}

TEST_P(CompanyOpeningTest, EmptyCompanyOpensAsNotSample) {
    SampleCompanyOpen = true;
    EXPECT_TRUE(opening.OpenCompany("Acme", company.directory()));
    EXPECT_FALSE(SampleCompanyOpen);
    EXPECT_TRUE(company.context().tblCompany().isEmpty());
    EXPECT_FALSE(opening.companyDataLost());
}

VORLIX_BOTH_BACKENDS(CompanyOpeningTest);

TEST(CompanyOpeningLocal, MissingFolderOrDatabaseIsAnnounced) {
    test::TestCompany company;
    CompanyOpening opening(company.context());
    QTemporaryDir empty;
    const QString missing = empty.path() + "/gone";
    const QString before = DatabaseFolder;

    EXPECT_FALSE(opening.OpenCompany("Acme", missing));
    EXPECT_EQ(company.dialogs().lastLine(), "error: Error opening company 'Acme', database '" + missing +
                                                "'...\nThe specified directory does not exist.");
    EXPECT_FALSE(opening.OpenCompany("", missing));
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Error opening database '" + missing + "'...\nThe specified directory does not exist.");
    EXPECT_FALSE(opening.OpenCompany("Acme", empty.path()));
    EXPECT_EQ(company.dialogs().lastLine(), "error: Error opening company 'Acme', database '" + empty.path() +
                                                "'...\nThe specified directory does not contain a database.");
    EXPECT_EQ(DatabaseFolder, before);
}

TEST(CompanyChange, AModuleWindowThatStaysOpenRefusesTheChange) {
    test::TestCompany company;
    CompanyOpening opening(company.context());
    QPointer<QWidget> hiddenList = registered(new QWidget, "frmGLAccounts");
    QPointer<QWidget> calendar = registered(new QWidget, "frmCalendar");
    std::unique_ptr<QWidget> customers(registered(new StubbornWindow, "frmCustomers"));
    customers->show();

    try {
        opening.OpenCompany("Acme", company.directory());
        FAIL() << "the change went ahead";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "All forms must be closed before changing to another company");
    }
    EXPECT_TRUE(company.db().connected()) << "the previous company stays open";
    EXPECT_TRUE(customers->isVisible());
    EXPECT_TRUE(calendar);

    customers.reset();
    EXPECT_TRUE(opening.OpenCompany("Acme", company.directory()));
    EXPECT_FALSE(hiddenList) << "hidden module windows are released";
    EXPECT_TRUE(calendar) << "the calendar lives until the program ends";
    delete calendar.data();
}

TEST(CompanyChange, AnOpenPreviewRefusesTheChange) {
    test::TestCompany company;
    EXPECT_TRUE(CheckNoPreviewOpen());
    std::unique_ptr<QWidget> preview(registered(new QWidget, "frmPreview_1"));
    EXPECT_FALSE(CheckNoPreviewOpen());
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Cierre cualquier ventana de vista previa del informe antes de cambiar a otra empresa.");
}

TEST(CompanyDataLost, TheRecordAsksForItsDetailsAgain) {
    test::TestCompany company;
    engine::Table& record = company.context().tblCompany();
    markCompanyDataLost(record);
    record.refresh();
    EXPECT_EQ(record.recordCount(), 1);
    EXPECT_EQ(record.fieldByName("CompanyName").asString(), "Data lost: please re-enter");
    EXPECT_EQ(record.fieldByName("FiscalYear").asInteger(), 1990);
}

}  // namespace
}  // namespace vorlix::shell
