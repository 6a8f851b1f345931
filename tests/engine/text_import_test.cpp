// Import of delimited text into a table on both backends: typed values, quoted
// fields, progress, and malformed lines that leave the table untouched.
#include "support/TestDatabase.h"

#include "engine/Currency.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "engine/TableDef.h"
#include "engine/TextImport.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace vorlix::test {
namespace {

using engine::Currency;
using engine::EngineError;
using engine::FieldType;
using engine::Table;

// The tests write small delimited files into a temporary directory, import them, and compare what
// the table then holds, or the exact error text, with what is expected. The fixture creates
// ImportTarget before each parameterised test; write gives importTable its path, and contents
// reads the result back through a Table of its own. The plain tests at the end call the line
// reading and splitting functions directly and need no database. The order of kFields is both the
// order of a line's fields and that of contents.
const QStringList kFields{"Name", "Qty", "Amount", "Day", "Done", "Rate"};

class TextImport : public BothBackends {
  protected:
    void SetUp() override {
        BothBackends::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // table would be created on a connection that may not exist.
        if (HasFatalFailure())
            return;
        engine::TableDef def;
        def.name = "ImportTarget";
        def.str("Name", 10)
            .add("Qty", FieldType::Integer)
            .add("Amount", FieldType::Currency)
            .add("Day", FieldType::Date)
            .add("Done", FieldType::Boolean)
            .add("Rate", FieldType::Float);
        db().createTable(def);
    }

    QString write(const QByteArray& content) {
        // Every call reuses the one name, and WriteOnly truncates, so a case never sees the
        // previous case's bytes. The file is closed when f goes out of scope, which flushes it
        // before the importer opens the path.
        const QString path = dir_.filePath("import.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    // The table's rows, one line each, fields joined by "|", Null shown as "~".
    QString contents() {
        Table t(db(), "ImportTarget");
        t.open();
        QStringList lines;
        for (t.first(); !t.eof(); t.next()) {
            QStringList parts;
            for (const QString& name : kFields) {
                const auto& f = t.fieldByName(name);
                parts << (f.isNull()                        ? QStringLiteral("~")
                          : f.type() == FieldType::Currency ? f.asCurrency().toPlainString()
                                                            : f.asString());
            }
            lines << parts.join('|');
        }
        return lines.join('\n');
    }

    QTemporaryDir dir_;
};

TEST_P(TextImport, ReadsTypedAndQuotedFields) {
    // The blank last line is no row, so the count is 3. Doubled quotes become one, the empty Day
    // becomes Null, 0 reads as False and 1e3 as 1000; the short line leaves its last four fields
    // Null. Both CRLF and LF line ends occur in the one file.
    const QString path = write(
        "Plain,3,12.5,2024-02-29,true,0.25\r\n"
        "\"Comma, \"\"q\"\"\",-7,-0.0001,,0,1e3\r\n"
        "Short,1\n"
        "\n");
    Table t(db(), "ImportTarget");
    t.open();
    std::vector<int> progress;
    EXPECT_EQ(t.importTable(path, ',', kFields, [&](int p) { progress.push_back(p); }), 3);
    EXPECT_EQ(contents().toStdString(),
              "Plain|3|12.5|2024-02-29|True|0.25\n"
              "Comma, \"q\"|-7|-0.0001|~|False|1000\n"
              "Short|1|~|~|~|~");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_P(TextImport, ReadsUtf8AndFallsBackToLatin1) {
    // The second content is no valid UTF-8: F1 opens a four-byte sequence and F3 cannot continue
    // one. Both cases must give the same name.
    const std::pair<QByteArray, const char*> cases[] = {
        {"Peñón,1\r\n", "UTF-8 (the program's exports)"},
        {QByteArray("Pe\xf1\xf3n,1\r\n"), "Latin-1 (older exports)"},
    };
    for (const auto& [content, what] : cases) {
        Table t(db(), "ImportTarget");
        t.open();
        // Both cases share one table, so without this the second would also find the first case's
        // row.
        t.emptyTable();
        EXPECT_EQ(t.importTable(write(content), ',', kFields), 1) << what;
        EXPECT_EQ(contents(), QString::fromUtf8("Peñón|1|~|~|~|~")) << what;
    }
}

TEST_P(TextImport, MalformedLineNamesLineAndFieldAndImportsNothing) {
    // Each file opens with a good line, so an import that kept the rows before the error would
    // show. Blank lines are skipped but counted: in the sixth case the bad line is the third,
    // after an empty second one.
    const std::pair<const char*, const char*> cases[] = {
        {"Ok,1\n\"open,2\n", "Line 2: unterminated quote in field 1"},
        {"Ok,1\nBad,x1\n", "Line 2: invalid value \"x1\" for field Qty"},
        {"Ok,1\nBad,1,2,2024-13-01\n", "Line 2: invalid value \"2024-13-01\" for field Day"},
        {"Ok,1\nBad,1,1.2.3\n", "Line 2: invalid value \"1.2.3\" for field Amount"},
        {"Ok,1\nBad,1,2,2024-01-01,maybe\n", "Line 2: invalid value \"maybe\" for field Done"},
        {"Ok,1\n\nBad,1,2,,,,extra\n", "Line 3: 7 fields where 6 are expected"},
        {"Ok,1\n\"a\"b,1\n", "Line 2: text after the closing quote in field 1"},
    };
    Table t(db(), "ImportTarget");
    t.open();
    for (const auto& [content, message] : cases) {
        try {
            t.importTable(write(content), ',', kFields);
            ADD_FAILURE() << content;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), engine::ImportError) << content;
            EXPECT_EQ(e.message().toStdString(), message);
        }
        EXPECT_EQ(contents().toStdString(), "") << content;
    }
}

TEST_P(TextImport, RowRefusedByTheTableRollsBackTheWholeImport) {
    engine::TableDef def;
    def.name = "Keyed";
    def.str("Code", 5, true).primary({"Code"});
    db().createTable(def);
    Table t(db(), "Keyed");
    t.open();
    // Each line is well formed; it is the second A that breaks the primary key, so the refusal
    // comes from the table, and the A and B before it must go too.
    EXPECT_THROW(t.importTable(write("A\nB\nA\n"), ',', {"Code"}), EngineError);
    EXPECT_EQ(t.state(), engine::DatasetState::Browse);
    // Reread first, so that the count is of stored rows and not of rows t still held from the
    // failed import.
    t.refresh();
    EXPECT_EQ(t.recordCount(), 0);
}

VORLIX_BOTH_BACKENDS(TextImport);

// The lines as a table of the fields would store them, nothing written: text
// cut to its width, empty values and missing trailing fields Null, the last
// line read without its line end.
TEST(ReadDelimitedText, GivesEachLineInStoredFormWithoutATable) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"Longer than four\",3,12.5\r\n\n,,\nShort");
    // f lives on to be reopened below, so it has to be closed by hand for the bytes to reach the
    // file before it is read.
    f.close();
    const std::vector<engine::FieldDef> fields{
        {"Name", FieldType::String, 4}, {"Qty", FieldType::Integer}, {"Amount", FieldType::Currency}};
    std::vector<int> progress;
    const auto rows = engine::readDelimitedText(path, ',', fields, [&](int p) { progress.push_back(p); });
    ASSERT_EQ(rows.size(), 3u);
    // Currency counts in ten-thousandths: 12.5 is 125000 units. The name is cut to four
    // characters.
    EXPECT_EQ(rows[0], QVariantList({"Long", qint64(3), QVariant::fromValue(Currency::fromUnits(125000))}));
    // A line of delimiters alone is a row of Nulls, whereas the blank line before it gives no row.
    EXPECT_EQ(rows[1], QVariantList({{}, {}, {}}));
    EXPECT_EQ(rows[2], QVariantList({"Shor", {}, {}}));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Ok,1\nBad,x1\n");
    f.close();
    try {
        engine::readDelimitedText(path, ',', fields, {});
        ADD_FAILURE();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.message().toStdString(), "Line 2: invalid value \"x1\" for field Qty");
    }
}

