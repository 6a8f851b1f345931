/*
 * Builds the aged payables SQL and works out, for each invoice row, what was owed at the as-of
 * date and which age column it belongs in. The database sums the payments and drops settled
 * invoices; the calculated fields then follow row by row through the query's event handlers. The
 * date shared with addAgedFields() has to match the one given to selectAged(), or ages and
 * payments would belong to different days.
 */
#include "payables/reports/AgedPayablesQuery.h"

#include "engine/Field.h"
#include "engine/Query.h"
#include "payables/reports/APAging.h"
#include "payables/reports/APReportSelection.h"
#include "ui/language/Formats.h"

#include <array>
#include <optional>

namespace vorlix::payables {

namespace {

// Zero-based positions in the list from agedPayablesSql(). A line inserted above the WHERE line
// moves them, and selectAged() would then overwrite the wrong SQL.
constexpr int kMaxChequeDateLine = 3, kInvPaidLine = 4, kSelectionLine = 10;

// The row's fields, found once per open.
class AgedCalc {
  public:
    // InvoiceNo and Posted are not looked up, because the summary query lacks them and shares this
    // code.
    explicit AgedCalc(engine::Dataset& row)
        : invoiceDate_(row.fieldByName("InvoiceDate")),
          amount_(row.fieldByName("InvoiceAmount")),
          paid_(row.fieldByName("InvPaid")),
          maxChequeDate_(row.fieldByName("MaxChequeDate")),
          discountTaken_(row.fieldByName("DiscountTaken")),
          discountDate_(row.fieldByName("DiscountDate")),
          discountAmount_(row.fieldByName("DiscountAmount")),
          rate_(row.fieldByName("ExchangeRate")),
          name_(row.fieldByName("VendorName")),
          phone_(row.fieldByName("Phone")),
          owing_(row.fieldByName("Owing")),
          owingDomestic_(row.fieldByName("OwingDomestic")),
          age_(row.fieldByName("Age")),
          namePhone_(row.fieldByName("VendorNamePhone")) {
        for (int i = 0; i < 4; ++i) {
            columns_[i] = &row.fieldByName(QString("AgePeriod%1Amt").arg(i + 1));
            domesticColumns_[i] = &row.fieldByName(QString("AgePeriod%1AmtDomestic").arg(i + 1));
        }
    }

    void set(const QDate& asOf) const {
        AgedInvoice invoice;
        invoice.invoiceDate = invoiceDate_.asDate();
        invoice.invoiceAmount = amount_.asCurrency();
        invoice.invPaid = paid_.asCurrency();
        invoice.maxChequeDate = maxChequeDate_.asDate();
        invoice.discountTaken = discountTaken_.asBoolean();
        invoice.discountDate = discountDate_.asDate();
        invoice.discountAmount = discountAmount_.asCurrency();
        const engine::Currency owing = agedOwing(invoice);
        const engine::Currency domestic = domesticAmount(owing, rate_.asFloat());
        // Age counts from the invoice date, not from a due date: 30 May to 30 June gives 31. The
        // WHERE line keeps later invoices out, so the age does not go below 0.
        const int age = int(invoice.invoiceDate.daysTo(asOf));
        owing_.setValue(QVariant::fromValue(owing));
        owingDomestic_.setValue(QVariant::fromValue(domestic));
        age_.setValue(age);
        for (int i = 0; i < 4; ++i) {
            // All four columns are emptied first, so an invoice's amount stands in one column only
            // and the column sums do not count it twice.
            columns_[i]->clear();
            domesticColumns_[i]->clear();
        }
        // The result is used as an index and has to be 0 to 3, where 0 is AgePeriod1Amt.
        const int column = ageColumn(age);
        columns_[column]->setValue(QVariant::fromValue(owing));
        domesticColumns_[column]->setValue(QVariant::fromValue(domestic));
        namePhone_.setValue(name_.asString() + "   " + phone_.asString());
    }

