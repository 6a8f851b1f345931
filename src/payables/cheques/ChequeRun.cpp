/*
 * Collects a bank's unnumbered cheque payments, lays them out on numbered forms and writes or
 * clears the numbers in APCheq. The constructor reads everything once into payments_, and the
 * other methods work from that snapshot, not from a fresh read. forms() is the one place where
 * numbers are given out; fits() and usedNumbers() call it to test a first number before store() is
 * handed the same layout. reset() undoes store() by payment id.
 */
#include "payables/cheques/ChequeRun.h"

#include "engine/EngineError.h"
#include "engine/Query.h"
#include "engine/Transaction.h"

#include <set>
#include <unordered_map>

namespace vorlix::payables {

QString cityStateZip(const QString& city, const QString& state, const QString& zip) {
    QString text = city;
    if (!state.isEmpty())
        text += ", " + state;
    if (!zip.isEmpty())
        text += "     " + zip;
    return text;
}

// Two queries with the same WHERE fill the run: first the payments, then their invoice lines.
// PaidBy 2 is the cheque method, and a null ChequeNo means not yet printed. The currency join is
// an outer one, so a vendor without a currency still gets its cheque.
ChequeRun::ChequeRun(engine::Database& db, qint64 bankId) : db_(db), bankId_(bankId) {
    engine::Query q(db);
    q.sql = {"SELECT C.ChequeID, C.ChequeDate, C.ChequeAmount, V.VendorName, V.AddressLine1, V.AddressLine2,",
             "V.City, V.StateProv, V.ZipCode, V.Country, Y.CurrencyName FROM APCheq C",
             "INNER JOIN Vendor V ON C.VendorID = V.VendorID",
             "LEFT OUTER JOIN Currency Y ON Y.CurrencyID = V.CurrencyID",
             "WHERE (C.PaidBy = 2) AND (C.ChequeNo IS NULL) AND (C.BankID = :SelectedBankID)",
             "ORDER BY V.VendorName, V.VendorNo, C.ChequeID"};
    q.setParam("SelectedBankID", bankId);
    q.open();
    // Maps a ChequeID to its index in payments_. An index stays good while the vector grows, where
    // a pointer would not.
    std::unordered_map<qint64, size_t> at;
    for (q.first(); !q.eof(); q.next()) {
        ChequePayment p;
        p.chequeId = q.fieldByName("ChequeID").asInteger();
        p.date = q.fieldByName("ChequeDate").asDate();
        p.amount = q.fieldByName("ChequeAmount").asCurrency();
        p.vendorName = q.fieldByName("VendorName").asString();
        p.addressLine1 = q.fieldByName("AddressLine1").asString();
        p.addressLine2 = q.fieldByName("AddressLine2").asString();
        p.cityStateZip = cityStateZip(q.fieldByName("City").asString(), q.fieldByName("StateProv").asString(),
                                      q.fieldByName("ZipCode").asString());
        p.country = q.fieldByName("Country").asString();
        p.currencyName = q.fieldByName("CurrencyName").asString();
        // The index is taken before the push, so it is the place the payment is about to get. A
        // repeated ChequeID is not added again, which would print the cheque twice.
        if (at.emplace(p.chequeId, payments_.size()).second)
            payments_.push_back(std::move(p));
    }

    engine::Query lines(db);
    lines.sql = {"SELECT L.ChequeID, I.InvoiceNo, I.InvoiceDate, L.PaymentAmount FROM APInvChq L",
                 "INNER JOIN APCheq C ON C.ChequeID = L.ChequeID",
                 "LEFT OUTER JOIN APInv I ON I.APInvoiceID = L.APInvoiceID",
                 "WHERE (C.PaidBy = 2) AND (C.ChequeNo IS NULL) AND (C.BankID = :SelectedBankID)",
                 "ORDER BY L.ChequeID, L.Seq"};
    lines.setParam("SelectedBankID", bankId);
    lines.open();
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto found = at.find(lines.fieldByName("ChequeID").asInteger());
        // The lines come from a second read, so one may belong to a payment the first read did not
        // return; it is skipped. Lines arrive in Seq order and keep it.
        if (found != at.end())
            payments_[found->second].lines.push_back({lines.fieldByName("InvoiceNo").asString(),
                                                      lines.fieldByName("InvoiceDate").asDate(),
                                                      lines.fieldByName("PaymentAmount").asCurrency()});
    }
}

