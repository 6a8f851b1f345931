// The test company fixture: a temporary folder for SQLite, a server database
// for PostgreSQL borrowed from the run's pool (ServerDatabasePool.h) over
// administrative libpq connections made from VORLIX_TEST_PG.
#include "TestDatabase.h"

#include "CompanyTemplate.h"
#include "ServerAdmin.h"
#include "ServerDatabasePool.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <stdexcept>

namespace vorlix::test {

using engine::Backend;
using engine::Database;
using engine::Session;
using engine::SessionSettings;

namespace {

// A company that has been opened once and holds nothing more: what a case
// without a template starts from on the server.
const CompanyTemplate& openedEmptyTemplate() {
    static const CompanyTemplate tpl{"opened_empty", [](Database&) {}};
    return tpl;
}

}  // namespace

// backend_ is set before the body runs because settings() reads it. A server case without a
// template still borrows a copy of the opened empty one; a SQLite case without one starts from an
// empty folder.
TestDatabase::TestDatabase(Backend backend, const CompanyTemplate* from) : backend_(backend) {
    if (backend == Backend::SQLite) {
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid())
            throw std::runtime_error("cannot create a temporary folder");
        directory_ = folder_->path();
        if (from != nullptr)
            copySQLiteTemplate(*from, directory_);
    } else {
        // settings() carries host and port but no user, so the name goes into PGUSER, libpq's
        // default, which holds for the whole process.
        const QString user = connInfoValue(serverConnInfo(), "user");
        if (!user.isEmpty())
            setenv("PGUSER", user.toUtf8().constData(), 1);
        serverDatabase_ =
            std::make_unique<BorrowedServerDatabase>(from != nullptr ? *from : openedEmptyTemplate(), settings());
        directory_ = serverDatabase_->name();
    }
}

// Closes the databases newest first and destroys them while their sessions still exist, then gives
// the server database back, which needs the case's connections closed.
TestDatabase::~TestDatabase() {
    for (auto it = databases_.rbegin(); it != databases_.rend(); ++it)
        (*it)->close();
    databases_.clear();
    if (serverDatabase_) {
        try {
            serverDatabase_->giveBack();
        } catch (const std::exception& e) {
            // An exception leaving a destructor would end the program, so the failure is recorded
            // against the test instead.
            ADD_FAILURE() << "giving back " << directory_.toStdString() << ": " << e.what();
        }
    }
}

SessionSettings TestDatabase::settings() const {
    SessionSettings s;
    if (backend_ == Backend::PostgreSQL) {
        const QString info = serverConnInfo();
        s.remote = true;
        s.remoteAddress = connInfoValue(info, "host");
        // A conninfo may name the server by hostaddr alone; a missing port becomes 5432,
        // PostgreSQL's default.
        if (s.remoteAddress.isEmpty())
            s.remoteAddress = connInfoValue(info, "hostaddr");
        const QString port = connInfoValue(info, "port");
        s.remotePort = port.isEmpty() ? 5432 : port.toInt();
    }
    return s;
}

// The vectors hold pointers, so references handed out earlier stay valid as more databases are
// opened. A Database that fails to open is not kept, though its session is.
Database& TestDatabase::openNew() {
    sessions_.push_back(std::make_unique<Session>(settings()));
    auto db = std::make_unique<Database>(*sessions_.back());
    db->setDirectory(directory_);
    db->open();
    databases_.push_back(std::move(db));
    return *databases_.back();
}

const TestDatabase::Opened& TestDatabase::first() {
    if (first_.database == nullptr) {
        first_.database = &openNew();
        // openNew() has just added one session, so the last is this database's, even when
        // openAnother() ran earlier.
        first_.session = sessions_.back().get();
    }
    return first_;
}

Database& TestDatabase::openAnother() {
    return openNew();
}

void BothBackends::SetUp() {
    try {
        company_ = std::make_unique<TestDatabase>(GetParam());
        // Opens the database now, so that a failure to connect is reported here and the test body
        // does not run.
        company_->db();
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
