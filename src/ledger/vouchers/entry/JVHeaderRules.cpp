// The voucher header's rules: see JVHeaderRules.h.
#include "ledger/vouchers/entry/JVHeaderRules.h"

#include "engine/Query.h"
#include "engine/Table.h"
#include "ledger/common/FiscalPeriods.h"
#include "ledger/vouchers/entry/JVNumbering.h"
#include "ui/language/Translate.h"

#include <QDate>
#include <stdexcept>

namespace vorlix::ledger {

// Keeps a voucher header consistent through field events, so the same rules hold whether a value
// is typed or set by code. A date change writes the period and year, which can still be
// overwritten afterwards; fillNewJVHeader relies on that order. A refused value or a change to a
// posted voucher is reported by throwing std::runtime_error with a translated message, which the
// caller has to show. The description with the party's name is built for display only and is not
// written to the table.
void bindJVHeaderRules(engine::Table& jv, engine::Table& company) {
    jv.fieldByName("TransDate").onChange = [&jv, &company](engine::Field& f) {
        // Clearing the date leaves the period and year as they were.
        if (f.isNull())
            return;
        // The year-end month is read at each date change, not once when the rules are bound.
        const auto p = fiscalPeriodOf(f.asDate(), CompanyPeriods::read(company).yearEndMonth);
        jv.fieldByName("GLPeriod").setValue(p.period);
        jv.fieldByName("GLYear").setValue(p.year);
    };
    jv.fieldByName("GLPeriod").onValidate = [](engine::Field& f) {
        // An empty period passes this check; 0 and 13 are refused.
        if (!f.isNull() && (f.asInteger() < 1 || f.asInteger() > 12))
            throw std::runtime_error(_("Period must be from 1 to 12").toStdString());
    };
    jv.fieldByName("GLYear").onGetText = [](const engine::Field& f, bool forDisplay) {
        // 2017 is displayed in full but edited as "17", the form that onSetText below reads back.
        return f.isNull() ? QString() : forDisplay ? f.asString() : f.asString().mid(2, 2);
    };
    jv.fieldByName("GLYear").onSetText = [](engine::Field& f, const QString& text) {
        if (text.trimmed().isEmpty())
            return f.clear();
        bool ok = false;
        // Text that is no number becomes 0 here, so the result alone can't show the error; `ok`
        // must be tested as well as a negative year.
        const int year = yearFromTwoDigits(text.trimmed().toInt(&ok));
        if (!ok || year < 0)
            throw std::runtime_error((_("Period invalid...") + "\n" + _("Enter year as 2 digits.") + "\n" +
                                      _("Example: for 2017 enter 17"))
                                         .toStdString());
        f.setValue(year);
    };
}

void fillNewJVHeader(engine::Table& jv, const JVNumbers& numbers, const std::optional<JVNextStart>& keep) {
    jv.fieldByName("JVID").setValue(numbers.jvid);
    jv.fieldByName("JVNumber").setValue(numbers.jvNumber);
    // With the rules bound, this also fills GLPeriod and GLYear from today's date.
    jv.fieldByName("TransDate").setValue(QDate::currentDate());
    jv.fieldByName("AutoReverse").setValue(false);
    jv.fieldByName("Recurring").setValue(false);
    jv.fieldByName("Posted").setValue(false);
    jv.fieldByName("Source").setValue("GL");
    jv.fieldByName("TransType").setValue("JV");
    if (keep) {
        // The kept period wins over the one the date gives.
        jv.fieldByName("TransDate").setValue(keep->date);
        // These two must follow the date: if the kept date falls in period 1 but the kept period
        // is 12, the date event writes 1 and the lines here put 12 back.
        jv.fieldByName("GLYear").setValue(keep->year);
        jv.fieldByName("GLPeriod").setValue(keep->period);
    }
}

void refusePostedJVChange(const engine::Table& jv) {
    if (jv.fieldByName("Posted").asBoolean())
        throw std::runtime_error(
            (_("Posted JVs cannot be changed...") + "\n\n" +
             _("To make changes you need to unpost the JV using the button at the top right") + "\n" +
             _("(not available for JVs from a prior closed year, but you can re-open the year)."))
                .toStdString());
}

QString jvDescriptionWithParty(const engine::Table& jv, const QString& description) {
    if (!jv.fieldByName("Posted").asBoolean())
        return description;
    const QString source = jv.fieldByName("Source").asString();
    QString sql;
    QVariant id;
    if (source == "AP") {
        // Name first, number second: the result is read by position below, and the customer query
        // keeps the same order.
        sql = "SELECT VendorName, VendorNo FROM Vendor WHERE VendorID = :ID";
        id = jv.fieldByName("VendorID").value();
    } else if (source == "AR") {
        sql = "SELECT CustomerName, CustomerNo FROM Customer WHERE CustomerID = :ID";
        id = jv.fieldByName("CustomerID").value();
    }
    // Any other source leaves `sql` empty, so it ends here without a query, as does a voucher with
    // no party ID.
    if (sql.isEmpty() || id.isNull())
        return description;
    engine::Query party(jv.database());
    party.setSql(sql);
    party.setParam("ID", id);
    party.open();
    // The ID may match no record; the description then stays plain.
    if (party.eof())
        return description;
    // "Rent" for a party named N with number 12 becomes "Rent - N (12)".
    return description + " - " + party.field(0).asString() + " (" + party.field(1).asString() + ")";
}

}  // namespace vorlix::ledger
