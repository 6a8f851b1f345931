/*
 * Checks ProfileFile against real ini files on disk: lookup ignoring case, numeric parsing with
 * defaults, and edits that leave unrelated lines alone. The fixture gives each test a fresh
 * temporary directory, and its helpers put raw bytes into the file and fetch them back, so
 * expectations can cover the exact text. Tests that need existing content write it before
 * constructing a ProfileFile; the last one starts with no file.
 */
#include "PrintQString.h"
#include "platform/ProfileFile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using vorlix::platform::ProfileFile;

namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    // Replaces any earlier content, since WriteOnly truncates. The QFile closes on return, so the
    // text is on disk before the caller builds its ProfileFile.
    QString write(const QByteArray& text) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    QByteArray read() {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it.
    QString path = dir.filePath("Vorlix.ini");
};

TEST_F(ProfileFileTest, SectionsAndKeysCompareWithoutCase) {
    write("[General]\nLanguage=fr\n[Companies]\nSample Data=/data/sample\n");
    const ProfileFile ini(path);
    EXPECT_EQ(ini.readString("general", "LANGUAGE"), "fr");
    EXPECT_EQ(ini.readString("COMPANIES", "sample data"), "/data/sample");
    EXPECT_EQ(ini.readSection("companies"), QStringList{"Sample Data"});
    EXPECT_EQ(ini.readString("General", "Missing", "dflt"), "dflt");
}

TEST_F(ProfileFileTest, NumbersAndBooleansFallBackToTheDefaultWhenNotWholeNumbers) {
    write("[General]\nViewConfirmExit=yes\nToolbarText=0\nPrinterInstalled=1\nA=True\nB= 7 \nC=-3\nD=2x\n");
    const ProfileFile ini(path);
    // Text that is no whole number gives the default, which is why yes is tried with both
    // defaults. -3 counts as true because it is not zero, and the blanks around 7 are ignored.
    struct Case {
        const char* key;
        bool dflt;
        bool expected;
    } const cases[] = {
        {"ViewConfirmExit", false, false},
        {"ViewConfirmExit", true, true},
        {"ToolbarText", true, false},
        {"PrinterInstalled", false, true},
        {"A", false, false},
        {"B", false, true},
        {"C", false, true},
        {"D", true, true},
        {"Absent", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.readBool("General", c.key, c.dflt), c.expected) << c.key << " default " << c.dflt;
    EXPECT_EQ(ini.readInteger("General", "B", 0), 7);
    EXPECT_EQ(ini.readInteger("General", "D", 5), 5);
}

TEST_F(ProfileFileTest, WritesChangeOnlyTheirLineAndKeepTheRestOfTheFile) {
    write("; edited by hand\n[General]\nSystem = Libro Mayor\nLanguage=es\n\n[Companies]\nSample Data=/s\n");
    {
        ProfileFile ini(path);
        ini.writeString("GENERAL", "language", "en");  // keeps the key as first written
        ini.writeBool("General", "ViewCompanyName", false);
        ini.writeString("companies", "My Shop", "/shops/mine");
        ini.writeString("Invoice", "Invoice no.", "Factura");
    }
    // A new key goes after the last key of its section, ahead of the blank line, and a new section
    // goes to the end of the file.
    EXPECT_EQ(read(),
              "; edited by hand\n[General]\nSystem = Libro Mayor\nLanguage=en\nViewCompanyName=0\n\n"
              "[Companies]\nSample Data=/s\nMy Shop=/shops/mine\n[Invoice]\nInvoice no.=Factura\n");

    ProfileFile ini(path);
    ini.deleteKey("companies", "sample data");
    // A newly built ProfileFile reads from disk, so this shows the deletion was saved while ini is
    // still alive.
    EXPECT_FALSE(ProfileFile(path).valueExists("Companies", "Sample Data"));
    EXPECT_EQ(ProfileFile(path).readString("Companies", "My Shop"), "/shops/mine");
}

TEST_F(ProfileFileTest, MissingFileReadsEmptyAndComesIntoBeingAtTheFirstWrite) {
    ProfileFile ini(path);
    EXPECT_TRUE(ini.sections().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    ini.writeString("Companies", "Sample Data", "/shared/Data");
    EXPECT_EQ(read(), "[Companies]\nSample Data=/shared/Data\n");
}

}  // namespace
