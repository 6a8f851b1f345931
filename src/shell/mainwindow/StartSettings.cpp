/*
 * Turns the settings file into a StartSettings value, then turns that value into the session's
 * remote switch. The main window calls the two functions in that order: the second works from the
 * struct alone and does not open the file.
 */
#include "shell/mainwindow/StartSettings.h"

#include "shell/Globals.h"
#include "platform/ProfileFile.h"

namespace vorlix::shell {

StartSettings readStartSettings(const QString& iniPath, const QString& commandLineFolder,
                                const QString& sharedDataFolder) {
    platform::ProfileFile ini(iniPath);
    if (ini.readString("Companies", kSampleCompanyName).isEmpty())
        ini.writeString("Companies", kSampleCompanyName, sharedDataFolder + "/Data");

    StartSettings settings;
    settings.viewCompanyName = ini.readBool("General", "ViewCompanyName", true);
    settings.toolbarText = ini.readBool("General", "ToolbarText", true);
    settings.confirmExit = ini.readBool("General", "ViewConfirmExit", false);
    settings.system = ini.readString("General", "System", kDefaultSystem).left(kSystemNameLength);
    settings.databaseFolder =
        commandLineFolder.isEmpty() ? ini.readString("General", "Database") : commandLineFolder;
    settings.remoteHost = ini.readString("General", "RemoteHost");
    settings.remoteAddress = ini.readString("General", "RemoteAddress");
    return settings;
}

namespace {

// "host:port" with a numeric port; an IPv6 address keeps its colons unless bracketed.
void splitPort(const QString& address, QString& host, int& port) {
    // The whole text counts as the host until a valid port is found, so each early return leaves
    // the port as the caller had it.
    host = address;
    const int colon = address.lastIndexOf(':');
    if (colon <= 0)
        return;
    const bool bracketed = address.startsWith('[');
    // "fe80::1" stays whole here, since its last group could pass for a port.
    if (!bracketed && address.count(':') > 1)
        return;
    bool ok = false;
    const int number = address.mid(colon + 1).toInt(&ok);
    if (!ok || number <= 0 || number > 65535)
        return;
    host = address.left(colon);
    // "[::1]:5433" has been cut to "[::1]", and dropping the brackets leaves "::1".
    if (bracketed)
        host = host.mid(1, host.size() - 2);
    port = number;
}

}  // namespace

bool applyClientServer(engine::SessionSettings& session, const StartSettings& settings) {
    if (!settings.remoteAddress.isEmpty()) {
        session.remote = true;
        splitPort(settings.remoteAddress, session.remoteAddress, session.remotePort);
        session.remoteHost.clear();
    } else if (!settings.remoteHost.isEmpty()) {
        session.remote = true;
        session.remoteHost = settings.remoteHost;
    }
    // A session that was already remote stays so, as nothing here resets the flag.
    return session.remote;
}

}  // namespace vorlix::shell