  private:
    engine::Field &invoiceDate_, &amount_, &paid_, &maxChequeDate_, &discountTaken_, &discountDate_,
        &discountAmount_, &rate_, &name_, &phone_, &owing_, &owingDomestic_, &age_, &namePhone_;
    std::array<engine::Field*, 4> columns_{}, domesticColumns_{};
};

}  // namespace

// The summary still reads one row per invoice, since each has its own age. An invoice of 1000 with
// 980 paid and a discount of 20 taken in time leaves 0 and is dropped; one overpaid by 5 leaves -5
// and stays. With no counted payment MaxChequeDate is null, the comparison is not true and no
// discount is deducted.
QStringList agedPayablesSql(bool summary) {
    // Both pieces go into SELECT and GROUP BY alike, since a plain selected column has to be
    // grouped too.
    const QString invoiceNo = summary ? "" : "I.InvoiceNo, ";
    const QString posted = summary ? "" : "I.Posted, ";
    return {
        "SELECT I.APInvoiceID, " + invoiceNo + "I.InvoiceDate, I.InvoiceAmount, I.VendorID, " + posted +
            "I.DiscountDate, I.DiscountAmount, I.DiscountTaken,",
        "V.VendorNo, V.VendorName, V.CurrencyID, V.Phone,",
        "Cu.ExchangeRate,",
        agedMaxChequeDateLine(QDate::currentDate()),
        agedInvPaidLine(QDate::currentDate()),
        "FROM APInv I",
        "INNER JOIN Vendor V ON I.VendorID = V.VendorID",
        "INNER JOIN Currency Cu ON V.CurrencyID = Cu.CurrencyID",
        "LEFT OUTER JOIN APInvChq IC ON IC.APInvoiceID = I.APinvoiceID",
        "LEFT OUTER JOIN APCheq C ON C.ChequeID = IC.ChequeID",
        "WHERE (I.InvoiceDate <= :AsOfDate)",
        "GROUP BY I.APInvoiceID, " + invoiceNo + "I.InvoiceDate, I.InvoiceAmount, I.VendorID, " + posted +
            "I.DiscountDate, I.DiscountAmount, I.DiscountTaken, V.VendorNo, V.VendorName, V.CurrencyID, V.Phone, "
            "Cu.ExchangeRate ",
        "HAVING (I.InvoiceAmount - InvPaid - IF(I.DiscountTaken = true AND MaxChequeDate <= I.DiscountDate THEN "
        "COALESCE(I.DiscountAmount, 0) ELSE 0)) > 0.0001 ",
        "OR (I.InvoiceAmount - InvPaid - IF(I.DiscountTaken = true AND MaxChequeDate <= I.DiscountDate THEN "
        "COALESCE(I.DiscountAmount, 0) ELSE 0)) < -0.0001",
        summary ? "ORDER BY V.VendorName, V.VendorNo NOCASE"
                : "ORDER BY V.VendorName, V.VendorNo, I.InvoiceDate, I.InvoiceNo NOCASE",
    };
}

void addAgedFields(engine::Query& query, std::shared_ptr<const QDate> asOf) {
    using engine::FieldType;
    query.addCalculatedField({"Owing", FieldType::Currency});
    query.addCalculatedField({"OwingDomestic", FieldType::Currency});
    query.addCalculatedField({"Age", FieldType::Integer});
    for (int i = 1; i <= 4; ++i) {
        query.addCalculatedField({QString("AgePeriod%1Amt").arg(i), FieldType::Currency});
        query.addCalculatedField({QString("AgePeriod%1AmtDomestic").arg(i), FieldType::Currency});
    }
    query.addCalculatedField({"VendorNamePhone", FieldType::String, 63});
    // The data fields are made again on every open: found again after it.
    auto calc = std::make_shared<std::optional<AgedCalc>>();
    // AgedCalc holds references, which cannot be pointed at new fields. The old object is dropped
    // here and the first row calculated after the open makes the next.
    query.beforeOpen = [calc](engine::Dataset&) { calc->reset(); };
    query.onCalcFields = [calc, asOf](engine::Dataset& row) {
        if (!*calc)
            calc->emplace(row);
        (*calc)->set(*asOf);
    };
    // The Domestic age columns get no format here; the reports print them through sum cells, which
    // use the money format themselves.
    query.afterOpen = [](engine::Dataset& ds) {
        for (const char* money : {"InvoiceAmount", "Owing", "OwingDomestic", "AgePeriod1Amt", "AgePeriod2Amt",
                                  "AgePeriod3Amt", "AgePeriod4Amt"})
            ds.fieldByName(money).displayFormat = ui::kAmountFormat;
        ds.fieldByName("InvoiceDate").displayFormat = "dd MMM yy";
    };
}

void selectAged(engine::Query& query, const APReportInputs& in) {
    // Whole lines are replaced, so a second selection does not pile up on the first.
    query.sql[kMaxChequeDateLine] = agedMaxChequeDateLine(in.asOf);
    query.sql[kInvPaidLine] = agedInvPaidLine(in.asOf);
    query.sql[kSelectionLine] = "WHERE (I.InvoiceDate <= :AsOfDate)" + payablesConditions(in);
    query.setParam("AsOfDate", in.asOf);
}

}  // namespace vorlix::payables
