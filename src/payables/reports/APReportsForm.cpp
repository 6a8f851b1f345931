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
#include "shell/services/PeriodRangeEdits.h"
#include "shell/services/RangeDateEdit.h"
#include "shell/services/ReportPrinting.h"
#include "shell/services/SelectionParsing.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/LeaveCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace vorlix::payables {

namespace {

qint64 keyOf(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toLongLong();
}

QString nameOf(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

// The rows of a two-column query as combo items: the name shown, the key kept.
void fillCombo(QComboBox* combo, const QString& sql) {
    combo->clear();
    engine::Query query(shell::shell().database());
    query.setSql(sql);
    query.open();
    for (; !query.eof(); query.next())
        combo->addItem(query.field(1).asString(), query.field(0).asInteger());
    combo->setCurrentIndex(-1);
}

// The report with the wizard's selection and its query open.
template <class Rpt>
std::unique_ptr<report::Report> opened(const APReportInputs& in, engine::Query Rpt::*query) {
    auto rpt = std::make_unique<Rpt>(shell::shell().database(), shell::paperIsA4());
    rpt->select(in);
    ((*rpt).*query).open();
    return rpt;
}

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

TfrmAPReports::TfrmAPReports(QWidget* parent)
    : shell::DatedReportWizard(parent, "frmAPReports"),
      preview([](std::unique_ptr<report::Report> rpt) { previewAPReport(std::move(rpt)); }) {
    setWindowTitle("AP Reports");
    // Translated with the window.
    QWidget* listPage = buildListPage({"Open Payables", "Aged Payables", "Aged Payables Summary",
                                       "AP History", "Cheque Register", "Registro Factura Compra"});
    layOutPages(listPage, buildOptionsPage(), 400, 360);
    // Set after translating: the register's name is never translated.
    lboReports->item(4)->setText(chequeRegisterTitle());
    lboReports->item(5)->setText(QStringLiteral("Registro Factura Compra"));
    optionRows_.alignCaptions();
}

TfrmAPReports::~TfrmAPReports() = default;

QWidget* TfrmAPReports::buildOptionsPage() {
    PanelOptions = new QWidget(this);
    PanelOptions->setObjectName("PanelOptions");
    lblReportTitle = ui::makeWizardTitle(*PanelOptions);

    buildDateEdits();

    editGLPeriod = new QLineEdit(PanelOptions);
    editGLPeriod->setObjectName("editGLPeriod");
    editGLPeriod->setMaxLength(2);
    editGLYear = new QLineEdit(PanelOptions);
    editGLYear->setObjectName("editGLYear");
    editGLYear->setMaxLength(4);
    for (QLineEdit* edit : {editGLPeriod, editGLYear}) {
        edit->setFixedWidth(ui::scaled(edit == editGLPeriod ? 28 : 44, shell::ScreenScale));
        edit->installEventFilter(this);
    }
    excludePeriodAndDates();
    auto* period = new QWidget(PanelOptions);
    auto* periodLayout = new QHBoxLayout(period);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    periodLayout->addWidget(editGLPeriod);
    periodLayout->addWidget(editGLYear);
    periodLayout->addStretch();

    editVendor = new shell::ChoiceEdit(shell::ChoiceEdit::Kind::Vendor, PanelOptions);
    editVendor->allowSuspended = true;
    editVendor->edit->setFixedWidth(ui::scaled(200, shell::ScreenScale));
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(PanelOptions);
        box->setObjectName(name);
        box->setMinimumWidth(ui::scaled(200, shell::ScreenScale));
        box->installEventFilter(this);
        return box;
    };
    cboCurrency = combo("cboCurrency");
    cboBank = combo("cboBank");
    cboVendorType = combo("cboVendorType");
    editCountry = new QLineEdit(PanelOptions);
    editCountry->setObjectName("editCountry");
    editCountry->setFixedWidth(ui::scaled(200, shell::ScreenScale));
    editCountry->setToolTip(_("Partial text OK: can for Canada"));

    rowAsOf_ = optionRows_.add(*PanelOptions, N_("As of:"), editAsOfDate);
    rowPeriod_ = optionRows_.add(*PanelOptions, N_("Period:"), period);
    rowFrom_ = optionRows_.add(*PanelOptions, N_("Date From:"), editDateFrom);
    rowTo_ = optionRows_.add(*PanelOptions, N_("Date To:"), editDateTo);
    rowCurrency_ = optionRows_.add(*PanelOptions, N_("Currency:"), cboCurrency);
    rowBank_ = optionRows_.add(*PanelOptions, N_("Bank:"), cboBank);
    rowVendor_ = optionRows_.add(*PanelOptions, N_("Vendor:"), editVendor);
    rowType_ = optionRows_.add(*PanelOptions, N_("Vendor Type:"), cboVendorType);
    rowCountry_ = optionRows_.add(*PanelOptions, N_("Country:"), editCountry);
    auto* layout = new QVBoxLayout(PanelOptions);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblReportTitle);
    layout->addSpacing(ui::scaled(8, shell::ScreenScale));
    for (QWidget* row : {rowAsOf_, rowPeriod_, rowFrom_, rowTo_, rowCurrency_, rowBank_, rowVendor_, rowType_,
                         rowCountry_})
        layout->addWidget(row);
    layout->addStretch();
    return PanelOptions;
}

