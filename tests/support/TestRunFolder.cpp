/*
 * Gives the processes of a run one folder and one token, with lock files deciding who creates what
 * is shared. runToken() takes the folder first, then the lock, then reads the token or writes it.
 */
#include "TestRunFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <stdexcept>

namespace vorlix::test {

bool sharedRun() {
    return !qEnvironmentVariableIsEmpty("VORLIX_TEST_TMP");
}

QString templatesFolder() {
    // Static, so a program started by hand keeps one folder until it exits.
    static QTemporaryDir ownFolder;
    const QString folder =
        sharedRun() ? qEnvironmentVariable("VORLIX_TEST_TMP") + "/templates" : ownFolder.path();
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the test templates folder " + folder.toStdString());
    return folder;
}

BuildLock::BuildLock(const QString& path) : lock_(path) {
    lock_.setStaleLockTime(0);  // a holder that died is detected by its process id
    if (!lock_.lock())
        throw std::runtime_error("cannot lock " + path.toStdString());
}

QString runToken() {
    const QString folder = templatesFolder();
    BuildLock lock(folder + "/token.lock");
    // Declared after the lock, so the file is closed, and its text written out, before another
    // process can get the lock and read it.
    QFile file(folder + "/token");
    if (file.open(QIODevice::ReadOnly))
        return QString::fromLatin1(file.readAll()).trimmed();
    const QString token = QString::number(QRandomGenerator::global()->generate(), 36);
    if (!file.open(QIODevice::WriteOnly) || file.write(token.toLatin1()) != token.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    return token;
}

}  // namespace vorlix::test
