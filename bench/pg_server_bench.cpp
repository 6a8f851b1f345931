// Client/server mode against raw libpq on the same server, for the work a
// growing company does there: posting vouchers, saving one voucher per
// transaction (alone and from four workstations at once), a table's and the GL
// history window's first page, a per-account sum of the history and FindKey.
// Runs against VORLIX_TEST_PG (scripts/bench.sh --pg starts a private server);
// without it the program says so and measures nothing.
//
// Sizes: 20,000 vouchers of five lines (2,000 with VORLIX_BENCH_QUICK), posted
// again at a tenth of that to show posting grows in proportion; 10,000 single
// saves (300), a workstation's run; 4 x 500 concurrent saves (4 x 100); 1,000,000 rows in the big
// table and the history (100,000).
#include "BenchSupport.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ledger/inquiry/history/GLHistoryForm.h"
#include "ledger/vouchers/posting/JVPosting.h"
#include "support/ServerAdmin.h"
#include "support/company/TestCompany.h"
#include "support/company/VoucherEntry.h"
#include "ui/controls/DBGrid.h"

#include <libpq-fe.h>
#include <QAbstractItemModel>
#include <QApplication>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>

using namespace vorlix;
using engine::Backend;
using engine::Currency;

namespace {

// The amounts in line() are written out for four debits and one credit, so another value here
// would leave the vouchers unbalanced.
constexpr int kLinesPerVoucher = 5;
// The accounts that vouchers post to. It must not exceed kHistoryAccounts, because fillChart
// creates that many.
constexpr int kAccounts = 40;
constexpr int kWorkstations = 4;
// The size of the chart, the spread of the history rows and the number of groups BM_PgAccountSums
// expects.
constexpr int kHistoryAccounts = 200;
// The raw history query repeats this number in its LIMIT 30; change the two together.
constexpr int kVisibleRows = 30;
constexpr int kMaxEntry = 5;  // "1,500,000"

// A multiple of ten, as the smaller posting run takes a tenth of it: 2,000 vouchers, or 200 in the
// quick size.
int postedVouchers() { return bench::quick() ? 2'000 : 20'000; }
// lastOverFirstTenth divides this by ten, so it must be at least 10: the tenths hold 1,000 saves,
// or 30 in the quick size.
int savedVouchers() { return bench::quick() ? 300 : 10'000; }
int savesPerWorkstation() { return bench::quick() ? 100 : 500; }
int bigRows() { return bench::quick() ? 100'000 : 1'000'000; }

// --- raw libpq --------------------------------------------------------------

struct PgConn {
    PGconn* conn = nullptr;
    // Names already prepared on this connection. Prepared statements belong to a session, so the
    // set lives and dies with it.
    std::set<std::string> prepared;
    explicit PgConn(const QString& database) {
        const QString info = test::serverConnInfo() + " dbname=" + database;
        conn = PQconnectdb(info.toUtf8().constData());
        if (PQstatus(conn) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(conn));
    }
    ~PgConn() { PQfinish(conn); }
    // A copy would finish the same connection twice.
    PgConn(const PgConn&) = delete;
    PgConn& operator=(const PgConn&) = delete;

    // Runs any statement and drops its rows, so a SELECT passes too. The error text is copied
    // before PQclear because it belongs to the result.
    void exec(const std::string& sql) {
        PGresult* r = PQexec(conn, sql.c_str());
        const auto status = PQresultStatus(r);
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(sql + ": " + error);
    }
    // Runs a prepared statement; the caller clears the result.
    PGresult* run(const char* name, const std::vector<std::string>& values, bool nulls = false) {
        // The pointers refer to the caller's strings, which outlive the call, so no value is
        // copied.
        std::vector<const char*> params;
        // With nulls set, an empty string is sent as NULL; without it, as an empty string. Callers
        // that pass nulls therefore cannot send an empty text in the same call.
        for (const auto& v : values)
            params.push_back(nulls && v.empty() ? nullptr : v.c_str());
        // No lengths or formats are given, so the parameters travel as text, and the final 0 asks
        // for text results as well.
        PGresult* r = PQexecPrepared(conn, name, int(params.size()), params.data(), nullptr, nullptr, 0);
        const auto status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string error = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(std::string(name) + ": " + error);
        }
        return r;
    }
    // Prepares once per connection: a benchmark function may be entered several times.
    void prepare(const char* name, const std::string& sql) {
        // The name alone decides: a second call with the same name and other SQL keeps the first
        // statement.
        if (!prepared.insert(name).second)
            return;
        // No parameter types are declared; the server infers them from the statement.
        PGresult* r = PQprepare(conn, name, sql.c_str(), 0, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok)
            throw std::runtime_error(sql + ": " + error);
    }
    // COPY FROM STDIN of tab-separated rows.
    void copy(const std::string& into, const std::string& rows) {
        PGresult* start = PQexec(conn, ("COPY " + into + " FROM STDIN").c_str());
        const bool copying = PQresultStatus(start) == PGRES_COPY_IN;
        PQclear(start);
        if (!copying)
            throw std::runtime_error(into + ": " + PQerrorMessage(conn));
        // Sends all the rows in one call and then ends the copy; the null message means a normal
        // end rather than a forced failure.
        if (PQputCopyData(conn, rows.data(), int(rows.size())) != 1 || PQputCopyEnd(conn, nullptr) != 1)
            throw std::runtime_error(PQerrorMessage(conn));
        // The server's verdict on the rows, such as a value it cannot convert, arrives here and
        // not with the sending.
        PGresult* r = PQgetResult(conn);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        // libpq needs the results read until null before the connection takes another command. The
        // failure is thrown after that, so the connection is left ready.
        while ((r = PQgetResult(conn)) != nullptr)
            PQclear(r);
        if (!ok)
            throw std::runtime_error(into + ": " + error);
    }
};

// Writes an amount with four decimals, so 11.25 becomes "11.2500". This is the form in which
// amounts go into COPY rows and text parameters.
std::string money(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", amount);
    return text;
}

// --- the chart and the vouchers ----------------------------------------------

// Line `seq` of voucher `jv`: forty accounts, every fourth line on a
// sub-account, four debits balanced by one credit.
struct Line {
    int account;  // GLAccountID 1..40
    int sub1;     // 0: none
    int period;
    double amount;
};
Line line(int jv, int seq) {
    const double debit = 10 + (jv % 97) + seq * 0.25;
    const double amount = seq < kLinesPerVoucher ? debit : -(4 * 10 + 4 * (jv % 97) + 0.25 * (1 + 2 + 3 + 4));
    return {1 + (jv * 7 + seq * 13) % kAccounts, (jv + seq) % 4 == 0 ? 1 + jv % 3 : 0, 1 + jv % 12, amount};
}

// Creates accounts 1 to 200, numbered 1001 to 1200, and the three sub-accounts that line() can
// choose. Posting, saving and reading companies share this chart, and one transaction keeps the
// setup short.
void fillChart(engine::Database& db) {
    engine::Transaction tx(db);
    engine::Table accounts(db, "GLAccnt"), subs(db, "GLAcSub1");
    accounts.open();
    subs.open();
    for (int a = 1; a <= kHistoryAccounts; ++a)
        accounts.appendRecord({a, QString::number(1000 + a), "Account " + QString::number(1000 + a), QVariant(), 1,
                               false, false});
    for (int s = 1; s <= 3; ++s)
        subs.appendRecord({s, "0" + QString::number(s), "Branch " + QString::number(s), false});
    tx.commit();
}

// Unposted vouchers 1..count of period 1..12/2025, written by COPY.
void fillVouchers(PgConn& raw, int count) {
    // All headers and all lines are gathered as text first, because each table gets a single COPY.
    std::string jv, det;
    for (int v = 1; v <= count; ++v) {
        // Values stand in the order of the column list below. Voucher 1 gets period 2, number 1001
        // and the date 2025-05-2; the eight \N leave the document ids and jvamount null, and the
        // three f are posted, autoreverse and recurring. The date stays in May whatever the
        // period.
        jv += std::to_string(v) + "\t2025\t" + std::to_string(1 + v % 12) + "\t" + std::to_string(1000 + v) +
              "\tGL\tJV\t2025-05-" + std::to_string(1 + v % 28) + "\tVoucher " + std::to_string(v) +
              "\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\tf\tf\tf\n";
        for (int seq = 1; seq <= kLinesPerVoucher; ++seq) {
            const Line l = line(v, seq);
            // A line without a sub-account has 0 in sub1, which must become \N: there is no
            // sub-account 0 in the chart.
            det += std::to_string(v) + "\t" + std::to_string(seq) + "\t" + std::to_string(l.account) + "\t" +
                   (l.sub1 ? std::to_string(l.sub1) : "\\N") + "\t\\N\t\\N\t" + money(l.amount) + "\tLine " +
                   std::to_string(seq) + "\n";
        }
    }
    raw.copy("jv (jvid, glyear, glperiod, jvnumber, source, transtype, transdate, transdescription, vendorid, "
             "apinvoiceid, chequeid, customerid, arinvoiceid, paymentid, adjustmentid, jvamount, posted, "
             "autoreverse, recurring)",
             jv);
    raw.copy("jvdet (jvid, seq, glaccountid, subaccount1id, subaccount2id, subaccount3id, glamount, "
             "linedescription)",
             det);
    // Gives the planner statistics on the new rows before the timed posting joins these two
    // tables.
    raw.exec("ANALYZE jv, jvdet");
}

// --- posting -------------------------------------------------------------------

// A fresh company with its chart and `count` unposted vouchers; the timing is paused.
struct PostingCompany {
    // The company must come first: raw connects to its database on construction, and on
    // destruction the connection closes before the company goes.
    test::TestCompany company{Backend::PostgreSQL};
    PgConn raw{company.directory()};
    explicit PostingCompany(int count) {
        fillChart(company.db());
        fillVouchers(raw, count);
    }
};

// Times posting of the number of vouchers given by the benchmark argument. Posting uses the
// vouchers up, so each iteration builds a new company, with building and removal outside the
// timing.
void BM_PgPostVouchers(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<PostingCompany>(count);
        state.ResumeTiming();
        ledger::JVPosting posting(c->company.db());
        // The tables are locked before postAll runs, and the lock is part of the measured time.
        // Fewer vouchers posted than were filled in counts as a failure, so a partial run gives no
        // figure.
        if (!posting.lockTables() || posting.postAll() != count)
            state.SkipWithError("posting failed");
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The same work straight through libpq: the vouchers and lines read in one
// join, the history by COPY, one upsert per totals row and the vouchers marked
// in one statement, in one transaction.
void rawPost(PgConn& raw) {
    raw.exec("BEGIN");
    // The ten columns are read by position below: 0 account, 1 sub-account, 2 year, 3 period, 4
    // number, 5 date, 6 amount, 7 and 8 the descriptions, 9 the voucher id.
    PGresult* r = PQexec(raw.conn,
                         "SELECT d.glaccountid, d.subaccount1id, j.glyear, j.glperiod, j.jvnumber, j.transdate, "
                         "d.glamount, j.transdescription, d.linedescription, j.jvid FROM jv j JOIN jvdet d ON "
                         "d.jvid = j.jvid WHERE j.posted = false ORDER BY j.jvid, d.seq");
    std::string history;
    using Key = std::tuple<std::string, std::string, std::string>;  // account, sub-account, year
    // Totals are added up in memory, so each account, sub-account and year costs one upsert
    // however many lines it has.
    std::map<Key, std::array<double, 12>> totals;
    for (int i = 0; i < PQntuples(r); ++i) {
        auto v = [&](int c) { return std::string(PQgetvalue(r, i, c)); };
        // The null mark of COPY also serves as the key for lines without a sub-account, which
        // keeps their totals apart from those with one.
        const std::string sub = PQgetisnull(r, i, 1) ? "\\N" : v(1);
        const std::string text = (v(7) + " " + v(8)).substr(0, 60);
        // The seven zeros fill the document ids from vendorid to adjustmentid; the voucher's own
        // id follows them.
        history += v(0) + "\t" + sub + "\t\\N\t\\N\t" + v(2) + "\t" + v(3) + "\tGL\tJV\t" + v(4) + "\t" + v(5) +
                   "\t" + v(6) + "\t" + text + "\t0\t0\t0\t0\t0\t0\t0\t" + v(9) + "\tf\tf\n";
        // A new key starts with twelve zeros, since try_emplace value-initialises the array.
        auto& buckets = totals.try_emplace(Key{v(0), sub, v(2)}).first->second;
        // Periods count from 1 and buckets from 0, so an amount of period 2 is added to
        // buckets[1].
        buckets[std::stoi(v(3)) - 1] += std::stod(v(6));
    }
    PQclear(r);
    raw.copy("glhist (glaccountid, subaccount1id, subaccount2id, subaccount3id, glyear, glperiod, source, "
             "transtype, jvnumber, transdate, amount, transdescription, vendorid, apinvoiceid, chequeid, "
             "customerid, arinvoiceid, paymentid, adjustmentid, jvid, reconciled, reconciling)",
             history);
    // Builds the twelve amount columns of the upsert in three forms. Parameters 1 to 3 are the
    // key, so amount1 takes $4 and amount12 takes $15.
    std::string columns, values, updates;
    for (int p = 1; p <= 12; ++p) {
        const std::string a = "amount" + std::to_string(p);
        columns += ", " + a;
        values += ", $" + std::to_string(3 + p);
        // An existing total is added to, not replaced; coalesce is needed because null plus an
        // amount would be null.
        updates += std::string(p > 1 ? ", " : "") + a + " = round(coalesce(glactual." + a + ", 0) + excluded." + a +
                   ", 4)";
    }
    // Each company has a new connection, so the preparing is part of the time measured for every
    // raw posting.
    raw.prepare("upsert", "INSERT INTO glactual (glaccountid, subaccount1id, glyear, actualbudget" + columns +
                              ") VALUES ($1, $2, $3, 'A'" + values +
                              ") ON CONFLICT (glaccountid, subaccount1id, subaccount2id, subaccount3id, glyear) "
                              "DO UPDATE SET " + updates);
    for (const auto& [key, buckets] : totals) {
        // Turns the \N key back into an empty string, which run sends as a real null. As a
        // parameter, \N would be plain text.
        std::vector<std::string> params{std::get<0>(key), std::get<1>(key) == "\\N" ? "" : std::get<1>(key),
                                        std::get<2>(key)};
        for (double b : buckets)
            params.push_back(money(b));
        PQclear(raw.run("upsert", params, true));
    }
    // The same condition as in the SELECT, so the vouchers just read are the ones marked.
    raw.exec("UPDATE jv SET posted = true WHERE posted = false");
    raw.exec("COMMIT");
}

// The baseline of BM_PgPostVouchers: the same company and the same vouchers, with rawPost in place
// of JVPosting.
void BM_PgRawPosting(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<PostingCompany>(count);
        state.ResumeTiming();
        rawPost(c->raw);
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// --- saving one voucher per transaction -------------------------------------------

// A workstation's entry window saving voucher `v` of the run.
struct EntryWindow {
    // Stays open from one save to the next, as a workstation's window would, so whatever it builds
    // up over a run shows in the later saves.
    test::VoucherEntry entry;
    explicit EntryWindow(engine::Database& db) : entry(db) {}
    void save(int v) {
        std::vector<ledger::JVLineValues> lines;
        for (int seq = 1; seq <= kLinesPerVoucher; ++seq) {
            const Line l = line(v, seq);
            // An empty QVariant stands for no sub-account, and the second and third sub-accounts
            // are left empty, as in the raw lines.
            lines.push_back({l.account, l.sub1 ? QVariant(l.sub1) : QVariant(), {}, {},
                             Currency::fromDouble(l.amount), QString("Line %1").arg(seq)});
        }
        // Period, date and text follow the same formulas as rawSave; the voucher's number is not
        // passed in.
        entry.save(2025, 1 + v % 12, QDate(2025, 5, 1 + v % 28), QString("Voucher %1").arg(v), lines);
    }
};

struct SavingCompany {
    test::TestCompany company{Backend::PostgreSQL};
    SavingCompany() {
        fillChart(company.db());
        // A short-lived connection, closed when the constructor ends.
        PgConn raw(company.directory());
        // The one counter row, with the next id 1 and the next number 1001. The raw update has no
        // WHERE and reads the first row it returns, so there must be exactly one.
        raw.exec("INSERT INTO jvctl (nextjvid, nextjvnumber) VALUES (1, 1001)");
        raw.exec("ANALYZE jvctl");
    }
    // Counts the rows so that a benchmark can check its saves arrived. The table name goes
    // straight into the SQL, as a name cannot be a parameter.
    qint64 rows(const char* table) {
        engine::Query q(company.db());
        q.setSql(QString("SELECT COUNT(*) AS N FROM %1").arg(table));
        q.open();
        return q.fieldByName("N").asInteger();
    }
};

// Saves vouchers 1..savedVouchers() one by one; answers the time of the last
// tenth over the first.
double lastOverFirstTenth(const std::function<void(int)>& save) {
    // Every save is timed on its own, so a slowdown during the run is seen and not lost in the
    // average.
    std::vector<double> seconds;
    for (int v = 1; v <= savedVouchers(); ++v) {
        const auto start = std::chrono::steady_clock::now();
        save(v);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const int tenth = savedVouchers() / 10;
    const double first = std::accumulate(seconds.begin(), seconds.begin() + tenth, 0.0);
    const double last = std::accumulate(seconds.end() - tenth, seconds.end(), 0.0);
    // 1 means an even speed; 2 means the last tenth of the saves took twice as long as the first.
    return last / first;
}

void BM_PgSaveVouchers(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<SavingCompany>();
        // Opened before the timing starts, so the measurement covers saving and not the opening of
        // the window.
        auto window = std::make_unique<EntryWindow>(c->company.db());
        state.ResumeTiming();
        // The first and the last tenth timed apart: a workstation must keep its speed.
        state.counters["last_over_first_tenth"] = lastOverFirstTenth([&](int v) { window->save(v); });
        state.PauseTiming();
        engine::Query prepared(c->company.db());
        // The view lists the statements of the asking session, so it must be read through the
        // company's own database, where the window did its saving. A count that grew with the
        // vouchers would show statements being left behind.
        prepared.setSql("SELECT COUNT(*) AS N FROM pg_prepared_statements");
        prepared.open();
        state.counters["prepared_statements"] = double(prepared.fieldByName("N").asInteger());
        prepared.close();
        // 10,000 vouchers must have left 50,000 lines; a run that lost some is reported as an
        // error instead of a fast time.
        if (c->rows("JVDet") != qint64(savedVouchers()) * kLinesPerVoucher)
            state.SkipWithError("lines missing");
        window.reset();  // its tables close before their company
        c.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * savedVouchers());
}

// One raw save: the counter taken and moved on, header and lines inserted.
void rawSave(PgConn& raw, int v) {
    raw.exec("BEGIN");
    // The update locks the counter row until COMMIT, so workstations saving at once wait here for
    // each other and no number is handed out twice.
    PGresult* r = raw.run("numbers", {});
    // Copied into strings because the values belong to the result cleared on the next line.
    const std::string jvid = PQgetvalue(r, 0, 0), number = PQgetvalue(r, 0, 1);
    PQclear(r);
    PQclear(raw.run("header", {jvid, std::to_string(1 + v % 12), number,
                               "2025-05-" + std::to_string(1 + v % 28), "Voucher " + std::to_string(v)}));
    // The voucher id is sent once and shared by all rows as $1; four values per line follow, 21
    // parameters in all.
    std::vector<std::string> params{jvid};
    for (int seq = 1; seq <= kLinesPerVoucher; ++seq) {
        const Line l = line(v, seq);
        params.insert(params.end(), {std::to_string(l.account), l.sub1 ? std::to_string(l.sub1) : "",
                                     money(l.amount), "Line " + std::to_string(seq)});
    }
    // Nulls are on for the empty sub-accounts. The other values of a line are not empty, so
    // nothing else turns into null.
    PQclear(raw.run("lines", params, true));
    raw.exec("COMMIT");
}

void prepareRawSave(PgConn& raw) {
    // RETURNING sees the row after the update, hence the minus one: with 1 in the counter it
    // stores 2 and hands out 1.
    raw.prepare("numbers", "UPDATE jvctl SET nextjvid = nextjvid + 1, nextjvnumber = nextjvnumber + 1 "
                           "RETURNING nextjvid - 1, nextjvnumber - 1");
    raw.prepare("header", "INSERT INTO jv (jvid, glyear, glperiod, jvnumber, source, transtype, transdate, "
                          "transdescription, posted) VALUES ($1, 2025, $2, $3, 'GL', 'JV', $4, $5, false)");
    std::string rows;
    for (int seq = 1; seq <= kLinesPerVoucher; ++seq) {
        const int p = 2 + (seq - 1) * 4;
        rows += std::string(seq > 1 ? ", " : "") + "($1, " + std::to_string(seq) + ", $" + std::to_string(p) +
                ", $" + std::to_string(p + 1) + "::int, $" + std::to_string(p + 2) + "::numeric, $" +
                std::to_string(p + 3) + ")";
    }
    raw.prepare("lines", "INSERT INTO jvdet (jvid, seq, glaccountid, subaccount1id, glamount, linedescription) "
                         "VALUES " + rows);
}

// The baseline of BM_PgSaveVouchers. The statements are prepared before the timing starts, so the
// loop measures their execution and the round trips.
void BM_PgRawSaves(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<SavingCompany>();
        PgConn raw(c->company.directory());
        prepareRawSave(raw);
        state.ResumeTiming();
        // The same measure for the raw saves, so that the server's own slowing is seen apart.
        state.counters["last_over_first_tenth"] = lastOverFirstTenth([&](int v) { rawSave(raw, v); });
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * savedVouchers());
}

// Four workstations, each its own session, saving at once.
void BM_PgWorkstationSaves(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<SavingCompany>();
        // Each thread gets a window on a database session of its own, opened one after another
        // while the timing is paused.
        std::vector<std::unique_ptr<EntryWindow>> windows;
        for (int w = 0; w < kWorkstations; ++w)
            windows.push_back(std::make_unique<EntryWindow>(c->company.server().openAnother()));
        // Atomic because several threads may set it at once.
        std::atomic<bool> failed{false};
        state.ResumeTiming();
        std::vector<std::thread> threads;
        for (int w = 0; w < kWorkstations; ++w)
            threads.emplace_back([&, w] {
                // An exception that left a thread would end the whole program. It is printed with
                // the workstation's number and remembered, and the benchmark fails after the
                // joins.
                try {
                    for (int i = 0; i < savesPerWorkstation(); ++i)
                        windows[w]->save(1 + w * savesPerWorkstation() + i);
                } catch (const engine::EngineError& e) {
                    std::fprintf(stderr, "workstation %d: %s\n", w, e.message().toUtf8().constData());
                    failed = true;
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "workstation %d: %s\n", w, e.what());
                    failed = true;
                }
            });
        // All threads must be done before the refusals are read and the windows closed.
        for (auto& t : threads)
            t.join();
        state.PauseTiming();
        // Sums the refusals that the entries counted, and reports them beside the time; they do
        // not fail the run.
        int refusals = 0;
        for (const auto& w : windows)
            refusals += w->entry.refusals();
        state.counters["numbering_refusals"] = refusals;
        const qint64 saved = qint64(kWorkstations) * savesPerWorkstation();
        // With four times 500 saves there must be 2,000 vouchers and 10,000 lines, so a voucher
        // lost or saved twice is noticed even if no thread reported an error.
        if (failed || c->rows("JV") != saved || c->rows("JVDet") != saved * kLinesPerVoucher)
            state.SkipWithError("vouchers lost");
        // The windows hold sessions on the company's database, so they go first.
        windows.clear();
        c.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kWorkstations * savesPerWorkstation());
}

// The raw baseline with the same number of threads and saves. A libpq connection must not be used
// by two threads at once, so each has its own with its own prepared statements.
void BM_PgRawWorkstationSaves(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<SavingCompany>();
        std::vector<std::unique_ptr<PgConn>> conns;
        for (int w = 0; w < kWorkstations; ++w) {
            conns.push_back(std::make_unique<PgConn>(c->company.directory()));
            prepareRawSave(*conns.back());
        }
        state.ResumeTiming();
        std::vector<std::thread> threads;
        // The thread's number is captured by value, because the loop goes on changing w. Thread 1
        // saves vouchers 501 to 1,000 in the full size, so the ranges do not overlap.
        for (int w = 0; w < kWorkstations; ++w)
            threads.emplace_back([&, w] {
                for (int i = 0; i < savesPerWorkstation(); ++i)
                    rawSave(*conns[w], 1 + w * savesPerWorkstation() + i);
            });
        for (auto& t : threads)
            t.join();
        state.PauseTiming();
        // Closes the sessions before their database is removed with the company.
        conns.clear();
        c.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kWorkstations * savesPerWorkstation());
}

