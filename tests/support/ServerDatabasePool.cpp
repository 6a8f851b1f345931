#include "ServerDatabasePool.h"

#include "CompanyTemplate.h"
#include "ServerAdmin.h"
#include "ServerDatabaseState.h"
#include "TestRunFolder.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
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

}  // namespace

BorrowedServerDatabase::BorrowedServerDatabase(const CompanyTemplate& from,
                                               const engine::SessionSettings& settings) {
    const QString templateName = serverTemplate(from, settings);
    if (!sharedRun()) {
        name_ = ownDatabaseName();
        copyTemplate(templateName);
        return;
    }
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
            ServerSession session(name_);
            writeFile(path + ".state", ServerDatabaseState::read(session).toText());
        }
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

void BorrowedServerDatabase::giveBack() {
    if (slotPath_.isEmpty()) {
        dropServerDatabase(name_);
        return;
    }
    bool restored = false;
    ServerDatabaseState state = ServerDatabaseState::fromText(readFile(slotPath_ + ".state"));
    try {
        restored = restoreServerDatabase(name_, state);
    } catch (const std::runtime_error&) {
        // the case dropped or renamed its database: the next one makes it again
    }
    if (restored) {
        writeFile(slotPath_ + ".state", state.toText());
        writeFile(slotPath_ + ".restored", {});
    } else {
        dropServerDatabase(name_);
    }
}

}  // namespace vorlix::test
