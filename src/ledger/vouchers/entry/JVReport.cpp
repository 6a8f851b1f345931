// The printed journal voucher: see JVReport.h.
#include "ledger/vouchers/entry/JVReport.h"

#include "ledger/accounts/GLAccountCaptions.h"

#include "report/engine/ListReportFrame.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportExpression.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::ledger {

using report::ReportBand;
using report::ReportDataField;
using report::ReportLabel;
using report::ReportLine;

namespace {

// Columns of the body, in millimetres from the left margin.
struct Column {
    double left, width;
};
// The headings, the line cells and the totals take their places from these values, so a column
// changed here moves in all three. The last one ends at 154 + 42 = 196 mm, and a wider column must
// push those to its right along.
constexpr Column kDebit{0, 26}, kCredit{28, 26}, kAccount{58, 30}, kName{90, 62}, kDescription{154, 42};

// The user's short date format decides the order: one starting with M or m puts the month first,
// others the day.
QString transDateFormat() {
    return shell::ShortDateFormat.left(1).toUpper() == "M" ? "MMM d, yyyy" : "dd MMM yyyy";
}

// The default height of 4.5 with a top of 0.25 sits centred in the 5 mm line band.
QRectF at(const Column& c, double top, double height = 4.5) {
    return QRectF(c.left, top, c.width, height);
}

}  // namespace

TrptJV::TrptJV(engine::Database& db, bool paperIsA4) : qryJV(db), data_(qryJV) {
    title = "JV";
    if (paperIsA4)
        pageSetup.paper = report::Paper::A4;
    qryJV.name = "qryJV";
    // The inner join means a voucher without lines gives no row at all, which TitleBeforePrint
    // allows for. The outer joins keep a line that has no sub-account or whose account is not in
    // the list. Sorting by Seq prints the lines in the order they were numbered.
    qryJV.sql = {
        "SELECT JV.JVID, JV.GLYear, JV.Source, JV.TransType, JV.GLPeriod, JV.JVNumber, JV.TransDate, "
        "JV.TransDescription, JV.Posted, JV.AutoReverse, JV.Recurring,",
        "JVDet.Seq, JVDet.GLAmount, JVDet.LineDescription,",
        "A.GLAccount, A.AccountName,",
        "S1.SubAccount AS SubAccount1, S1.SubAccountName AS SubAccount1Name,",
        "S2.SubAccount AS SubAccount2, S2.SubAccountName AS SubAccount2Name,",
        "S3.SubAccount AS SubAccount3, S3.SubAccountName AS SubAccount3Name",
        "FROM JV",
        "INNER JOIN JVDet ON JVDet.JVID = JV.JVID",
        "LEFT OUTER JOIN GLAccnt A ON A.GLAccountID = JVDet.GLAccountID",
        "LEFT OUTER JOIN GLAcSub1 S1 ON S1.SubAccountID = JVDet.SubAccount1ID",
        "LEFT OUTER JOIN GLAcSub2 S2 ON S2.SubAccountID = JVDet.SubAccount2ID",
        "LEFT OUTER JOIN GLAcSub3 S3 ON S3.SubAccountID = JVDet.SubAccount3ID ",
        "WHERE JV.JVID = :SelectedJVID",
        "ORDER BY JVDet.Seq"};
    using engine::FieldType;
    // These fields are filled by qryJVCalcFields for each row. Debit and Credit are real fields of
    // the query so that the cells and the footer's sums can refer to them by name.
    qryJV.addCalculatedField({"Debit", FieldType::Currency});
    qryJV.addCalculatedField({"Credit", FieldType::Currency});
    addAccountCaptionFields(qryJV);
    qryJV.addCalculatedField({"Periodppyyyy", FieldType::String, 7});
    qryJV.addCalculatedField({"SourceType", FieldType::String, 6});
    qryJV.onCalcFields = [this](engine::Dataset&) { qryJVCalcFields(); };
    data = &data_;

    // Sets lblTitle_ and lblMarks_, which setSelectedJV and TitleBeforePrint write to later.
    buildTitle();
    buildColumns();
    buildFooters();
}

TrptJV::~TrptJV() = default;

// Chooses the voucher to print and must be called before printing, as the constructor does not
// open the query. The query is closed first so that opening it again reads with the new JVID.
void TrptJV::setSelectedJV(qint64 jvid, int jvNumber) {
    title = _("JV:  ") + QString::number(jvNumber);
    lblTitle_->caption = title;
    qryJV.close();
    qryJV.setParam("SelectedJVID", jvid);
    qryJV.open();
}

QString TrptJV::markText(bool autoReverse, bool recurring) {
    QString marks;
    // The trailing spaces keep the two marks apart when both are set; with neither set the text is
    // empty.
    if (autoReverse)
        marks += _("Auto-Reverse") + "   ";
    if (recurring)
        marks += QString::fromUtf8("Periódico");
    return marks;
}

