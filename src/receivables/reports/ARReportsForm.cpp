/*
 * Lets the user pick an AR report and its options, then builds that report and opens its query.
 * The row chosen in the list becomes an ARReport value, which selects the entry of kInputs that
 * decides both which option rows are shown and which values are read. inputs() gathers those
 * values into one ARReportInputs, and prepareReport() passes it to the builder function for the
 * report. The minimums are parsed into minOwing_ and minDays_ when their edits are read, so
 * inputs() uses these stored values rather than the text.
 */
#include "receivables/reports/ARReportsForm.h"

#include "engine/DisplayFormat.h"
#include "engine/Query.h"
#include "receivables/print/InvoiceHeading.h"
#include "receivables/reports/ARHistoryReport.h"
#include "receivables/reports/ARStatementsInvReport.h"
#include "receivables/reports/ARStatementsReport.h"
#include "receivables/reports/AgedReceivablesReport.h"
#include "report/engine/ReportLabel.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/PeriodRangeEdits.h"
#include "shell/services/RangeDateEdit.h"
#include "shell/services/ReportPrinting.h"
#include "shell/services/SelectionParsing.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace vorlix::receivables {

namespace {

// A lookup list as combo items: `shown` shown, `key` kept; none chosen.
void fillCombo(QComboBox* combo, engine::Table& table, const char* key, const char* shown) {
    combo->clear();
    shell::TdmLookUps::ensureOpen(table);
    for (table.first(); !table.eof(); table.next())
        combo->addItem(table.fieldByName(shown).asString(), table.fieldByName(key).asInteger());
    // Qt selects the first item added to an empty combo, so that choice has to be taken back.
    combo->setCurrentIndex(-1);
}

// `from` shows the date row and `range` its To part, so account history, with `from` but not
// `range`, offers a start date alone. The entries of kInputs are looked up by the ARReport value
// and must stay in the order of the list page.
struct Inputs {
    bool asOf, period, range, from, salesman, minimums;
};
// Which inputs each report reads, in list order; all take the currency and the customer.
constexpr Inputs kInputs[] = {
    {true, false, false, false, true, true},    // aged
    {true, false, false, false, true, true},    // aged summary
    {false, true, true, true, false, false},    // history
    {true, false, false, true, false, true},    // account history
    {true, false, false, false, false, true},   // unpaid invoices
};

const char* const kMinOwingFormat = "#,###,##0.00#;(#,###,##0.00#)";

// Appends to the report's WHERE line, so it suits a newly made report only: a second call would
// add the conditions twice. The members and the statement are all set before openQuery().
void agingSelection(AgedReceivablesReport& rpt, const ARReportInputs& in) {
    rpt.AsOfDate = in.asOf;
    rpt.MinDays = in.minDays;
    rpt.MinOwing = in.minOwing;
    rpt.qryARInv.sql[kAgingWhereLine] += agingConditions(in);
    const AgingCaptions captions = agingCaptions(in);
    rpt.lblSelection->caption = captions.selection;
    // moveTop keeps the label's height, where setTop would stretch or squeeze it.
    rpt.lblSelection->rect.moveTop(px(captions.selectionTop));
    rpt.lblSelection2->caption = captions.selection2;
    rpt.lblSelection2->rect.moveTop(px(captions.selection2Top));
    rpt.openQuery();
}

template <class Aging>
std::unique_ptr<report::Report> aging(const ARReportInputs& in) {
    auto rpt = std::make_unique<Aging>(shell::shell().database(), shell::paperIsA4());
    agingSelection(*rpt, in);
    return rpt;
}

std::unique_ptr<report::Report> accountHistory(const ARReportInputs& in) {
    auto rpt = std::make_unique<TrptARStatements>(shell::shell().database(), InvoiceLayoutSettings::load());
    rpt->AsOfDate = in.asOf;
    rpt->DateFrom = in.dateFrom;
    rpt->MinDays = in.minDays;
    rpt->MinOwing = in.minOwing;
    rpt->CustomerID = in.customerId;
    const StatementAdditions a = accountHistoryAdditions(in);
    rpt->qryARInv.sql[TrptARStatements::kForwardWhereLine] += a.customers;
    rpt->qryARInv.sql[TrptARStatements::kInvoiceWhereLine] += a.invoices;
    rpt->qryARInv.sql[TrptARStatements::kPaymentWhereLine] += a.payments;
    // The parameter is set only when accountHistoryAdditions, testing the same date, has put
    // :DateFrom into the statement.
    if (in.dateFrom.isValid())
        rpt->qryARInv.setParam("DateFrom", in.dateFrom);
    rpt->openQuery();
    return rpt;
}

std::unique_ptr<report::Report> unpaidInvoices(const ARReportInputs& in) {
    auto rpt = std::make_unique<TrptARStatementsInv>(shell::shell().database(), InvoiceLayoutSettings::load());
    rpt->AsOfDate = in.asOf;
    rpt->MinDays = in.minDays;
    rpt->MinOwing = in.minOwing;
    rpt->qryARInv.sql[TrptARStatementsInv::kWhereLine] += unpaidInvoicesConditions(in);
    rpt->openQuery();
    return rpt;
}

std::unique_ptr<report::Report> history(const ARReportInputs& in) {
    auto rpt = std::make_unique<TrptARHistory>(shell::shell().database(), shell::paperIsA4());
    // select() closes the query and rewrites its lines, so opening has to come after it.
    rpt->select(in);
    rpt->qryARHistory.open();
    return rpt;
}

}  // namespace