// --- reads over a million rows -------------------------------------------------------

// One company for the reads: the big table of the engine benchmarks and the
// GL history, both filled by COPY, and the history window over it.
struct ReadCompany {
    // The order of these members matters: they are built from the top and destroyed from the
    // bottom, so the window goes first, then the connection, then the company.
    test::TestCompany company{Backend::PostgreSQL};
    PgConn raw{company.directory()};
    std::unique_ptr<ledger::TfrmGLHistory> window;

    ReadCompany() {
        // Both columns of the index run downwards, which is the order the raw first-page query
        // asks for.
        engine::TableDef big;
        big.name = "Big";
        big.add("ID", engine::FieldType::Integer, true)
            .add("GroupNo", engine::FieldType::Integer)
            .str("Name", 30)
            .add("Amount", engine::FieldType::Currency)
            .add("TransDate", engine::FieldType::Date)
            .add("Qty", engine::FieldType::Float)
            .primary({"ID"})
            .idx("GroupNameDESC", {"GroupNo", "Name"}, false, false, {true, true});
        company.db().createTable(big);
        // The history refers to these accounts and to a sub-account, which its first-page query
        // joins.
        fillChart(company.db());
        std::string rows, history;
        for (int i = 1; i <= bigRows(); ++i) {
            // Row 1 reads 1, 1, "Name 1", 0.0100, 2024-03-15, 0.500000. With 997 groups, about a
            // thousand rows share each GroupNo in the full size, so the index's second column
            // decides much of the order.
            rows += std::to_string(i) + "\t" + std::to_string(i % 997) + "\tName " + std::to_string(i) + "\t" +
                    money((i % 10000) / 100.0) + "\t2024-03-15\t" + std::to_string(i * 0.5) + "\n";
            // Spreads the history over 2015 to 2024 and all twelve periods.
            const int year = 2015 + i % 10, period = 1 + i % 12;
            char date[16];
            // The day stays within 1 to 28, so the date exists in every month.
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, period, 1 + i % 28);
            // Accounts take turns, which gives each of the 200 the same number of rows. Every
            // third row is on sub-account 1, and amounts run from -625.00 to 623.75. Voucher
            // numbers change at each multiple of five: rows 5 to 9 share number 1001.
            history += std::to_string(1 + i % kHistoryAccounts) + "\t" +
                       (i % 3 == 0 ? std::to_string(1 + i % 3) : "\\N") + "\t\\N\t\\N\t" + std::to_string(year) +
                       "\t" + std::to_string(period) + "\tGL\tJV\t" + std::to_string(1000 + i / 5) + "\t" + date +
                       "\t" + money((i % 1000 - 500) * 1.25) + "\tLine " + std::to_string(i) + "\t" +
                       std::to_string(1 + i / 5) + "\n";
        }
        raw.copy("big (id, groupno, name, amount, transdate, qty)", rows);
        raw.copy("glhist (glaccountid, subaccount1id, subaccount2id, subaccount3id, glyear, glperiod, source, "
                 "transtype, jvnumber, transdate, amount, transdescription, jvid)",
                 history);
        // Without fresh statistics the planner could choose poor plans for tables that were filled
        // a moment ago.
        raw.exec("ANALYZE big, glhist");
        // Created last, when the rows and their statistics are in place.
        window = std::make_unique<ledger::TfrmGLHistory>();
    }
};

