// The receipts filter dialog: see InvReceiptsFilterForm.h.
#include "inventory/receipts/InvReceiptsFilterForm.h"

#include "engine/Table.h"
#include "inventory/receipts/InvReceiptsForm.h"
#include "inventory/receipts/ReceiptsFilter.h"
#include "shell/services/LookUpsData.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

TfrmInvReceiptsFilter::TfrmInvReceiptsFilter(TfrmInvReceipts& list) : QDialog(&list), list_(list) {
    setObjectName("frmInvReceiptsFilter");
    setWindowTitle(_("Inventory Receipts Filter"));
    const int charWidth = fontMetrics().horizontalAdvance('0');
    editVendor = new QLineEdit(this);
    editVendor->setObjectName("editVendor");
    editVendor->setReadOnly(true);
    editVendor->setMinimumWidth(charWidth * 30);
    editVendor->installEventFilter(this);
    cboWarehouse = new QComboBox(this);
    cboWarehouse->setObjectName("cboWarehouse");
    editPurchaseOrderNo = new QLineEdit(this);
    editPurchaseOrderNo->setObjectName("editPurchaseOrderNo");
    editPurchaseOrderNo->setMaxLength(10);

    QDialogButtonBox* buttons = ui::makeFilterButtons(
        *this, _("Reset"), [this] { btnOKClick(); }, [this] { btnCancelClick(); },
        [this] { btnResetClick(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(_("Vendor:"), this), 0, 0);
    grid->addWidget(editVendor, 0, 1);
    grid->addWidget(new QLabel(_("Warehouse:"), this), 1, 0);
    grid->addWidget(cboWarehouse, 1, 1);
    grid->addWidget(new QLabel(_("PO:"), this), 2, 0);
    grid->addWidget(editPurchaseOrderNo, 2, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(buttons);
    reloadWarehouses();
}

void TfrmInvReceiptsFilter::reloadWarehouses() {
    const qint64 chosen = SelectedWarehouseID();
    cboWarehouse->clear();
    cboWarehouse->addItem(QString(), qint64(0));
    engine::Table& warehouses = shell::TdmLookUps::ensureOpen(shell::lookUps().tblWarehse);
    for (warehouses.first(); !warehouses.eof(); warehouses.next())
        cboWarehouse->addItem(warehouses.fieldByName("WarehouseName").asString(),
                              warehouses.fieldByName("WarehouseID").asInteger());
    selectWarehouse(chosen);
}

qint64 TfrmInvReceiptsFilter::SelectedWarehouseID() const {
    return cboWarehouse->currentIndex() < 0 ? 0 : cboWarehouse->currentData().toLongLong();
}

void TfrmInvReceiptsFilter::selectWarehouse(qint64 id) {
    const int at = cboWarehouse->findData(id);
    cboWarehouse->setCurrentIndex(at < 0 ? 0 : at);
}

void TfrmInvReceiptsFilter::chooseVendor(const QString& firstKey) {
    ui::PickRequest request;
    request.kind = "Vendor";
    request.currentId = SelectedVendorID;
    request.firstKey = firstKey;
    request.allowSuspended = true;
    request.order = "VendorName1";
    request.caption = _("Vendor");
    if (const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(*editVendor))) {
        SelectedVendorID = chosen->toLongLong();
        engine::Table& vendors = shell::TdmLookUps::ensureOpen(shell::lookUps().tblVendor);
        editVendor->setText(vendors.lookup({"VendorID"}, {SelectedVendorID}, "VendorName").toString());
    }
    editVendor->setFocus();
    editVendor->selectAll();
}

void TfrmInvReceiptsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reloadWarehouses();
    shown_ = {SelectedVendorID, SelectedWarehouseID(), editVendor->text(), editPurchaseOrderNo->text()};
    editVendor->setFocus();
}

void TfrmInvReceiptsFilter::btnOKClick() {
    const QString filter =
        receiptsFilterText(SelectedVendorID, SelectedWarehouseID(), editPurchaseOrderNo->text().trimmed());
    list_.mnuFilter->setChecked(!filter.isEmpty());
    list_.applyFilter(filter);
    editVendor->setFocus();
    accept();
}

void TfrmInvReceiptsFilter::btnCancelClick() {
    SelectedVendorID = shown_.vendorId;
    editVendor->setText(shown_.vendorText);
    selectWarehouse(shown_.warehouseId);
    editPurchaseOrderNo->setText(shown_.purchaseOrderNo);
    editVendor->setFocus();
    reject();
}

void TfrmInvReceiptsFilter::btnResetClick() {
    SelectedVendorID = 0;
    editVendor->clear();
    selectWarehouse(0);
    editPurchaseOrderNo->clear();
    if (isVisible())
        editVendor->setFocus();
}

bool TfrmInvReceiptsFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editVendor)
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        chooseVendor();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape)
        return true;
    if (key->key() == Qt::Key_Delete) {
        SelectedVendorID = 0;
        editVendor->clear();
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & Qt::ControlModifier)) {
        chooseVendor();
        return true;
    }
    const QString text = key->text();
    if (text.size() == 1 && text[0].unicode() > 27 &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        chooseVendor(text);
        return true;
    }
    return false;
}

void TfrmInvReceiptsFilter::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt)
        return event->accept();
    if (event->key() == Qt::Key_Delete && focusWidget() == cboWarehouse) {
        selectWarehouse(0);
        return event->accept();
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vorlix::inventory
