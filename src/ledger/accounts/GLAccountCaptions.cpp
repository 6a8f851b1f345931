/*
 * Turns account numbers, names, periods and sources into display texts. The string functions stand
 * alone; AccountCaptionFields feeds two of them from a dataset row and writes the results to its
 * calculated fields. Those fields come from addAccountCaptionFields, which therefore has to run
 * before the field pointers are looked up.
 */
#include "ledger/accounts/GLAccountCaptions.h"

#include "engine/Dataset.h"
#include "engine/Field.h"
#include "ui/language/Translate.h"

#include <charconv>

namespace vorlix::ledger {

// These are built in one piece: the history windows compute them for every row they show.
QString GLAccountwSubs(const QString& account, const QString& sub1, const QString& sub2, const QString& sub3) {
    if (sub1.isEmpty() && sub2.isEmpty() && sub3.isEmpty())
        return account;
    QString key;
    // Six is enough for the separators: the longest case is two placeholders of two characters and
    // one dash, five in all.
    key.reserve(account.size() + 6 + sub1.size() + sub2.size() + sub3.size());
    key += account;
    if (!sub1.isEmpty()) {
        key += u'-';
        key += sub1;
    } else if (!sub2.isEmpty() || !sub3.isEmpty()) {
        // An empty sub-account before a filled one keeps its place: 1000 with only sub2 20 gives
        // 1000- -20, and with only sub3 30 it gives 1000- - -30.
        key += QLatin1String("- ");
    }
    if (!sub2.isEmpty()) {
        key += u'-';
        key += sub2;
    } else if (!sub3.isEmpty()) {
        key += QLatin1String("- ");
    }
    if (!sub3.isEmpty()) {
        key += u'-';
        key += sub3;
    }
    return key;
}

QString AccountNamewSubs(const QString& name, const QString& sub1, const QString& sub2, const QString& sub3) {
    const QString* subs[] = {&sub1, &sub2, &sub3};
    qsizetype size = name.size();
    // Each filled name adds three characters for its separator: Cash, North and East make 4 + 8 +
    // 7 = 19.
    for (const QString* sub : subs)
        size += sub->isEmpty() ? 0 : 3 + sub->size();
    if (size == name.size())
        return name;
    QString text;
    text.reserve(size);
    text += name;
    for (const QString* sub : subs)
        if (!sub->isEmpty()) {
            text += QLatin1String(" - ");
            text += *sub;
        }
    return text;
}

QString Periodppyyyy(int period, int year) {
    char text[24];  // two ints of at most 11 characters and the slash
    char* slash = std::to_chars(text, text + 11, period).ptr;
    *slash = '/';
    // to_chars writes no terminator, so the length is taken from the end pointer; it does not pad
    // either, so period 3 of 2024 gives 3/2024.
    const char* end = std::to_chars(slash + 1, text + sizeof text, year).ptr;
    return QString::fromLatin1(text, end - text);
}

QString SourceType(const QString& source, const QString& transType) {
    // Only this pair is renamed; AR with Chq stays AR Chq.
    if (source == QLatin1String("AP") && transType == QLatin1String("Chq"))
        return QStringLiteral("AP Pmt");
    QString shown;
    shown.reserve(source.size() + 1 + transType.size());
    shown += source;
    shown += u' ';
    shown += transType;
    return shown;
}

void setAccountCaptions(engine::Dataset& row) {
    // This looks up ten fields by name on each call; a caller with many rows can keep one
    // AccountCaptionFields and call set() per row.
    AccountCaptionFields(row).set();
}

AccountCaptionFields::AccountCaptionFields(engine::Dataset& data)
    : account_(&data.fieldByName("GLAccount")),
      sub1_(&data.fieldByName("SubAccount1")),
      sub2_(&data.fieldByName("SubAccount2")),
      sub3_(&data.fieldByName("SubAccount3")),
      name_(&data.fieldByName("AccountName")),
      sub1Name_(&data.fieldByName("SubAccount1Name")),
      sub2Name_(&data.fieldByName("SubAccount2Name")),
      sub3Name_(&data.fieldByName("SubAccount3Name")),
      key_(&data.fieldByName("GLAccountwSubs")),
      names_(&data.fieldByName("AccountNamewSubs")) {}

void AccountCaptionFields::set() const {
    key_->setValue(GLAccountwSubs(account_->asString(), sub1_->asString(), sub2_->asString(), sub3_->asString()));
    names_->setValue(
        AccountNamewSubs(name_->asString(), sub1Name_->asString(), sub2Name_->asString(), sub3Name_->asString()));
}

void addAccountCaptionFields(engine::Dataset& data) {
    data.addCalculatedField({"GLAccountwSubs", engine::FieldType::String, 28});
    data.addCalculatedField({"AccountNamewSubs", engine::FieldType::String, 89});
}

}  // namespace vorlix::ledger
