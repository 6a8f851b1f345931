/*
 * Keeps three running sums for a group or window: integers, amounts in ten-thousandths, and other
 * doubles. step adds a value to one of them, or takes it out again with Sign -1 when its row
 * leaves a window; result joins them into one answer. result also runs in mid-window as the
 * current value, so it must leave the state as it is.
 */
#include "ExactSum.h"

#include "../Currency.h"
#include "../EngineError.h"

#include <sqlite3.h>
#include <cmath>

namespace vorlix::engine::sqlite {

namespace {

// SQLite hands out this memory filled with zeros and no constructor runs, so a new field must be
// correct when it starts as zero.
struct Accumulator {
    std::int64_t integers = 0;
    std::int64_t tenThousandths = 0;
    double rest = 0;
    std::int64_t count = 0;
    bool sawReal = false;
    bool overflow = false;
};

// A double is an amount when it is the double nearest to its four-decimal form.
bool asAmount(double x, std::int64_t* units) {
    // Below 9e14 the amount stays under 9e18 ten-thousandths, which fits the 64-bit limit of about
    // 9.22e18.
    if (!std::isfinite(x) || std::abs(x) >= 9e14)
        return false;
    const Currency c = Currency::fromDouble(x);
    // 0.1 becomes 1000 units and returns as the same double; a third becomes 0.3333, which
    // differs, and so goes to the double sum.
    if (c.toDouble() != x)
        return false;
    *units = c.units();
    return true;
}

template <int Sign>
void step(sqlite3_context* context, int, sqlite3_value** args) {
    auto* a = static_cast<Accumulator*>(sqlite3_aggregate_context(context, sizeof(Accumulator)));
    if (a == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    switch (sqlite3_value_numeric_type(args[0])) {
        case SQLITE_NULL:
            return;
        case SQLITE_INTEGER:
            // The flag is only ever set, so one overflow makes the whole result an error even if
            // later values would bring the sum back.
            a->overflow |=
                __builtin_add_overflow(a->integers, Sign * sqlite3_value_int64(args[0]), &a->integers);
            break;
        default: {
            const double x = sqlite3_value_double(args[0]);
            std::int64_t units = 0;
            if (asAmount(x, &units))
                a->overflow |= __builtin_add_overflow(a->tenThousandths, Sign * units, &a->tenThousandths);
            else
                a->rest += Sign * x;
            a->sawReal = true;
        }
    }
    // NULLs have returned before this, so count is the number of values now in the sum; at zero,
    // sum() answers NULL and total() 0.0.
    a->count += Sign;
}

template <bool Total>
void result(sqlite3_context* context) {
    // Size 0 allocates nothing: the answer is null when no row ever reached step.
    auto* a = static_cast<Accumulator*>(sqlite3_aggregate_context(context, 0));
    if (a != nullptr && a->overflow) {
        sqlite3_result_error(context, "integer overflow", -1);
        return;
    }
    if (a == nullptr || a->count == 0) {
        if (Total)
            sqlite3_result_double(context, 0.0);
        else
            sqlite3_result_null(context);
        return;
    }
    if (!a->sawReal && !Total) {
        sqlite3_result_int64(context, a->integers);
        return;
    }
    // Whole units first: integers and amounts meet as ten-thousandths where they can.
    std::int64_t units = 0;
    // Integer 2 and amount 0.1 meet as 20000 + 1000 = 21000 units, giving 2.1. If that does not
    // fit, each part is turned into a double first.
    if (!__builtin_mul_overflow(a->integers, std::int64_t(10000), &units) &&
        !__builtin_add_overflow(units, a->tenThousandths, &units))
        sqlite3_result_double(context, Currency::fromUnits(units).toDouble() + a->rest);
    else
        sqlite3_result_double(
            context, double(a->integers) + Currency::fromUnits(a->tenThousandths).toDouble() + a->rest);
}

int registerOne(sqlite3* db, const char* name, void (*final)(sqlite3_context*)) {
    // final is passed twice, as the closing result and as the value of a moving window; step<-1>
    // is the inverse that windows need.
    return sqlite3_create_window_function(db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                          nullptr, step<1>, final, final, step<-1>, nullptr);
}

}  // namespace

int registerExactSum(sqlite3* db) {
    const int rc = registerOne(db, "sum", result<false>);
    return rc == SQLITE_OK ? registerOne(db, "total", result<true>) : rc;
}

}  // namespace vorlix::engine::sqlite