void TrptJV::qryJVCalcFields() {
    auto text = [&](const char* field) { return qryJV.fieldByName(field).asString(); };
    // The signed amount is split over two columns: 40.00 fills Debit, -25.00 becomes 25.00 in
    // Credit. The other column is set to null rather than zero, so it holds no amount.
    const engine::Currency amount = qryJV.fieldByName("GLAmount").asCurrency();
    const bool isDebit = amount > engine::Currency();
    qryJV.fieldByName("Debit").setValue(isDebit ? QVariant::fromValue(amount) : QVariant());
    qryJV.fieldByName("Credit").setValue(isDebit ? QVariant() : QVariant::fromValue(-amount));
    setAccountCaptions(qryJV);
    qryJV.fieldByName("Periodppyyyy")
        .setValue(Periodppyyyy(int(qryJV.fieldByName("GLPeriod").asInteger()),
                               int(qryJV.fieldByName("GLYear").asInteger())));
    qryJV.fieldByName("SourceType").setValue(text("Source") + " " + text("TransType"));
}

void TrptJV::buildTitle() {
    report::applyListReportFrame(*this, {{_("Debit"), kDebit.left, kDebit.width, Qt::AlignRight},
                                         {_("Credit"), kCredit.left, kCredit.width, Qt::AlignRight},
                                         {_("Account no."), kAccount.left, kAccount.width},
                                         {_("Name"), kName.left, kName.width},
                                         {_("Description"), kDescription.left, kDescription.width}});
    // Relies on the frame having put the title label first in the band. The pointer is kept
    // because the caption changes with the voucher.
    lblTitle_ = static_cast<ReportLabel*>(titleBand.elements().front().get());
    lblTitle_->font.setPointSize(14);

    // The voucher's own fields, right below the title.
    ReportBand& fields = titleBand.addChild();
    // Holds four rows of 5 mm and the marks below them, which end at 20 + 4.5 = 24.5 mm. Another
    // row needs a taller band.
    fields.heightMm = 27;
    const double labelWidth = 22, valueLeft = 24, valueWidth = 150;
    const std::pair<QString, QString> rows[] = {{_("Source:"), "SourceType"},
                                                {_("Period:"), "Periodppyyyy"},
                                                {_("Date:"), "TransDate"},
                                                {_("Description:"), "TransDescription"}};
    double top = 0;
    for (const auto& [caption, field] : rows) {
        auto& label = fields.add<ReportLabel>(QRectF(0, top, labelWidth, 4.5), caption);
        label.font.setBold(true);
        label.font.setPointSize(8);
        // The date is the one value here with a format of its own; the others print as the query
        // gives them.
        auto& value = fields.add<ReportDataField>(QRectF(valueLeft, top, valueWidth, 4.5), field,
                                                  field == "TransDate" ? transDateFormat() : QString());
        value.font.setPointSize(8);
        top += 5;
    }
    // After the four rows top stands at 20, so the marks come right under the description. The
    // caption stays empty until TitleBeforePrint sets it.
    lblMarks_ = &fields.add<ReportLabel>(QRectF(valueLeft, top, valueWidth, 4.5), QString());
    lblMarks_->font.setPointSize(8);
    lblMarks_->font.setBold(true);
    fields.beforePrint = [this](ReportBand&, bool&) { TitleBeforePrint(); };
}

void TrptJV::TitleBeforePrint() {
    // Without a row there are no flags to read, and the caption is cleared so that marks of a
    // voucher printed before do not stay.
    const bool hasRow = !qryJV.isEmpty();
    lblMarks_->caption = hasRow ? markText(qryJV.fieldByName("AutoReverse").asBoolean(),
                                           qryJV.fieldByName("Recurring").asBoolean())
                                : QString();
}

void TrptJV::buildColumns() {
    detail.heightMm = 5;
    const std::pair<Column, QString> cells[] = {{kDebit, "Debit"},
                                                {kCredit, "Credit"},
                                                {kAccount, "GLAccountwSubs"},
                                                {kName, "AccountNamewSubs"},
                                                {kDescription, "LineDescription"}};
    for (const auto& [column, field] : cells) {
        // The two amount columns get the amount format and stand to the right, like their
        // headings.
        const bool money = field == "Debit" || field == "Credit";
        auto& cell = detail.add<ReportDataField>(at(column, 0.25), field, money ? ui::kAmountFormat : "");
        cell.font.setPointSize(8);
        if (money)
            cell.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
}

void TrptJV::buildFooters() {
    // The query holds a single JVID, so the lines form one group and its footer closes the
    // voucher.
    report::ReportGroup& voucher = addGroupOnField("JVID");
    ReportBand& footer = voucher.footer;
    footer.heightMm = 7;
    // The rules leave out the first 6 mm of the column and end at its right edge, where the
    // amounts end: 6 to 26 mm under Debit and 34 to 54 mm under Credit.
    footer.add<ReportLine>(QRectF(kDebit.left + 6, 0.5, kDebit.width - 6, 0));
    footer.add<ReportLine>(QRectF(kCredit.left + 6, 0.5, kCredit.width - 6, 0));
    for (const auto& [column, field] : {std::pair{kDebit, "Debit"}, std::pair{kCredit, "Credit"}}) {
        // The sums stand 1 mm below the rules and reach 1.5 + 4.5 = 6 mm, inside the 7 mm footer.
        // They use the format and alignment of the cells above, so the figures line up.
        auto& sum = footer.add<report::ReportSum>(at(column, 1.5), QString(field), ui::kAmountFormat);
        sum.font.setPointSize(8);
        sum.font.setBold(true);
        sum.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    auto& totals = footer.add<ReportLabel>(at(kAccount, 1.5), _("Totals:"));
    totals.font.setPointSize(8);
    totals.font.setBold(true);
}

}  // namespace vorlix::ledger
