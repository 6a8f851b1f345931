// Several workstations saving vouchers at once while one of them posts: no
// voucher or line lost, no number given twice, every line in the ledger once.
#include "ledger/vouchers/posting/JVPosting.h"
#include "support/company/VoucherEntry.h"
#include "../jv_entry_fixture.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace vorlix::test {
namespace {

using engine::Backend;
using engine::Currency;

// Runs a set of saver threads against one posting thread, each with a connection of its own to the
// same books, and then counts what reached the tables. The connections are opened on the main
// thread before the first worker starts. Savers count themselves out through an atomic counter,
// which tells the poster when to stop, and errors reach the main thread through an atomic flag.
// Once the threads are joined, one last posting pass picks up the remainder, so the totals can be
// compared with exact figures.
constexpr int kVouchersEach = 15;

// What a user answers with Retry: a lock held longer than the wait while the
// machine is busy. Anything else is a fault.
bool isLockRefusal(const engine::EngineError& e) {
    return e.code() == engine::RecordLocked || e.code() == engine::TableLockRefused ||
           e.code() == engine::TableInUse;
}

// Runs `action`, again after a lock refusal, as a user pressing Retry would.
template <class Action>
void withRetry(Action action) {
    // Has no condition because a pass either returns, throws or moves on to the next attempt. The
    // action starts over from its beginning each time, without a pause.
    for (int attempt = 1;; ++attempt) {
        try {
            action();
            return;
        } catch (const engine::EngineError& e) {
            // The 50th refusal is rethrown like any other fault, so a lock that is never released
            // fails the test instead of hanging it.
            if (!isLockRefusal(e) || attempt == 50)
                throw;
        }
    }
}

class Workstations : public ::testing::TestWithParam<std::tuple<Backend, int>> {
protected:
    Workstations() : f(std::get<0>(GetParam())) {}
    int workstations() const { return std::get<1>(GetParam()); }
    JVEntryFixture f;
};

TEST_P(Workstations, SaveAndPostAtOnceLosingNothing) {
    std::vector<std::unique_ptr<VoucherEntry>> entries;
    for (int w = 0; w < workstations(); ++w)
        entries.push_back(std::make_unique<VoucherEntry>(f.company.server().openAnother()));
    engine::Database& poster = f.company.server().openAnother();

    // Set to the full number before a thread runs; counting up from inside the threads could let
    // the poster see 0 and leave early.
    std::atomic<int> saving{workstations()};
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < workstations(); ++w)
        threads.emplace_back([&, w] {
            try {
                for (int i = 0; i < kVouchersEach; ++i)
                    withRetry([&] {
                        // The day is 1 + i, so 15 vouchers run from 1 to 15 March; more than 31
                        // each would give invalid dates.
                        entries[w]->save(2024, 3, QDate(2024, 3, 1 + i), QString("W%1 #%2").arg(w).arg(i),
                                         {{1, {}, {}, {}, Currency::fromDouble(10), "debit"},
                                          {2, {}, {}, {}, Currency::fromDouble(-10), "credit"}});
                    });
            } catch (const engine::EngineError& e) {
                std::fprintf(stderr, "saver %d: %d %s\n", w, e.code(), e.message().toUtf8().constData());
                failed = true;
            } catch (...) {
                failed = true;
            }
            // Stands after the handlers so that a failed saver is counted out too; otherwise the
            // poster would loop forever and the join would never return.
            --saving;
        });
    auto postAll = [&] {
        f.company.dialogs().answer(ui::Answer::Cancel);  // a lock held by a saver: try again later
        ledger::JVPosting posting(poster);
        // A refused lock is no exception, so withRetry returns normally and the poster's loop
        // tries again after its 20 ms sleep.
        if (posting.lockTables())
            posting.postAll();
    };
    threads.emplace_back([&] {
        try {
            while (saving > 0) {
                withRetry(postAll);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        } catch (const engine::EngineError& e) {
            std::fprintf(stderr, "poster: %d %s\n", e.code(), e.message().toUtf8().constData());
            failed = true;
        } catch (...) {
            failed = true;
        }
    });
    for (auto& t : threads)
        t.join();
    ASSERT_FALSE(failed);
    // Vouchers saved after the poster's last pass are still unposted here.
    withRetry(postAll);

    // With 4 workstations this is 60 vouchers, hence 120 lines and 600 in period 3 of account 1.
    const qint64 saved = qint64(workstations()) * kVouchersEach;
    auto count = [&](const QString& sql) { return f.count(sql, 0); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV"), saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT JVID FROM JV) x"), saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT JVNumber FROM JV) x"), saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JVDet"), 2 * saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM JV WHERE Posted = false"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLHist"), 2 * saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DISTINCT JVID FROM GLHist) x"), saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GLActual WHERE GLAccountID = 1 AND Amount3 = " +
                    QString::number(10 * saved)),
              1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Workstations,
                         ::testing::Combine(::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                                            ::testing::Values(4, 8)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Backend::SQLite ? "SQLite"
                                                                                             : "PostgreSQL") +
                                    "_" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace vorlix::test
