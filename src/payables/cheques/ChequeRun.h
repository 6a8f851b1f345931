// One run of printed cheques for a bank: the unnumbered cheque payments in
// vendor-name order with their invoice lines, the forms they print on (a
// cheque, then a "VOID" continuation form for every further 16 lines, each
// using up a number), the numbers stored on the payments and their reset.
//
// Numbers are stored for the whole run in one transaction, so that a failure
// leaves no payment numbered; reset() clears them when the printout was not good.
#pragma once

#include "engine/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vorlix::engine {
class Database;
}

namespace vorlix::payables {

struct ChequeLine {
    QString invoiceNo;
    QDate invoiceDate;
    engine::Currency amount;
};

struct ChequePayment {
    qint64 chequeId = 0;
    QString vendorName, addressLine1, addressLine2, cityStateZip, country, currencyName;
    QDate date;
    engine::Currency amount;
    std::vector<ChequeLine> lines;
};

// One printed form. A cheque shows its own number; a continuation form uses
// up `number` and shows the number of the cheque whose lines it continues.
struct ChequeForm {
    const ChequePayment* payment = nullptr;
    bool continuation = false;
    qint64 number = 0;
    qint64 shownNumber = 0;
    int firstLine = 0;  // index into the payment's lines
    int lineCount = 0;
};

// City, ", " and state when there is one, five blanks and the zip when there is one.
QString cityStateZip(const QString& city, const QString& state, const QString& zip);

class ChequeRun {
  public:
    static constexpr int kStubRows = 16;
    static constexpr qint64 kLargestNumber = 99999999;  // the eight characters of ChequeNo

    // Reads the run of `bankId`; `db` must outlive this object.
    ChequeRun(engine::Database& db, qint64 bankId);

    const std::vector<ChequePayment>& payments() const { return payments_; }

    // The forms of a run numbered from `firstNumber`, in print order.
    std::vector<ChequeForm> forms(qint64 firstNumber) const;
    // False when a form of the run would take a number past kLargestNumber.
    bool fits(qint64 firstNumber) const;
    // The numbers of the run already stored on other payments of the bank.
    QStringList usedNumbers(qint64 firstNumber) const;

    // Stores every cheque's number; all or none. Throws the engine's error.
    void store(const std::vector<ChequeForm>& forms);
    // Clears the numbers of every payment of the run; `step` after each.
    void reset(const std::function<void()>& step = {});

  private:
    engine::Database& db_;
    qint64 bankId_;
    std::vector<ChequePayment> payments_;
};

}  // namespace vorlix::payables
