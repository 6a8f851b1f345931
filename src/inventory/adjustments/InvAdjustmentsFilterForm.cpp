// The adjustments filter dialog: see InvAdjustmentsFilterForm.h.
#include "inventory/adjustments/InvAdjustmentsFilterForm.h"

#include "engine/Table.h"
#include "inventory/adjustments/InvAdjustmentsForm.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

QString adjustmentsFilterText(qint64 warehouseId, PostedChoice posted) {
    QStringList parts;
    if (warehouseId != 0)
        parts << QString("(WarehouseID = %1)").arg(warehouseId);
    if (posted == PostedChoice::Yes)
        parts << "(Posted = true)";
    if (posted == PostedChoice::No)
        parts << "(Posted = false)";
    return parts.join(" AND ");
}

TfrmInvAdjustmentsFilter::TfrmInvAdjustmentsFilter(TfrmInvAdjustments& list) : QDialog(&list), list_(list) {
    setObjectName("frmInvAdjustmentsFilter");
    setWindowTitle(_("Inventory Adjustments Filter"));
    cboWarehouse = new QComboBox(this);
    cboWarehouse->setObjectName("cboWarehouse");
    cboWarehouse->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 24);
    QGroupBox* posted = ui::makeYesNoAllBox(*this, _("Posted"), _("All"), rbYes, rbNo, rbAll);

    QDialogButtonBox* buttons = ui::makeFilterButtons(
        *this, _("Reset"), [this] { btnOKClick(); }, [this] { btnCancelClick(); },
        [this] { btnResetClick(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(_("Warehouse:"), this), 0, 0);
    grid->addWidget(cboWarehouse, 0, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(posted);
    root->addWidget(buttons);
    reloadWarehouses();
}

void TfrmInvAdjustmentsFilter::reloadWarehouses() {
    const qint64 chosen = SelectedWarehouseID();
    cboWarehouse->clear();
    cboWarehouse->addItem(QString(), qint64(0));
    engine::Table& warehouses = shell::TdmLookUps::ensureOpen(shell::lookUps().tblWarehse);
    for (warehouses.first(); !warehouses.eof(); warehouses.next())
        cboWarehouse->addItem(warehouses.fieldByName("WarehouseName").asString(),
                              warehouses.fieldByName("WarehouseID").asInteger());
    selectWarehouse(chosen);
}

qint64 TfrmInvAdjustmentsFilter::SelectedWarehouseID() const {
    return cboWarehouse->currentIndex() < 0 ? 0 : cboWarehouse->currentData().toLongLong();
}

void TfrmInvAdjustmentsFilter::selectWarehouse(qint64 id) {
    const int at = cboWarehouse->findData(id);
    cboWarehouse->setCurrentIndex(at < 0 ? 0 : at);
}

PostedChoice TfrmInvAdjustmentsFilter::posted() const {
    return ui::yesNoAllOf<PostedChoice>(rbYes, rbNo);
}

void TfrmInvAdjustmentsFilter::setPosted(PostedChoice choice) {
    ui::tickYesNoAll(choice, rbYes, rbNo, rbAll);
}

void TfrmInvAdjustmentsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reloadWarehouses();
    shownWarehouse_ = SelectedWarehouseID();
    shownPosted_ = posted();
    cboWarehouse->setFocus();
}

void TfrmInvAdjustmentsFilter::btnOKClick() {
    list_.applyFilter(adjustmentsFilterText(SelectedWarehouseID(), posted()));
    cboWarehouse->setFocus();
    accept();
}

void TfrmInvAdjustmentsFilter::btnCancelClick() {
    selectWarehouse(shownWarehouse_);
    setPosted(shownPosted_);
    cboWarehouse->setFocus();
    reject();
}

void TfrmInvAdjustmentsFilter::btnResetClick() {
    selectWarehouse(0);
    setPosted(PostedChoice::All);
    if (isVisible())
        cboWarehouse->setFocus();
}

void TfrmInvAdjustmentsFilter::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    if (event->key() == Qt::Key_Delete && focusWidget() == cboWarehouse) {
        selectWarehouse(0);
        return event->accept();
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::inventory
