// A fresh, empty, open company database for a test, on either backend:
// SQLite in a temporary folder, or PostgreSQL in a database of the server that
// VORLIX_TEST_PG (a libpq conninfo) reaches, given back empty afterwards. Without
// VORLIX_TEST_PG the PostgreSQL fixture fails; it never skips.
//
//   class MyTest : public vorlix::test::BothBackends {};
//   TEST_P(MyTest, Something) { db().createTable(...); Table t(db(), "X"); ... }
//   VORLIX_BOTH_BACKENDS(MyTest);
#pragma once

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Session.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace vorlix::test {

struct CompanyTemplate;
class BorrowedServerDatabase;

class TestDatabase {
  public:
    // Creates the company, a copy of `from` when given (see CompanyTemplate.h).
    // Throws std::runtime_error when the backend cannot be reached (PostgreSQL
    // without VORLIX_TEST_PG).
    explicit TestDatabase(engine::Backend backend, const CompanyTemplate* from = nullptr);
    ~TestDatabase();  // closes every Database it opened, gives the server database back

    engine::Backend backend() const { return backend_; }
    // The fixture's own session and Database, opened when first asked for: a
    // case that works through a shell of its own never opens them.
    engine::Session& session() { return *first().session; }
    engine::Database& db() { return *first().database; }
    // The company folder (SQLite) or the server database's name (PostgreSQL).
    QString directory() const { return directory_; }

    // Another session with its own open Database on the same company, as a second
    // workstation would have; owned by the fixture, closed before the drop.
    engine::Database& openAnother();

    // Session settings that reach this company's backend (remote ones for PostgreSQL).
    engine::SessionSettings settings() const;

  private:
    struct Opened {
        engine::Session* session = nullptr;
        engine::Database* database = nullptr;
    };
    const Opened& first();
    engine::Database& openNew();

    engine::Backend backend_;
    QString directory_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<BorrowedServerDatabase> serverDatabase_;
    std::vector<std::unique_ptr<engine::Session>> sessions_;
    std::vector<std::unique_ptr<engine::Database>> databases_;
    Opened first_;
};

// Base of every engine test: SetUp gives a fresh company on the parameter's backend.
class BothBackends : public ::testing::TestWithParam<engine::Backend> {
  protected:
    void SetUp() override;
    void TearDown() override;
    engine::Database& db() { return company_->db(); }
    TestDatabase& company() { return *company_; }

  private:
    std::unique_ptr<TestDatabase> company_;
};

std::string backendName(const ::testing::TestParamInfo<engine::Backend>& info);

// The engine error code `action` throws, 0 when it throws none.
inline int codeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const engine::EngineError& e) {
        return e.code();
    }
    return 0;
}

}  // namespace vorlix::test

#define VORLIX_BOTH_BACKENDS(Suite)                                                                  \
    INSTANTIATE_TEST_SUITE_P(                                                                        \
        Backends, Suite,                                                                             \
        ::testing::Values(::vorlix::engine::Backend::SQLite, ::vorlix::engine::Backend::PostgreSQL), \
        ::vorlix::test::backendName)
