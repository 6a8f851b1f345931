// Writing through table cursors on both backends: events in order, stored
// forms of values, required fields, AutoInc, unique indexes and rows changed
// by another session.
#include "SampleTables.h"
#include "support/TestDatabase.h"

#include "engine/EngineError.h"
#include "engine/Query.h"

namespace vorlix::test {
namespace {

using engine::DatasetState;
using engine::EngineError;
using engine::Table;

// Every test starts with both tables created but empty, and works through db(), while company()
// gives access to a second session on the same data. Tests rely on that empty start: the AutoInc
// ids they expect count up from 1.
class TableEdit : public BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        // A fatal assertion only returns from the function it is in, so the base SetUp can fail
        // and control still arrives here. Without this check the tables would be created on a
        // database that may not have been set up.
        if (HasFatalFailure())
            return;
        db().createTable(customerDef());
        db().createTable(actualDef());
    }
};

TEST_P(TableEdit, EventsRunInOrderAndAHandlerCanRefuse) {
    Table t(db(), "Customer");
    QStringList log;
    // The inner lambda copies the pointer what, because the parameter is gone by the time the
    // handler runs. That is sound here since each argument is a string literal.
    const auto record = [&log](const char* what) { return [&log, what](engine::Dataset&) { log << what; }; };
    t.beforeInsert = record("beforeInsert");
    t.onNewRecord = [&log](engine::Dataset& d) {
        log << "onNewRecord";
        d.fieldByName("CustomerName").setValue("New");
    };
    t.afterInsert = record("afterInsert");
    t.beforePost = record("beforePost");
    t.afterPost = record("afterPost");
    t.beforeEdit = record("beforeEdit");
    t.afterEdit = record("afterEdit");
    t.beforeCancel = record("beforeCancel");
    t.afterCancel = record("afterCancel");
    t.beforeDelete = record("beforeDelete");
    t.afterDelete = record("afterDelete");
    t.open();
    t.append();
    t.fieldByName("CustomerNo").setValue("A1");
    t.post();
    t.edit();
    // Cancelling ends the edit but leaves the posted row current, so the delete that follows has a
    // row to act on.
    t.cancel();
    t.deleteRecord();
    EXPECT_EQ(log.join(","),
              "beforeInsert,onNewRecord,afterInsert,beforePost,afterPost,beforeEdit,afterEdit,beforeCancel,"
              "afterCancel,beforeDelete,afterDelete");

    // This replaces the recording handler. Throwing before the post stops anything from being
    // stored, and the cancel below then leaves the table empty, because the only row posted
    // earlier was already deleted.
    t.beforePost = [](engine::Dataset&) { throw EngineError(engine::InvalidState, "refused"); };
    t.append();
    t.fieldByName("CustomerNo").setValue("B2");
    EXPECT_THROW(t.post(), EngineError);
    EXPECT_EQ(t.state(), DatasetState::Insert);  // stays as it was
    t.cancel();
    EXPECT_TRUE(t.isEmpty());
}

TEST_P(TableEdit, ValuesAreStoredInTheFieldsForm) {
    Table t(db(), "Customer");
    t.open();
    t.append();
    t.fieldByName("CustomerNo").setValue("ABCDEFGHIJKLMNOP");  // String(10)
    t.fieldByName("CustomerName").setValue("");
    t.fieldByName("Balance").setValue(12.34567);
    t.post();
    // Reading the row again makes the checks below look at what the table holds, not at what was
    // assigned: 16 letters are cut to 10, and an empty string comes back as Null.
    t.refresh();
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "ABCDEFGHIJ");
    EXPECT_TRUE(t.fieldByName("CustomerName").isNull());
    // A unit is one ten-thousandth, so 12.34567 is rounded to 12.3457 and held as 123457.
    EXPECT_EQ(t.fieldByName("Balance").asCurrency().units(), 123457);
    EXPECT_TRUE(t.fieldByName("Suspended").isNull());
    // A Null Boolean reads as false, so only isNull tells a field never set from one set to false.
    EXPECT_FALSE(t.fieldByName("Suspended").asBoolean());
}

