/*
 * Builds the cheque register as a banded report over a single query. The constructor sets the SQL,
 * display formats and page frame, keeps the two labels the frame hands back, then lays out the
 * bands. select closes the query and rewrites one SQL line, the date parameters and the labels, so
 * the query is opened after it, not before.
 */
#include "payables/reports/ChequeRegisterReport.h"

#include "engine/Field.h"
#include "payables/reports/APReportFrame.h"
#include "payables/reports/APReportSelection.h"
#include "report/engine/ReportDataField.h"
#include "report/engine/ReportGroup.h"
#include "report/engine/ReportLabel.h"
#include "report/engine/ReportLine.h"
#include "report/engine/ReportSum.h"
#include "shell/Globals.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

namespace vorlix::payables {

namespace {

// Index into qryAPCheq.sql, from 0, of the WHERE line that select overwrites; adding or removing a
// line above it means changing this number.
constexpr int kChequeSelectionLine = 6;
constexpr double kAmountLeft = 62, kAmountWidth = 24;

bool inUnitedStates() {
    return shell::UserCountry == "United States";
}

}  // namespace

QString chequeRegisterTitle() {
    return inUnitedStates() ? _("Check Register") : _("Cheque Register");
}

TrptChequeRegister::TrptChequeRegister(engine::Database& db, bool paperIsA4) : qryAPCheq(db), data_(qryAPCheq, report::DatasetReportData::Read::Sequential) {
    title = chequeRegisterTitle();
    qryAPCheq.name = "qryAPCheq";
    qryAPCheq.sql = {
        "SELECT C.BankID, C.ChequeNo, C.GLYear, C.GLPeriod, C.ChequeDate, C.ChequeAmount, C.Void,",
        "V.VendorNo, V.VendorName,",
        "B.BankName",
        "FROM APCheq C ",
        "LEFT OUTER JOIN Vendor V ON V.VendorID = C.VendorID",
        "LEFT OUTER JOIN Bank B ON B.BankID = C.BankID",
        "WHERE (C.PaidBy = 2) AND (C.ChequeNo <> '')",
        "ORDER BY B.BankName, C.ChequeNo",
    };
    qryAPCheq.afterOpen = [](engine::Dataset& ds) {
        ds.fieldByName("ChequeAmount").displayFormat = ui::kAmountFormat;
        ds.fieldByName("ChequeDate").displayFormat = "dd MMM yy";
    };
    data = &data_;
    const APReportFrame frame = applyAPReportFrame(
        *this, paperIsA4,
        {{_("Bank"), 0, 40},
         {inUnitedStates() ? _("Check no.") : _("Cheque no."), 8, 20},
         {_("Date"), 30, 16},
         {_("Amount"), kAmountLeft, kAmountWidth, Qt::AlignRight},
         {_("Vendor no."), 90, 24},
         {_("Name"), 115, 75}},
        unitsMm(20));
    lblPeriod = frame.afterTitle;
    lblSelection = frame.selection;
    buildBands();
}

void TrptChequeRegister::buildBands() {
    // The bank heads its group; its cheques are indented under it.
    auto& header = columnHeader;
    header.heightMm = 11;
    // The captions follow the indentation of the bands: the one at left 0 keeps its place, while
    // those of the indented columns drop to 5.5 mm. Elements already below 6 mm move to 10.5 mm,
    // just inside the 11 mm header.
    for (const auto& element : header.elements()) {
        if (element->rect.top() > 6)
            element->rect.moveTop(10.5);
        else if (element->rect.left() > 0 && element->rect.top() > 0.5)
            element->rect.moveTop(5.5);
    }

    report::ReportGroup& bank = addGroupOnField("BankID");
    bank.header.heightMm = 5;
    addFieldCell(bank.header, "BankName", 0, 0.25, 90).font.setBold(true);

    detail.heightMm = 4.75;
    addFieldCell(detail, "ChequeNo", 8, 0, 20);
    addFieldCell(detail, "ChequeDate", 30, 0, 16);
    addFieldCell(detail, "ChequeAmount", kAmountLeft, 0, kAmountWidth, Qt::AlignRight);
    addFieldCell(detail, "VendorNo", 90, 0, 24);
    addFieldCell(detail, "VendorName", 115, 0, 75);

    // Both total bands share one layout. The caption ends at 60 mm, 2 mm short of the amount
    // column, and the rule runs from 66 to 86 mm to meet the column's right edge. Only the bank's
    // sum restarts with its group.
    for (auto [band, caption, reset] : {std::tuple{&bank.footer, _("Bank Total:"), true},
                                        std::tuple{&summary, _("Report Total:"), false}}) {
        band->heightMm = 7;
        band->add<report::ReportLine>(QRectF(kAmountLeft + 4, 0.75, kAmountWidth - 4, 0));
        addLabelCell(*band, caption, 8, 1.5, kAmountLeft - 10, Qt::AlignRight, true);
        addSumCell(*band, "ChequeAmount", kAmountLeft, 1.5, kAmountWidth, reset);
    }
}

void TrptChequeRegister::select(const APReportInputs& in) {
    qryAPCheq.close();
    qryAPCheq.sql[kChequeSelectionLine] = chequeRegisterSelection(in).line;
    // Parameters of an earlier selection are dropped first, because a date is set below only when
    // it is valid; a range open at one end sets just one.
    qryAPCheq.clearParams();
    if (in.dateFrom.isValid())
        qryAPCheq.setParam("DateFrom", in.dateFrom);
    if (in.dateTo.isValid())
        qryAPCheq.setParam("DateTo", in.dateTo);
    lblPeriod->caption = periodLabel(in);
    lblSelection->caption = in.bankId > 0 ? _("Bank: ") + in.bankName : QString();
    // Fitting comes last because it works on the captions just set.
    fitTitleLabels(*lblPeriod, *lblSelection, pageSetup.printableRectMm().width());
}

}  // namespace vorlix::payables
