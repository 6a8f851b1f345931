/*
 * Imports a budget file in two stages: the file is read through a staging table, then each row is
 * resolved to account ids, a year and thirteen amounts and passed to GLBudgetWriter. A row that
 * names an unknown account or a bad year leads to a question whether to go on, while an unreadable
 * amount ends the import with an exception. In both cases the lines before it are committed first.
 * The result is the writer's count of written lines, also when the user stops early.
 */
#include "ledger/budget/GLBudgetImport.h"

#include "ledger/accounts/GLAccountCaptions.h"
#include "ledger/budget/GLBudgetWriter.h"
#include "ledger/common/ImportStaging.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "shell/services/TwoDigitYear.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

#include <QHash>
#include <stdexcept>

namespace vorlix::ledger {
namespace {

using engine::Currency;

// The columns of the export, in file order.
const QStringList kColumns{"GLAccount", "Sub1",     "Sub2",        "Sub3",     "AccountName", "Sub1Name",
                           "Sub2Name",  "Sub3Name", "AccountType", "GLYear",   "OpeningBal",  "Period1",
                           "Period2",   "Period3",  "Period4",     "Period5",  "Period6",     "Period7",
                           "Period8",   "Period9",  "Period10",    "Period11", "Period12",    "Total Change"};
// Amount i sits in column 10 + i: i = 0 reads OpeningBal, i = 12 reads column 22, Period12. Column
// 23, Total Change, is never read.
constexpr int kFirstAmountColumn = 10;  // OpeningBal, then Period1..Period12

// Any answer other than Yes counts as stop.
bool askContinue(const QString& text) {
    return ui::dialogs().yesNo(text + "\r\r" + _("Continue importing budget?")) == ui::Answer::Yes;
}

QString quoted(const QString& text) {
    return "'" + text + "'";
}

// Every column is kept whole as text: a value cut to a column width could
// name another account than the file does.
engine::TableDef stagingTable() {
    // resolve() reads the values by position, so the order of kColumns must stay that of the file.
    engine::TableDef def;
    def.name = GLBudgetImport::kStagingTable;
    for (const QString& column : kColumns)
        def.add(column, engine::FieldType::Memo);
    return def;
}

// Account and sub-account numbers to their ids, read once at the start.
class ChartIds {
  public:
    // Levels are 0 to 2 in the code but 1 to 3 in the table names, so level 0 loads GLAcSub1.
    explicit ChartIds(engine::Database& db) {
        load(db, "SELECT GLAccount, GLAccountID FROM GLAccnt", accounts_);
        for (int level = 0; level < 3; ++level)
            load(db, QStringLiteral("SELECT SubAccount, SubAccountID FROM GLAcSub%1").arg(level + 1),
                 subAccounts_[level]);
    }
    std::optional<qint64> account(const QString& number) const { return find(accounts_, number); }
    std::optional<qint64> subAccount(int level, const QString& number) const {
        return find(subAccounts_[level], number);
    }

  private:
    static void load(engine::Database& db, const QString& sql, QHash<QString, qint64>& ids) {
        engine::Query query(db);
        query.setSql(sql);
        const engine::SequentialRead wholeChart(query);  // one cursor, not a page read again from the start each time
        query.open();
        for (query.first(); !query.eof(); query.next())
            ids.insert(query.field(0).asString(), query.field(1).asInteger());
    }
    // Numbers are compared exactly, including letter case and spaces; they are not trimmed as the
    // year and the amounts are.
    static std::optional<qint64> find(const QHash<QString, qint64>& ids, const QString& number) {
        const auto it = ids.constFind(number);
        return it == ids.constEnd() ? std::nullopt : std::optional<qint64>(*it);
    }

    QHash<QString, qint64> accounts_;
    QHash<QString, qint64> subAccounts_[3];
};

// A staging row turned into a budget line, or the question why it cannot be.
struct Resolution {
    // Either line is set or refusal holds the text for the user; run() tests line to tell the two
    // apart.
    std::optional<BudgetLine> line;
    QString refusal;
};

// One line of the file.
class StagedRow {
  public:
    // Only a reference is kept, so the list must outlive the StagedRow. Both users hold it in a
    // local variable for that reason.
    explicit StagedRow(const QVariantList& values) : values_(values) {}
    QString text(int column) const { return values_[column].toString(); }