TEST_P(TableEdit, ValuesANewRecordStartsWithAreNotAChange) {
    Table t(db(), "Customer");
    t.onNewRecord = [](engine::Dataset& d) { d.fieldByName("CustomerName").setValue("New"); };
    t.open();
    appendRows(t, {{1, "A1", "First"}});
    t.append();
    // The handler has already filled CustomerName, yet the record counts as unmodified. This is
    // what lets the move below drop it, where a record the user had typed into would not count as
    // untouched.
    EXPECT_FALSE(t.modified());
    EXPECT_TRUE(t.appending());
    t.first();  // an untouched new record is abandoned, not stored
    EXPECT_EQ(t.recordCount(), 1);
    t.insert();
    EXPECT_FALSE(t.appending());
    t.fieldByName("CustomerNo").setValue("B2");
    EXPECT_TRUE(t.modified());
    t.cancel();
}

// Text typed into a field that its type cannot hold is refused with a message
// naming text, type and field, and the field keeps its value.
TEST_P(TableEdit, TypedTextTheFieldCannotHoldIsRefused) {
    Table t(db(), "Customer");
    Table actual(db(), "GLActual");
    t.open();
    actual.open();
    // Each table needs a stored row, since the loop edits the current record and compares the
    // field with the value it had before.
    appendRows(t, {{1, "A1", "First", 5.0, false}});
    appendRows(actual, {{1, QVariant(), 2024, 1.0}});
    struct Case {
        Table* table;
        const char* field;
        const char* text;
        const char* message;
    };
    // The cases fail for different reasons: 1e999 is beyond the range of a double, 1e20 is a
    // finite double but too large for Currency, and the others are not numbers or truth values at
    // all. GLYear shows that the message names the field's own type.
    for (const Case& c : {Case{&t, "Balance", "abc", "'abc' is not a valid Currency value for field 'Balance'"},
                          {&t, "Balance", "1e999", "'1e999' is not a valid Currency value for field 'Balance'"},
                          {&t, "Balance", "1e20", "'1e20' is not a valid Currency value for field 'Balance'"},
                          {&t, "Balance", "--5", "'--5' is not a valid Currency value for field 'Balance'"},
                          {&t, "Suspended", "maybe", "'maybe' is not a valid Boolean value for field 'Suspended'"},
                          {&actual, "GLYear", "1e999", "'1e999' is not a valid Smallint value for field 'GLYear'"},
                          {&actual, "GLYear", "20x4", "'20x4' is not a valid Smallint value for field 'GLYear'"}}) {
        SCOPED_TRACE(c.text);
        c.table->edit();
        engine::Field& f = c.table->fieldByName(c.field);
        const QVariant before = f.value();
        try {
            f.setText(c.text);
            // ADD_FAILURE lets the loop go on, so the remaining cases still run and the cancel
            // below still ends this edit. FAIL would leave the test here.
            ADD_FAILURE() << "accepted";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.message(), c.message);
            // The message has its arguments filled in, while format keeps the template with its
            // placeholders. Both are checked, so rewording the template means changing this line
            // and the cases above.
            EXPECT_STREQ(e.format(), "'%1' is not a valid %2 value for field '%3'");
        }
        EXPECT_EQ(f.value(), before);
        EXPECT_FALSE(c.table->modified());
        c.table->cancel();
    }
}

TEST_P(TableEdit, RequiredFieldIsNamedOnPost) {
    Table t(db(), "Customer");
    t.open();
    t.append();
    t.fieldByName("CustomerName").setValue("No number");
    try {
        t.post();
        FAIL() << "post must refuse a missing required field";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.code(), engine::RequiredField);
        EXPECT_EQ(e.message(), "Field 'CustomerNo' must have a value");
    }
    t.cancel();
    // The table definition does not require CustomerName; the override does so for this cursor's
    // field. CustomerNo is given below, so the second refusal can only come from CustomerName.
    t.fieldByName("CustomerName").requiredOverride = true;
    t.append();
    t.fieldByName("CustomerNo").setValue("X1");
    EXPECT_EQ(codeOf([&] { t.post(); }), engine::RequiredField);
}

