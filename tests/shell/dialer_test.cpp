// The dialer on a pseudo-terminal: the exact bytes sent, the port chosen from
// the settings file, and what is refused.
#include "platform/ProfileFile.h"
#include "shell/services/DialCommand.h"
#include "shell/services/DialerForm.h"
#include "shell/services/DialerSetupForm.h"
#include "shell/Globals.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace vorlix::shell {
namespace {

// A pseudo-terminal pair in raw mode: the dialer writes to the slave device,
// the test reads what arrives at the master.
class PseudoTerminal {
public:
    // The master must be granted and unlocked before the slave can be opened, so the order of
    // these calls matters. O_NOCTTY keeps either end from becoming the controlling terminal of the
    // test process.
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master_);
        ::unlockpt(master_);
        // ptsname returns a buffer that a later call may overwrite, so the path is copied into a
        // QString at once.
        slavePath_ = ::ptsname(master_);
        // Held open so the master keeps its data after the dialer closes the port.
        slave_ = ::open(slavePath_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        // Raw mode turns off echo and output translation. Without it the line discipline would
        // send each \n as \r\n, so a command ending in \r\n would arrive as \r\r\n and the byte
        // comparisons would fail.
        termios raw{};
        ::tcgetattr(slave_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }
    ~PseudoTerminal() {
        ::close(slave_);
        ::close(master_);
    }
    const QString& slavePath() const { return slavePath_; }
    // Drains the master and consumes what it returns, so a second call yields only newer bytes.
    QByteArray readAvailable() {
        QByteArray all;
        pollfd p{master_, POLLIN, 0};
        char buffer[256];
        // Each pass waits up to 200 ms for more data. Silence for that long ends the loop, so an
        // expected empty result costs one full wait.
        while (::poll(&p, 1, 200) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            all.append(buffer, n);
        }
        return all;
    }

private:
    int master_ = -1, slave_ = -1;
    QString slavePath_;
};

// Gives each test its own settings folder, modem and scripted dialogs. The dialer is declared
// after the folder and the modem, so it is destroyed before the objects its devicePath callback
// uses.
class Dialer : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsFolder = settings.path();
        auto scripted = std::make_unique<ui::ScriptedDialogs>();
        // The raw pointer is taken before ownership moves to installDialogs. It is meant for use
        // only until TearDown puts the previous dialogs back.
        dialogs = scripted.get();
        previous = ui::installDialogs(std::move(scripted));
        // Only the port index 2 (COM3) has a device; the others are missing.
        dialer.devicePath = [this](int index) {
            return index == 2 ? modem.slavePath() : settings.filePath("ttyS" + QString::number(index));
        };
    }
    void TearDown() override {
        ui::installDialogs(std::move(previous));
        SettingsFolder.clear();
    }
    void setPort(const QString& port) {
        platform::ProfileFile(settingsFile()).writeString("General", "DialerPort", port);
    }
    // Calls the OK handler directly, without showing the form. The same form serves several dials
    // in one test, so what it remembers carries over.
    void dial(const QString& number) {
        dialer.ContactName = "Ann";
        dialer.PhoneNumber = number;
        dialer.btnOKClick();
    }

    QTemporaryDir settings;
    PseudoTerminal modem;
    TfrmDialer dialer;
    ui::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<ui::Dialogs> previous;
};

TEST_F(Dialer, DialsAndHangsUpOnTheConfiguredPort) {
    setPort("com3");
    dial("555-0100");
    EXPECT_EQ(modem.readAvailable(), QByteArray("ATDT555-0100\r\nATH\r\n"));
    EXPECT_EQ(dialogs->lastLine(), "information: Pick up the phone.\nClick OK after dialing has completed.");
    EXPECT_EQ(dialer.result(), QDialog::Accepted);
}

TEST_F(Dialer, MissingPortIsNamedAndNothingIsSent) {
    setPort("com3");
    // Replaces the fixture's mapping for every index, so even COM3 leads to a file that does not
    // exist. The message names the configured port, not the device path.
    dialer.devicePath = [this](int) { return settings.filePath("missing"); };
    dial("555-0100");
    EXPECT_EQ(dialogs->lastLine(), "error: Unable to open COM3");
}

TEST_F(Dialer, UnknownSettingKeepsThePreviousPort) {
    setPort("COM2");  // not recognised: the first dial uses COM1
    dial("555");
    EXPECT_EQ(dialogs->lastLine(), "error: Unable to open COM1");
    setPort("com3");
    dial("555");
    setPort("bogus");  // keeps COM3 of the previous dial
    dial("556");
    // The master is read once for both dials, so their bytes arrive joined in order, each number
    // followed by its own hang-up. The failed COM1 dial left no trace here.
    EXPECT_EQ(modem.readAvailable(), QByteArray("ATDT555\r\nATH\r\nATDT556\r\nATH\r\n"));
}

TEST_F(Dialer, ControlCharactersAreRefusedAndEmptySendsNothing) {
    setPort("com3");
    dial("555\r\nATZ");
    EXPECT_TRUE(dialogs->lastLine().startsWith("error: Unable to dial number."));
    // Clears the refusal of the first number, so the empty log below speaks for the empty number
    // alone.
    dialogs->clearLog();
    dial("");
    EXPECT_TRUE(dialogs->log().isEmpty());
    EXPECT_EQ(modem.readAvailable(), QByteArray());
}

TEST(DialCommand, DialableCharacters) {
    EXPECT_TRUE(isDialable("+1 (555) 010-0100,,*70#W9P"));
    EXPECT_FALSE(isDialable("555\x1b"));
    EXPECT_FALSE(isDialable("555;H"));
    // Indexes count from zero, so com4 gives 3. The mixed-case Com4 is not recognised and returns
    // the second argument, the index to keep.
    EXPECT_EQ(dialerPortIndex("com4", 0), 3);
    EXPECT_EQ(dialerPortIndex("Com4", 1), 1);
}

TEST_F(Dialer, SetupWithoutSelectionStoresAnEmptyPort) {
    setPort("com2");
    auto* setup = new TfrmDialerSetup;
    EXPECT_TRUE(setup->radioPort[1]->isChecked());
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so
    // exclusivity has to go first to reach the state with no selection.
    setup->radioPort[1]->setAutoExclusive(false);
    setup->radioPort[1]->setChecked(false);
    setup->btnOKClick();
    platform::ProfileFile ini(settingsFile());
    EXPECT_TRUE(ini.valueExists("General", "DialerPort"));
    // The default "x" tells a stored empty value from a missing key, which would come back as "x".
    EXPECT_EQ(ini.readString("General", "DialerPort", "x"), "");
    delete setup;
}

}  // namespace
}  // namespace vorlix::shell
