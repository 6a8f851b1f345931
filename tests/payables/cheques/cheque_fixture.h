// Unnumbered cheques of the Dollar bank: Alpha with 17 lines, Beta with 2 and
// Gamma with 33 (vendor-name order Alpha, Beta, Gamma), and one of the Euro bank.
#pragma once

#include "../payments/appayment_fixture.h"

namespace vorlix::test {

// The constructor fills the database, so each test starts from the same four cheques.
class ChequeRunTest : public APPaymentTest {
  protected:
    static inline const QDate kDate{2024, 3, 5};

    ChequeRunTest() {
        addVendor(4, "V4", "Gamma");
        // Runs on across the cheques, so no invoice is paid twice: Alpha gets 1 to 17, Gamma 18 to
        // 50, Beta 51 and 52.
        int invoice = 1;
        // Cheque, vendor, lines. Gamma has the middle ChequeID, so a run sorted by ID instead of
        // vendor name would show. Amounts are 100 times the ID: 1000 for Alpha.
        for (auto [cheque, vendor, lines] : {std::tuple{10, 1, 17}, {11, 4, 33}, {12, 2, 2}}) {
            addUnnumbered(cheque, vendor, 1, 100.0 * cheque);
            for (int seq = 1; seq <= lines; ++seq, ++invoice) {
                addDueInvoice(invoice, vendor, 1000, QDate(2024, 2, 1));
                addPaymentLine(cheque, seq, invoice, seq);
            }
        }
        // Bank 3, so a run for bank 1 must leave this cheque alone.
        addUnnumbered(20, 3, 3, 50);
    }
    void addUnnumbered(qint64 id, qint64 vendor, qint64 bank, double amount) {
        insert("APCheq", {{"ChequeID", id},
                          {"ChequeNo", QVariant()},
                          {"VendorID", vendor},
                          {"BankID", bank},
                          {"GLYear", 2024},
                          {"GLPeriod", 3},
                          {"ChequeDate", kDate},
                          {"ChequeAmount", money(amount)},
                          {"Reconciled", false},
                          {"Posted", false},
                          {"Void", false},
                          {"PaidBy", 2}});
    }
    // One text per cheque, such as "10 500", with "-" for a missing number.
    QStringList numbers() { return rows("SELECT ChequeID, ChequeNo FROM APCheq ORDER BY ChequeID"); }
};

}  // namespace vorlix::test