TEST_P(TableEdit, AutoIncIsNeverReusedAfterDeletes) {
    Table t(db(), "Customer");
    t.open();
    appendRows(t, {{QVariant(), "A1"}, {QVariant(), "B2"}, {QVariant(), "C3"}});
    t.last();
    EXPECT_EQ(t.fieldByName("CustomerID").asInteger(), 3);
    // Rows 3 and 2 are deleted, leaving only id 1. Taking the highest remaining id plus one would
    // give 2, but the next row must get 4.
    t.deleteRecord();
    t.last();
    t.deleteRecord();
    t.appendRecord({QVariant(), "D4"});
    EXPECT_EQ(t.fieldByName("CustomerID").asInteger(), 4);
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "D4");  // post moves to the new row
}

TEST_P(TableEdit, UniqueIndexesRefuseDuplicates) {
    Table t(db(), "Customer");
    t.open();
    t.appendRecord({QVariant(), "árbol"});
    EXPECT_EQ(codeOf([&] { t.appendRecord({QVariant(), "Árbol"}); }), engine::KeyViolation);
    // A failed appendRecord drops its new row and returns to Browse, so the next append can start
    // at once. A post refused after a separate append leaves the cursor in Insert instead.
    EXPECT_EQ(t.state(), DatasetState::Browse);
    t.appendRecord({QVariant(), "arbol"});  // a different letter, not a different case

    Table a(db(), "GLActual");
    a.open();
    a.appendRecord({100, QVariant(), 2023});
    // Null counts as equal to Null in this key, unlike in an ordinary SQL unique index, so the
    // second row without a sub-account is a duplicate. Giving sub-account 1 makes the key
    // different.
    EXPECT_EQ(codeOf([&] { a.appendRecord({100, QVariant(), 2023}); }), engine::KeyViolation);
    a.appendRecord({100, 1, 2023});
    EXPECT_EQ(a.recordCount(), 2);
}

// A memory table whose inserts go with the next statement: rows appended
// between rows inserted by SQL read back in key order and can be edited and
// deleted; a duplicate key is refused by the post or by the next statement,
// and the table is as stored when read again.
TEST_P(TableEdit, InsertsSentWithTheNextStatementKeepTheirRows) {
    engine::TableDef def;
    def.name = "\\Memory\\Lines";
    def.add("Seq", engine::FieldType::Integer).str("Text", 10).primary({"Seq"});
    db().createTable(def);
    engine::Query sql(db());
    const auto insertBySql = [&](int seq, const char* text) {
        sql.setSql("INSERT INTO \"\\Memory\\Lines\" (Seq, Text) VALUES (:Seq, :Text)");
        sql.setParam("Seq", seq);
        sql.setParam("Text", text);
        sql.execSql();
    };
    Table t(db(), "\\Memory\\Lines");
    t.insertsWithNext = true;
    t.open();
    insertBySql(1, "a");
    // Key 3 goes in before key 2, and both between the SQL inserts of 1 and 4, so the a, b, c, d
    // expected below proves key order and not order of arrival.
    t.appendRecord({3, "c"});
    t.appendRecord({2, "b"});
    insertBySql(4, "d");
    t.refresh();
    EXPECT_EQ(column(t, "Text"), QStringList({"a", "b", "c", "d"}));
    ASSERT_TRUE(t.findKey({2}));
    t.edit();
    t.fieldByName("Text").setValue("B");
    t.post();
    ASSERT_TRUE(t.findKey({3}));
    t.deleteRecord();
    // The append and the refresh share one lambda because the violation may surface at either: the
    // post itself may refuse key 4, or the insert may wait and fail with the refresh.
    EXPECT_EQ(codeOf([&] {
                  t.appendRecord({4, "x"});
                  t.refresh();
              }),
              engine::KeyViolation);
    t.refresh();
    EXPECT_EQ(column(t, "Text"), QStringList({"a", "B", "d"}));
}

TEST_P(TableEdit, EditOfARowDeletedElsewhereReportsRecordChanged) {
    Table mine(db(), "Customer");
    mine.open();
    mine.appendRecord({QVariant(), "A1"});
    // The second session opens on the only row and deletes it, while the first cursor still shows
    // it. The edit must therefore notice the loss itself and stay in Browse.
    Table other(company().openAnother(), "Customer");
    other.open();
    other.deleteRecord();
    EXPECT_EQ(codeOf([&] { mine.edit(); }), engine::RecordChanged);
    EXPECT_EQ(mine.state(), DatasetState::Browse);
}

