// A temporary company with all 56 tables, installed as the shell's context with
// scripted dialogs, for the tests of the subsystems. Today is whatever the test
// passes to the code under test.
//
//   TestCompany company;                 // SQLite; TestCompany(Backend::PostgreSQL) for the server
//   company.dialogs().answer(ui::Answer::Yes);
//   ... code that calls shell::shell().database() ...
#pragma once

#include "shell/ShellContext.h"
#include "support/CompanyTemplate.h"
#include "support/TestDatabase.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include <memory>

namespace vorlix::test {

// The 56 empty tables, built once per test run (see CompanyTemplate.h).
const CompanyTemplate& companyTablesTemplate();

class TestCompany {
public:
    explicit TestCompany(engine::Backend backend = engine::Backend::SQLite);
    ~TestCompany();

    shell::ShellContext& context() { return *context_; }
    engine::Database& db() { return context_->database(); }
    ui::ScriptedDialogs& dialogs() { return *dialogs_; }
    QString directory() const { return server_->directory(); }
    // The company's database fixture, e.g. for openAnother() (a second workstation).
    TestDatabase& server() { return *server_; }

private:
    std::unique_ptr<TestDatabase> server_;  // owns the folder or server database
    std::unique_ptr<shell::ShellContext> context_;
    ui::ScriptedDialogs* dialogs_ = nullptr;
    std::unique_ptr<ui::Dialogs> previousDialogs_;
};

}  // namespace vorlix::test
