// The settings read at start, the client/server switch and the single-instance guard.
#include "platform/ProfileFile.h"
#include "platform/SingleInstance.h"
#include "shell/Globals.h"
#include "shell/mainwindow/StartSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace vorlix;

namespace {

// Each test gets a fixture with an empty folder of its own. Every read() goes back to the settings
// file, so a value stored by write() is seen by the next read() without any other step.
class StartSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("Vorlix.ini"); }
    // The fixed "/shared" argument is where the expected sample path "/shared/Data" comes from. An
    // empty command line stands for a start without arguments.
    shell::StartSettings read(const QString& commandLine = {}) {
        return shell::readStartSettings(ini(), commandLine, "/shared");
    }
    void write(const QString& section, const QString& key, const QString& value) {
        platform::ProfileFile(ini()).writeString(section, key, value);
    }
};

TEST_F(StartSettingsTest, SampleCompanyIsWrittenBackWhenMissingOrEmpty) {
    // Called for its side effect: there is no settings file yet, and reading the settings is what
    // stores the sample company in it.
    read();
    EXPECT_EQ(platform::ProfileFile(ini()).readString("Companies", "Sample Data"), "/shared/Data");

    platform::ProfileFile(ini()).deleteKey("Companies", "Sample Data");
    // Another company in the section must not stop the sample entry from coming back.
    write("Companies", "Mine", "/data/mine");
    read();
    EXPECT_EQ(platform::ProfileFile(ini()).readString("Companies", "Sample Data"), "/shared/Data");

    // An entry that is present but empty is treated as a missing one. Any other value, such as the
    // folder written next, is left alone.
    write("Companies", "Sample Data", "");
    read();
    EXPECT_EQ(platform::ProfileFile(ini()).readString("Companies", "Sample Data"), "/shared/Data");

    write("Companies", "Sample Data", "/elsewhere");
    read();
    EXPECT_EQ(platform::ProfileFile(ini()).readString("Companies", "Sample Data"), "/elsewhere");
}

TEST_F(StartSettingsTest, DefaultsAndValuesThatAreNotNumbers) {
    shell::StartSettings settings = read();
    EXPECT_TRUE(settings.viewCompanyName);
    EXPECT_TRUE(settings.toolbarText);
    EXPECT_FALSE(settings.confirmExit);
    EXPECT_EQ(settings.system, "Cuentas por Cobrar");

    // Text that is not a number leaves this switch off, which is also its default; the "1" further
    // down shows that the key is really read.
    write("General", "ViewConfirmExit", "yes");
    write("General", "ViewCompanyName", "0");
    EXPECT_FALSE(read().confirmExit);
    EXPECT_FALSE(read().viewCompanyName);
    write("General", "ViewConfirmExit", "1");
    EXPECT_TRUE(read().confirmExit);
}

TEST_F(StartSettingsTest, SystemIsCutToTwentyCharacters) {
    // "Cuentas por Cobrar y" is exactly 20 characters, so the cut falls just before the space and
    // no trailing blank remains.
    write("General", "System", "Cuentas por Cobrar y Pagar");
    EXPECT_EQ(read().system, "Cuentas por Cobrar y");
}

TEST_F(StartSettingsTest, CommandLineFolderWinsOverRememberedDatabase) {
    write("General", "Database", "/data/remembered");
    // The remembered folder is checked first without a command line, which proves that the next
    // check sees a real override and not an ignored key.
    EXPECT_EQ(read().databaseFolder, "/data/remembered");
    EXPECT_EQ(read("/data/typed").databaseFolder, "/data/typed");
}

// The first two fields are the input. The others are the expected return value of
// applyClientServer and what it leaves in the session.
struct RemoteCase {
    const char* host;
    const char* address;
    bool remote;
    const char* usedHost;
    const char* usedAddress;
    int port;
};

TEST(ClientServerSwitch, AddressWinsAndMayNameItsPort) {
    const RemoteCase cases[] = {
        {"", "", false, "", "", 12005},
        {"server", "", true, "server", "", 12005},
        {"server", "10.0.0.5", true, "", "10.0.0.5", 12005},
        {"", "10.0.0.5:5433", true, "", "10.0.0.5", 5433},
        {"", "fe80::1", true, "", "fe80::1", 12005},
        {"", "[fe80::1]:6000", true, "", "fe80::1", 6000},
    };
    for (const RemoteCase& c : cases) {
        // Both objects are made anew for each case, so a host or port from the previous row cannot
        // make the next one pass.
        engine::SessionSettings session;
        shell::StartSettings settings;
        settings.remoteHost = c.host;
        settings.remoteAddress = c.address;
        EXPECT_EQ(shell::applyClientServer(session, settings), c.remote) << c.host << c.address;
        EXPECT_EQ(session.remoteHost, c.usedHost) << c.address;
        EXPECT_EQ(session.remoteAddress, c.usedAddress) << c.address;
        EXPECT_EQ(session.remotePort, c.port) << c.address;
    }
}

TEST(SingleInstance, SecondStartIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("vorlix.lock");
    // Held by pointer so that reset() can run its destructor in mid-test, which stands in for the
    // first program ending.
    auto first = std::make_unique<platform::SingleInstance>(lock);
    ASSERT_TRUE(first->acquire());
    platform::SingleInstance second(lock);
    EXPECT_FALSE(second.acquire());
    first.reset();
    platform::SingleInstance third(lock);
    EXPECT_TRUE(third.acquire());
}

}  // namespace
