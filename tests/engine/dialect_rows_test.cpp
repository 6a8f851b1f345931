// The program's SQL dialect run through Query on both backends: each statement
// must return the same rows on SQLite and on PostgreSQL.
#include "support/TestDatabase.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/TableDef.h"

#include <QDate>

namespace vorlix::test {
namespace {

using engine::FieldType;
using engine::Query;

// Each test starts from four small tables that the fixture's SetUp creates and fills, so the
// expected texts follow from those rows and must be worked out again when a row changes. Most
// statements go through rowsOf, which sets the SQL and its parameters, opens the Query and passes
// it to render, where the result becomes one string to compare. The filter test walks a Table
// instead of a Query. MemoryTables inherits the same tables and adds exec for statements run for
// their effect rather than their rows.
struct Case {
    const char* what;
    const char* sql;
    const char* rows;  // one line per row, fields joined by "|", Null as "~"
};

// Rows are compared in order as one string, so a statement that returns several rows needs an
// ORDER BY that settles their order on both backends. For PostedOwing, customer 1 has a posted 100
// and an invoice whose Posted is Null, which adds 0, giving 100; customer 2 has only an unposted
// 20.5, giving 0. For the quarter Q, May gives (5+2)/3 = 2.33, cut to 2, and December (12+2)/3 =
// 4.67, cut to 4.
const Case kCases[] = {
    {"TOP after ORDER BY", "SELECT CustomerID FROM Customer\nORDER BY CustomerID DESC\nTOP 2", "4\n3"},
    {"TOP alone after GROUP BY", "SELECT CustomerID FROM ARInv GROUP BY CustomerID ORDER BY CustomerID TOP 1",
     "1"},
    {"IF inside SUM and COALESCE",
     "SELECT CustomerID, COALESCE(SUM(IF(Posted = true THEN Owing ELSE 0)), 0) AS PostedOwing FROM ARInv "
     "GROUP BY CustomerID ORDER BY CustomerID",
     "1|100\n2|0"},
    {"+ between strings reads Null as empty",
     "SELECT FirstName + ' ' + LastName AS FullName, UPPER(LastName + FirstName) AS U FROM Salesman ORDER BY "
     "SalesmanID",
     "Ann Lee|LEEANN\n Solo|SOLO"},
    {"NOCASE order", "SELECT CustomerName FROM Customer ORDER BY CustomerName NOCASE",
     "alpha\nBeta\ncharlie\nDelta"},
    {"Nulls first ascending, last descending",
     "SELECT CustomerID FROM Customer ORDER BY Country, CustomerID DESC", "4\n3\n2\n1"},
    {"Nulls last descending", "SELECT CustomerID FROM Customer ORDER BY Country DESC, CustomerID",
     "1\n2\n3\n4"},
    {"EXTRACT and TRUNC",
     "SELECT EXTRACT(Year from InvoiceDate) AS Y, EXTRACT(Month from InvoiceDate) AS M, "
     "TRUNC((EXTRACT(Month from InvoiceDate)+2)/3) AS Q FROM ARInv ORDER BY ARInvoiceID",
     "2024|1|1\n2024|5|2\n2023|12|4"},
    {"CAST in a UNION",
     "SELECT CAST(0 AS Int) PaidBy, 'B' RecordType, CAST('' AS CHAR(8)) ChequeNo, CAST(Null AS DATE) D, "
     "CAST(null AS FLOAT) Amount FROM Customer WHERE CustomerID = 1 "
     "UNION SELECT ARInvoiceID, 'I' RecordType, InvoiceNo, InvoiceDate, CAST(Owing AS money) FROM ARInv "
     "WHERE ARInvoiceID = 1 "
     "ORDER BY RecordType",
     "0|B|~|~|~\n1|I|A-1|2024-01-15|100"},
    {"NOCASE order of a UNION",
     "SELECT CustomerName AS Name FROM Customer WHERE CustomerID <= 2 UNION ALL SELECT FirstName FROM "
     "Salesman "
     "ORDER BY Name NOCASE TOP 3",
     "~\nalpha\nAnn"},
    {"a Null Boolean is false", "SELECT CustomerID FROM Customer WHERE Suspended <> true ORDER BY CustomerID",
     "2\n3\n4"},
    {"= false includes Null", "SELECT CustomerID FROM Customer WHERE (Suspended = false) ORDER BY CustomerID",
     "2\n3\n4"},
    {"= true", "SELECT CustomerID FROM Customer WHERE Suspended = true", "1"},
    {"HAVING and ORDER BY on an output name",
     "SELECT CustomerID, SUM(Owing) AS Total FROM ARInv GROUP BY CustomerID HAVING Total > 50 ORDER BY Total "
     "DESC",
     "1|100"},
    {"GROUP BY output names",
     "SELECT EXTRACT(Year from InvoiceDate) AS InvYear, COUNT(*) AS N FROM ARInv GROUP BY InvYear ORDER BY "
     "InvYear",
     "2023|1\n2024|2"},
    {"date literals against a Date column",
     "SELECT InvoiceNo FROM ARInv WHERE InvoiceDate BETWEEN '2024-01-01' AND '2024-12-31' ORDER BY InvoiceNo",
     "A-1\nA-2"},
    {"UPPER and LIKE",
     "SELECT CustomerName FROM Customer WHERE (UPPER(Country) LIKE 'CA%') ORDER BY CustomerName NOCASE",
     "alpha\nBeta"},
    {"bracketed names and reserved words", "SELECT [Total Change], User FROM Odd", "1.5|me"},
};

class DialectRows : public BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so without this check the
        // code below would go on after a failed start.
        if (HasFatalFailure())
            return;
        engine::TableDef customer;
        customer.name = "Customer";
        // The order of the columns matters in all four definitions, because insert fills fields by
        // position.
        customer.add("CustomerID", FieldType::Integer)
            .str("CustomerName", 40)
            .str("Country", 30)
            .add("Suspended", FieldType::Boolean);
        engine::TableDef inv;
        inv.name = "ARInv";
        inv.add("ARInvoiceID", FieldType::Integer)
            .add("CustomerID", FieldType::Integer)
            .str("InvoiceNo", 10)
            .add("InvoiceDate", FieldType::Date)
            .add("Owing", FieldType::Currency)
            .add("Posted", FieldType::Boolean);
        engine::TableDef salesman;
        salesman.name = "Salesman";
        salesman.add("SalesmanID", FieldType::Integer).str("FirstName", 20).str("LastName", 20);
        engine::TableDef odd;
        odd.name = "Odd";
        // A name with a space and a reserved word. In PostgreSQL a bare User means the current
        // database user, so the case that expects "me" passes only when the name is quoted in the
        // translated SQL.
        odd.add("Total Change", FieldType::Float).str("User", 10);
        for (const auto& def : {customer, inv, salesman, odd})
            db().createTable(def);

