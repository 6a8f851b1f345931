// Companies built once and copied for each test: a test that needs the 56 empty
// tables (or the sample company) copies a template instead of creating them
// again. The first process of a test run that asks for a template builds it,
// under a file lock, and every later case of every test program copies it: a
// file copy of company.DAT for SQLite, CREATE DATABASE ... TEMPLATE on the
// server.
//
// Templates live in $VORLIX_TEST_TMP/templates, which CTest empties at the
// start of each run, so a template never outlives the code that built it. A
// test program started by hand without it keeps its templates in a folder of
// its own, removed when it ends.
#pragma once

#include "engine/Database.h"

#include <QString>
#include <functional>

namespace vorlix::test {

struct CompanyTemplate {
    // Lower-case letters, digits and '_': part of a folder and a database name.
    QString key;
    // Fills an open, empty company. Runs once per test run and backend.
    std::function<void(engine::Database&)> build;
};

// Copies the template's company.DAT into `folder`, building it first when this
// run has not. Throws std::runtime_error when the copy fails; errors of the
// build travel as they are.
void copySQLiteTemplate(const CompanyTemplate& tpl, const QString& folder);

// The name of the server database holding the template, built first when this
// run has not, on the server that `settings` reach. Throws as above.
QString serverTemplate(const CompanyTemplate& tpl, const engine::SessionSettings& settings);

}  // namespace vorlix::test
