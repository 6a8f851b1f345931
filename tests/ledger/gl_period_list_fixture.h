// A company with a few accounts, their totals or budget rows and the lookup
// module, for the tests of GL totals and the budget list. The windows are
// registered, and every window the test opened goes before the company does.
#pragma once

#include "../ui/PrintQString.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "ledger/inquiry/periods/GLPeriodListForm.h"
#include "ledger/inquiry/periods/GLPeriodListsRegistration.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "support/company/TestCompany.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

namespace vorlix::test {

inline QVariant money(double amount) {
    return QVariant::fromValue(engine::Currency::fromDouble(amount));
}

class GLPeriodListFixture : public ::testing::Test {
protected:
    GLPeriodListFixture() : lookups(company.db()) {
        shell::dmLookUps = &lookups;
        ledger::registerGLPeriodListWindows();
    }
    ~GLPeriodListFixture() override {
        QList<QPointer<QWidget>> open;
        for (QWidget* window : ui::windowRegistry().windows())
            open << window;
        for (const QPointer<QWidget>& window : open)
            delete window.data();
        shell::dmLookUps = nullptr;
    }

    void addAccount(qint64 id, const QString& number, const QString& name, int type) {
        engine::Table t(company.db(), "GLAccnt");
        t.open();
        t.appendRecord({id, number, name, QVariant(), type, false, false});
    }
    void addSubAccount(int level, qint64 id, const QString& number, const QString& name) {
        engine::Table t(company.db(), QString("GLAcSub%1").arg(level));
        t.open();
        t.appendRecord({id, number, name, false});
    }
    // A GLActual or GLBudget row; a Null amount is absent, missing periods too.
    void addRow(const QString& table, qint64 account, int year, const QVariant& opening,
                const QVariantList& amounts, const QVariant& sub1 = {}, const QVariant& sub2 = {}) {
        engine::Table t(company.db(), table);
        t.open();
        QVariantList row{account, sub1, sub2, QVariant(), year, table == "GLActual" ? "A" : "B", opening};
        row << amounts;
        t.appendRecord(row);
    }
    qint64 count(const QString& sql) {
        engine::Query q(company.db());
        q.setSql(sql);
        q.open();
        return q.field(0).asInteger();
    }

    template <class W>
    W& window(const char* name) {
        auto* found = qobject_cast<W*>(ui::windowRegistry().find(name));
        if (found == nullptr)
            throw std::logic_error(std::string("no window ") + name);
        return *found;
    }
    // The export of `list` through its File > Export, as lines without their CR LF.
    QStringList exportLines(ledger::GLPeriodListForm& list) {
        const QString path = folder.filePath("export.csv");
        company.dialogs().choose(path);
        list.mnuExportClick();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    TestCompany company;
    shell::TdmLookUps lookups;
    QTemporaryDir folder;
};

}  // namespace vorlix::test
