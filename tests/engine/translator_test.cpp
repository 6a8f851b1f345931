// The program's SQL dialect translated for each backend: rows of input, the
// expected SQLite text and the expected PostgreSQL text.
#include "engine/sql/Translator.h"
#include "engine/EngineError.h"

#include <gtest/gtest.h>

using namespace vorlix::engine;
using vorlix::engine::sql::translate;

namespace {

// Each test hands a statement in the program's dialect to translate and checks what comes back:
// first the whole text for both backends, row by row from kRows, then the parameter names, the
// grouping mark, the description of a change to a memory table, and the errors. The row tests pass
// schemaType as the lookup of column types; the later tests pass none. It knows six columns of
// three tables, ignores case, and answers nullopt for any other column, so a row whose outcome
// depends on a column's type needs that column listed.
std::optional<FieldType> schemaType(const QString& table, const QString& column) {
    // Keys are lower case because the lookup lowers table.column before it searches; a key with a
    // capital would never be found. The map is built once, on the first call.
    static const QHash<QString, FieldType> columns{
        {"salesman.firstname", FieldType::String},   {"salesman.lastname", FieldType::String},
        {"salesman.salesmanid", FieldType::Integer}, {"customer.country", FieldType::String},
        {"item.itemno", FieldType::String},          {"item.itemid", FieldType::Integer}};
    const auto it = columns.find((table + '.' + column).toLower());
    return it == columns.end() ? std::nullopt : std::optional(*it);
}

// The field what names the case in a failure message. The expected texts are compared whole, so
// blanks, line breaks and the case of keywords count: the input's "as InvYear" keeps its small as.
struct Row {
    const char* what;
    const char* input;
    const char* sqlite;
    const char* postgres;
};

// TOP at the end becomes LIMIT and IF becomes CASE, in nested groups as well. A comparison that a
// Null Boolean should pass, <> true or = false, wraps the column in COALESCE, since Null compared
// with anything is unknown and the row would drop out; = true needs no wrapping, because Null
// fails it either way. HAVING takes the expression, not the output name: Paid > 0.0001 becomes
// (SUM(Amount)) > 0.0001, which PostgreSQL requires. In an UPDATE, false before WHERE is assigned
// and stays plain, false after it is compared.
const Row kRows[] = {
    {"TOP after WHERE", "SELECT StmtID FROM FStmt WHERE StmtID > 2 TOP 1",
     "SELECT StmtID FROM FStmt WHERE StmtID > 2 LIMIT 1",
     "SELECT StmtID FROM FStmt WHERE StmtID > 2 LIMIT 1"},
    {"TOP alone on its line after GROUP BY", "SELECT ItemID FROM Item\nGROUP BY ItemID\nTOP 100",
     "SELECT ItemID FROM Item\nGROUP BY ItemID\nLIMIT 100",
     "SELECT ItemID FROM Item\nGROUP BY ItemID\nLIMIT 100"},
    {"TOP after ORDER BY, Nulls first ascending and last descending",
     "SELECT GLYear FROM GLHist ORDER BY GLYear, GLPeriod DESC TOP 1",
     "SELECT GLYear FROM GLHist ORDER BY GLYear, GLPeriod DESC LIMIT 1",
     "SELECT GLYear FROM GLHist ORDER BY GLYear NULLS FIRST, GLPeriod DESC NULLS LAST LIMIT 1"},
    {"TOP as a name inside the statement is left alone", "SELECT Top FROM T WHERE Top = 'TOP 1'",
     "SELECT Top FROM T WHERE Top = 'TOP 1'", "SELECT Top FROM T WHERE Top = 'TOP 1'"},
    {"IF nested in SUM and COALESCE",
     "SELECT COALESCE(SUM(IF (h.Amount <0 THEN -h.Amount ELSE 0)),0) AS Credits FROM GLHist h",
     "SELECT COALESCE(SUM(CASE WHEN h.Amount <0 THEN -h.Amount ELSE 0 END),0) AS Credits FROM GLHist h",
     "SELECT COALESCE(SUM(CASE WHEN h.Amount <0 THEN -h.Amount ELSE 0 END),0) AS \"Credits\" FROM GLHist h"},
    {"IF inside IF", "SELECT IF(a = 1 THEN IF(b = 2 THEN 'x' ELSE 'y') ELSE null) AS c FROM T",
     "SELECT CASE WHEN a = 1 THEN CASE WHEN b = 2 THEN 'x' ELSE 'y' END ELSE null END AS c FROM T",
     "SELECT CASE WHEN a = 1 THEN CASE WHEN b = 2 THEN 'x' ELSE 'y' END ELSE null END AS \"c\" FROM T"},
    {"+ between string columns, Nulls read as empty",
     "SELECT S.FirstName + ' ' + S.LastName AS FullName FROM Salesman S",
     "SELECT COALESCE(S.FirstName, '') || ' ' || COALESCE(S.LastName, '') AS FullName FROM Salesman S",
     "SELECT COALESCE(S.FirstName, '') || ' ' || COALESCE(S.LastName, '') AS \"FullName\" FROM Salesman S"},
    {"a FROM between operands names no table: the alias keeps its table's column types",
     "SELECT S.FirstName + S.LastName AS N FROM Salesman S WHERE S.SalesmanID IS NOT DISTINCT FROM S.SalesmanID",
     "SELECT COALESCE(S.FirstName, '') || COALESCE(S.LastName, '') AS N FROM Salesman S WHERE S.SalesmanID IS "
     "NOT DISTINCT FROM S.SalesmanID",
     "SELECT COALESCE(S.FirstName, '') || COALESCE(S.LastName, '') AS \"N\" FROM Salesman S WHERE S.SalesmanID "
     "IS NOT DISTINCT FROM S.SalesmanID"},
    {"a FROM inside EXTRACT names no table either",
     "SELECT S.FirstName + S.LastName AS N FROM Salesman S WHERE EXTRACT(Year from S.Hired) = 2024",
     "SELECT COALESCE(S.FirstName, '') || COALESCE(S.LastName, '') AS N FROM Salesman S WHERE "
     "CAST(strftime('%Y', S.Hired) AS INTEGER) = 2024",
     "SELECT COALESCE(S.FirstName, '') || COALESCE(S.LastName, '') AS \"N\" FROM Salesman S WHERE "
     "CAST(EXTRACT(YEAR FROM S.Hired) AS INTEGER) = 2024"},
    {"+ inside UPPER with an unqualified column",
     "SELECT UPPER(LastName + FirstName) UpperFullName FROM Salesman",
     "SELECT UPPER(COALESCE(LastName, '') || COALESCE(FirstName, '')) UpperFullName FROM Salesman",
     "SELECT UPPER(COALESCE(LastName, '') || COALESCE(FirstName, '')) \"UpperFullName\" FROM Salesman"},
    {"+ with CAST AS CHAR and UPPER operands", "SELECT CAST(ItemID AS CHAR(5)) + UPPER(ItemNo) FROM Item",
     "SELECT COALESCE(CAST(ItemID AS TEXT), '') || COALESCE(UPPER(ItemNo), '') FROM Item",
     "SELECT COALESCE(CAST(ItemID AS VARCHAR(5)), '') || COALESCE(UPPER(ItemNo), '') FROM Item"},
    {"+ between numbers stays", "SELECT ItemID + 1, SalesmanID + ItemID FROM Item, Salesman",
     "SELECT ItemID + 1, SalesmanID + ItemID FROM Item, Salesman",
     "SELECT ItemID + 1, SalesmanID + ItemID FROM Item, Salesman"},
    {"memory table in FROM", "SELECT * FROM \"\\MEMORY\\FStmtLin\"", "SELECT * FROM mem.\"FStmtLin\"",
     "SELECT * FROM pg_temp.\"mem_fstmtlin\""},
    {"INSERT ... SELECT from a company table into a memory table",
     "INSERT INTO \"\\Memory\\JVDet1\" (JVID, Debit) SELECT JVID, IF (GLAmount>=0 THEN GLAmount ELSE Null) "
     "FROM JVDet",
     "INSERT INTO mem.\"JVDet1\" (JVID, Debit) SELECT JVID, CASE WHEN GLAmount>=0 THEN GLAmount ELSE Null "
     "END FROM JVDet",
     "INSERT INTO pg_temp.\"mem_jvdet1\" (JVID, Debit) SELECT JVID, CASE WHEN GLAmount>=0 THEN GLAmount ELSE "
     "Null END FROM JVDet"},
    {"DROP TABLE IF EXISTS of a memory table", "DROP TABLE IF EXISTS \"\\Memory\\GLActual\"",
     "DROP TABLE IF EXISTS mem.\"GLActual\"", "DROP TABLE IF EXISTS pg_temp.\"mem_glactual\""},
    {"CREATE TABLE of a memory table with the program's types",
     "CREATE TABLE \"\\Memory\\Work\" (Name CHAR(20), Qty int, Small smallint, Amount money, Rate "
     "NUMERIC(10,2), "
     "Factor float, Day DATE, Done BOOLEAN, Notes MEMO)",
     "CREATE TABLE mem.\"Work\" (Name VARCHAR(20), Qty INTEGER, Small SMALLINT, Amount CURRENCY_REAL, Rate "
     "CURRENCY_REAL, "
     "Factor FLOAT, Day DATE, Done BOOLEAN, Notes MEMOTEXT)",
     "CREATE TEMP TABLE pg_temp.\"mem_work\" (Name VARCHAR(20), Qty INTEGER, Small SMALLINT, Amount "
     "NUMERIC(19,4), "
     "Rate NUMERIC(19,4), Factor DOUBLE PRECISION, Day DATE, Done BOOLEAN, Notes TEXT)"},
    {"CREATE INDEX Primary on a memory table", "CREATE INDEX Primary ON \"\\Memory\\FStmtLAc\" (StmtID, Seq)",
     "CREATE UNIQUE INDEX mem.\"FStmtLAc_Primary\" ON \"FStmtLAc\" (StmtID, Seq)",
     "CREATE UNIQUE INDEX \"mem_fstmtlac_primary\" ON pg_temp.\"mem_fstmtlac\" (StmtID, Seq)"},
    {"CREATE INDEX with a name",
     "CREATE INDEX StmtIDTotalLineSeq ON \"\\Memory\\FStmtLTo\" (StmtID, TotalLineSeq)",
     "CREATE INDEX mem.\"FStmtLTo_StmtIDTotalLineSeq\" ON \"FStmtLTo\" (StmtID, TotalLineSeq)",
     "CREATE INDEX \"mem_fstmtlto_stmtidtotallineseq\" ON pg_temp.\"mem_fstmtlto\" (StmtID, TotalLineSeq)"},
    {"ORDER BY NOCASE on the term it follows", "SELECT * FROM ItemType ORDER BY TypeID, TypeName NOCASE",
     "SELECT * FROM ItemType ORDER BY TypeID, TypeName COLLATE VORLIX_NOCASE",
     "SELECT * FROM ItemType ORDER BY TypeID NULLS FIRST, TypeName COLLATE ci NULLS FIRST"},
    {"EXTRACT and TRUNC",
     "SELECT EXTRACT(Year from I.InvoiceDate) as InvYear, TRUNC((EXTRACT(Month from I.InvoiceDate)+2)/3) AS "
     "Q FROM ARInv I",
     "SELECT CAST(strftime('%Y', I.InvoiceDate) AS INTEGER) as InvYear, CAST((CAST(strftime('%m', "
     "I.InvoiceDate) AS INTEGER)+2)/3 AS INTEGER) AS Q FROM ARInv I",
     "SELECT CAST(EXTRACT(YEAR FROM I.InvoiceDate) AS INTEGER) as \"InvYear\", TRUNC((CAST(EXTRACT(MONTH "
     "FROM I.InvoiceDate) AS INTEGER)+2)/3) AS \"Q\" FROM ARInv I"},
    {"CAST to the program's types",
     "SELECT CAST(0 AS Int) PaidBy, CAST(Null AS DATE) D, CAST('' AS Char(8)) ChequeNo, CAST(1 AS money) M, "
     "CAST(null AS FLOAT) F FROM T",
     "SELECT CAST(0 AS INTEGER) PaidBy, CAST(Null AS TEXT) D, CAST('' AS TEXT) ChequeNo, CAST(1 AS REAL) M, "
     "CAST(null AS REAL) F FROM T",
     "SELECT CAST(0 AS INTEGER) \"PaidBy\", CAST(Null AS DATE) \"D\", CAST('' AS VARCHAR(8)) \"ChequeNo\", "
     "CAST(1 AS NUMERIC(19,4)) \"M\", CAST(null AS DOUBLE PRECISION) \"F\" FROM T"},
    {"bracketed names", "SELECT [Total Change] FROM T", "SELECT \"Total Change\" FROM T",
     "SELECT \"total change\" FROM T"},
    {"true and false; a Null Boolean compares as false",
     "SELECT * FROM GLAccnt WHERE (AccountType = 4) AND (Suspended <> true) AND (Posted = true) AND "
     "(g.Recurring = false)",
     "SELECT * FROM GLAccnt WHERE (AccountType = 4) AND (COALESCE(Suspended, 0) <> 1) AND (Posted = 1) AND "
     "(COALESCE(g.Recurring, 0) = 0)",
     "SELECT * FROM GLAccnt WHERE (AccountType = 4) AND (COALESCE(Suspended, FALSE) <> TRUE) AND (Posted = "
     "TRUE) AND (COALESCE(g.Recurring, FALSE) = FALSE)"},
    {"an assignment of false is no comparison",
     "UPDATE T SET Posted = false, Done = true WHERE Reconciled = false",
     "UPDATE T SET Posted = 0, Done = 1 WHERE COALESCE(Reconciled, 0) = 0",
     "UPDATE T SET Posted = FALSE, Done = TRUE WHERE COALESCE(Reconciled, FALSE) = FALSE"},
    {"default names of unaliased aggregates",
     "SELECT CustomerID, SUM(Owing), MIN(InvoiceDate), COUNT(*) FROM ARInv GROUP BY CustomerID",
     "SELECT CustomerID, SUM(Owing) AS \"SUM OF Owing\", MIN(InvoiceDate) AS \"MIN OF InvoiceDate\", "
     "COUNT(*) AS \"COUNT OF *\" FROM ARInv GROUP BY CustomerID",
     "SELECT CustomerID, SUM(Owing) AS \"SUM OF Owing\", MIN(InvoiceDate) AS \"MIN OF InvoiceDate\", "
     "COUNT(*) AS \"COUNT OF *\" FROM ARInv GROUP BY CustomerID"},
    {"HAVING on an output name takes its expression; GROUP BY and ORDER BY keep the name",
     "SELECT CustomerID, SUM(Amount) AS Paid FROM P GROUP BY CustomerID HAVING Paid > 0.0001 OR Paid < "
     "-0.0001 ORDER BY Paid DESC",
     "SELECT CustomerID, SUM(Amount) AS Paid FROM P GROUP BY CustomerID HAVING (SUM(Amount)) > 0.0001 OR "
     "(SUM(Amount)) < -0.0001 ORDER BY Paid DESC",
     "SELECT CustomerID, SUM(Amount) AS \"Paid\" FROM P GROUP BY CustomerID HAVING (SUM(Amount)) > 0.0001 OR "
     "(SUM(Amount)) < -0.0001 ORDER BY \"Paid\" DESC NULLS LAST"},
    {"GROUP BY output names",
     "SELECT EXTRACT(Year from D) as InvYear, SUM(X) AS Total FROM T GROUP BY InvYear",
     "SELECT CAST(strftime('%Y', D) AS INTEGER) as InvYear, SUM(X) AS Total FROM T GROUP BY InvYear",
     "SELECT CAST(EXTRACT(YEAR FROM D) AS INTEGER) as \"InvYear\", SUM(X) AS \"Total\" FROM T GROUP BY "
     "\"InvYear\""},
    {"a qualified name is never an output name", "SELECT a.Seq AS Seq FROM T a ORDER BY a.Seq",
     "SELECT a.Seq AS Seq FROM T a ORDER BY a.Seq",
     "SELECT a.Seq AS \"Seq\" FROM T a ORDER BY a.Seq NULLS FIRST"},
    {"date literals stay as written",
     "SELECT * FROM GLHist WHERE TransDate BETWEEN '2024-01-01' AND '2024-01-31'",
     "SELECT * FROM GLHist WHERE TransDate BETWEEN '2024-01-01' AND '2024-01-31'",
     "SELECT * FROM GLHist WHERE TransDate BETWEEN '2024-01-01' AND '2024-01-31'"},
    {"UNION members keep their own output names; ORDER BY reads the first member's",
     "SELECT 'I' RecordType, I.InvoiceNo FROM ARInv I UNION SELECT 'P' RecordType, CAST('' AS CHAR(10)) "
     "InvoiceNo FROM ARPmt ORDER BY RecordType, InvoiceNo NOCASE",
     "SELECT 'I' RecordType, I.InvoiceNo FROM ARInv I UNION SELECT 'P' RecordType, CAST('' AS TEXT) "
     "InvoiceNo FROM ARPmt ORDER BY RecordType, InvoiceNo COLLATE VORLIX_NOCASE",
     "SELECT * FROM (SELECT 'I' \"RecordType\", I.InvoiceNo FROM ARInv I UNION SELECT 'P' \"RecordType\", "
     "CAST('' AS VARCHAR(10)) \"InvoiceNo\" FROM ARPmt) vorlix_u ORDER BY \"RecordType\" NULLS FIRST, "
     "InvoiceNo COLLATE ci NULLS FIRST"},
    {"PostgreSQL reserved words used as names are quoted there",
     "SELECT User, Default FROM Users WHERE User = 'x'", "SELECT User, Default FROM Users WHERE User = 'x'",
     "SELECT \"user\", \"default\" FROM Users WHERE \"user\" = 'x'"},
    {"subqueries rewritten too, at any depth",
     "DELETE FROM T WHERE (X IN (SELECT Y FROM U ORDER BY Y TOP 1))",
     "DELETE FROM T WHERE (X IN (SELECT Y FROM U ORDER BY Y LIMIT 1))",
     "DELETE FROM T WHERE (X IN (SELECT Y FROM U ORDER BY Y NULLS FIRST LIMIT 1))"},
    {"comments and quoted text are not rewritten",
     "SELECT 'IF(a THEN b) TOP 1 true' -- TOP 2\nFROM T /* true */ WHERE a = 'it''s'",
     "SELECT 'IF(a THEN b) TOP 1 true' -- TOP 2\nFROM T /* true */ WHERE a = 'it''s'",
     "SELECT 'IF(a THEN b) TOP 1 true' -- TOP 2\nFROM T /* true */ WHERE a = 'it''s'"},
};

class TranslatorRows : public testing::TestWithParam<Row> {};

TEST_P(TranslatorRows, GivesEachBackendsText) {
    const Row& row = GetParam();
    // The lookup decides what + means. In S.FirstName + ' ' + S.LastName the alias S leads to
    // Salesman, both columns are String, and the result is a || join in which each column is
    // wrapped in COALESCE, because || with a Null operand gives Null. The literal needs no
    // wrapping. SalesmanID + ItemID finds two Integers and keeps its +.
    EXPECT_EQ(translate(row.input, Backend::SQLite, schemaType).text.toStdString(), row.sqlite) << row.what;
    // PostgreSQL folds unquoted names to lower case, so output names such as "Credits" are quoted
    // in its text to keep their capitals. It also sorts Nulls as if larger than every value, where
    // SQLite sorts them as smaller; NULLS FIRST on ascending terms and NULLS LAST on descending
    // ones bring both backends to the same row order. On a UNION the sort has to sit outside,
    // around the wrapped union, because PostgreSQL allows only plain output columns in a union's
    // own ORDER BY, not an expression such as InvoiceNo COLLATE ci.
    EXPECT_EQ(translate(row.input, Backend::PostgreSQL, schemaType).text.toStdString(), row.postgres)
        << row.what;
}

// ValuesIn makes each row a test of its own, so one failing row does not hide the rest. The copied
// Row holds only pointers to string literals, which outlive the tests.
INSTANTIATE_TEST_SUITE_P(Dialect, TranslatorRows, testing::ValuesIn(kRows));

TEST(Translator, ParametersBecomePlaceholdersInOrderAndRepeat) {
    // The colons in '10:30' and X::int start no parameter. Each real one becomes its own ?, even a
    // name that repeats, so the first ? takes JVID, the second jvid and the third DateTo.
    const auto t = translate(
        "SELECT * FROM H WHERE JVID=:JVID AND T = '10:30' AND X::int = 1 AND Y = :jvid AND D <= :DateTo",
        Backend::PostgreSQL);
    EXPECT_EQ(t.text, "SELECT * FROM H WHERE JVID=? AND T = '10:30' AND X::int = 1 AND Y = ? AND D <= ?");
    // One entry per placeholder, in text order and spelled as at that place; with bare ? marks
    // only the position tells them apart, so merging JVID with jvid would shift DateTo.
    EXPECT_EQ(t.paramNames, QStringList({"JVID", "jvid", "DateTo"}));
    EXPECT_TRUE(t.returnsRows);
}

TEST(Translator, ParametersInAHavingCopyAreBoundAgain) {
    // HAVING Paid > 0 is replaced by a copy of the SUM expression, so the one :AsOf of the input
    // stands twice in the output.
    const auto t =
        translate("SELECT SUM(IF(D <= :AsOf THEN A ELSE 0)) AS Paid FROM T HAVING Paid > 0", Backend::SQLite);
    // A single entry would leave the second ? without a value.
    EXPECT_EQ(t.paramNames, QStringList({"AsOf", "AsOf"}));
}

// Only a grouping of the statement's own rows marks it, not one inside parentheses.
TEST(Translator, MarksSelectsThatGroupTheirRows) {
    // DISTINCT right after SELECT groups the rows like GROUP BY. COUNT(DISTINCT A) has it inside
    // parentheses, the IN subquery has its GROUP BY there too, and IS NOT DISTINCT FROM is a
    // comparison, so these three give false.
    const struct {
        const char* sql;
        bool grouped;
    } cases[] = {
        {"SELECT A, SUM(B) AS S FROM T GROUP BY A ORDER BY A", true},
        {"SELECT DISTINCT A FROM T TOP 10", true},
        {"SELECT COUNT(DISTINCT A) AS N FROM T", false},
        {"SELECT A FROM T WHERE A IN (SELECT A FROM U GROUP BY A)", false},
        {"SELECT A FROM T ORDER BY A", false},
        {"SELECT A FROM T WHERE A IS NOT DISTINCT FROM :a", false},
    };
    for (const auto& c : cases)
        for (Backend backend : {Backend::SQLite, Backend::PostgreSQL})
            EXPECT_EQ(translate(c.sql, backend).grouped, c.grouped) << c.sql;
}

TEST(Translator, SelectIntoAMemoryTableBecomesInsertSelect) {
    for (Backend backend : {Backend::SQLite, Backend::PostgreSQL}) {
        // The INTO clause is taken out of the SELECT: the table's name goes to intoMemoryTable
        // without its prefix, the rest to selectForInto, and text puts an INSERT INTO before that
        // rest.
        const auto t = translate("SELECT * INTO \"\\Memory\\FStmtLin\" FROM FStmtLin WHERE 1=2", backend);
        EXPECT_EQ(t.intoMemoryTable, "FStmtLin");
        EXPECT_EQ(t.selectForInto, "SELECT * FROM FStmtLin WHERE 1=2");
        // The target is spelled by memoryTableName because it differs by backend: mem."FStmtLin"
        // on SQLite, pg_temp."mem_fstmtlin" on PostgreSQL.
        EXPECT_EQ(t.text, "INSERT INTO " + sql::memoryTableName("FStmtLin", backend) +
                              " SELECT * FROM FStmtLin WHERE 1=2");
        EXPECT_FALSE(t.returnsRows);
    }
    // INTO stands in the first member only, yet the INSERT has to take the rows of the whole
    // UNION; the second SELECT stays where it is.
    const auto u = translate(
        "SELECT ActualBudget, GLYear INTO \"\\Memory\\GLActBud\" FROM GLActual WHERE Y = :Y "
        "UNION SELECT ActualBudget, GLYear FROM GLBudget WHERE Y = :Y",
        Backend::SQLite);
    EXPECT_EQ(u.text,
              "INSERT INTO mem.\"GLActBud\" SELECT ActualBudget, GLYear FROM GLActual WHERE Y = ? "
              "UNION SELECT ActualBudget, GLYear FROM GLBudget WHERE Y = ?");
    EXPECT_EQ(u.paramNames.size(), 2);
}

TEST(Translator, DescribesTableStatementsOnMemoryTables) {
    // Beside the SQL text, translate describes the change to a memory table in engine terms, with
    // field types of the engine and not those of a backend.
    const auto created =
        translate(
            "CREATE TABLE \"\\Memory\\JVDataImport\" (Account CHAR(10), Amount NUMERIC(10,2), "
            "Qty int, Day DATE, Notes MEMO, Done BOOLEAN, Rate float, Small smallint)",
            Backend::SQLite)
            .memoryChange;
    // The checks that follow read through created, so an empty result has to end the test here.
    ASSERT_TRUE(created);
    EXPECT_EQ(created->kind, sql::MemoryTableChange::CreateTable);
    EXPECT_EQ(created->table.name, "JVDataImport");
    QStringList fields;
    for (const FieldDef& f : created->table.fields)
        fields << QStringLiteral("%1:%2:%3").arg(f.name, fieldTypeName(f.type)).arg(f.size);
    // Only the CHAR keeps a size. NUMERIC(10,2) becomes Currency with size 0, its precision and
    // scale being dropped, and the types are recognised in small letters as well as capitals.
    EXPECT_EQ(fields.join(' ').toStdString(),
              "Account:String:10 Amount:Currency:0 Qty:Integer:0 Day:Date:0 Notes:Memo:0 Done:Boolean:0 "
              "Rate:Float:0 Small:Smallint:0");

    // The index name Primary is what makes it the primary key; the statement has no other mark of
    // it.
    const auto primary =
        translate("CREATE INDEX Primary ON \"\\Memory\\FStmtLAc\" (StmtID, Seq)", Backend::SQLite)
            .memoryChange;
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->kind, sql::MemoryTableChange::CreateIndex);
    ASSERT_EQ(primary->table.indexes.size(), 1u);
    EXPECT_TRUE(primary->table.indexes[0].primary);
    EXPECT_EQ(primary->table.indexes[0].fields, QStringList({"StmtID", "Seq"}));

