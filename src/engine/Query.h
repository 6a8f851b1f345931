// An SQL statement of the program's dialect held as a list of lines (windows
// replace lines by number), with named parameters. open() gives a read-only
// result fetched in pages; execSql() runs a statement without a result.
#pragma once

#include "Dataset.h"

#include <QStringList>
#include <QVariantMap>

namespace vorlix::engine {

class Query : public Dataset {
public:
    explicit Query(Database& db);
    ~Query() override;

    QStringList sql;  // the statement, one entry per line; change only while inactive
    void setSql(const QString& text);  // splits on line breaks

    // Named parameters (":name" in the text); one name may occur several times.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams();

    // Runs a statement without a result set (INSERT, UPDATE, DELETE, CREATE, DROP,
    // SELECT ... INTO); returns the rows affected.
    qint64 execSql();
    // Runs the statement with `values` bound to its parameters in the order
    // they stand in the text, the named values left aside: a statement run for
    // many rows binds them without a look-up by name. Throws
    // EngineError(SqlError) when the text has another number of parameters.
    qint64 execSql(const QVariantList& values);
    // Runs an INSERT, UPDATE or DELETE together with the next statement sent to
    // a server, saving a round trip (at once on a local company): for a statement
    // that is followed by another at once, such as the next of a transaction. Its
    // error is thrown by the call that sends it; rowsAffected() is -1.
    void execSqlWithNext();
    qint64 rowsAffected() const;

    // The backend text of the current statement, for tests and error messages.
    QString translatedSql() const;

    void refresh() override;

protected:
    std::vector<FieldDef> doOpen() override;
    void doClose() override;
    qint64 doCount() override;
    void doFetch(qint64 start, int count, std::vector<Row>& out) override;
    Row doInsertRow(const QVariantList& values) override;
    void doUpdateRow(const Row& before, const QVariantList& values) override;
    void doDeleteRow(const Row& row) override;
    bool doLockRow(const Row& row) override;
    void doUnlockRow(const Row& row) override;
    std::optional<Row> doReread(const Row& row) override;
    qint64 doPositionOf(const Row& row) override;
    bool doSequentialRead(bool on) override;
    bool doCountIsCheap() const override { return false; }
    int doFirstPageSize() const override;
    std::optional<bool> doHasRowAt(qint64 position) override;

private:
    qint64 runTranslated();  // runs the statement translated, with its values gathered

    struct Impl;
    std::unique_ptr<Impl> q_;
};

}  // namespace vorlix::engine
