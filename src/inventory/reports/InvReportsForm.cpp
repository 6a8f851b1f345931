/*
 * Runs the inventory reports wizard, from the list of reports through the options page to the
 * preview. The row chosen in the list is the report number, and its catalog entry decides which
 * option rows appear. Typed periods and years are checked when the edit is left, or at preview if
 * it still has the focus, and only accepted values reach glPeriod_ and glYear_, from which the
 * report is made. Subtypes are read once per showing and filtered in memory as the type changes.
 */
#include "inventory/reports/InvReportsForm.h"

#include "engine/Query.h"
#include "inventory/reports/InvReportFactory.h"
#include "inventory/reports/InvReportPeriod.h"
#include "ledger/common/FiscalPeriods.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/ReportPrinting.h"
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

TfrmInvReports::TfrmInvReports(QWidget* parent)
    : shell::ReportWizard(parent, "frmInvReports"), preview(showInNewPreview) {
    setWindowTitle("Inventory Reports");
    QStringList reports;  // translated with the window
    for (const InvReportEntry& entry : invReports())
        reports << entry.listText;
    // Built in a statement of its own because C++ does not fix the order in which function
    // arguments are evaluated, and the options page is built inside the next call.
    QWidget* listPage = buildListPage(reports);
    layOutPages(listPage, buildOptionsPage(), 380, 330);
    // The controls line up after the widest caption of the language.
    optionRows_.alignCaptions();
}

TfrmInvReports::~TfrmInvReports() = default;

QWidget* TfrmInvReports::buildOptionsPage() {
    startOptionsPage();
    cboWarehouse = addOptionCombo("cboWarehouse");
    cboItemType = addOptionCombo("cboItemType");
    cboItemSubtype = addOptionCombo("cboItemSubtype");
    // The activated signal comes from a choice by the user, not from setCurrentIndex(). Code that
    // changes the type itself has to call fillSubtypes().
    connect(cboItemType, &QComboBox::activated, this, [this] { fillSubtypes(); });
    buildPeriodEdits();
    auto* period = controlsInRow({editGLPeriod, editGLYear}, false);

    rowPeriod_ = optionRows_.add(*PanelOptions, N_("Period:"), period, {});
    rowWarehouse_ = optionRows_.add(*PanelOptions, N_("Warehouse:"), cboWarehouse, {});
    rowItemType_ = optionRows_.add(*PanelOptions, N_("Item Type:"), cboItemType, {});
    rowSubtype_ = optionRows_.add(*PanelOptions, N_("Subtype:"), cboItemSubtype, {});
    return finishOptionsPage({rowPeriod_, rowWarehouse_, rowItemType_, rowSubtype_});
}

int TfrmInvReports::SelectedWarehouseID() const {
    return int(shell::chosenId(*cboWarehouse));
}

int TfrmInvReports::SelectedItemTypeID() const {
    return int(shell::chosenId(*cboItemType));
}

int TfrmInvReports::SelectedItemSubtypeID() const {
    return int(shell::chosenId(*cboItemSubtype));
}

