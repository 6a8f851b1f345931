// What the AutoCreate batch checks before it writes anything: the period and
// payment date against the company settings, in the order the user is told,
// and the bank every payment of the batch is drawn on.
#pragma once

#include "ledger/common/FiscalPeriods.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

enum class BatchFocus { Currency, ChequeDate, Period, Year };

struct BatchRefusal {
    BatchFocus focus;
    QString message;
    bool warningOnly = false;  // OK/Cancel with Cancel the default: OK goes on
};

// Warnings the user has already let pass in this OK.
struct BatchWarningsAnswered {
    bool period = false, futureDate = false;
};

// The first reason not to run the batch with this period and payment date;
// nullopt when it may run (the bank is checked apart, last).
std::optional<BatchRefusal> checkBatchInputs(const ledger::FiscalPeriod& period, const QDate& chequeDate,
                                             const ledger::CompanyPeriods& company, const QDate& today,
                                             const BatchWarningsAnswered& answered = {});

// The first bank by name whose currency is `currencyId`; nullopt when none.
std::optional<qint64> firstBankOfCurrency(engine::Database& db, qint64 currencyId);

// Shown when the currency has no bank.
QString noBankMessage();

}  // namespace vorlix::payables
