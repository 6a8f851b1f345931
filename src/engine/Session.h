// The engine session ("mySession"): where temporary work goes, how record locks
// are retried, and whether databases are local folders or server databases.
#pragma once

#include <QString>

namespace vorlix::engine {

struct SessionSettings {
    QString name = "mySession";
    QString privateFolder;       // temporary work files
    int lockRetryCount = 15;     // a record lock is tried this many times...
    int lockWaitMs = 100;        // ...this far apart, then RecordLocked
    bool strictChangeDetection = false;
    // Client/server: when remote, a Database names a server database instead of a folder.
    bool remote = false;
    QString remoteHost;     // host name
    QString remoteAddress;  // address; wins over remoteHost when both are set
    int remotePort = 12005;
};

class Session {
public:
    explicit Session(SessionSettings settings = {}) : settings_(std::move(settings)) {}
    SessionSettings& settings() { return settings_; }
    const SessionSettings& settings() const { return settings_; }
    bool remote() const { return settings_.remote; }

private:
    SessionSettings settings_;
};

}  // namespace vorlix::engine