// Shared by all the read benchmarks and built on first use, so a run that selects none of them
// does not pay for a million rows. None of them changes the data.
std::unique_ptr<ReadCompany> reads;
ReadCompany& readCompany() {
    if (!reads)
        reads = std::make_unique<ReadCompany>();
    return *reads;
}

// Opens the table anew in each iteration and reads one field of its first 50 rows, so opening on
// the index is part of the time.
void BM_PgTableFirstPage(benchmark::State& state) {
    ReadCompany& c = readCompany();
    for (auto _ : state) {
        engine::Table t(c.company.db(), "Big");
        t.setIndexName("GroupNameDESC");
        t.open();
        for (int n = 0; n < 50 && !t.eof(); ++n) {
            benchmark::DoNotOptimize(t.fieldByName("Name").asString());
            // Does not step past the 50th row, which could fetch rows the raw query's LIMIT 50
            // does not.
            if (n < 49)
                t.next();
        }
        t.close();
    }
}

void BM_PgRawTableFirstPage(benchmark::State& state) {
    ReadCompany& c = readCompany();
    c.raw.prepare("firstpage", "SELECT * FROM big ORDER BY groupno DESC NULLS LAST, name DESC NULLS LAST LIMIT 50");
    for (auto _ : state) {
        PGresult* r = c.raw.run("firstpage", {});
        // Column 2 is the name, after id and groupno. It is converted to a QString because our
        // side yields one too.
        for (int i = 0; i < PQntuples(r); ++i)
            benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(r, i, 2)));
        PQclear(r);
    }
}

