/*
 * Turns raw voucher rows into what the list shows, through two hooks on the table. onCalcFields
 * fills the calculated columns from the row's own fields, and afterOpen sets display texts and
 * formats on the opened fields. Both hooks have to be in place before the table opens, so opening
 * is left to the caller.
 */
#include "ledger/vouchers/list/JVListSource.h"

#include "engine/Table.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

QString periodYearText(int period, int year) {
    return QString::number(period) + "/" + QString::number(year);
}

QString sourceTypeText(const QString& source, const QString& transType) {
    const QString text = source + " " + transType;
    // The payment of a vendor is stored as a cheque but users know it as a payment.
    return text == "AP Chq" ? QStringLiteral("AP Pmt") : text;
}

// Tests the first letter alone, in either case: "M/d/yyyy" gives "MMM d, yyyy", while "dd/MM/yyyy"
// and an empty format give the day-first form.
QString listDateFormat(const QString& shortDateFormat) {
    return shortDateFormat.startsWith('M', Qt::CaseInsensitive) ? QStringLiteral("MMM d, yyyy")
                                                                 : QStringLiteral("dd MMM yyyy");
}

void prepareJVListTable(engine::Table& tblJV) {
    tblJV.addCalculatedField({"Periodppyyyy", engine::FieldType::String, 7});
    tblJV.addCalculatedField({"SourceType", engine::FieldType::String, 6});
    tblJV.onCalcFields = [](engine::Dataset& ds) {
        ds.fieldByName("Periodppyyyy")
            .setValue(periodYearText(int(ds.fieldByName("GLPeriod").asInteger()),
                                     int(ds.fieldByName("GLYear").asInteger())));
        ds.fieldByName("SourceType")
            .setValue(sourceTypeText(ds.fieldByName("Source").asString(), ds.fieldByName("TransType").asString()));
    };
    // The handler already on the table is copied here and run last, so preparing the table adds to
    // earlier set-up instead of replacing it.
    const auto afterOpen = tblJV.afterOpen;
    tblJV.afterOpen = [afterOpen](engine::Dataset& ds) {
        const auto yesNo = [](const engine::Field& f, bool) { return f.asBoolean() ? _("Yes") : _("No"); };
        ds.fieldByName("Posted").onGetText = yesNo;
        ds.fieldByName("Recurring").onGetText = yesNo;
        ds.fieldByName("TransDate").displayFormat = listDateFormat(shell::ShortDateFormat);
        ds.fieldByName("JVAmount").displayFormat = ui::kAmountFormat;
        if (afterOpen)
            afterOpen(ds);
    };
}

}  // namespace vorlix::ledger