TEST_P(TableEdit, PostErrorHandlerMayRetryOrAbort) {
    Table t(db(), "Customer");
    t.open();
    t.appendRecord({QVariant(), "A1"});
    int calls = 0;
    t.onPostError = [&calls](engine::Dataset& d, const EngineError& e) {
        ++calls;
        if (e.code() != engine::KeyViolation)
            return engine::ErrorAction::Fail;
        // The index ignores case, so a1 clashes with A1. On the first call the handler changes the
        // number to B2 and asks for a retry, which succeeds without a second call; a later
        // violation gets Abort.
        if (calls == 1) {
            d.fieldByName("CustomerNo").setValue("B2");
            return engine::ErrorAction::Retry;
        }
        return engine::ErrorAction::Abort;
    };
    t.appendRecord({QVariant(), "a1"});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(column(t, "CustomerNo"), QStringList({"A1", "B2"}));

    t.append();
    t.fieldByName("CustomerNo").setValue("A1");
    EXPECT_NO_THROW(t.post());  // aborted silently
    // Abort suppresses the error but does not store or discard the record, so a caller cannot take
    // a post that returns normally as proof of success and must look at the state.
    EXPECT_EQ(t.state(), DatasetState::Insert);
}

TEST_P(TableEdit, ValidateRefusesAndKeepsTheOldValue) {
    Table t(db(), "Customer");
    t.open();
    t.append();
    // The handler sees the new value already in the field, which is why it can test f itself. When
    // it throws, the field goes back to A1.
    t.fieldByName("CustomerNo").onValidate = [](engine::Field& f) {
        if (f.asString().startsWith("X"))
            throw EngineError(engine::InvalidState, "no X");
    };
    t.fieldByName("CustomerNo").setValue("A1");
    EXPECT_THROW(t.fieldByName("CustomerNo").setValue("X1"), EngineError);
    EXPECT_EQ(t.fieldByName("CustomerNo").asString(), "A1");
}

TEST_P(TableEdit, DetailFollowsItsMasterAndInheritsItsKey) {
    Table master(db(), "Customer");
    master.open();
    appendRows(master, {{QVariant(), "A1"}, {QVariant(), "B2"}});
    Table detail(db(), "GLActual");
    detail.open();
    appendRows(detail, {{1, QVariant(), 2023}, {1, 1, 2023}, {2, QVariant(), 2024}});
    // The master's CustomerID is matched with GLAccountID, the first part of the detail's key.
    // Customer 1 therefore shows two rows and customer 2 shows one, and a row appended to the
    // detail starts with the master's value.
    detail.setMasterSource(&master, {"CustomerID"});
    master.first();
    EXPECT_EQ(detail.recordCount(), 2);
    master.next();
    EXPECT_EQ(column(detail, "GLYear"), QStringList({"2024"}));
    detail.append();
    EXPECT_EQ(detail.fieldByName("GLAccountID").asInteger(), 2);
    detail.fieldByName("GLYear").setValue(2025);
    detail.post();
    EXPECT_EQ(column(detail, "GLYear"), QStringList({"2024", "2025"}));
    // This cursor has no master, so it sees all four rows and shows that the new one was really
    // stored under account 2.
    Table all(db(), "GLActual");
    all.open();
    EXPECT_EQ(column(all, "GLAccountID"), QStringList({"1", "1", "2", "2"}));
}

