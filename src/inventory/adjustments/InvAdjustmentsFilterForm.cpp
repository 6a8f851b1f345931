// The adjustments filter dialog: see InvAdjustmentsFilterForm.h.
#include "inventory/adjustments/InvAdjustmentsFilterForm.h"

#include "engine/Table.h"
#include "inventory/adjustments/InvAdjustmentsForm.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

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
    auto* posted = new QGroupBox(_("Posted"), this);
    rbYes = new QRadioButton(_("Yes"), posted);
    rbNo = new QRadioButton(_("No"), posted);
    rbAll = new QRadioButton(_("All"), posted);
    rbAll->setChecked(true);
    auto* radios = new QHBoxLayout(posted);
    for (QRadioButton* rb : {rbYes, rbNo, rbAll})
        radios->addWidget(rb);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* btnCancel = buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* btnReset = buttons->addButton(_("Reset"), QDialogButtonBox::ResetRole);
    btnOK->setDefault(true);
    disconnect(buttons, nullptr, this, nullptr);
    connect(btnOK, &QPushButton::clicked, this, &TfrmInvAdjustmentsFilter::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmInvAdjustmentsFilter::btnCancelClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmInvAdjustmentsFilter::btnResetClick);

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
    return rbYes->isChecked() ? PostedChoice::Yes : rbNo->isChecked() ? PostedChoice::No : PostedChoice::All;
}

void TfrmInvAdjustmentsFilter::setPosted(PostedChoice choice) {
    (choice == PostedChoice::Yes ? rbYes : choice == PostedChoice::No ? rbNo : rbAll)->setChecked(true);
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
