/*
 * Builds a database from the table template, opens a shell context on its directory, and installs
 * that context and scripted dialogs for the shell and ui code to find. The destructor takes these
 * down in the opposite order.
 */
#include "TestCompany.h"

#include "shell/CompanyTables.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QEvent>

namespace vorlix::test {

const CompanyTemplate& companyTablesTemplate() {
    static const CompanyTemplate tpl{"company_tables", [](engine::Database& db) {
                                         shell::CompanyTables(db).CreateCompanyTables();
                                     }};
    return tpl;
}

TestCompany::TestCompany(engine::Backend backend)
    : server_(std::make_unique<TestDatabase>(backend, &companyTablesTemplate())) {
    context_ = std::make_unique<shell::ShellContext>();
    context_->session().settings() = server_->settings();
    context_->database().setDirectory(server_->directory());
    context_->database().open();
    shell::DatabaseFolder = server_->directory();
    shell::SecurityActive = false;
    shell::installShell(context_.get());
    auto scripted = std::make_unique<ui::ScriptedDialogs>();
    // The raw pointer is kept before the move, because installDialogs() takes ownership and
    // dialogs() still needs the object.
    dialogs_ = scripted.get();
    previousDialogs_ = ui::installDialogs(std::move(scripted));
}

TestCompany::~TestCompany() {
    // Windows closed during the test delete themselves later; they still hold
    // cursors on this company, so they must go before it does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::installDialogs(std::move(previousDialogs_));
    shell::installShell(nullptr);
    // The context goes here, before server_ is destroyed after this body, so the context never
    // outlives its folder.
    context_.reset();
}

}  // namespace vorlix::test
