#include "inventory/reports/InvReportsForm.h"

#include "engine/Query.h"
#include "inventory/reports/InvReportFactory.h"
#include "inventory/reports/InvReportPeriod.h"
#include "ledger/common/FiscalPeriods.h"
#include "report/output/PreviewForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/ReportPrinting.h"
#include "shell/services/ReportWizard.h"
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
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <variant>

namespace vorlix::inventory {

namespace {

int keyOf(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

// The rows of a two-column query as combo items: the name shown, the key kept.
void fillCombo(QComboBox* combo, const QString& sql) {
    combo->clear();
    engine::Query query(shell::shell().database());
    query.setSql(sql);
    query.open();
    for (; !query.eof(); query.next())
        combo->addItem(query.field(1).asString(), int(query.field(0).asInteger()));
    combo->setCurrentIndex(-1);
}

void showPreview(std::unique_ptr<TrptInventory> report) {
    auto* window = new report::TfrmPreview();
    window->setQuickReport(std::move(report));
    window->show();
}

}  // namespace

TfrmInvReports::TfrmInvReports(QWidget* parent)
    : shell::ReportWizard(parent, "frmInvReports"), preview(showPreview) {
    setWindowTitle("Inventory Reports");
    QStringList reports;  // translated with the window
    for (const InvReportEntry& entry : invReports())
        reports << entry.listText;
    QWidget* listPage = buildListPage(reports);
    layOutPages(listPage, buildOptionsPage(), 380, 330);
    // The controls line up after the widest caption of the language.
    optionRows_.alignCaptions();
}

TfrmInvReports::~TfrmInvReports() = default;

QWidget* TfrmInvReports::buildOptionsPage() {
    PanelOptions = new QWidget(this);
    PanelOptions->setObjectName("PanelOptions");
    lblReportTitle = ui::makeWizardTitle(*PanelOptions);

    auto combo = [this](const char* name) {
        auto* box = new QComboBox(PanelOptions);
        box->setObjectName(name);
        box->setMinimumWidth(ui::scaled(200, shell::ScreenScale));
        box->installEventFilter(this);
        return box;
    };
    cboWarehouse = combo("cboWarehouse");
    cboItemType = combo("cboItemType");
    cboItemSubtype = combo("cboItemSubtype");
    connect(cboItemType, &QComboBox::activated, this, [this] { fillSubtypes(); });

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
    auto* period = new QWidget(PanelOptions);
    auto* periodLayout = new QHBoxLayout(period);
    periodLayout->setContentsMargins(0, 0, 0, 0);
    periodLayout->addWidget(editGLPeriod);
    periodLayout->addWidget(editGLYear);

    rowPeriod_ = optionRows_.add(*PanelOptions, N_("Period:"), period, {});
    rowWarehouse_ = optionRows_.add(*PanelOptions, N_("Warehouse:"), cboWarehouse, {});
    rowItemType_ = optionRows_.add(*PanelOptions, N_("Item Type:"), cboItemType, {});
    rowSubtype_ = optionRows_.add(*PanelOptions, N_("Subtype:"), cboItemSubtype, {});
    auto* layout = new QVBoxLayout(PanelOptions);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblReportTitle);
    layout->addSpacing(ui::scaled(8, shell::ScreenScale));
    for (QWidget* row : {rowPeriod_, rowWarehouse_, rowItemType_, rowSubtype_})
        layout->addWidget(row);
    layout->addStretch();
    return PanelOptions;
}

int TfrmInvReports::SelectedWarehouseID() const {
    return keyOf(cboWarehouse);
}

int TfrmInvReports::SelectedItemTypeID() const {
    return keyOf(cboItemType);
}

int TfrmInvReports::SelectedItemSubtypeID() const {
    return keyOf(cboItemSubtype);
}

void TfrmInvReports::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    try {
        FormShow();
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void TfrmInvReports::FormShow() {
    showListPage();
    lboReports->setCurrentRow(0);
    fillLists();
    const int yearEndMonth = int(shell::shell().tblCompany().fieldByName("YearEndMonth").asInteger());
    const ledger::FiscalPeriod period = ledger::fiscalPeriodOf(today(), yearEndMonth);
    glPeriod_ = period.period;
    glYear_ = period.year;
    editGLPeriod->setText(QString::number(glPeriod_));
    editGLYear->setText(QString::number(glYear_));
}

void TfrmInvReports::fillLists() {
    fillCombo(cboWarehouse, "SELECT WarehouseID, WarehouseName FROM Warehse ORDER BY WarehouseName");
    fillCombo(cboItemType, "SELECT ItemTypeID, TypeName FROM ItemType ORDER BY TypeName");
    subtypes_.clear();
    engine::Query query(shell::shell().database());
    query.setSql("SELECT ItemSubtypeID, SubtypeName, ItemTypeID FROM ItemSubtype ORDER BY SubtypeName");
    query.open();
    for (; !query.eof(); query.next())
        subtypes_.push_back({int(query.field(0).asInteger()), int(query.field(2).asInteger()),
                             query.field(1).asString()});
    fillSubtypes();
}

// The subtypes of the chosen type, or all of them without a type; a new type
// clears the subtype.
void TfrmInvReports::fillSubtypes() {
    const int type = SelectedItemTypeID();
    cboItemSubtype->clear();
    for (const Subtype& subtype : subtypes_)
        if (type == 0 || subtype.typeId == type)
            cboItemSubtype->addItem(subtype.name, subtype.id);
    cboItemSubtype->setCurrentIndex(-1);
}

void TfrmInvReports::showOptionsPage() {
    const InvReportEntry& entry = invReport(lboReports->currentRow());
    ui::showWizardOptions(pages(), *lblReportTitle, _(entry.listText),
                          {{rowPeriod_, entry.period},
                           {rowWarehouse_, entry.warehouse},
                           {rowItemType_, entry.typeAndSubtype},
                           {rowSubtype_, entry.typeAndSubtype}});
    if (entry.period)
        editGLPeriod->setFocus();
    else if (entry.warehouse)
        cboWarehouse->setFocus();
    else if (entry.typeAndSubtype)
        cboItemType->setFocus();
    else
        btnNext->setFocus();
}

void TfrmInvReports::reject() {
    closing_ = true;
    for (QLineEdit* edit : {editGLPeriod, editGLYear})
        if (edit->hasFocus())
            showStoredValue(edit);
    QDialog::reject();
    closing_ = false;
}

InvReportChoice TfrmInvReports::choice() const {
    return {SelectedWarehouseID(),    SelectedItemTypeID(),     SelectedItemSubtypeID(),
            cboWarehouse->currentText(), cboItemType->currentText(), cboItemSubtype->currentText()};
}

void TfrmInvReports::previewReport() {
    if (!shell::printerReady())
        return;
    if ((editGLPeriod->hasFocus() && !ValidatePeriodEdit()) || (editGLYear->hasFocus() && !ValidateYearEdit()))
        return;
    for (QComboBox* combo : {cboItemType, cboItemSubtype, cboWarehouse})
        combo->hidePopup();
    std::unique_ptr<TrptInventory> report;
    {
        ui::WaitCursor hourglass;
        report = createInvReport(lboReports->currentRow(), shell::shell().database(), shell::paperIsA4());
        applyInvReportChoice(*report, choice(), glYear_, glPeriod_);
        report->openQuery();
        showListPage();
    }
    preview(std::move(report));
}

bool TfrmInvReports::ValidatePeriodEdit() {
    const PeriodEntry entry = checkTypedPeriod(editGLPeriod->text());
    if (const int* period = std::get_if<int>(&entry)) {
        glPeriod_ = *period;
        return true;
    }
    editGLPeriod->setFocus();
    editGLPeriod->selectAll();
    ui::dialogs().error(std::get<QString>(entry));
    return false;
}

bool TfrmInvReports::ValidateYearEdit() {
    const PeriodEntry entry = checkTypedYear(editGLYear->text());
    if (const int* year = std::get_if<int>(&entry)) {
        glYear_ = *year;
        return true;
    }
    editGLYear->setFocus();
    editGLYear->selectAll();
    ui::dialogs().error(std::get<QString>(entry));
    return false;
}

void TfrmInvReports::showStoredValue(QLineEdit* edit) {
    edit->setText(edit == editGLPeriod ? QString::number(glPeriod_) : twoDigitYearText(glYear_));
}

bool TfrmInvReports::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::FocusIn) {
        showStoredValue(edit);
        edit->selectAll();
    } else if (edit != nullptr && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move inside the wizard leaves the edit; Cancel abandons it.
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leaving && !closing_ && QApplication::focusWidget() != btnCancel)
            ui::checkOnLeaving(*event, [this, edit] {
                if (edit == editGLPeriod)
                    ValidatePeriodEdit();
                else if (ValidateYearEdit())
                    editGLYear->setText(QString::number(glYear_));
            });
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
               (watched == cboWarehouse || watched == cboItemType || watched == cboItemSubtype)) {
        auto* combo = static_cast<QComboBox*>(watched);
        combo->setCurrentIndex(-1);
        if (combo == cboItemType)
            fillSubtypes();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vorlix::inventory