    const auto named =
        translate("CREATE INDEX ByYear ON \"\\Memory\\X\" (GLAccountID, GLYear DESC)", Backend::SQLite)
            .memoryChange;
    ASSERT_TRUE(named);
    EXPECT_EQ(named->table.indexes[0].name, "ByYear");
    EXPECT_FALSE(named->table.indexes[0].unique);
    // Fields count from 0, so 1 is GLYear, the one written with DESC.
    EXPECT_TRUE(named->table.indexes[0].descending(1));

    // The description keeps GLActual as written, although the PostgreSQL text names the table
    // mem_glactual in small letters.
    const auto dropped =
        translate("DROP TABLE IF EXISTS \"\\Memory\\GLActual\"", Backend::PostgreSQL).memoryChange;
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->kind, sql::MemoryTableChange::DropTable);
    EXPECT_EQ(dropped->table.name, "GLActual");
    EXPECT_TRUE(dropped->ifExists);

    // A change to a company table is not described, nor is a SELECT, which changes nothing even
    // when it reads a memory table.
    for (const char* other :
         {"DROP TABLE GLActual", "CREATE INDEX A ON T (x)", "SELECT * FROM \"\\Memory\\X\""})
        EXPECT_FALSE(translate(other, Backend::SQLite).memoryChange) << other;
}

