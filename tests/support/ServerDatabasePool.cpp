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

// A restored database this process keeps for its next case of the same
// template, with the session that restored it: a new session costs the server
// far more than the restore's own statements.
struct KeptDatabase {
    QString key;
    std::unique_ptr<QLockFile> slot;
    QString slotPath;
    QString name;
    std::unique_ptr<ServerSession> session;
};

std::vector<KeptDatabase>& keptDatabases() {
    static std::vector<KeptDatabase> kept;
    return kept;
}

}  // namespace

BorrowedServerDatabase::BorrowedServerDatabase(const CompanyTemplate& from,
                                               const engine::SessionSettings& settings) {
    const QString templateName = serverTemplate(from, settings);
    if (!sharedRun()) {
        name_ = ownDatabaseName();
        copyTemplate(templateName);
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
        slot_ = std::move(lock);
        slotPath_ = path;
        name_ = QString("vorlix_pool_%1_%2_%3").arg(runToken(), from.key).arg(slot);
        // A restored database is marked so; anything else under the name is
        // what a case that died left behind.
        if (!QFile::remove(path + ".restored")) {
            dropServerDatabase(name_);
            copyTemplate(templateName);
            session_ = std::make_unique<ServerSession>(name_);
            writeFile(path + ".state", ServerDatabaseState::read(*session_).toText());
        }
        key_ = from.key;
        return;
    }
    throw std::runtime_error("every pooled test database is taken");
}

BorrowedServerDatabase::~BorrowedServerDatabase() = default;

void BorrowedServerDatabase::copyTemplate(const QString& templateName) {
    // Copied as files: the default strategy writes every block of the template
    // through the server's log.
    runOnServer(QString("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name_, templateName));
}

bool BorrowedServerDatabase::takeKept(const QString& key) {
    auto& kept = keptDatabases();
    const auto it =
        std::find_if(kept.begin(), kept.end(), [&](const KeptDatabase& k) { return k.key == key; });
    if (it == kept.end())
        return false;
    key_ = it->key;
    slot_ = std::move(it->slot);
    slotPath_ = it->slotPath;
    name_ = it->name;
    session_ = std::move(it->session);
    kept.erase(it);
    // Taken by this process, as another process would take it.
    QFile::remove(slotPath_ + ".restored");
    return true;
}

void BorrowedServerDatabase::giveBack() {
    if (slotPath_.isEmpty()) {
        dropServerDatabase(name_);
        return;
    }
    bool restored = false;
    ServerDatabaseState state = ServerDatabaseState::fromText(readFile(slotPath_ + ".state"));
    try {
        if (!session_)
            session_ = std::make_unique<ServerSession>(name_);
        restored = restoreServerDatabase(*session_, state);
    } catch (const std::runtime_error&) {
        // the case dropped or renamed its database, or ended the session: the
        // next one makes it again
    }
    if (!restored) {
        session_.reset();
        dropServerDatabase(name_);
        return;
    }
    writeFile(slotPath_ + ".state", state.toText());
    writeFile(slotPath_ + ".restored", {});
    keptDatabases().push_back({key_, std::move(slot_), slotPath_, name_, std::move(session_)});
}

}  // namespace vorlix::test
