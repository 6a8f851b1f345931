/*
 * Lets the user pick one of six reports, shows only the inputs that report reads, and turns them
 * into a report whose query is open. The chosen list row drives this: it becomes an APReport,
 * which indexes kInputs both when the options are shown and when they are read. inputs() gathers
 * the values into APReportInputs, and prepareReport() passes them to the matching report class.
 * The list, the enum and the table therefore have to keep one order.
 */
#include "payables/reports/APReportsForm.h"

#include "engine/Query.h"
#include "payables/reports/APHistoryReport.h"
#include "payables/reports/APReportFrame.h"
#include "payables/reports/AgedPayablesReports.h"
#include "payables/reports/ChequeRegisterReport.h"
#include "payables/reports/OpenPayablesReport.h"
#include "payables/reports/PurchaseInvoiceRegisterReport.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/RangeDateEdit.h"
#include "shell/services/ReportPrinting.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace vorlix::payables {

namespace {

// The report with the wizard's selection and its query open.
template <class Rpt>
std::unique_ptr<report::Report> opened(const APReportInputs& in, engine::Query Rpt::*query) {
    auto rpt = std::make_unique<Rpt>(shell::shell().database(), shell::paperIsA4());
    // select() puts the user's choices into the report, so it has to run before open(). The
    // reverse order would run the query without them, and for the aged reports it would rewrite
    // the SQL of a query already open.
    rpt->select(in);
    ((*rpt).*query).open();
    return rpt;
}

// The table below fills these by position, so a flag added or moved here has to be added or moved
// in all six rows. The period flag covers the period, the year and both dates.
struct Inputs {
    bool asOf, period, vendor, currency, bank, type, country;
};
// Which inputs each report reads, in list order.
constexpr Inputs kInputs[] = {
    {false, false, true, true, false, false, false},  // open payables
    {true, false, true, true, false, false, false},   // aged
    {true, false, true, true, false, false, false},   // aged summary
    {false, true, true, true, false, true, false},    // history
    {false, true, false, false, true, false, false},  // cheque register
    {false, true, false, true, false, false, true},   // purchase register
};

}  // namespace

TfrmAPReports::TfrmAPReports(QWidget* parent) : shell::DatedReportWizard(parent, "frmAPReports") {
    setWindowTitle("AP Reports");
    // Translated with the window.
    QWidget* listPage = buildListPage({"Open Payables", "Aged Payables", "Aged Payables Summary",
                                       "AP History", "Cheque Register", "Registro Factura Compra"});
    // buildOptionsPage() runs as an argument here, so the option rows exist before alignCaptions()
    // works on them.
    layOutPages(listPage, buildOptionsPage(), 400, 360);
    // Set after translating: the register's name is never translated.
    lboReports->item(4)->setText(chequeRegisterTitle());
    lboReports->item(5)->setText(QStringLiteral("Registro Factura Compra"));
    optionRows_.alignCaptions();
}

TfrmAPReports::~TfrmAPReports() = default;

QWidget* TfrmAPReports::buildOptionsPage() {
    startOptionsPage();
    buildDateEdits();
    buildPeriodEdits();
    excludePeriodAndDates();
    auto* period = controlsInRow({editGLPeriod, editGLYear});

    editVendor = new shell::ChoiceEdit(shell::ChoiceEdit::Kind::Vendor, PanelOptions);
    editVendor->allowSuspended = true;
    editVendor->edit->setFixedWidth(ui::scaled(200, shell::ScreenScale));
    cboCurrency = addOptionCombo("cboCurrency");
    cboBank = addOptionCombo("cboBank");
    cboVendorType = addOptionCombo("cboVendorType");
    editCountry = new QLineEdit(PanelOptions);
    editCountry->setObjectName("editCountry");
    editCountry->setFixedWidth(ui::scaled(200, shell::ScreenScale));
    editCountry->setToolTip(_("Partial text OK: can for Canada"));

    // The row widgets are kept because showOptionsPage() shows or hides them by report.
    rowAsOf_ = optionRows_.add(*PanelOptions, N_("As of:"), editAsOfDate);
    rowPeriod_ = optionRows_.add(*PanelOptions, N_("Period:"), period);
    rowFrom_ = optionRows_.add(*PanelOptions, N_("Date From:"), editDateFrom);
    rowTo_ = optionRows_.add(*PanelOptions, N_("Date To:"), editDateTo);
    rowCurrency_ = optionRows_.add(*PanelOptions, N_("Currency:"), cboCurrency);
    rowBank_ = optionRows_.add(*PanelOptions, N_("Bank:"), cboBank);
    rowVendor_ = optionRows_.add(*PanelOptions, N_("Vendor:"), editVendor);
    rowType_ = optionRows_.add(*PanelOptions, N_("Vendor Type:"), cboVendorType);
    rowCountry_ = optionRows_.add(*PanelOptions, N_("Country:"), editCountry);
    return finishOptionsPage(
        {rowAsOf_, rowPeriod_, rowFrom_, rowTo_, rowCurrency_, rowBank_, rowVendor_, rowType_, rowCountry_});
}