TEST(Translator, RefusesUnreadableText) {
    // In turn: an open quote, an unclosed and an unopened parenthesis, an open bracket, an IF
    // without THEN, INTO a table that is not in memory, and an unknown column type. Each has to
    // end in a SqlError and not in a half-translated text.
    for (const char* bad : {"SELECT 'open", "SELECT (a FROM T", "SELECT a) FROM T", "SELECT [open FROM T",
                            "SELECT IF(a ELSE b) FROM T", "SELECT * INTO Company FROM T",
                            "CREATE TABLE \"\\Memory\\X\" (A BLOBBY)"}) {
        try {
            translate(bad, Backend::SQLite);
            ADD_FAILURE() << bad;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), SqlError) << bad;
        }
    }
    // Every rewrite recurses into the groups: 100,000 of them would exhaust the stack.
    const QString deep = "SELECT " + QString(100000, '(') + "1" + QString(100000, ')') + " AS N FROM T";
    // The depth limit of 64 has to act before any recursive step; otherwise the stack would
    // overflow and end the whole test program instead of giving an EngineError.
    for (const Backend backend : {Backend::SQLite, Backend::PostgreSQL}) {
        try {
            translate(deep, backend);
            ADD_FAILURE() << "100,000 nested parentheses accepted";
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), SqlError);
            EXPECT_TRUE(e.message().startsWith("Parentheses nested more than 64 deep")) << e.message().toStdString();
        }
    }
}

TEST(Translator, MemoryTableNames) {
    // The prefix is matched without regard to case, and it needs its backslashes: Memory alone is
    // an ordinary name.
    EXPECT_TRUE(sql::isMemoryTableName("\\memory\\X"));
    EXPECT_FALSE(sql::isMemoryTableName("Memory"));
    EXPECT_EQ(sql::stripMemoryPrefix("\\Memory\\GLActBud"), "GLActBud");
    // memoryTableName takes a name with or without the prefix. SQLite keeps the capitals inside
    // the mem schema; PostgreSQL puts mem_ before the name in small letters and uses the session's
    // temporary schema.
    EXPECT_EQ(sql::memoryTableName("\\Memory\\GLActBud", Backend::SQLite), "mem.\"GLActBud\"");
    EXPECT_EQ(sql::memoryTableName("GLActBud", Backend::PostgreSQL), "pg_temp.\"mem_glactbud\"");
}

}  // namespace