void BM_PgHistoryFirstPage(benchmark::State& state) {
    ReadCompany& c = readCompany();
    // Taken once before the loop: the window and its grid stay open, and each iteration works
    // through the same model.
    const QAbstractItemModel& model = *c.window->DBGrid1->model();
    for (auto _ : state) {
        // Passing the entry again in each iteration is the timed reload of the window's history.
        c.window->cboMaxChange(kMaxEntry);
        // The rows are counted after the change, as the model may hold fewer than 30 or far more.
        const int rows = std::min(model.rowCount(), kVisibleRows);
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < model.columnCount(); ++col)
                benchmark::DoNotOptimize(model.index(r, col).data());
    }
}

void BM_PgRawHistoryFirstPage(benchmark::State& state) {
    ReadCompany& c = readCompany();
    // Fetches the names of the account and of the three sub-accounts along with each row. The left
    // joins keep rows whose sub-accounts are null, and glhistid at the end of the order settles
    // ties between lines of one voucher.
    c.raw.prepare("history",
                  "SELECT h.*, g.glaccount, g.accountname, g.accounttype, s1.subaccount, s1.subaccountname, "
                  "s2.subaccount, s2.subaccountname, s3.subaccount, s3.subaccountname FROM glhist h "
                  "LEFT JOIN glaccnt g ON g.glaccountid = h.glaccountid "
                  "LEFT JOIN glacsub1 s1 ON s1.subaccountid = h.subaccount1id "
                  "LEFT JOIN glacsub2 s2 ON s2.subaccountid = h.subaccount2id "
                  "LEFT JOIN glacsub3 s3 ON s3.subaccountid = h.subaccount3id "
                  "ORDER BY h.glyear DESC NULLS LAST, h.glperiod DESC NULLS LAST, h.transdate DESC NULLS LAST, "
                  "h.jvnumber DESC NULLS LAST, h.glhistid DESC NULLS LAST "
                  "LIMIT 30");
    for (auto _ : state) {
        PGresult* r = c.raw.run("history", {});
        for (int i = 0; i < PQntuples(r); ++i)
            for (int col = 0; col < PQnfields(r); ++col)
                benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(r, i, col)));
        PQclear(r);
    }
}

