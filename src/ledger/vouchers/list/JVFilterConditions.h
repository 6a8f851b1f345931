// The condition texts of the ledger's filter dialogs: the JV list's table
// filter and the GL history's WHERE line. Every criterion becomes one
// parenthesised condition (two for an AP or AR source) and they are joined with
// " AND " in a fixed order. Text values are quoted, an inner quote doubled.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlix::ledger {

// Index of the source list of both dialogs; NoSource when nothing is chosen.
enum SourceChoice { NoSource = -1, APInvoices, APPayments, ARInvoices, ARPayments, GLVouchers, InvAdjustments };

// The items of the source list as shown: the English items through the
// catalogue, with the first, fifth and sixth in their fixed Spanish wording.
QStringList sourceChoiceItems();

// 'text' with every inner ' doubled.
QString quotedText(const QString& text);
// "(Source = 'AP') AND (TransType = 'Inv')"; empty for NoSource.
QString sourceCondition(int source);

enum class YesNoAll { All, Yes, No };

struct JVFilterCriteria {
    int source = NoSource;
    YesNoAll posted = YesNoAll::All;
    YesNoAll recurring = YesNoAll::All;
    QDate dateFrom, dateTo;  // null: no bound

    bool any() const;
};
// The JV list's filter expression; empty when no criterion is set.
QString jvFilterExpression(const JVFilterCriteria& criteria);

struct GLHistoryFilterCriteria {
    qint64 glAccountId = 0;  // 0: every account
    qint64 subAccount1Id = 0, subAccount2Id = 0, subAccount3Id = 0;
    int source = NoSource;
    std::optional<int> year;    // nullopt: All
    std::optional<int> period;  // nullopt: All
    int accountType = 0;        // 1 Asset .. 5 Equity; 0: every type

    bool any() const;
};
// "WHERE (H.GLAccountID = 12) AND ..."; empty when no criterion is set.
QString glHistoryConditionLine(const GLHistoryFilterCriteria& criteria);

}  // namespace vorlix::ledger
