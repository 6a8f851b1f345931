// What the main window reads from "Vorlix.ini" at creation, and the
// client/server switch it derives from it. Reading also puts the sample
// company back into [Companies] when a user removed it or left it empty.
#pragma once

#include "engine/Session.h"

#include <QString>

namespace vorlix::shell {

struct StartSettings {
    bool viewCompanyName = true;  // [General] ViewCompanyName
    bool toolbarText = true;      // [General] ToolbarText
    bool confirmExit = false;     // [General] ViewConfirmExit
    QString system;               // [General] System, at most 20 characters
    QString databaseFolder;       // the command-line folder, else [General] Database
    QString remoteHost;           // [General] RemoteHost
    QString remoteAddress;        // [General] RemoteAddress
};

inline constexpr int kSystemNameLength = 20;
inline constexpr const char* kDefaultSystem = "Cuentas por Cobrar";

// Reads the start settings from `iniPath`. Writes [Companies] "Sample Data" =
// `sharedDataFolder` + "/Data" when it is missing or empty. Throws
// std::runtime_error when the file cannot be written.
StartSettings readStartSettings(const QString& iniPath, const QString& commandLineFolder,
                                const QString& sharedDataFolder);

// Makes `session` remote when an address or a host is set (the address wins).
// An address may name its port after a colon ("10.0.0.5:5433"); otherwise the
// session keeps port 12005. Answers whether the session is now remote.
bool applyClientServer(engine::SessionSettings& session, const StartSettings& settings);

}  // namespace vorlix::shell
