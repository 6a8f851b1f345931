/*
 * Supplies the SQL text, the sort orders, the row limits and the calculated columns of the history
 * list. The window and the report both prepare their query here, so a row reads the same on screen
 * and on paper. Everything is addressed by position: the SQL lines by the kGLHist...Line
 * constants, the sort table by GLHistorySort and the limits by the index in the Max list. A change
 * to one of these sequences needs the same change in its counterpart.
 */
#include "ledger/inquiry/history/GLHistoryQuery.h"

#include "ledger/accounts/GLAccountCaptions.h"
#include "engine/CalcFields.h"
#include "engine/Query.h"

#include <optional>

namespace vorlix::ledger {

namespace {

// Keeps the SQL of an order together with the grid column whose title marks it; both directions of
// a two-way order name the same column.
struct SortEntry {
    const char* orderLine;
    GLHistoryColumn column;
};

// The tie-breaks differ between entries on purpose: JV no. descending keeps
// equal numbers in ascending id order, Amount descending keeps equal amounts in
// ascending date order, and the account orders have none.
constexpr SortEntry kSorts[kGLHistorySortCount] = {
    {"ORDER BY GLYear, GLPeriod, TransDate, JVNumber, GLHistID", ColPeriod},
    {"ORDER BY GLYear DESC, GLPeriod DESC, TransDate DESC, JVNumber DESC, GLHistID DESC", ColPeriod},
    {"ORDER BY TransDate, JVNumber, GLHistID", ColDate},
    {"ORDER BY TransDate DESC, JVNumber DESC, GLHistID DESC", ColDate},
    {"ORDER BY JVNumber, TransDate, GLHistID", ColJVNumber},
    {"ORDER BY JVNumber DESC, TransDate DESC, GLHistID", ColJVNumber},
    {"ORDER BY Source, TransType, TransDate, JVNumber, GLHistID", ColSource},
    {"ORDER BY TransDescription, TransDate, JVNumber, GLHistID", ColDescription},
    {"ORDER BY Amount, TransDate, JVNumber, GLHistID", ColAmount},
    {"ORDER BY Amount DESC, TransDate, JVNumber, GLHistID", ColAmount},
    {"ORDER BY GLAccount", ColAccount},
    {"ORDER BY AccountName", ColName},
};

// Runs parallel to the texts of glHistoryLimitItems: the same index must mean the same number in
// both.
constexpr int kLimits[] = {100, 1000, 10000, 100000, 1000000, 1500000};

// The enum value is the table index, without a range check, so kSorts must follow the enum's
// order. JVNumberDesc is 5 and finds the sixth row, "ORDER BY JVNumber DESC, ...".
const SortEntry& entry(GLHistorySort sort) {
    return kSorts[static_cast<int>(sort)];
}

// The calculated fields of a history row, from fields found once per open.
class HistoryCalc {
public:
    // Looks up the calculated fields too, so they must have been added before;
    // prepareGLHistoryQuery sees to that.
    explicit HistoryCalc(engine::Dataset& row)
        : captions_(row),
          period_(row.fieldByName("GLPeriod")),
          year_(row.fieldByName("GLYear")),
          source_(row.fieldByName("Source")),
          type_(row.fieldByName("TransType")),
          periodText_(row.fieldByName("Periodppyyyy")),
          sourceType_(row.fieldByName("SourceType")) {}
    void set() const {
        captions_.set();
        periodText_.setValue(Periodppyyyy(int(period_.asInteger()), int(year_.asInteger())));
        sourceType_.setValue(SourceType(source_.asString(), type_.asString()));
    }

private:
    AccountCaptionFields captions_;
    // References to fields owned by the dataset: the object may be used only as long as those
    // fields exist.
    engine::Field &period_, &year_, &source_, &type_, &periodText_, &sourceType_;
};

}  // namespace

// The empty strings hold places 10 and 12 for the condition and the limit; a line added above them
// would shift all three numbered lines. The outer joins keep ledger lines that have no sub-account
// or whose account is not found, with those names null.
QStringList glHistorySql() {
    return {
        "SELECT H.*,",
        "G.GLAccount, G.AccountName, G.AccountType,",
        "S1.SubAccount AS SubAccount1, S1.SubAccountName AS SubAccount1Name,",
        "S2.SubAccount AS SubAccount2, S2.SubAccountName AS SubAccount2Name,",
        "S3.SubAccount AS SubAccount3, S3.SubAccountName AS SubAccount3Name",
        "FROM GLHist H",
        "LEFT OUTER JOIN GLAccnt G ON G.GlAccountID = H.GLAccountID",
        "LEFT OUTER JOIN GLAcSub1 S1 ON S1.SubAccountID = H.SubAccount1ID",
        "LEFT OUTER JOIN GLAcSub2 S2 ON S2.SubAccountID = H.SubAccount2ID",
        "LEFT OUTER JOIN GLAcSub3 S3 ON S3.SubAccountID = H.SubAccount3ID",
        "",
        entry(GLHistorySort::PeriodDesc).orderLine,
        "",
    };
}

QString glHistoryOrderLine(GLHistorySort sort) {
    return entry(sort).orderLine;
}

GLHistoryColumn glHistorySortColumn(GLHistorySort sort) {
    return entry(sort).column;
}

// A two-way column turns only if its own preferred direction is in force: Period gives descending
// from any other order and ascending from PeriodDesc. One-way columns answer their order even when
// it is already in force, so the click runs the query again.
std::optional<GLHistorySort> glHistoryTitleClick(int column, GLHistorySort current) {
    using S = GLHistorySort;
    switch (column) {
        case ColPeriod:
            return current == S::PeriodDesc ? S::PeriodAsc : S::PeriodDesc;
        case ColDate:
            return current == S::DateDesc ? S::DateAsc : S::DateDesc;
        case ColJVNumber:
            return current == S::JVNumberAsc ? S::JVNumberDesc : S::JVNumberAsc;
        case ColAmount:
            return current == S::AmountAsc ? S::AmountDesc : S::AmountAsc;
        case ColSource:
            return S::Source;
        case ColDescription:
            return S::Description;
        case ColAccount:
            return S::AccountNo;
        case ColName:
            return S::AccountName;
        default:
            return std::nullopt;
    }
}

QStringList glHistoryLimitItems() {
    return {"100", "1,000", "10,000", "100,000", "1,000,000", "1,500,000"};
}

// Index 2 gives "TOP 10000", without the separators of the list's text. An index outside the list,
// such as the -1 of a combo box without a choice, gives an empty line and so no limit.
QString glHistoryLimitLine(int index) {
    if (index < 0 || index >= int(std::size(kLimits)))
        return {};
    return "TOP " + QString::number(kLimits[index]);
}

void prepareGLHistoryQuery(engine::Query& history, const QString& dateFormat, const QString& amountFormat) {
    addAccountCaptionFields(history);
    history.addCalculatedField({"Periodppyyyy", engine::FieldType::String, 7});
    history.addCalculatedField({"SourceType", engine::FieldType::String, 6});
    // Comes after the fields have been added, because HistoryCalc looks them up by name.
    engine::calculateWithFieldsFoundOnce<HistoryCalc>(history);
    const auto afterOpen = history.afterOpen;
    // Wraps the handler found here and calls it after the formats are set. The formats are
    // captured by value, since the handler runs at each open, long after the caller's strings may
    // be gone.
    history.afterOpen = [afterOpen, dateFormat, amountFormat](engine::Dataset& ds) {
        ds.fieldByName("TransDate").displayFormat = dateFormat;
        ds.fieldByName("Amount").displayFormat = amountFormat;
        if (afterOpen)
            afterOpen(ds);
    };
}

}  // namespace vorlix::ledger
