#include "ServerDatabasePool.h"

#include "CompanyTemplate.h"
#include "ServerAdmin.h"
#include "ServerDatabaseState.h"
#include "TestRunFolder.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace vorlix::test {

namespace {

// More than a run ever has cases side by side.
constexpr int kMostSlots = 512;

QString ownDatabaseName() {
    static std::atomic<int> counter{0};
    return QString("vorlix_test_%1_%2").arg(getpid()).arg(++counter);
}

QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    const QByteArray utf8 = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(utf8) != utf8.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The restored databases this process keeps for its next case of the same
// template, with the sessions that restored them: a new session costs the
// server far more than the restore's own statements.
std::vector<BorrowedServerDatabase::Pooled>& keptDatabases() {
    static std::vector<BorrowedServerDatabase::Pooled> kept;
    return kept;
}

}  // namespace

BorrowedServerDatabase::BorrowedServerDatabase(const CompanyTemplate& from,
                                               const engine::SessionSettings& settings) {
    const QString templateName = serverTemplate(from, settings);
    if (!sharedRun()) {
        db_.name = ownDatabaseName();
        copyServerDatabase(db_.name, templateName);
        return;
    }
    if (takeKept(from.key))
        return;
    const QString pool = templatesFolder() + "/pool";
    if (!QDir().mkpath(pool))
        throw std::runtime_error("cannot create " + pool.toStdString());
    for (int slot = 0; slot < kMostSlots; ++slot) {
        const QString path = QString("%1/%2_%3").arg(pool, from.key).arg(slot);
        auto lock = std::make_unique<QLockFile>(path + ".lock");
        lock->setStaleLockTime(0);  // a holder that died is detected by its process id
        if (!lock->tryLock(0))
            continue;
        db_.slot = std::move(lock);
        db_.slotPath = path;
        db_.name = QString("vorlix_pool_%1_%2_%3").arg(runToken(), from.key).arg(slot);
        // A restored database is marked so; anything else under the name is
        // what a case that died left behind.
        if (!QFile::remove(path + ".restored")) {
            dropServerDatabase(db_.name);
            copyServerDatabase(db_.name, templateName);
            db_.session = std::make_unique<ServerSession>(db_.name);
            writeFile(path + ".state", ServerDatabaseState::read(*db_.session).toText());
        }
        db_.key = from.key;
        return;
    }
    throw std::runtime_error("every pooled test database is taken");
}

BorrowedServerDatabase::~BorrowedServerDatabase() = default;

bool BorrowedServerDatabase::takeKept(const QString& key) {
    auto& kept = keptDatabases();
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const Pooled& k) { return k.key == key; });
    if (it == kept.end())
        return false;
    db_ = std::move(*it);
    kept.erase(it);
    // Taken by this process, as another process would take it.
    QFile::remove(db_.slotPath + ".restored");
    return true;
}

void BorrowedServerDatabase::giveBack() {
    if (db_.slotPath.isEmpty()) {
        dropServerDatabase(db_.name);
        return;
    }
    bool restored = false;
    ServerDatabaseState state = ServerDatabaseState::fromText(readFile(db_.slotPath + ".state"));
    try {
        if (!db_.session)
            db_.session = std::make_unique<ServerSession>(db_.name);
        restored = restoreServerDatabase(*db_.session, state);
    } catch (const std::runtime_error&) {
        // the case dropped or renamed its database, or ended the session: the
        // next one makes it again
    }
    if (!restored) {
        db_.session.reset();
        dropServerDatabase(db_.name);
        return;
    }
    writeFile(db_.slotPath + ".state", state.toText());
    writeFile(db_.slotPath + ".restored", {});
    keptDatabases().push_back(std::move(db_));
}

}  // namespace vorlix::test