void TfrmAPReports::resetOptions() {
    shell::fillIdCombo(*cboCurrency, "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY CurrencyName");
    shell::fillIdCombo(*cboBank, "SELECT BankID, BankName FROM Bank ORDER BY BankName");
    shell::fillIdCombo(*cboVendorType, "SELECT VendorTypeID, TypeName FROM VendType ORDER BY TypeName");
    // Id 0 means no vendor, which adds no condition to a selection.
    editVendor->setChoice(0, {});
    editCountry->clear();
}

APReport TfrmAPReports::chosen() const {
    // The row number is cast unchanged: row 3 is History and reads kInputs[3]. A row from 0 to 5
    // has to be chosen by then, as the result indexes the table.
    return APReport(chosenRow());
}
void TfrmAPReports::showOptionsPage() {
    const Inputs& shown = kInputs[int(chosen())];
    // The heading is taken from the list text, so the names set after translating appear here as
    // they are.
    ui::showWizardOptions(pages(), *lblReportTitle, lboReports->currentItem()->text(),
                          {{rowAsOf_, shown.asOf},
                           {rowPeriod_, shown.period},
                           {rowFrom_, shown.period},
                           {rowTo_, shown.period},
                           {rowCurrency_, shown.currency},
                           {rowBank_, shown.bank},
                           {rowVendor_, shown.vendor},
                           {rowType_, shown.type},
                           {rowCountry_, shown.country}});
    // Focus has to land on a control that is shown. Only Open Payables has neither an as-of date
    // nor a period, and it does show the currency, so the last branch fits it.
    if (shown.asOf)
        editAsOfDate->setFocus();
    else if (shown.period)
        editGLPeriod->setFocus();
    else
        cboCurrency->setFocus();
}

APReportInputs TfrmAPReports::inputs() const {
    // Hidden inputs keep their defaults. A country typed for the purchase register stays in its
    // edit when History is chosen next, but History's country flag is false, so in.country remains
    // empty and neither filters nor labels that report.
    const Inputs& shown = kInputs[int(chosen())];
    APReportInputs in;
    if (shown.asOf)
        in.asOf = editAsOfDate->date();
    if (shown.period) {
        in.period = glPeriod_;
        in.year = glYear_;
        in.dateFrom = editDateFrom->date();
        in.dateTo = editDateTo->date();
    }
    if (shown.currency) {
        // The id goes into the SQL condition, the name into the label.
        in.currencyId = shell::chosenId(*cboCurrency);
        in.currencyName = shell::chosenName(*cboCurrency);
    }
    if (shown.bank) {
        in.bankId = shell::chosenId(*cboBank);
        in.bankName = shell::chosenName(*cboBank);
    }
    if (shown.vendor) {
        in.vendorId = editVendor->id();
        in.vendorName = editVendor->edit->text();
    }
    if (shown.type) {
        in.vendorTypeId = shell::chosenId(*cboVendorType);
        in.typeName = shell::chosenName(*cboVendorType);
    }
    if (shown.country)
        in.country = editCountry->text();
    return in;
}

std::unique_ptr<report::Report> TfrmAPReports::prepareReport() {
    const APReportInputs in = inputs();
    switch (chosen()) {
        case APReport::OpenPayables:
            return opened<TrptOpenPayables>(in, &TrptOpenPayables::qryAPInv);
        case APReport::Aged:
            return opened<TrptAgedPayables>(in, &TrptAgedPayables::qryAPInv);
        case APReport::AgedSummary:
            return opened<TrptAgedPayablesSummary>(in, &TrptAgedPayablesSummary::qryAPInv);
        case APReport::History:
            return opened<TrptAPHistory>(in, &TrptAPHistory::qryAPHistory);
        case APReport::ChequeRegister:
            return opened<TrptChequeRegister>(in, &TrptChequeRegister::qryAPCheq);
        // The last report is made after the switch, so every path through the function returns a
        // report.
        case APReport::PurchaseRegister:
            break;
    }
    return opened<TrptPurchaseInvoiceRegister>(in, &TrptPurchaseInvoiceRegister::qryAPInv);
}

}  // namespace vorlix::payables
