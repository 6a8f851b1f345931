/*
 * Checks a requested copy of recurring vouchers, converts typed periods and years, and carries out
 * the copy. The caller validates with checkRecurringCopy() first, then opens the control table and
 * calls copyVouchers() on the same RecurringCopy object. For each source voucher the copy takes an
 * id and number from the allocator, writes a header with a moved date, and duplicates the detail
 * lines in SQL. The control table stays open until the object is destroyed.
 */
#include "ledger/vouchers/recurring/RecurringCopy.h"

#include "ledger/vouchers/posting/JVNumberAllocator.h"

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Transaction.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::ledger {

namespace {

// Empty, non-numeric and overflowing text all give 0, which typedPeriod() then refuses as out of
// range.
int textAsInteger(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Caps the day to the target month: 31 in April gives 30, and 30 in February gives 29 in 2024 but
// 28 in 2023. A day that fits is kept, so 28 February moves to 28 March, not to the month's end.
int lastDayOfCopy(int year, int month, int day) {
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return day == 31 ? 30 : day;
    if (month == 2 && day > 28)
        return QDate::isLeapYear(year) ? 29 : 28;
    return day;
}

}  // namespace

std::optional<CopyRefusal> checkRecurringCopy(const FiscalPeriod& from, const FiscalPeriod& to,
                                              const CompanyPeriods& company) {
    if (from.period == 0)
        return CopyRefusal{CopyEdit::PeriodFrom, _("Period to copy from must be selected")};
    if (from.year == 0)
        return CopyRefusal{CopyEdit::YearFrom, _("Year to copy from must be selected")};
    if (to.period == 0)
        return CopyRefusal{CopyEdit::PeriodTo, _("Period to copy to must be selected")};
    if (to.year == 0)
        return CopyRefusal{CopyEdit::YearTo, _("Year to copy to must be selected")};
    // Only the target is checked against the company's periods below; the source just has to be
    // chosen and different.
    if (from == to)
        return CopyRefusal{CopyEdit::PeriodTo, QStringLiteral("El período debe ser un período diferente")};
    switch (checkPeriod(to, company)) {
    case PeriodCheck::Ok:
        return std::nullopt;
    case PeriodCheck::FiscalYearUndefined:
        return CopyRefusal{CopyEdit::PeriodTo,
                           _("Current fiscal year is not yet defined...") + "\n" + _("See \"Your Company\"")};
    case PeriodCheck::BeforeFiscalYear:
        return CopyRefusal{CopyEdit::PeriodTo,
                           _("GL Period is prior to current fiscal year ") + "\n" + _("as defined by \"Your Company\"")};
    case PeriodCheck::OutsideAllowed:
        return CopyRefusal{CopyEdit::PeriodTo,
                           _("GL Period is not within allowed range ") + "\n" + _("as defined by \"Your Company\"")};
    case PeriodCheck::OutsideExpected:
        return CopyRefusal{CopyEdit::PeriodTo,
                           _("GL Period is not within expected range ") + "\n" +
                               _("as defined by \"Your Company\"."),
                           true};
    }
    // Reached only for a PeriodCheck value without a case above, and it lets the copy run, so a
    // new refusal needs its own case.
    return std::nullopt;
}

std::optional<int> typedPeriod(const QString& text) {
    const int period = textAsInteger(text);
    if (period < 1 || period > 12)
        return std::nullopt;
    return period;
}

std::optional<int> typedTwoDigitYear(const QString& text) {
    const int year = yearFromTwoDigits(textAsInteger(text));
    // A negative result is how yearFromTwoDigits() reports a number it cannot convert.
    if (year < 0)
        return std::nullopt;
    return year;
}

QDate movedRecurringDate(const QDate& source, const FiscalPeriod& from, const FiscalPeriod& to) {
    // Counts months from the start of the target year, keeping the source date's distance from its
    // own period. Copying 1/2024 to 3/2024, a voucher dated 31 December 2023 gives 3 - 12 + 12 - 1
    // = 2, so 29 February 2024.
    const int months = to.period + 12 * (source.year() - from.year) + source.month() - from.period;
    // Zero or less falls in the year before: with target 1/2025 that same voucher gives 0, so
    // December 2024. Results above 12 or below -11 have no month here and throw.
    const int year = months >= 1 ? to.year : to.year - 1;
    const int month = months >= 1 ? months : months + 12;
    if (month < 1 || month > 12)
        throw std::runtime_error(
            _("The date %1 lies outside the month of its period and cannot be moved.")
                .arg(source.toString("yyyy-MM-dd"))
                .toStdString());
    return QDate(year, month, lastDayOfCopy(year, month, source.day()));
}

RecurringCopy::RecurringCopy(engine::Database& db) : db_(db) {}

RecurringCopy::~RecurringCopy() {
    // The pointer is null if openControlTable() was never called, and the table is inactive if
    // opening it failed.
    if (tblJVCtl_ && tblJVCtl_->active())
        tblJVCtl_->flushBuffers();
}

void RecurringCopy::openControlTable() {
    tblJVCtl_ = std::make_unique<engine::Table>(db_, "JVCtl");
    openJVControlExclusively(*tblJVCtl_);
}

int RecurringCopy::copyVouchers(const FiscalPeriod& from, const FiscalPeriod& to,
                                const std::function<void(int, int)>& progress) {
    engine::Transaction transaction(db_, {"JV", "JVDet", "JVCtl"});

    engine::Query qryJV(db_);
    qryJV.sql = {"SELECT JVID, JVNumber, TransDate, TransDescription, JVAmount, AutoReverse",
                 "FROM JV",
                 "WHERE Recurring = true ",
                 "AND GLPeriod = :GLPeriod",
                 "AND GLYear = :GLYear",
                 "AND Source = 'GL'",
                 "ORDER BY JVNumber"};
    // The copies are recurring too, but they carry the target period, so this query does not
    // select them as long as the two periods differ.
    qryJV.setParam("GLPeriod", from.period);
    qryJV.setParam("GLYear", from.year);
    qryJV.open();
    const int total = int(qryJV.recordCount());

    engine::Query qryJVDet(db_);
    // Prepared once for the whole run; only the two voucher ids change. Seq is copied as it is, so
    // the lines keep their order.
    qryJVDet.sql = {"INSERT INTO JVDet (JVID, Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, "
                    "GLAmount, LineDescription)",
                    "SELECT ",
                    "CAST(:JVIDTo AS int)",
                    ", Seq, GLAccountID, SubAccount1ID, SubAccount2ID, SubAccount3ID, GLAmount, LineDescription "
                    "FROM JVDet WHERE JVID = :JVIDFrom"};

    engine::Table tblJV(db_, "JV");
    tblJV.open();
    JVNumberAllocator numbers(db_, *tblJVCtl_);

    int count = 0;
    for (qryJV.first(); !qryJV.eof(); qryJV.next()) {
        // Numbers are drawn for the target period, in the order of the source numbers.
        const auto [jvid, number] = numbers.AllocateJVNumber(to);

        tblJV.insert();
        tblJV.fieldByName("JVID").setValue(jvid);
        tblJV.fieldByName("GLYear").setValue(to.year);
        tblJV.fieldByName("GLPeriod").setValue(to.period);
        tblJV.fieldByName("JVNumber").setValue(number);
        tblJV.fieldByName("Source").setValue("GL");
        tblJV.fieldByName("TransType").setValue("JV");
        tblJV.fieldByName("TransDate").setValue(movedRecurringDate(qryJV.fieldByName("TransDate").asDate(), from, to));
        tblJV.fieldByName("TransDescription").setValue(qryJV.fieldByName("TransDescription").value());
        tblJV.fieldByName("JVAmount").setValue(qryJV.fieldByName("JVAmount").value());
        tblJV.fieldByName("AutoReverse").setValue(qryJV.fieldByName("AutoReverse").asBoolean());
        // A copy starts unposted even when its source was posted, and stays recurring so that it
        // can itself be copied later.
        tblJV.fieldByName("Posted").setValue(false);
        tblJV.fieldByName("Recurring").setValue(true);
        // The header is posted before its detail lines are inserted under the same id.
        tblJV.post();

        qryJVDet.setParam("JVIDTo", jvid);
        qryJVDet.setParam("JVIDFrom", qryJV.fieldByName("JVID").value());
        qryJVDet.execSql();

        ++count;
        if (progress)
            progress(count, total);
    }
    // An exception before this point skips the commit, which also undoes the number counters
    // advanced in JVCtl.
    transaction.commit(true);
    tblJV.flushBuffers();
    return count;
}

}  // namespace vorlix::ledger
