#include "ledger/accounts/GLAccountCaptions.h"

#include "engine/Dataset.h"
#include "engine/Field.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

QString GLAccountwSubs(const QString& account, const QString& sub1, const QString& sub2, const QString& sub3) {
    QString key = account;
    if (!sub1.isEmpty())
        key += "-" + sub1;
    else if (!sub2.isEmpty() || !sub3.isEmpty())
        key += "- ";
    if (!sub2.isEmpty())
        key += "-" + sub2;
    else if (!sub3.isEmpty())
        key += "- ";
    if (!sub3.isEmpty())
        key += "-" + sub3;
    return key;
}

QString AccountNamewSubs(const QString& name, const QString& sub1, const QString& sub2, const QString& sub3) {
    QString text = name;
    for (const QString& sub : {sub1, sub2, sub3})
        if (!sub.isEmpty())
            text += " - " + sub;
    return text;
}

QString Periodppyyyy(int period, int year) {
    return QString::number(period) + "/" + QString::number(year);
}

QString SourceType(const QString& source, const QString& transType) {
    const QString shown = source + " " + transType;
    return shown == "AP Chq" ? QStringLiteral("AP Pmt") : shown;
}

void setAccountCaptions(engine::Dataset& row) {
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