// One text for both sides. PostgreSQL folds unquoted names to lower case, so it fits the raw
// connection unchanged.
const char* kSum = "SELECT GLAccountID, SUM(Amount) AS Total FROM GLHist GROUP BY GLAccountID ORDER BY GLAccountID";

void BM_PgAccountSums(benchmark::State& state) {
    ReadCompany& c = readCompany();
    for (auto _ : state) {
        engine::Query q(c.company.db());
        q.setSql(kSum);
        q.open();
        int n = 0;
        for (q.first(); !q.eof(); q.next(), ++n)
            benchmark::DoNotOptimize(q.fieldByName("Total").asCurrency());
        // Every account of the chart has history, so a count other than 200 means that groups were
        // lost or split.
        if (n != kHistoryAccounts)
            state.SkipWithError("accounts missing");
    }
}

void BM_PgRawAccountSums(benchmark::State& state) {
    ReadCompany& c = readCompany();
    c.raw.prepare("sums", kSum);
    for (auto _ : state) {
        PGresult* r = c.raw.run("sums", {});
        for (int i = 0; i < PQntuples(r); ++i)
        {
            Currency total;
            // The text is parsed into a Currency because our side delivers one; otherwise the
            // baseline would skip that conversion.
            Currency::parse(QString::fromLatin1(PQgetvalue(r, i, 1)), &total);
            benchmark::DoNotOptimize(total);
        }
        PQclear(r);
    }
}

