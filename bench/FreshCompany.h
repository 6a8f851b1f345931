// What the import and posting benchmarks share: a fresh company folder for each
// iteration, made and removed outside the time, and the rows done checked.
#pragma once

#include "engine/Database.h"
#include "engine/Session.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <memory>

namespace vorlix::bench {

// An open company of no tables in a folder of its own.
struct EmptyCompany {
    QTemporaryDir dir;
    engine::Session session;
    engine::Database db{session};
    EmptyCompany() {
        db.setDirectory(dir.path());
        db.open();
    }
};

// Times `work(company)`, which returns the rows it wrote or posted, on a fresh
// Company each iteration; a count other than `rows` fails the run with `shortfall`.
template <class Company, class Work>
void timeOnFreshCompany(benchmark::State& state, qint64 rows, const char* shortfall, Work work) {
    for (auto _ : state) {
        state.PauseTiming();
        auto company = std::make_unique<Company>();
        state.ResumeTiming();
        const qint64 written = work(*company);
        state.PauseTiming();
        if (written != rows)
            state.SkipWithError(shortfall);
        company.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

}  // namespace vorlix::bench
