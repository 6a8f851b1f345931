/*
 * Turns the choices of two filter dialogs into condition texts. Both builders collect their
 * conditions in a list, join it with AND and share sourceCondition(); one gives a bare expression,
 * the other a whole WHERE line. The account conditions of the latter use the alias H, which the
 * query around them must define.
 */
#include "ledger/vouchers/list/JVFilterConditions.h"

#include "ui/language/Translate.h"

namespace vorlix::ledger {

namespace {

// The pair has no brackets around it, which is enough as long as conditions are joined only with
// AND.
QString twoPartCondition(const char* source, const char* transType) {
    return "(Source = " + quotedText(source) + ") AND (TransType = " + quotedText(transType) + ")";
}

QString flagCondition(const char* field, YesNoAll choice) {
    return QString("(%1 = %2)").arg(field, choice == YesNoAll::Yes ? "true" : "false");
}

}  // namespace

QStringList sourceChoiceItems() {
    // The order must follow SourceChoice, since the index of the chosen item is the source value.
    return {QStringLiteral("Facturas AP"), _("AP Payments"), _("AR Invoices"),
            _("AR Payments"), QStringLiteral("Libro Mayor"), QStringLiteral("Ajustes Inventario")};
}

QString quotedText(const QString& text) {
    QString doubled = text;
    // O'Brien becomes 'O''Brien', so the inner quote does not end the text.
    doubled.replace('\'', "''");
    return "'" + doubled + "'";
}

QString sourceCondition(int source) {
    switch (source) {
    case APInvoices:
        return twoPartCondition("AP", "Inv");
    case APPayments:
        return twoPartCondition("AP", "Chq");
    case ARInvoices:
        return twoPartCondition("AR", "Inv");
    case ARPayments:
        return twoPartCondition("AR", "Pmt");
    case GLVouchers:
        return "(Source = " + quotedText("GL") + ")";
    case InvAdjustments:
        return "(Source = " + quotedText("IN") + ")";
    // The builders leave out only NoSource, so a new source needs its own case here, or an empty
    // condition would land between two ANDs.
    default:
        return {};
    }
}

bool JVFilterCriteria::any() const {
    return source != NoSource || posted != YesNoAll::All || recurring != YesNoAll::All || dateFrom.isValid() ||
           dateTo.isValid();
}

QString jvFilterExpression(const JVFilterCriteria& criteria) {
    QStringList conditions;
    if (criteria.source != NoSource)
        conditions << sourceCondition(criteria.source);
    if (criteria.posted != YesNoAll::All)
        conditions << flagCondition("Posted", criteria.posted);
    if (criteria.recurring != YesNoAll::All)
        conditions << flagCondition("Recurring", criteria.recurring);
    // An invalid date gives an empty text here, which the branches below never use.
    const QString from = quotedText(criteria.dateFrom.toString("yyyy-MM-dd"));
    const QString to = quotedText(criteria.dateTo.toString("yyyy-MM-dd"));
    // BETWEEN includes both end dates.
    if (criteria.dateFrom.isValid() && criteria.dateTo.isValid())
        conditions << "(TransDate BETWEEN " + from + " AND " + to + ")";
    else if (criteria.dateFrom.isValid())
        conditions << "(TransDate >= " + from + ")";
    else if (criteria.dateTo.isValid())
        conditions << "(TransDate <= " + to + ")";
    return conditions.join(" AND ");
}

bool GLHistoryFilterCriteria::any() const {
    // Must agree with the tests in glHistoryConditionLine(): a type outside 1 to 5 counts as no
    // criterion in both. If this answered true with no condition added, a bare "WHERE " would
    // result.
    return glAccountId > 0 || subAccount1Id > 0 || subAccount2Id > 0 || subAccount3Id > 0 || source != NoSource ||
           year.has_value() || period.has_value() || (accountType >= 1 && accountType <= 5);
}

QString glHistoryConditionLine(const GLHistoryFilterCriteria& criteria) {
    if (!criteria.any())
        return {};
    QStringList conditions;
    if (criteria.glAccountId > 0)
        conditions << QString("(H.GLAccountID = %1)").arg(criteria.glAccountId);
    const qint64 subAccounts[] = {criteria.subAccount1Id, criteria.subAccount2Id, criteria.subAccount3Id};
    // Level 0 stands for SubAccount1ID, so subAccount2Id = 7 gives "(H.SubAccount2ID = 7)".
    for (int level = 0; level < 3; ++level)
        if (subAccounts[level] > 0)
            conditions << QString("(H.SubAccount%1ID = %2)").arg(level + 1).arg(subAccounts[level]);
    if (criteria.source != NoSource)
        conditions << sourceCondition(criteria.source);
    // Year and period are tested for presence, not for being above 0 as the ids are, so a 0 set
    // here does filter.
    if (criteria.year)
        conditions << QString("(GLYear = %1)").arg(*criteria.year);
    if (criteria.period)
        conditions << QString("(GLPeriod = %1)").arg(*criteria.period);
    if (criteria.accountType >= 1 && criteria.accountType <= 5)
        conditions << QString("(AccountType = %1)").arg(criteria.accountType);
    return "WHERE " + conditions.join(" AND ");
}

}  // namespace vorlix::ledger