// The table is opened once outside the loop, so an iteration measures one key lookup and one field
// read.
void BM_PgFindKey(benchmark::State& state) {
    ReadCompany& c = readCompany();
    engine::Table t(c.company.db(), "Big");
    t.open();
    // The raw benchmark uses the same seed and range, so both look up the same sequence of keys.
    // The range matches the ids filled in, so each key exists.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(1, bigRows());
    for (auto _ : state) {
        if (!t.findKey({pick(random)}))
            state.SkipWithError("key not found");
        benchmark::DoNotOptimize(t.fieldByName("Name").asString());
    }
}

void BM_PgRawFindKey(benchmark::State& state) {
    ReadCompany& c = readCompany();
    c.raw.prepare("findkey", "SELECT * FROM big WHERE id = $1");
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(1, bigRows());
    for (auto _ : state) {
        PGresult* r = c.raw.run("findkey", {std::to_string(pick(random))});
        // The id is the primary key, so exactly one row must come back.
        if (PQntuples(r) != 1)
            state.SkipWithError("key not found");
        benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(r, 0, 2)));
        PQclear(r);
    }
}

}  // namespace

// Two sizes of the same work: if posting grows in proportion, the second takes about ten times as
// long as the first. The comparison in main uses the larger one.
BENCHMARK(BM_PgPostVouchers)
    ->Arg(postedVouchers() / 10)
    ->Arg(postedVouchers())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PgRawPosting)->Arg(postedVouchers())->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PgSaveVouchers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PgRawSaves)->Unit(benchmark::kMillisecond)->Iterations(1);