        // Upper and lower case are mixed so that plain byte order (Beta, Delta, alpha, charlie)
        // differs from NOCASE order. Customers 3 and 4 leave Country and Suspended Null for the
        // cases on Null order and Null Booleans.
        insert("Customer", {{1, "Beta", "Canada", true},
                            {2, "alpha", "CAMEROON", false},
                            {3, "Delta", QVariant(), QVariant()},
                            {4, "charlie", QVariant(), QVariant()}});
        // Customer 1 owns invoices 1 and 3, so the sums by customer are 100 + 0 = 100 and 20.5.
        // Only invoice 1 is posted; 2 is false and 3 is Null, and "not posted" has to match both.
        insert("ARInv", {{1, 1, "A-1", QDate(2024, 1, 15), 100.0, true},
                         {2, 2, "A-2", QDate(2024, 5, 2), 20.5, false},
                         {3, 1, "B-1", QDate(2023, 12, 31), 0.0, QVariant()}});
        // The missing first name must give " Solo", with its leading space, and not a Null full
        // name.
        insert("Salesman", {{1, "Ann", "Lee"}, {2, QVariant(), "Solo"}});
        insert("Odd", {{1.5, "me"}});
    }

    // Values go to the fields by index, so a row lists them in the order of the definition. A
    // shorter row leaves the remaining fields untouched. Each row is posted before the next
    // append.
    void insert(const QString& table, const std::vector<QVariantList>& rows) {
        engine::Table t(db(), table);
        t.open();
        for (const QVariantList& row : rows) {
            t.append();
            for (int i = 0; i < row.size(); ++i)
                t.field(i).setValue(row[i]);
            t.post();
        }
    }

