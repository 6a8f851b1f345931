// A server-side prepared statement. Parameters go as text, the whole result of
// a run is fetched at once (cursors above read in windows), and values are read
// back by each column's type. A run the server refuses because a table was
// made again with other column types since is prepared again and run once more.
#pragma once

#include "PgSession.h"

#include "../Connection.h"

#include <memory>

namespace vorlix::engine::postgres {

class PgStatement : public Statement {
public:
    // Prepares `sql` ("?" placeholders) on the server. Throws EngineError.
    PgStatement(const std::shared_ptr<PgSession>& session, const QString& sql);
    ~PgStatement() override;

    void bind(int index, const QVariant& value) override;
    bool step() override;
    void runWithNext(bool together = false) override;
    std::shared_ptr<const RowsAhead> runAhead() override;
    int columnCount() const override;
    QString columnName(int i) const override;
    std::optional<FieldDef> columnDef(int i) const override;
    std::optional<FieldType> declaredType(int i) const override;
    QVariant column(int i) const override;
    void reset() override;
    qint64 rowsAffected() const override;

private:
    PgSession& session() const;
    void run();
    // Runs a statement whose result type may have changed: prepared again
    // and run once more when the server refuses it.
    PgResult runOrPrepareAgain();
    void prepareAgain();
    const PGresult* metadata() const;  // the last run's result, else the statement's description

    std::weak_ptr<PgSession> session_;
    QString sql_;        // as given, for error messages
    QString numbered_;   // with $n placeholders
    QByteArray name_;
    std::vector<PgParam> params_;
    PgResult result_;
    mutable PgResult description_;
    bool ran_ = false;
    // The catalogue's remakes() when the statement was last prepared or ran:
    // while they stay, no table it reads was made again by this session.
    quint64 checkedRemakes_ = 0;
    bool prepareBeforeRun_ = false;  // refused inside a transaction: prepared again at its next run
    int row_ = -1;
    qint64 rowsAffected_ = 0;
};

}  // namespace vorlix::engine::postgres
