// An open company on either backend, an old company folder beside it and the
// table import between them, for the import tests.
#pragma once

#include "maintenance/import/ImportTable.h"
#include "support/OldCompanyFolder.h"
#include "support/company/TestCompany.h"

#include "engine/OldCompanySource.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "shell/security/EmailPasswordCipher.h"
#include "shell/tables/CompanyTableDefs.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace vorlix::maintenance {

class ImportTesting : public ::testing::TestWithParam<engine::Backend> {
  protected:
    // Imports `files` in the given order inside one transaction, committed at the end.
    void importFiles(const QStringList& files) {
        engine::Transaction transaction(company.db());
        for (const QString& file : files)
            import.run(file);
        transaction.commit();
    }

    // The rows of a current table in its primary order, each as its `fields` joined by '|', "~" for Null.
    QStringList rows(const QString& table, const QStringList& fields) {
        engine::Table t(company.db(), table);
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next()) {
            QStringList values;
            for (const QString& f : fields)
                values << (t.fieldByName(f).isNull() ? QString("~") : t.fieldByName(f).asString());
            out << values.join('|');
        }
        return out;
    }

    test::TestCompany company{GetParam()};
    test::OldCompanyFolder old;
    QTemporaryDir keys;
    shell::EmailPasswordCipher cipher{keys.filePath("EmailKey.bin")};
    std::unique_ptr<engine::OldCompanySource> source = engine::openOldCompanyFolder(old.path());
    ImportTable import{company.db(), *source, cipher};
};

}  // namespace vorlix::maintenance