    // Joins fields with "|" and rows with a line break, with none after the last row, so a result
    // without rows is an empty string. Nothing is escaped: a value that held "|" or a line break
    // would look like an extra field or row.
    static QString render(Query& q) {
        QStringList lines;
        for (q.first(); !q.eof(); q.next()) {
            QStringList fields;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const auto& f = q.field(i);
                // Null is tested first, so it is never converted. Currency and Date get a fixed
                // text of their own, 100.0 showing as "100" and a date in ISO form; the other
                // types rely on asString, which gives "True" for a Boolean.
                fields << (f.isNull()                        ? QStringLiteral("~")
                           : f.type() == FieldType::Currency ? f.asCurrency().toPlainString()
                           : f.type() == FieldType::Date     ? f.asDate().toString(Qt::ISODate)
                                                             : f.asString());
            }
            lines << fields.join('|');
        }
        return lines.join('\n');
    }

    // A parameter used several times in the statement needs only one entry in params. The values
    // are set before open, which runs the statement.
    QString rowsOf(const QString& sql, const QVariantMap& params = {}) {
        Query q(db());
        q.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        return render(q);
    }
};

TEST_P(DialectRows, EachConstructReturnsTheSameRows) {
    for (const Case& c : kCases) {
        // A statement the engine refuses is recorded under its description and the loop goes on,
        // so one run reports every failing case.
        try {
            EXPECT_EQ(rowsOf(c.sql).toStdString(), c.rows) << c.what;
        } catch (const engine::EngineError& e) {
            ADD_FAILURE() << c.what << ": " << e.message().toStdString();
        }
    }
}

TEST_P(DialectRows, ParametersRepeatAndBindTyped) {
    // Cust is set once and used twice. With Cust 1, invoice A-1 matches through its ARInvoiceID
    // and B-1 through its date, which equals AsOf, so losing either use or the date would change
    // the result.
    EXPECT_EQ(rowsOf("SELECT InvoiceNo FROM ARInv WHERE CustomerID = :Cust AND (ARInvoiceID = :Cust OR "
                     "InvoiceDate <= :AsOf) "
                     "ORDER BY InvoiceNo",
                     {{"Cust", 1}, {"AsOf", QDate(2023, 12, 31)}})
                  .toStdString(),
              "A-1\nB-1");
}

TEST_P(DialectRows, UnaliasedAggregatesHaveDefaultNames) {
    Query q(db());
    q.setSql(
        "SELECT CustomerID, SUM(Owing), MIN(InvoiceDate), COUNT(*) FROM ARInv GROUP BY CustomerID ORDER BY "
        "CustomerID");
    q.open();
    // An aggregate without AS is found under the function name, "OF" and its argument. The fields
    // are read straight after open, which leaves the query on its first row: customer 1, with 100
    // + 0, the earlier date 2023-12-31 and two invoices.
    EXPECT_EQ(q.fieldByName("SUM OF Owing").asCurrency().toPlainString(), "100");
    EXPECT_EQ(q.fieldByName("MIN OF InvoiceDate").asDate(), QDate(2023, 12, 31));
    EXPECT_EQ(q.fieldByName("COUNT OF *").asInteger(), 2);
}

TEST_P(DialectRows, TableFiltersBindTypedValues) {
    // Comparing a Null Country with a value is neither true nor false, so customers 3 and 4 drop
    // out of Country <> 'Canada' and stay out under NOT as well. Comparing with the word null
    // instead asks whether a value is present.
    const std::pair<const char*, const char*> cases[] = {
        {"(Suspended <> true)", "2,3,4"},
        {"Suspended = false AND Country <> null", "2"},
        {"(UPPER(Country) LIKE 'CA%') OR Country = null", "1,2,3,4"},
        {"CustomerName = 'alpha' OR CustomerID IN (3, 4)", "2,3,4"},
        {"Country <> 'Canada'", "2"},
        {"CustomerID != 2 AND NOT (Country <> 'Canada')", "1"},
    };
    engine::Table customers(db(), "Customer");
    customers.setIndexName("");
    customers.open();
    for (const auto& [expression, ids] : cases) {
        customers.setFilter(expression);
        customers.setFiltered(true);
        QStringList found;
        for (customers.first(); !customers.eof(); customers.next())
            found << customers.fieldByName("CustomerID").asString();
        // Sorting makes the check independent of the order in which the table is walked.
        found.sort();
        EXPECT_EQ(found.join(',').toStdString(), ids) << expression;
    }
    engine::Table invoices(db(), "ARInv");
    invoices.open();
    // Invoices 1 and 2 fall in 2024, but only the 100 of invoice 1 exceeds 50.25. The field is
    // then read without a call to first, so filtering must leave the table on a matching row.
    invoices.setFilter("(InvoiceDate BETWEEN '2024-01-01' AND '2024-12-31') AND Owing > 50.25");
    invoices.setFiltered(true);
    EXPECT_EQ(invoices.recordCount(), 1);
    EXPECT_EQ(invoices.fieldByName("InvoiceNo").asString(), "A-1");
    // Filtering is still on, so the new text must take effect at once: 100 and 20.5 count, 0 does
    // not.
    invoices.setFilter("Owing <> 0");
    EXPECT_EQ(invoices.recordCount(), 2);
}

