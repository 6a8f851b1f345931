// The test company fixture: a temporary folder for SQLite, a throw-away server
// database for PostgreSQL (created and dropped over an administrative libpq
// connection made from VORLIX_TEST_PG).
#include "TestDatabase.h"

#include "CompanyTemplate.h"
#include "ServerAdmin.h"

#include <unistd.h>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

namespace vorlix::test {

using engine::Backend;
using engine::Database;
using engine::Session;
using engine::SessionSettings;

namespace {

QString newDatabaseName() {
    static std::atomic<int> counter{0};
    return QString("vorlix_test_%1_%2").arg(getpid()).arg(++counter);
}

}  // namespace

TestDatabase::TestDatabase(Backend backend, const CompanyTemplate* from) : backend_(backend) {
    if (backend == Backend::SQLite) {
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid())
            throw std::runtime_error("cannot create a temporary folder");
        directory_ = folder_->path();
        if (from != nullptr)
            copySQLiteTemplate(*from, directory_);
    } else {
        directory_ = newDatabaseName();
        const QString user = connInfoValue(serverConnInfo(), "user");
        if (!user.isEmpty())
            setenv("PGUSER", user.toUtf8().constData(), 1);
        const QString templateClause =
            from != nullptr ? QString(" TEMPLATE %1").arg(serverTemplate(*from, settings())) : QString();
        // Copied as files: the default strategy writes every block of the template
        // through the server's log, and the cases, each making its own database,
        // then wait on one another.
        runOnServer(QString("CREATE DATABASE %1%2 STRATEGY FILE_COPY").arg(directory_, templateClause));
    }
    openNew();
}

TestDatabase::~TestDatabase() {
    for (auto it = databases_.rbegin(); it != databases_.rend(); ++it)
        (*it)->close();
    databases_.clear();
    if (backend_ == Backend::PostgreSQL) {
        try {
            dropServerDatabase(directory_);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "dropping " << directory_.toStdString() << ": " << e.what();
        }
    }
}

SessionSettings TestDatabase::settings() const {
    SessionSettings s;
    if (backend_ == Backend::PostgreSQL) {
        const QString info = serverConnInfo();
        s.remote = true;
        s.remoteAddress = connInfoValue(info, "host");
        if (s.remoteAddress.isEmpty())
            s.remoteAddress = connInfoValue(info, "hostaddr");
        const QString port = connInfoValue(info, "port");
        s.remotePort = port.isEmpty() ? 5432 : port.toInt();
    }
    return s;
}

Database& TestDatabase::openNew() {
    sessions_.push_back(std::make_unique<Session>(settings()));
    auto db = std::make_unique<Database>(*sessions_.back());
    db->setDirectory(directory_);
    db->open();
    databases_.push_back(std::move(db));
    return *databases_.back();
}

Database& TestDatabase::openAnother() {
    return openNew();
}

void BothBackends::SetUp() {
    try {
        company_ = std::make_unique<TestDatabase>(GetParam());
    } catch (const engine::EngineError& e) {
        FAIL() << "test company: " << e.message().toStdString();
    } catch (const std::exception& e) {
        FAIL() << "test company: " << e.what();
    }
}

void BothBackends::TearDown() {
    company_.reset();
}

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace vorlix::test