TfrmARReports::TfrmARReports(QWidget* parent) : shell::DatedReportWizard(parent, "frmARReports") {
    setWindowTitle("AR Reports");
    // Translated with the window.
    QWidget* listPage =
        buildListPage({N_("Aged Receivables"), N_("Aged Receivables Summary"), N_("AR History"),
                       N_("AR Statements - Account History"), N_("AR Statements - Unpaid Invoices")});
    // The list page already exists here, made in a statement of its own; two calls within one
    // argument list would run in no fixed order. alignCaptions() has to follow, once
    // buildOptionsPage() has added the rows.
    layOutPages(listPage, buildOptionsPage(), 420, 340);
    optionRows_.alignCaptions();
}

TfrmARReports::~TfrmARReports() = default;

QWidget* TfrmARReports::buildOptionsPage() {
    startOptionsPage();
    // The edits come first: the rows below place them, and editDateTo is dereferenced for its
    // label's buddy.
    buildDateEdits();
    buildPeriodEdits();
    excludePeriodAndDates();
    editMinOwing = addTypedEdit("editMinOwing", 0, 90);
    editMinOwing->setAlignment(Qt::AlignRight);
    editMinDays = addTypedEdit("editMinDays", 0, 40);
    editMinDays->setAlignment(Qt::AlignRight);

    auto* period = controlsInRow({editGLPeriod, editGLYear});
    // Kept as a member because showOptionsPage() hides it together with editDateTo while the rest
    // of the row stays. The Min Days label needs no such handle, as it goes with its whole row.
    lblDateTo_ = new QLabel("To:", PanelOptions);
    lblDateTo_->setBuddy(editDateTo->edit);
    auto* range = controlsInRow({editDateFrom, lblDateTo_, editDateTo});
    auto* minDaysLabel = new QLabel("Min Days Old:", PanelOptions);
    minDaysLabel->setBuddy(editMinDays);
    auto* minimums = controlsInRow({editMinOwing, minDaysLabel, editMinDays});

    editCustomer = new shell::ChoiceEdit(shell::ChoiceEdit::Kind::Customer, PanelOptions);
    editCustomer->allowSuspended = true;
    editCustomer->edit->setFixedWidth(ui::scaled(200, shell::ScreenScale));
    cboCurrency = addOptionCombo("cboCurrency");
    cboSalesman = addOptionCombo("cboSalesman");

    rowAsOf_ = optionRows_.add(*PanelOptions, N_("As of:"), editAsOfDate);
    rowPeriod_ = optionRows_.add(*PanelOptions, N_("Period:"), period);
    rowRange_ = optionRows_.add(*PanelOptions, N_("From:"), range);
    rowCurrency_ = optionRows_.add(*PanelOptions, N_("Currency:"), cboCurrency);
    rowSalesman_ = optionRows_.add(*PanelOptions, N_("Salesman:"), cboSalesman);
    rowCustomer_ = optionRows_.add(*PanelOptions, N_("Customer:"), editCustomer);
    rowMinimums_ = optionRows_.add(*PanelOptions, N_("Min Owing:"), minimums);
    return finishOptionsPage(
        {rowAsOf_, rowPeriod_, rowRange_, rowCurrency_, rowSalesman_, rowCustomer_, rowMinimums_});
}

