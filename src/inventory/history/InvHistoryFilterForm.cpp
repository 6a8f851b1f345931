/*
 * Lets the user choose what the history window shows and keeps those choices between showings.
 * Each showing takes a snapshot of the controls, which Cancel puts back. OK first makes both
 * number boxes finish their edits, then turns the controls into criteria, the criteria into filter
 * text, and hands the text to the history window.
 */
#include "inventory/history/InvHistoryFilterForm.h"

#include "inventory/history/InvHistoryForm.h"
#include "inventory/history/ItemChoiceEdit.h"
#include "ledger/inquiry/GLFilterNumberBox.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlix::inventory {

// The controls' state at the last showing. It holds the item's text beside its id, and the number
// boxes' own states rather than their values, so that restore() can bring back what was displayed.
struct TfrmInvHistoryFilter::Shown {
    qint64 itemId = 0;
    QString itemText;
    qint64 warehouseId = 0;
    int type = -1;
    ledger::GLFilterNumberBox::State year, period;
};

TfrmInvHistoryFilter::TfrmInvHistoryFilter()
    : ItemFilterDialog("frmInvHistoryFilter", _("Inventory History Filter")),
      saved_(std::make_unique<Shown>()) {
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

    QDialogButtonBox* buttons = makeButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmInvHistoryFilter::~TfrmInvHistoryFilter() = default;

// With nothing chosen the index is -1, which gives type 0, no condition; "Sales" at index 1 gives
// type 2. Reordering the list would therefore change the filter.
InvHistoryCriteria TfrmInvHistoryFilter::criteria() const {
    return {SelectedItemID(), SelectedWarehouseID(), cboTransType->currentIndex() + 1, year->value(),
            period->value()};
}

// The snapshot is taken at each showing, not once at construction, so Cancel undoes just the
// changes made since then.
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
        // The inner block ends the wait cursor before the dialog closes. The window is looked up
        // but not created: if there is none, OK keeps the choices and closes.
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

// The snapshot stays untouched, so Cancel after Reset still brings the earlier choices back. Focus
// moves only when the dialog is visible, as a reset can also come while it is hidden.
void TfrmInvHistoryFilter::btnResetClick() {
    item->setItem(0, {});
    cboWarehouse->setCurrentIndex(-1);
    cboTransType->setCurrentIndex(-1);
    year->setAll();
    period->setAll();
    if (isVisible())
        item->editItem->setFocus();
}

}  // namespace vorlix::inventory
