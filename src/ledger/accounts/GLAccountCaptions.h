// How the ledger's lists and reports show an account key, a period and a
// posting's source. Shared by the voucher report, GL history, GL totals and
// the budget list and their exports.
#pragma once

#include <QString>

namespace vorlix::engine {
class Dataset;
class Field;
}  // namespace vorlix::engine

namespace vorlix::ledger {

// The account key by number: "1000-01-02-03"; an absent level followed by a
// present one shows as "- " (account 1000 with only sub-account 2 = 05: "1000- -05",
// only sub-account 3 = 7: "1000- - -7").
QString GLAccountwSubs(const QString& account, const QString& sub1, const QString& sub2, const QString& sub3);
// The account name, then " - " and each sub-account name that is set.
QString AccountNamewSubs(const QString& name, const QString& sub1, const QString& sub2, const QString& sub3);
// "3/2021": period and year without leading zeros.
QString Periodppyyyy(int period, int year);
// Source, a blank and the type ("GL JVR"); "AP Chq" shows as "AP Pmt".
QString SourceType(const QString& source, const QString& transType);

// Sets the calculated fields GLAccountwSubs and AccountNamewSubs of the current
// row from its GLAccount, AccountName, SubAccount1..3 and SubAccount1Name..3Name.
void setAccountCaptions(engine::Dataset& row);
// The same with the fields found once: for a dataset whose rows are calculated
// one after another (valid until the dataset opens again).
class AccountCaptionFields {
public:
    explicit AccountCaptionFields(engine::Dataset& data);
    void set() const;  // of the current row

private:
    engine::Field *account_, *sub1_, *sub2_, *sub3_, *name_, *sub1Name_, *sub2Name_, *sub3Name_;
    engine::Field *key_, *names_;
};
// Adds the two calculated fields above (string 28 and 89) to a dataset before it opens.
void addAccountCaptionFields(engine::Dataset& data);

}  // namespace vorlix::ledger