// Tests defined for DialectRows are not run again for this class; it inherits only the fixture,
// and so needs its own VORLIX_BOTH_BACKENDS line.
class MemoryTables : public DialectRows {
  protected:
    // For an INSERT the result is the number of rows written, which the first test below checks.
    qint64 exec(const QString& sql) {
        Query q(db());
        q.setSql(sql);
        return q.execSql();
    }
};

TEST_P(MemoryTables, TakeSelectIntoCreateIndexAndInsertSelect) {
    const QString columns = "ARInvoiceID, InvoiceNo, InvoiceDate, Owing";
    exec("DROP TABLE IF EXISTS \"\\Memory\\Work\"");
    // The condition is never true, so this creates the table with the columns of the SELECT and no
    // rows.
    exec("SELECT " + columns + " INTO \"\\Memory\\Work\" FROM ARInv WHERE 1=2");
    // The index named Primary makes ARInvoiceID unique, which the refused insert further down
    // depends on.
    exec("CREATE INDEX Primary ON \"\\Memory\\Work\" (ARInvoiceID)");
    // Invoices 2 (false) and 3 (Null) both count as not posted.
    EXPECT_EQ(exec("INSERT INTO \"\\Memory\\Work\" (" + columns + ") SELECT " + columns +
                   " FROM ARInv WHERE Posted <> true"),
              2);
    // Invoice 2 is already in the table, so the key refuses it. The query that follows also shows
    // that the two earlier rows are still there, and that \MEMORY and \Memory name the same table.
    EXPECT_THROW(exec("INSERT INTO \"\\Memory\\Work\" (" + columns + ") SELECT " + columns +
                      " FROM ARInv WHERE ARInvoiceID = 2"),
                 engine::EngineError);
    EXPECT_EQ(
        rowsOf("SELECT W.InvoiceNo, W.Owing, W.InvoiceDate FROM \"\\MEMORY\\Work\" W ORDER BY W.InvoiceNo")
            .toStdString(),
        "A-2|20.5|2024-05-02\nB-1|0|2023-12-31");

    exec(
        "SELECT CustomerID, SUM(Owing) AS Total INTO \"\\Memory\\Totals\" FROM ARInv WHERE CustomerID IS NOT "
        "NULL "
        "GROUP BY CustomerID");
    EXPECT_EQ(rowsOf("SELECT CustomerID, Total FROM \"\\Memory\\Totals\" ORDER BY CustomerID").toStdString(),
              "1|100\n2|20.5");
}

TEST_P(MemoryTables, CreateTableWithTheProgramsTypesFeedsCompanyTables) {
    exec(
        "CREATE TABLE \"\\Memory\\Staging\" (Account CHAR(10), Amount NUMERIC(10,2), Notes MEMO, Done "
        "BOOLEAN)");
    exec("INSERT INTO \"\\Memory\\Staging\" (Account, Amount, Notes, Done) VALUES ('100', 12.25, 'x', true)");
    // Copies from a memory table into a company table: a constant fills the key, and the NUMERIC
    // amount must arrive in the Currency field as exactly 12.25.
    exec(
        "INSERT INTO ARInv (ARInvoiceID, InvoiceNo, Owing) SELECT 9, Account, Amount FROM "
        "\"\\Memory\\Staging\"");
    EXPECT_EQ(rowsOf("SELECT InvoiceNo, Owing FROM ARInv WHERE ARInvoiceID = 9").toStdString(), "100|12.25");
    EXPECT_EQ(rowsOf("SELECT Account, Done FROM \"\\Memory\\Staging\" WHERE Done = true").toStdString(),
              "100|True");
}

// The statements the statement reports run: "SELECT * INTO" copies the data columns only.
TEST_P(MemoryTables, SelectStarIntoCopiesTheDataColumns) {
    exec("SELECT * INTO \"\\Memory\\Copy\" FROM ARInv WHERE 1=2");
    // Copy already exists from the statement above, so INTO must accept a name that is taken.
    exec("SELECT * INTO \"\\Memory\\Copy\" FROM ARInv");
    EXPECT_EQ(rowsOf("SELECT COUNT(*) AS N FROM \"\\Memory\\Copy\"").toStdString(), "3");
}

VORLIX_BOTH_BACKENDS(MemoryTables);
VORLIX_BOTH_BACKENDS(DialectRows);

}  // namespace
}  // namespace vorlix::test
