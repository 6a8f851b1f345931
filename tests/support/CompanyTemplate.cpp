#include "CompanyTemplate.h"

#include "ServerAdmin.h"
#include "TestRunFolder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <vector>

namespace vorlix::test {

using engine::Database;
using engine::Session;
using engine::SessionSettings;

namespace {

// The server templates of a program started by hand, dropped when it ends.
struct ProcessTemplates {
    std::vector<QString> serverDatabases;
    ~ProcessTemplates() {
        for (const QString& name : serverDatabases) {
            try {
                dropServerDatabase(name);
            } catch (const std::exception&) {
                // the server may already be gone at exit
            }
        }
    }
};

ProcessTemplates& processTemplates() {
    static ProcessTemplates templates;
    return templates;
}

void buildInto(const CompanyTemplate& tpl, const SessionSettings& settings, const QString& directory) {
    Session session(settings);
    Database db(session);
    db.setDirectory(directory);
    db.open();
    tpl.build(db);
    db.close();
}

void markBuilt(const QString& path) {
    QFile mark(path);
    if (!mark.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + path.toStdString());
}

}  // namespace

void copySQLiteTemplate(const CompanyTemplate& tpl, const QString& folder) {
    const QString root = templatesFolder();
    const QString source = root + "/" + tpl.key + "/" + Database::kFileName;
    if (!QFile::exists(source)) {
        BuildLock lock(root + "/" + tpl.key + ".lock");
        if (!QFile::exists(source)) {
            // Built aside and renamed, so that a build cut short is never copied.
            QDir building(root + "/" + tpl.key + ".building");
            building.removeRecursively();
            if (!QDir().mkpath(building.path()))
                throw std::runtime_error("cannot create " + building.path().toStdString());
            buildInto(tpl, SessionSettings{}, building.path());
            if (!QDir().rename(building.path(), root + "/" + tpl.key))
                throw std::runtime_error("cannot keep the template " + tpl.key.toStdString());
        }
    }
    if (!QFile::copy(source, folder + "/" + Database::kFileName))
        throw std::runtime_error("cannot copy the template " + tpl.key.toStdString() + " into " +
                                 folder.toStdString());
}

QString serverTemplate(const CompanyTemplate& tpl, const SessionSettings& settings) {
    const QString root = templatesFolder();
    const QString name = QString("vorlix_tpl_%1_%2").arg(runToken(), tpl.key);
    // A file beside the templates says the server holds this one, so that a
    // case finds it without a session of its own on the server.
    const QString built = root + "/" + tpl.key + ".server";
    if (QFile::exists(built))
        return name;
    BuildLock lock(root + "/" + tpl.key + ".server.lock");
    if (serverHasDatabase(name)) {
        markBuilt(built);
        return name;
    }
    const QString building = name + "_building";
    dropServerDatabase(building);
    runOnServer(QString("CREATE DATABASE %1").arg(building));
    try {
        buildInto(tpl, settings, building);
    } catch (...) {
        dropServerDatabase(building);
        throw;
    }
    runOnServer(QString("ALTER DATABASE %1 RENAME TO %2").arg(building, name));
    if (!sharedRun())
        processTemplates().serverDatabases.push_back(name);
    markBuilt(built);
    return name;
}

}  // namespace vorlix::test