// The forms point into payments_, so they must not outlive this run.
std::vector<ChequeForm> ChequeRun::forms(qint64 firstNumber) const {
    std::vector<ChequeForm> all;
    qint64 next = firstNumber;
    for (const ChequePayment& p : payments_) {
        const qint64 cheque = next;
        const int lineCount = int(p.lines.size());
        int first = 0;
        // The body runs at least once, so a payment without lines still gets its cheque, with
        // lineCount 0. From number 100, 35 lines give form 100 with 16 lines, 101 with 16 and 102
        // with 3; the last two are continuations showing 100. Exactly 16 lines need one form, and
        // the next payment starts at the next free number.
        do {
            const int count = std::min(kStubRows, lineCount - first);
            all.push_back({&p, first > 0, next++, cheque, first, count});
            first += count;
        } while (first < lineCount);
    }
    return all;
}

bool ChequeRun::fits(qint64 firstNumber) const {
    // Numbers rise by one per form, so the last is the largest. A run of three forms fits from
    // 99999997 but not from 99999998; an empty run fits from any number.
    const std::vector<ChequeForm> all = forms(firstNumber);
    return all.empty() || all.back().number <= kLargestNumber;
}

QStringList ChequeRun::usedNumbers(qint64 firstNumber) const {
    // Holds the numbers of continuation forms too, since they are used up as well.
    std::set<qint64> run;
    for (const ChequeForm& form : forms(firstNumber))
        run.insert(form.number);
    engine::Query q(db_);
    q.sql = {"SELECT ChequeNo FROM APCheq WHERE (BankID = :BankID) AND (ChequeNo IS NOT NULL)",
             "ORDER BY ChequeNo"};
    q.setParam("BankID", bankId_);
    q.open();
    QStringList used;
    for (q.first(); !q.eof(); q.next()) {
        bool number = false;
        const QString text = q.fieldByName("ChequeNo").asString().trimmed();
        // Stored numbers are text and are compared by value, so "00105" clashes with 105. Text
        // that is not a number cannot clash and is passed over.
        const qint64 value = text.toLongLong(&number);
        if (number && run.count(value))
            used << text;
    }
    return used;
}

void ChequeRun::store(const std::vector<ChequeForm>& forms) {
    engine::Transaction transaction(db_, {"APCheq"});
    engine::Query number(db_);
    number.sql = {"UPDATE APCheq SET ChequeNo = :ChequeNo WHERE ChequeID = :ChequeID AND ChequeNo IS NULL"};
    for (const ChequeForm& form : forms) {
        // A continuation's number is not stored anywhere; it only leaves a gap before the next
        // cheque's number.
        if (form.continuation)
            continue;
        number.setParam("ChequeNo", QString::number(form.number));
        number.setParam("ChequeID", form.payment->chequeId);
        // The ChequeNo IS NULL test makes the update miss a payment that was numbered or deleted
        // since the run was read. Any count but 1 throws before the commit, so the numbers already
        // set in this loop are not kept.
        if (number.execSql() != 1)
            throw engine::EngineError(engine::RecordChanged, "AP payment " +
                                                                 QString::number(form.payment->chequeId) +
                                                                 " was changed by another job during this run");
    }
    transaction.commit();
}

void ChequeRun::reset(const std::function<void()>& step) {
    engine::Query clear(db_);
    clear.sql = {"UPDATE APCheq SET ChequeNo = NULL WHERE ChequeID = :ChequeID"};
    for (const ChequePayment& p : payments_) {
        // Once its number is null, a payment matches the constructor's query again and joins the
        // bank's next run.
        clear.setParam("ChequeID", p.chequeId);
        clear.execSql();
        // Calling an empty std::function would throw, and the default argument is empty.
        if (step)
            step();
    }
}

}  // namespace vorlix::payables