// Measured by the clock on the wall, because the work is done in other threads and the main
// thread's processor time would miss it. This adds "/real_time" to the name.
BENCHMARK(BM_PgWorkstationSaves)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PgRawWorkstationSaves)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
// No iteration count here: these reads leave the data unchanged, so the library can repeat them
// until the time is steady.
BENCHMARK(BM_PgTableFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PgRawTableFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PgHistoryFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgRawHistoryFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgAccountSums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgRawAccountSums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgFindKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PgRawFindKey)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Returns 0, so a run without a server counts as skipped and not as failed.
    if (qEnvironmentVariableIsEmpty("VORLIX_TEST_PG")) {
        std::printf("pg_server_bench: skipped, no server given (VORLIX_TEST_PG; scripts/bench.sh --pg starts one)\n");
        return 0;
    }
    // Lets the window work without a display, unless the caller has already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before the first window, which readCompany creates during the run.
    QApplication app(argc, argv);
    // The names must match the registered ones exactly, with argument and iterations:
    // "BM_PgPostVouchers/20000/iterations:1" in the full size.
    const std::string posting = "BM_PgPostVouchers/" + std::to_string(postedVouchers()) + "/iterations:1";
    const std::string raw = "BM_PgRawPosting/" + std::to_string(postedVouchers()) + "/iterations:1";
    // Each entry pairs one of our benchmarks with its raw baseline and the share of the baseline's
    // pace it has to keep, from 0.30 for posting and saving to 0.50 for the sums and key lookups.
    // The result becomes the program's exit code.
    const int rc = bench::runInterleavedComparisons(
        argc, argv,
        {{"pg-posting", posting, raw, 0.30},
         {"pg-save-one-voucher", "BM_PgSaveVouchers/iterations:1", "BM_PgRawSaves/iterations:1", 0.30},
         {"pg-four-workstations", "BM_PgWorkstationSaves/iterations:1/real_time",
          "BM_PgRawWorkstationSaves/iterations:1/real_time", 0.30},
         {"pg-table-first-page-1M", "BM_PgTableFirstPage", "BM_PgRawTableFirstPage", 0.33},
         {"pg-gl-history-first-page-1M", "BM_PgHistoryFirstPage", "BM_PgRawHistoryFirstPage", 0.33},
         {"pg-account-sums-1M", "BM_PgAccountSums", "BM_PgRawAccountSums", 0.50},
         {"pg-findkey-1M", "BM_PgFindKey", "BM_PgRawFindKey", 0.50}});
    reads.reset();  // the window goes before the application
    return rc;
}