    // REQUIRES: the account column is neither empty nor the header's.
    Resolution resolve(const ChartIds& chart) const {
        // Checks go from account to sub-accounts to year, and the first failure is the one
        // reported. Amounts come last and throw instead of refusing, so a row with an unknown
        // account never gets as far as its amounts.
        const QString number = text(0);
        const QString subs[3] = {text(1), text(2), text(3)};
        const auto notFound = [&](const QString& key) {
            return Resolution{{}, _("Account no. ") + quoted(key) + _(" not found. Not imported.")};
        };
        BudgetLine line;
        const std::optional<qint64> account = chart.account(number);
        if (!account)
            return notFound(number);
        line.accountId = *account;
        for (int level = 0; level < 3; ++level) {
            // An empty level is simply unused, and a later level may still be filled: with Sub1
            // empty and Sub2 given, only subAccountIds[1] is set.
            if (subs[level].isEmpty())
                continue;
            const std::optional<qint64> id = chart.subAccount(level, subs[level]);
            if (!id)  // never let the line land on the budget without that sub-account
                return notFound(GLAccountwSubs(number, subs[0], subs[1], subs[2]));
            line.subAccountIds[level] = *id;
        }
        const QString year = text(9).trimmed();
        if (year.isEmpty())
            return {{}, _("Account no. ") + quoted(number) + _(" budget year missing. Not imported.")};
        const std::optional<int> glYear = GLBudgetImport::yearOfText(year);
        if (!glYear)
            return {{},
                    _("Account no. ") + quoted(number) + _(" budget year ") + quoted(year) +
                        _(" invalid. Not imported.")};
        line.year = *glYear;
        for (int i = 0; i < kBudgetAmounts; ++i)
            line.amounts[i] = amount(text(kFirstAmountColumn + i));
        return {std::move(line), {}};
    }

  private:
    // A blank amount stays empty and is not turned into zero. The error message quotes the text as
    // it stood in the file, before trimming.
    static std::optional<Currency> amount(const QString& text) {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return std::nullopt;
        Currency value;
        if (!Currency::parse(trimmed, &value))
            throw std::runtime_error(_("'%1' is not a valid floating point value").arg(text).toStdString());
        return value;
    }

    const QVariantList& values_;
};

}  // namespace

// Values up to 99 go through the two-digit rule, judged by number and not by length: "24" and
// "0024" are treated alike, while "150" is returned as 150. "-1", "10000" and "20x4" give nullopt.
std::optional<int> GLBudgetImport::yearOfText(const QString& text) {
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    if (!ok || year < 0 || year > 9999)
        return std::nullopt;
    if (year <= 99)
        return shell::yearFromTwoDigits(QString::number(year), {});
    return year;
}

qint64 GLBudgetImport::run(const QString& path, const ImportObserver& observer) {
    const auto status = [&](const QString& s) {
        if (observer.status)
            observer.status(s);
    };
    const auto progress = [&](qint64 v, qint64 m) {
        if (observer.progress)
            observer.progress(v, m);
    };

    status(_("Importing to memory"));
    ImportStaging staging(db_, stagingTable(), _("Import Budget is already running."));
    const engine::DelimitedLines lines = staging.read(path, [&](int percent) { progress(percent, 100); });

    status(_("Importing to database"));
    const qint64 total = qint64(lines.size());
    progress(0, total);
    // Built once before the loop, so every row, and every row resolved again later, is matched
    // against the same chart.
    const ChartIds chart(db_);
    // A line written once resolves the same again when its batch is rewritten.
    const auto lineAt = [&](qint64 place) {
        // The row is resolved afresh from its place in the file, so no finished lines need to be
        // kept. value() would throw for a refused row; only places that were passed to write() may
        // be asked for.
        const QVariantList values = lines.row(size_t(place));
        return StagedRow(values).resolve(chart).line.value();
    };
    GLBudgetWriter writer(db_, askContinue, lineAt, total);
    for (qint64 place = 0; place < total; ++place) {
        const QVariantList values = lines.row(size_t(place));
        const StagedRow row(values);
        const QString number = row.text(0);
        // Rows without an account number and header rows are skipped wherever they occur, without
        // a question, but they still count towards progress.
        if (!number.isEmpty() && number != "GLAccount") {
            // Resolving inside a lambda lets the result be const while the catch block can still
            // commit before the exception goes on to the caller.
            const Resolution resolution = [&] {
                try {
                    return row.resolve(chart);
                } catch (...) {
                    writer.commit();  // the lines before the bad one stay
                    throw;
                }
            }();
            if (resolution.line) {
                // A false result ends the import here, with the count reached so far.
                if (!writer.write(*resolution.line, place))
                    return writer.written();
            } else {
                // The pending lines are committed before the question, so they are stored whatever
                // the answer is. If that commit returns false, the question is not asked and the
                // import ends; after Yes the refused row is skipped.
                if (!writer.commit() || !askContinue(resolution.refusal))
                    return writer.written();
            }
        }
        progress(place + 1, total);
    }
    // Stores the lines still pending after the last row; without it the end of the file would be
    // lost.
    writer.commit();
    staging.finish();
    return writer.written();
}

}  // namespace vorlix::ledger