void TfrmAPReports::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TfrmAPReports::FormShow() {
    fillCombo(cboCurrency, "SELECT CurrencyID, CurrencyName FROM Currency ORDER BY CurrencyName");
    fillCombo(cboBank, "SELECT BankID, BankName FROM Bank ORDER BY BankName");
    fillCombo(cboVendorType, "SELECT VendorTypeID, TypeName FROM VendType ORDER BY TypeName");
    glPeriod_ = glYear_ = 0;
    editGLPeriod->clear();
    editGLYear->clear();
    editAsOfDate->setDate(editAsOfDate->today());
    editDateFrom->setDate({});
    editDateTo->setDate({});
    editVendor->setChoice(0, {});
    editCountry->clear();
    showListPage();
    lboReports->setCurrentRow(0);
}

APReport TfrmAPReports::chosen() const {
    return APReport(std::clamp(lboReports->currentRow(), 0, 5));
}

void TfrmAPReports::showOptionsPage() {
    const Inputs& shown = kInputs[int(chosen())];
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
    if (shown.asOf)
        editAsOfDate->setFocus();
    else if (shown.period)
        editGLPeriod->setFocus();
    else
        cboCurrency->setFocus();
}

APReportInputs TfrmAPReports::inputs() const {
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
        in.currencyId = keyOf(cboCurrency);
        in.currencyName = nameOf(cboCurrency);
    }
    if (shown.bank) {
        in.bankId = keyOf(cboBank);
        in.bankName = nameOf(cboBank);
    }
    if (shown.vendor) {
        in.vendorId = editVendor->id();
        in.vendorName = editVendor->edit->text();
    }
    if (shown.type) {
        in.vendorTypeId = keyOf(cboVendorType);
        in.typeName = nameOf(cboVendorType);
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
        case APReport::PurchaseRegister:
            break;
    }
    return opened<TrptPurchaseInvoiceRegister>(in, &TrptPurchaseInvoiceRegister::qryAPInv);
}

void TfrmAPReports::previewReport() {
    if (!shell::printerReady())
        return;
    // The focused input is read as leaving it would.
    if (editGLPeriod->hasFocus())
        readPeriod();
    else if (editGLYear->hasFocus())
        readYear();
    for (shell::RangeDateEdit* box : {editAsOfDate, editDateFrom, editDateTo})
        if (box->edit->hasFocus())
            box->parse();
    for (QComboBox* combo : {cboCurrency, cboBank, cboVendorType})
        combo->hidePopup();
    std::unique_ptr<report::Report> rpt;
    {
        ui::WaitCursor hourglass;
        rpt = prepareReport();
        showListPage();
    }
    preview(std::move(rpt));
}

void TfrmAPReports::readPeriod() {
    shell::readTypedEdit(editGLPeriod, [this](QString& text) { glPeriod_ = shell::ParsePeriodEdit(text); });
}

void TfrmAPReports::readYear() {
    shell::readTypedEdit(editGLYear, [this](QString& text) { glYear_ = shell::ParseYearEdit(text); });
}

void TfrmAPReports::showStoredValue(QLineEdit* edit) {
    edit->setText(edit == editGLPeriod ? shell::periodText(glPeriod_) : shell::typedYearText(glYear_));
}

bool TfrmAPReports::eventFilter(QObject* watched, QEvent* event) {
    if (asOfDoubleClick(watched, event))
        return true;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const bool periodEdit = edit == editGLPeriod || edit == editGLYear;
    if (periodEdit && event->type() == QEvent::FocusIn) {
        showStoredValue(edit);
        edit->selectAll();
    } else if (periodEdit && event->type() == QEvent::FocusOut) {
        // Only a move inside the wizard leaves the edit; Cancel abandons it.
        if (shell::focusMovesWithin(event) && !closing_ && QApplication::focusWidget() != btnCancel)
            ui::checkOnLeaving(*event, [this, edit] {
                ui::guarded([this, edit] {
                    if (edit == editGLPeriod) {
                        readPeriod();
                    } else {
                        readYear();
                        editGLYear->setText(shell::fullYearText(glYear_));
                    }
                });
            });
    } else if (shell::clearComboOnDelete(watched, event, {cboCurrency, cboBank, cboVendorType})) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vorlix::payables