TEST_P(TableEdit, CalculatedAndLookupFieldsFollowTheCurrentRecord) {
    Table customers(db(), "Customer");
    customers.open();
    appendRows(customers, {{QVariant(), "A1", "Ann", -12.5}, {QVariant(), "B2", "Bob", 7.0}});
    Table actuals(db(), "GLActual");
    engine::FieldDef doubled{"Doubled", engine::FieldType::Currency};
    // The extra fields are added before the table is opened. The lookup takes GLAccountID, finds
    // the customer with that CustomerID and shows its CustomerName, so account 1 gives Ann.
    actuals.addCalculatedField(doubled);
    actuals.addLookupField({"Name", engine::FieldType::String, 30}, {"GLAccountID"}, customers,
                           {"CustomerID"}, "CustomerName");
    actuals.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("Doubled").setValue(
            QVariant::fromValue(d.fieldByName("Amount").asCurrency() + d.fieldByName("Amount").asCurrency()));
    };
    actuals.open();
    appendRows(actuals, {{1, QVariant(), 2023, 1.25}, {2, QVariant(), 2023, 3.0}});
    actuals.first();
    EXPECT_EQ(actuals.fieldByName("Doubled").asCurrency().toPlainString(), "2.5");
    EXPECT_EQ(actuals.fieldByName("Name").asString(), "Ann");
    actuals.next();
    EXPECT_EQ(actuals.fieldByName("Name").asString(), "Bob");
    // A Null key finds nothing.
    actuals.edit();
    // Lookup and calculated fields follow the values being edited, with no post needed: clearing
    // the key empties Name at once, and typing 4.5 as the amount below makes Doubled 9.
    actuals.fieldByName("GLAccountID").setValue(QVariant());
    EXPECT_TRUE(actuals.fieldByName("Name").isNull());
    actuals.cancel();
    actuals.edit();
    actuals.fieldByName("Amount").setText("4.5");
    EXPECT_EQ(actuals.fieldByName("Doubled").asCurrency().toPlainString(), "9");
    actuals.cancel();

    engine::Field& balance = customers.fieldByName("Balance");
    // The part after the semicolon formats negative amounts, so -12.5 is displayed as (12.50),
    // with two fixed decimals and an optional third. The text for editing ignores the format.
    balance.displayFormat = "#,###,##0.00#;(#,###,##0.00#)";
    customers.first();
    EXPECT_EQ(balance.displayText(), "(12.50)");
    EXPECT_EQ(balance.text(), "-12.5");
}

TEST_P(TableEdit, ObserversHearChangesUnlessControlsAreDisabled) {
    struct Counter : engine::DatasetObserver {
        int state = 0, scrolled = 0, record = 0, layout = 0;
        void datasetStateChanged(engine::Dataset&) override { ++state; }
        void datasetScrolled(engine::Dataset&) override { ++scrolled; }
        void datasetRecordChanged(engine::Dataset&, engine::Field*) override { ++record; }
        void datasetLayoutChanged(engine::Dataset&) override { ++layout; }
    } seen;
    Table t(db(), "Customer");
    t.addObserver(&seen);
    t.open();
    t.appendRecord({QVariant(), "A1"});
    t.appendRecord({QVariant(), "B2"});
    EXPECT_GT(seen.state, 0);
    EXPECT_GT(seen.record, 0);
    // Assigning fresh counters keeps the same object, so the address registered with the table
    // stays valid and counting continues from zero.
    seen = {};
    t.disableControls();
    t.first();
    t.next();
    // The two moves made while disabled are not reported one by one; enabling gives a single
    // layout change in their place. The prior below then counts as one scroll again.
    t.enableControls();
    EXPECT_EQ(seen.scrolled, 0);
    EXPECT_EQ(seen.layout, 1);
    t.prior();
    EXPECT_EQ(seen.scrolled, 1);
    t.removeObserver(&seen);
}

// A TEST_P body is only a pattern and runs once it is instantiated, so without this line none of
// the tests above would run.
VORLIX_BOTH_BACKENDS(TableEdit);

// This needs no fixture, since it makes its own SQLite database. Having a database in the folder
// is not enough, the Company table must exist, and a path that does not exist answers false
// instead of throwing.
TEST(CompanyFolder, IsRecognisedByItsCompanyTable) {
    TestDatabase company(engine::Backend::SQLite);
    EXPECT_FALSE(engine::Database::isCompanyFolder(company.directory()));
    engine::TableDef def;
    def.name = "Company";
    def.str("CompanyName", 40);
    company.db().createTable(def);
    EXPECT_TRUE(engine::Database::isCompanyFolder(company.directory()));
    EXPECT_FALSE(engine::Database::isCompanyFolder(company.directory() + "/missing"));
}

}  // namespace
}  // namespace vorlix::test