void TfrmARReports::resetOptions() {
    shell::TdmLookUps& lookUps = shell::lookUps();
    fillCombo(cboCurrency, lookUps.tblCurrency, "CurrencyID", "CurrencyName");
    fillCombo(cboSalesman, lookUps.tblSalesman, "SalesmanID", "FullName");
    // The stored values are cleared before they are shown, since both edits are filled from them.
    // Min owing gets the display format directly; showStoredValue() would give it the plain one.
    minDays_ = 0;
    minOwing_ = {};
    editMinOwing->setText(engine::formatMoney(minOwing_, kMinOwingFormat));
    showStoredValue(editMinDays);
    editCustomer->setChoice(0, {});
}

// The list page and ARReport have to keep the same order, as the row number is cast directly.
ARReport TfrmARReports::chosen() const {
    return ARReport(chosenRow());
}

void TfrmARReports::showOptionsPage() {
    const Inputs& shown = kInputs[int(chosen())];
    ui::showWizardOptions(pages(), *lblReportTitle, lboReports->currentItem()->text(),
                          {{rowAsOf_, shown.asOf},
                           {rowPeriod_, shown.period},
                           {rowRange_, shown.from},
                           {lblDateTo_, shown.range},
                           {editDateTo, shown.range},
                           {rowCurrency_, true},
                           {rowSalesman_, shown.salesman},
                           {rowCustomer_, true},
                           {rowMinimums_, shown.minimums}});
    // History is the one entry without an as-of date, and it shows the period, so the focus lands
    // on a visible edit either way.
    if (shown.asOf)
        editAsOfDate->edit->setFocus();
    else
        editGLPeriod->setFocus();
}

// Takes a value only when the chosen report shows its control; the others keep their "none"
// defaults. A To date entered for AR History may still be in its edit when the user switches to
// the account history, but `range` is false there, so dateTo stays null. Currency and customer are
// taken for every report.
ARReportInputs TfrmARReports::inputs() const {
    const Inputs& shown = kInputs[int(chosen())];
    ARReportInputs in;
    if (shown.asOf)
        in.asOf = editAsOfDate->date();
    if (shown.period) {
        in.period = glPeriod_;
        in.year = glYear_;
    }
    if (shown.from)
        in.dateFrom = editDateFrom->date();
    if (shown.range)
        in.dateTo = editDateTo->date();
    if (shown.minimums) {
        in.minOwing = minOwing_;
        in.minDays = minDays_;
    }
    in.currencyId = shell::chosenId(*cboCurrency);
    in.currencyName = shell::chosenName(*cboCurrency);
    if (shown.salesman) {
        in.salesmanId = shell::chosenId(*cboSalesman);
        in.salesmanName = shell::chosenName(*cboSalesman);
    }
    in.customerId = editCustomer->id();
    in.customerName = editCustomer->edit->text();
    return in;
}

std::unique_ptr<report::Report> TfrmARReports::prepareReport() {
    const ARReportInputs in = inputs();
    switch (chosen()) {
        case ARReport::Aged:
            return aging<TrptAgedTrialBalance>(in);
        case ARReport::AgedSummary:
            return aging<TrptAgedReceivablesSummary>(in);
        case ARReport::History:
            return history(in);
        case ARReport::AccountHistory:
            return accountHistory(in);
        case ARReport::UnpaidInvoices:
            break;
    }
    return unpaidInvoices(in);
}

// Handles the two minimum edits here and leaves the rest to the base class. readTypedEdit is given
// a function that parses the text into the stored member.
void TfrmARReports::readEdit(QLineEdit* edit) {
    if (edit != editMinOwing && edit != editMinDays) {
        DatedReportWizard::readEdit(edit);
        return;
    }
    shell::readTypedEdit(edit, [this, edit](QString& text) {
        if (edit == editMinOwing)
            minOwing_ = shell::ParseMinOwingEdit(text);
        else
            minDays_ = shell::ParseMinDaysEdit(text);
    });
}

void TfrmARReports::showReadValue(QLineEdit* edit) {
    if (edit == editMinOwing)
        editMinOwing->setText(engine::formatMoney(minOwing_, kMinOwingFormat));
    else
        DatedReportWizard::showReadValue(edit);
}

void TfrmARReports::showStoredValue(QLineEdit* edit) {
    if (edit == editMinOwing)
        edit->setText(engine::formatMoney(minOwing_, "0.00#"));
    else if (edit == editMinDays)
        edit->setText(QString::number(minDays_));
    else
        DatedReportWizard::showStoredValue(edit);
}

}  // namespace vorlix::receivables