// Qt does not support exceptions leaving an event handler, so a failure while the lists are being
// read is caught here and shown as a message.
void TfrmInvReports::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    try {
        FormShow();
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

// Each showing starts again at the first report with the period of today, and reads the lists anew
// so that records added since then are offered.
void TfrmInvReports::FormShow() {
    showListPage();
    lboReports->setCurrentRow(0);
    fillLists();
    const ledger::FiscalPeriod period = ledger::companyPeriodOf(today());
    showPeriod(period.period, period.year);
}

void TfrmInvReports::fillLists() {
    shell::fillIdCombo(*cboWarehouse, "SELECT WarehouseID, WarehouseName FROM Warehse ORDER BY WarehouseName");
    shell::fillIdCombo(*cboItemType, "SELECT ItemTypeID, TypeName FROM ItemType ORDER BY TypeName");
    subtypes_.clear();
    engine::Query query(shell::shell().database());
    query.setSql("SELECT ItemSubtypeID, SubtypeName, ItemTypeID FROM ItemSubtype ORDER BY SubtypeName");
    query.open();
    // The name is column 1 and the type id column 2, but the struct takes id, type id and name,
    // hence the order 0, 2, 1.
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
    // Adding to an empty combo box makes its first item current, which would filter by a subtype
    // nobody chose. This sets it back to no choice.
    cboItemSubtype->setCurrentIndex(-1);
}

void TfrmInvReports::showOptionsPage() {
    const InvReportEntry& entry = invReport(lboReports->currentRow());
    ui::showWizardOptions(pages(), *lblReportTitle, _(entry.listText),
                          {{rowPeriod_, entry.period},
                           {rowWarehouse_, entry.warehouse},
                           {rowItemType_, entry.typeAndSubtype},
                           {rowSubtype_, entry.typeAndSubtype}});
    // The focus goes to the first option row the report offers. Report 4 offers none, so there it
    // goes to the Next button.
    if (entry.period)
        editGLPeriod->setFocus();
    else if (entry.warehouse)
        cboWarehouse->setFocus();
    else if (entry.typeAndSubtype)
        cboItemType->setFocus();
    else
        btnNext->setFocus();
}

// Combos whose rows are hidden may still carry a choice made for another report. It is passed
// along, and invReportFilter drops what the report does not offer.
InvReportChoice TfrmInvReports::choice() const {
    return {SelectedWarehouseID(),    SelectedItemTypeID(),     SelectedItemSubtypeID(),
            cboWarehouse->currentText(), cboItemType->currentText(), cboItemSubtype->currentText()};
}

void TfrmInvReports::previewReport() {
    if (!shell::printerReady())
        return;
    // An edit that still has the focus has not been through the check on leaving, so its text is
    // not stored yet. Without this step the report would use the previous period or year.
    if ((editGLPeriod->hasFocus() && !ValidatePeriodEdit()) || (editGLYear->hasFocus() && !ValidateYearEdit()))
        return;
    for (QComboBox* combo : optionCombos())
        combo->hidePopup();
    std::unique_ptr<TrptInventory> report;
    {
        // The block ends the wait cursor before the preview opens. Inside it the order matters:
        // the choices are written into the SQL first, and then the query is opened.
        ui::WaitCursor hourglass;
        report = createInvReport(lboReports->currentRow(), shell::shell().database(), shell::paperIsA4());
        applyInvReportChoice(*report, choice(), glYear_, glPeriod_);
        report->openQuery();
        showListPage();
    }
    // Ownership of the report passes to the preview callable.
    preview(std::move(report));
}

// Stores the number when it is accepted. Otherwise glPeriod_ keeps its last good value, and the
// edit gets the focus with its text selected before the message appears, ready to be typed over.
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

// Works like ValidatePeriodEdit, but the stored value is the full year: 17 is kept as 2017.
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

// The year goes back to two digits for editing, 2017 to 17, because checkTypedYear does not accept
// the four-digit form.
void TfrmInvReports::showStoredValue(QLineEdit* edit) {
    edit->setText(edit == editGLPeriod ? QString::number(glPeriod_) : twoDigitYearText(glYear_));
}

bool TfrmInvReports::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::FocusIn) {
        // Text that was refused gives way to the last accepted value when the edit gets the focus
        // again.
        showStoredValue(edit);
        edit->selectAll();
    } else if (edit != nullptr && event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a popup also takes the focus away, but the user
        // has not finished with the edit then.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move inside the wizard leaves the edit; Cancel abandons it.
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leaving && !closing_ && QApplication::focusWidget() != btnCancel)
            ui::checkOnLeaving(*event, [this, edit] {
                // An accepted year is shown with four digits once the edit is left, while the
                // period text stays as typed.
                if (edit == editGLPeriod)
                    ValidatePeriodEdit();
                else if (ValidateYearEdit())
                    editGLYear->setText(QString::number(glYear_));
            });
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
               (watched == cboWarehouse || watched == cboItemType || watched == cboItemSubtype)) {
        // Delete clears the choice, which stands for no filter on that option. Clearing the type
        // in code does not emit activated, so the subtypes are refilled by hand and the combo
        // offers those of every type again.
        auto* combo = static_cast<QComboBox*>(watched);
        combo->setCurrentIndex(-1);
        if (combo == cboItemType)
            fillSubtypes();
        // The key has been used up here and must not reach the combo as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vorlix::inventory
