// The edit and delete error handler: a locked record asks whether to try
// again, a record changed since it was read is refreshed, other errors are shown.
#include "shell/services/EditError.h"
#include "support/company/TestCompany.h"

#include "engine/Table.h"

#include <gtest/gtest.h>

namespace vorlix::shell {
namespace {

using engine::EngineError;
using engine::ErrorAction;

// The scripted dialogs log each box as its kind, a colon and its text, hence the "yesNo: " prefix.
// The record is named by the table's name property, not by its file.
const QString kLockedQuestion =
    "yesNo: The 'tblWarehse' record you are trying to edit or delete is currently locked. Do you want to try "
    "again?\n\nThis would happen if the record (customer, invoice, etc.) is currently being edited by another "
    "person or process.";

// Leaves one open table standing on its single record, which is the record both workstations then
// compete for.
class EditErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.name = "tblWarehse";
        table.open();
        table.appendRecord({1, "Main"});
    }
    // A second workstation on the same company.
    std::unique_ptr<engine::Database> otherWorkstation() {
        // The second database runs on its own session, so its edits conflict with those of the
        // company's session. That session is a fixture member and therefore outlives the database
        // returned here.
        auto db = std::make_unique<engine::Database>(otherSession);
        db->setDirectory(company.directory());
        db->open();
        return db;
    }

    test::TestCompany company;
    engine::Table table{company.db(), "Warehse.DAT"};
    engine::Session otherSession;
};

TEST_F(EditErrorTest, LockedRecordRetriesOnYesAndGivesUpOnNo) {
    company.context().session().settings().lockRetryCount = 1;
    auto other = otherWorkstation();
    engine::Table theirs(*other, "Warehse.DAT");
    theirs.open();
    // This edit holds the record until the cancel further down, so the attempts in between meet a
    // lock.
    theirs.edit();

    installEditError(table);
    // Answers are used up in order: Yes leads to a second attempt and a second question, No ends
    // it.
    company.dialogs().answer(ui::Answer::Yes).answer(ui::Answer::No);
    table.edit();  // asked twice: Yes tried again, No abandons silently
    EXPECT_EQ(table.state(), engine::DatasetState::Browse);
    EXPECT_EQ(company.dialogs().log(), QStringList({kLockedQuestion, kLockedQuestion}));

    // Once the lock is released, the same edit with the same handler succeeds and asks nothing.
    theirs.cancel();
    company.dialogs().clearLog();
    table.edit();
    EXPECT_EQ(table.state(), engine::DatasetState::Edit);
    EXPECT_TRUE(company.dialogs().log().isEmpty());
    table.cancel();
}

TEST_F(EditErrorTest, ChangedRecordIsAnnouncedAndRefreshed) {
    auto other = otherWorkstation();
    engine::Table theirs(*other, "Warehse.DAT");
    theirs.open();
    theirs.edit();
    theirs.fieldByName("WarehouseName").setValue("Renamed");
    theirs.post();

    // The handler is called directly with a constructed error. Its text "changed" does not appear
    // in the warning, which is composed from the table name.
    EXPECT_EQ(EditError(table, EngineError(engine::RecordChanged, "changed")), ErrorAction::Abort);
    EXPECT_EQ(company.dialogs().lastLine(),
              "warning: A record you are trying to edit or delete on 'tblWarehse' has been changed or deleted "
              "since last retrieved.\nData will now be refreshed.");
    // The test does not reread the record itself, so seeing the other workstation's value shows
    // that the handler did the refresh before it returned.
    EXPECT_EQ(table.fieldByName("WarehouseName").asString(), "Renamed");
}

TEST_F(EditErrorTest, OtherErrorsAreShownAsTheyAre) {
    // A key violation is neither a lock nor a changed record, so its own text is shown unaltered
    // and the operation is aborted.
    EXPECT_EQ(EditError(table, EngineError(engine::KeyViolation, "Key violation")), ErrorAction::Abort);
    EXPECT_EQ(company.dialogs().lastLine(), "error: Key violation");
}

}  // namespace
}  // namespace vorlix::shell
