#include "inventory/history/InvHistoryFilterForm.h"

#include "inventory/history/InvHistoryForm.h"
#include "inventory/history/ItemChoiceEdit.h"
#include "inventory/items/ItemCombos.h"
#include "ledger/inquiry/GLFilterNumberBox.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

struct TfrmInvHistoryFilter::Shown {
    qint64 itemId = 0;
    QString itemText;
    qint64 warehouseId = 0;
    int type = -1;
    ledger::GLFilterNumberBox::State year, period;
};

TfrmInvHistoryFilter::TfrmInvHistoryFilter() : saved_(std::make_unique<Shown>()) {
    setObjectName("frmInvHistoryFilter");
    setWindowTitle(_("Inventory History Filter"));
    item = new ItemChoiceEdit(this);
    cboWarehouse = new QComboBox(this);
    cboWarehouse->setObjectName("cboWarehouse");
    fillWarehouses(*cboWarehouse);
    cboTransType = new QComboBox(this);
    cboTransType->setObjectName("cboTransType");
    cboTransType->addItems({_("Adjustments"), _("Sales"), _("PO Receipts")});
    cboTransType->setCurrentIndex(-1);
    for (QComboBox* list : {cboWarehouse, cboTransType})
        list->installEventFilter(this);
    year = new ledger::GLFilterNumberBox("Year", ledger::GLFilterNumberBox::yearRules(), this);
    period = new ledger::GLFilterNumberBox("Period", ledger::GLFilterNumberBox::periodRules(), this);

    auto* form = new QFormLayout;
    form->addRow(_("Item:"), item);
    form->addRow(_("Warehouse:"), cboWarehouse);
    form->addRow(_("Transactions:"), cboTransType);
    form->addRow(_("Year:"), year);
    form->addRow(_("Period:"), period);

    QDialogButtonBox* buttons = ui::makeNamedFilterButtons(
        *this, [this] { btnOKClick(); }, [this] { btnCancelClick(); }, [this] { btnResetClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmInvHistoryFilter::~TfrmInvHistoryFilter() = default;

qint64 TfrmInvHistoryFilter::SelectedItemID() const {
    return item->itemId();
}

void TfrmInvHistoryFilter::setItemId(qint64 id) {
    item->setItemId(id);
}

qint64 TfrmInvHistoryFilter::SelectedWarehouseID() const {
    return chosenId(*cboWarehouse);
}

void TfrmInvHistoryFilter::SetWarehouseID(qint64 id) {
    chooseId(*cboWarehouse, id);
}

InvHistoryCriteria TfrmInvHistoryFilter::criteria() const {
    return {SelectedItemID(), SelectedWarehouseID(), cboTransType->currentIndex() + 1, year->value(),
            period->value()};
}

void TfrmInvHistoryFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    *saved_ = {item->itemId(), item->editItem->text(), SelectedWarehouseID(), cboTransType->currentIndex(),
               year->state(),  period->state()};
    item->editItem->setFocus();
    item->editItem->selectAll();
}

void TfrmInvHistoryFilter::btnOKClick() {
    // Only a whole number (or All) reaches the filter: anything else is refused with the focus on its edit.
    if (!year->finishEditing() || !period->finishEditing())
        return;
    {
        ui::WaitCursor wait;
        if (auto* history = qobject_cast<TfrmInvHistory*>(ui::windowRegistry().find("frmInvHistory")))
            history->applyFilter(invHistoryFilterText(criteria()));
    }
    item->editItem->setFocus();
    accept();
}

void TfrmInvHistoryFilter::restore() {
    item->setItem(saved_->itemId, saved_->itemText);
    SetWarehouseID(saved_->warehouseId);
    cboTransType->setCurrentIndex(saved_->type);
    year->setState(saved_->year);
    period->setState(saved_->period);
}

void TfrmInvHistoryFilter::btnCancelClick() {
    restore();
    item->editItem->setFocus();
    reject();
}

void TfrmInvHistoryFilter::btnResetClick() {
    item->setItem(0, {});
    cboWarehouse->setCurrentIndex(-1);
    cboTransType->setCurrentIndex(-1);
    year->setAll();
    period->setAll();
    if (isVisible())
        item->editItem->setFocus();
}

void TfrmInvHistoryFilter::keyPressEvent(QKeyEvent* event) {
    if (!ui::filterDialogKey(*event, [this] { btnCancelClick(); }))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::inventory