// Lines of text fields only are checked when the file is read, without a value
// kept: a malformed line anywhere refuses the file before the first line is
// walked, with the message a converted line gives.
TEST(DelimitedLines, TextFieldsAreCheckedWhenReadAndConvertedWhenWalked) {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    const auto write = [&](const QByteArray& content) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    const std::vector<engine::FieldDef> fields{{"Code", FieldType::String, 3}, {"Name", FieldType::Memo}};
    const std::pair<const char*, const char*> malformed[] = {
        {"a,b\n\n\"open,b\n", "Line 3: unterminated quote in field 1"},
        {"a,b\nc,\"d\"e\n", "Line 2: text after the closing quote in field 2"},
        {"a,b\nc,d,e\n", "Line 2: 3 fields where 2 are expected"},
    };
    for (const auto& [content, message] : malformed) {
        write(content);
        try {
            engine::DelimitedLines(path, ',', fields, {});
            ADD_FAILURE() << content;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.code(), engine::ImportError) << content;
            EXPECT_EQ(e.message().toStdString(), message);
        }
    }

    // Only the String field is cut, Longer to Lon; the Memo keeps its full text, with the quoted
    // comma in it and each doubled quote reduced to one.
    write("Longer,\"say \"\"hi\"\", then\"\r\n\n,\nx");
    const engine::DelimitedLines lines(path, ',', fields, {});
    ASSERT_EQ(lines.size(), 3u);
    std::vector<QVariantList> walked;
    for (const QVariantList& row : lines)
        walked.push_back(row);
    EXPECT_EQ(walked, (std::vector<QVariantList>{{"Lon", "say \"hi\", then"}, {{}, {}}, {"x", {}}}));
    EXPECT_EQ(lines.row(2), walked[2]);  // a line walked again gives the same values
}

TEST(SplitDelimitedLine, SplitsOnTheDelimiterOutsideQuotes) {
    // An empty line still has one field and a lone comma two; a field written as four quotes is
    // one quote character.
    const std::pair<const char*, QStringList> cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {"", {""}}, {",", {"", ""}}, {"\"x,y\",\"\"\"\",", {"x,y", "\"", ""}},
        {"a;b", {"a;b"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(engine::splitDelimitedLine(line, ',', 1), fields) << line;
    EXPECT_EQ(engine::splitDelimitedLine("a;\"b;c\"", ';', 1), QStringList({"a", "b;c"}));
}

}  // namespace
}  // namespace vorlix::test
