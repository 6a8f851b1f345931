// Data-aware controls over a real company table (SQLite): typing edits the
// record, Post writes it, Cancel restores it, and a refused post shows the
// engine's message with the focus on the control at fault.
#include "PrintQString.h"
#include "support/TestDatabase.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/controls/DBNavigator.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include "engine/Table.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace ui = vorlix::ui;
using namespace vorlix::engine;

namespace {

// Sends one key press per character straight to the widget, so it needs no focus. The key code is
// 0 and the text alone carries the character.
void type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// Binds three controls to one customer through dsCustomer; the Terms table serves the lookup test.
class DataControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = ui::installDialogs(std::make_unique<ui::ScriptedDialogs>());
        db().createTable(TableDef{"Customer", {}, {}}
                             .add("CustomerID", FieldType::Integer, true)
                             .str("CustomerNo", 10, true)
                             .str("Name", 30)
                             .add("Suspended", FieldType::Boolean)
                             .add("TermsID", FieldType::Integer)
                             .primary({"CustomerID"}));
        db().createTable(TableDef{"Terms", {}, {}}
                             .add("TermsID", FieldType::Integer, true)
                             .str("Description", 20)
                             .primary({"TermsID"}));
        // The name with its extension reaches the table created as "Customer": tblCustomer, opened
        // without the extension, shows this row.
        Table seed(db(), "Customer.DAT");
        seed.open();
        // The last value is the TermsID; 2 is the key of "C.O.D." in Terms.
        seed.appendRecord({1, "C001", "Ana Shop", false, 2});
        Table terms(db(), "Terms");
        terms.open();
        terms.appendRecord({1, "Net 30"});
        terms.appendRecord({2, "C.O.D."});

        tblCustomer.open();
        dsCustomer.setDataset(&tblCustomer);
        // The edits and the check box are created without a parent; adding them to the layout
        // makes window their owner.
        for (QWidget* w : std::initializer_list<QWidget*>{editNo, editName, chkSuspended})
            window.layout()->addWidget(w);
        editNo->setDataSource(&dsCustomer);
        editNo->setDataField("CustomerNo");
        editName->setDataSource(&dsCustomer);
        // The lower-case name still finds the field "Name", so field lookup ignores case.
        editName->setDataField("name");
        chkSuspended->setDataSource(&dsCustomer);
        chkSuspended->setDataField("Suspended");
    }
    void TearDown() override { ui::installDialogs(std::move(previous_)); }

    Database& db() { return company.db(); }
    ui::ScriptedDialogs& dialogs() { return static_cast<ui::ScriptedDialogs&>(ui::dialogs()); }
    // Reads the first record through a new table, so unsaved typing in tblCustomer does not show
    // up in the result.
    QString storedName() {
        Table reader(db(), "Customer");
        reader.open();
        return reader.fieldByName("Name").asString();
    }

    vorlix::test::TestDatabase company{Backend::SQLite};
    Table tblCustomer{db(), "Customer"};
    ui::DataSource dsCustomer;  // after the table it observes
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    ui::DBEdit* editNo = new ui::DBEdit;
    ui::DBEdit* editName = new ui::DBEdit;
    ui::DBCheckBox* chkSuspended = new ui::DBCheckBox;

private:
    std::unique_ptr<ui::Dialogs> previous_;
};

// No call comes between SetUp() and these checks: binding a control to an open dataset is enough
// to fill it.
TEST_F(DataControlsTest, ControlsShowTheCurrentRecord) {
    EXPECT_EQ(editNo->text(), "C001");
    EXPECT_EQ(editName->text(), "Ana Shop");
    EXPECT_FALSE(chkSuspended->isChecked());
}

TEST_F(DataControlsTest, TypingEditsAndPostWritesTheRow) {
    editName->selectAll();
    type(editName, "Bea Store");
    // Nothing called edit() before this; the typing itself moved the dataset from Browse to Edit.
    EXPECT_EQ(tblCustomer.state(), DatasetState::Edit);
    EXPECT_EQ(editName->text(), "Bea Store");  // the first key survives the switch into Edit
    chkSuspended->click();
    // The click reaches the field at once, before post().
    EXPECT_TRUE(tblCustomer.fieldByName("Suspended").asBoolean());

    // No updateRecord() call precedes this, so the stored name below shows that typed text reaches
    // the row without one.
    EXPECT_TRUE(dsCustomer.post());
    EXPECT_EQ(tblCustomer.state(), DatasetState::Browse);
    EXPECT_EQ(storedName(), "Bea Store");
    EXPECT_TRUE(dialogs().log().isEmpty());
}

TEST_F(DataControlsTest, CancelRestoresTheRecordAndTheControls) {
    editName->selectAll();
    type(editName, "Wrong");
    // Pushes the typed text into the record first, so that cancel() has to restore the field as
    // well as the control.
    dsCustomer.updateRecord();
    dsCustomer.cancel();
    EXPECT_EQ(tblCustomer.state(), DatasetState::Browse);
    EXPECT_EQ(editName->text(), "Ana Shop");
    EXPECT_EQ(storedName(), "Ana Shop");
}

TEST_F(DataControlsTest, TypingIntoARecordLockedElsewhereShowsTheErrorAndRestoresTheControl) {
    // Cuts the lock retries down, so the refusal comes without a long wait.
    company.session().settings().lockRetryCount = 1;
    Table other(company.openAnother(), "Customer");
    other.open();
    // The second connection holds the record's lock from here until its cancel() at the end of the
    // test.
    other.edit();

    editName->selectAll();
    type(editName, "X");
    // A single key is typed, so a single message is expected; the refused character must also
    // vanish from the edit.
    ASSERT_EQ(dialogs().log().size(), 1);
    EXPECT_TRUE(dialogs().lastLine().startsWith("error: "));
    EXPECT_EQ(tblCustomer.state(), DatasetState::Browse);
    EXPECT_EQ(editName->text(), "Ana Shop");
    other.cancel();
}

TEST_F(DataControlsTest, ARequiredFieldLeftEmptyShowsTheEnginesMessageAndFocusesItsControl) {
    // CustomerNo is required and stays unset. The focus begins on editName, so its move to editNo
    // is visible later.
    tblCustomer.insert();
    tblCustomer.fieldByName("CustomerID").setValue(2);
    editName->setFocus();
    type(editName, "No Number Ltd");

    QString engineMessage;
    // The expected text is obtained by making the same mistake on a separate table, so the test
    // does not depend on the engine's wording. The post throws, so customer 3 is not stored.
    try {
        Table probe(db(), "Customer");
        probe.open();
        probe.insert();
        probe.fieldByName("CustomerID").setValue(3);
        probe.post();
    } catch (const EngineError& e) {
        engineMessage = e.message();
    }
    // Without an exception the text would still be empty, and the comparison below would mean
    // nothing.
    ASSERT_FALSE(engineMessage.isEmpty());

    EXPECT_FALSE(dsCustomer.post());
    EXPECT_EQ(dialogs().log(), QStringList{"error: " + engineMessage});
    // The window is never shown in this fixture, so its own focusWidget() is asked; it names the
    // focus child even while the window is inactive.
    EXPECT_EQ(window.focusWidget(), editNo);
    // A refused post leaves the insert pending with its typed text, ready for correction.
    EXPECT_EQ(tblCustomer.state(), DatasetState::Insert);
    EXPECT_EQ(editName->text(), "No Number Ltd");
}

TEST_F(DataControlsTest, LookupComboListsTheLookupTableAndWritesTheKey) {
    Table tblTerms(db(), "Terms");
    tblTerms.open();
    ui::DataSource dsTerms;
    ui::DBLookupComboBox cboTerms;
    // The list source is set while dsTerms has no dataset yet; the combo fills when the table is
    // attached on the next line.
    cboTerms.setListSource(&dsTerms, "TermsID", "Description");
    dsTerms.setDataset(&tblTerms);
    cboTerms.setDataSource(&dsCustomer);
    cboTerms.setDataField("TermsID");
    ASSERT_EQ(cboTerms.count(), 2);
    EXPECT_EQ(cboTerms.currentText(), "C.O.D.");

    cboTerms.setCurrentIndex(0);
    // setCurrentIndex() does not emit activated, so the signal is sent by hand, as a user's choice
    // would. Index 0 is "Net 30", whose key 1 is written to the customer in place of 2.
    Q_EMIT cboTerms.activated(0);
    EXPECT_EQ(tblCustomer.fieldByName("TermsID").asInteger(), 1);
    EXPECT_TRUE(dsCustomer.post());
    // Detaches the lookup table while the combo that lists it still exists.
    dsTerms.setDataset(nullptr);
}

TEST_F(DataControlsTest, NavigatorDeleteAsksFirstAndCancelKeepsTheRow) {
    ui::DBNavigator navigator;
    navigator.setDataSource(&dsCustomer);
    EXPECT_FALSE(navigator.button(ui::DBNavigator::Post)->isEnabled());
    // The answer is queued before the press, because the question is asked inside press().
    dialogs().answer(ui::Answer::Cancel);
    navigator.press(ui::DBNavigator::Delete);
    EXPECT_EQ(dialogs().log(), QStringList{"okCancel: Delete record?"});
    EXPECT_EQ(tblCustomer.recordCount(), 1);
    // Starting an edit enables Post, which was disabled above while the dataset was browsing.
    navigator.press(ui::DBNavigator::Edit);
    EXPECT_TRUE(navigator.button(ui::DBNavigator::Post)->isEnabled());
}

}  // namespace
