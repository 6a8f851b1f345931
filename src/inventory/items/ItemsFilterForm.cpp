/*
 * Turns the choices of type, subtype and suspension into a filter expression and hands it to the
 * items list that owns the dialog. Each showing remembers the choices found in the controls; OK
 * applies the current ones, Cancel puts the remembered ones back. Since the subtypes on offer
 * depend on the type, the type is set first and the subtype combo refilled before a subtype is
 * selected.
 */
#include "inventory/items/ItemsFilterForm.h"

#include "inventory/items/ItemCombos.h"
#include "inventory/items/ItemsForm.h"
#include "ui/language/Translate.h"
#include "ui/windows/FilterDialogParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace vorlix::inventory {
namespace {

// An id no longer in the combo gives -1 from findData(), so a deleted type or subtype shows as
// nothing chosen.
void selectId(QComboBox& combo, qint64 id) {
    combo.setCurrentIndex(id == 0 ? -1 : combo.findData(id));
}

}  // namespace

TfrmItemsFilter::TfrmItemsFilter(TfrmItems& items) : QDialog(&items), items_(items) {
    setObjectName("frmItemsFilter");
    setWindowTitle(_("Items Filter"));
    auto* form = new QFormLayout(this);
    cboItemType = new QComboBox(this);
    cboItemType->setObjectName("cboItemType");
    cboItemSubtype = new QComboBox(this);
    cboItemSubtype->setObjectName("cboItemSubtype");
    for (QComboBox* combo : {cboItemType, cboItemSubtype})
        combo->setMinimumWidth(180);
    // Emptying the type has to refill the subtypes just as choosing one does, hence the handler;
    // nothing depends on the subtype.
    ui::clearOnDelete(*cboItemType, [this] { cboItemTypeChange(); });
    ui::clearOnDelete(*cboItemSubtype);
    fillItemTypes(*cboItemType);
    fillItemSubtypes(*cboItemSubtype, 0);
    form->addRow(_("Type:"), cboItemType);
    form->addRow(_("Sub:"), cboItemSubtype);

    form->addRow(ui::makeYesNoAllBox(*this, _("Suspended"), _("All"), optSuspendedYes, optSuspendedNo,
                                     optSuspendedAll));
    form->addRow(ui::makeFilterButtonRow(*this, btnOK, btnCancel, btnReset));
    connect(btnOK, &QPushButton::clicked, this, &TfrmItemsFilter::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmItemsFilter::btnCancelClick);
    connect(btnReset, &QPushButton::clicked, this, &TfrmItemsFilter::btnResetClick);
    connect(cboItemType, &QComboBox::activated, this, &TfrmItemsFilter::cboItemTypeChange);
}

qint64 TfrmItemsFilter::SelectedItemTypeID() const {
    return chosenId(*cboItemType);
}

qint64 TfrmItemsFilter::SelectedItemSubtypeID() const {
    return chosenId(*cboItemSubtype);
}

SuspendedChoice TfrmItemsFilter::suspendedChoice() const {
    return ui::yesNoAllOf<SuspendedChoice>(optSuspendedYes, optSuspendedNo);
}

void TfrmItemsFilter::choose(qint64 typeId, qint64 subtypeId, SuspendedChoice suspended) {
    selectId(*cboItemType, typeId);
    // Reads the type back from the combo instead of using typeId, so a type that has since
    // disappeared counts as none.
    fillItemSubtypes(*cboItemSubtype, SelectedItemTypeID());
    selectId(*cboItemSubtype, subtypeId);
    ui::tickYesNoAll(suspended, optSuspendedYes, optSuspendedNo, optSuspendedAll);
}

void TfrmItemsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The choices are read before the combos are refilled, as they are needed both to select the same
// entries again and for Cancel.
void TfrmItemsFilter::FormShow() {
    shownType_ = SelectedItemTypeID();
    shownSubtype_ = SelectedItemSubtypeID();
    shownSuspended_ = suspendedChoice();
    // Types and subtypes may have changed since the last showing.
    fillItemTypes(*cboItemType);
    choose(shownType_, shownSubtype_, shownSuspended_);
    cboItemType->setFocus();
}

void TfrmItemsFilter::cboItemTypeChange() {
    fillItemSubtypes(*cboItemSubtype, SelectedItemTypeID());
}

void TfrmItemsFilter::btnOKClick() {
    // The filter goes first because the list's FormShow() takes its caption from the Filter tick
    // that applyFilter() sets.
    items_.applyFilter(itemsFilterText(SelectedItemTypeID(), SelectedItemSubtypeID(), suspendedChoice()));
    items_.FormShow();
    cboItemType->setFocus();
    accept();
}

void TfrmItemsFilter::btnCancelClick() {
    choose(shownType_, shownSubtype_, shownSuspended_);
    cboItemType->setFocus();
    // Names the base class on purpose: the reject() of this class calls this method and would
    // recurse without end.
    QDialog::reject();
}

// Esc and the window's close button end up here in a QDialog, so they restore the choices like
// Cancel.
void TfrmItemsFilter::reject() {
    btnCancelClick();
}

// Changes the controls alone; the list keeps its filter until OK or until the list itself switches
// it off. The list also calls this on a hidden dialog, where the focus is left alone.
void TfrmItemsFilter::btnResetClick() {
    cboItemType->setCurrentIndex(-1);
    fillItemSubtypes(*cboItemSubtype, 0);
    optSuspendedAll->setChecked(true);
    if (isVisible())
        cboItemType->setFocus();
}

}  // namespace vorlix::inventory
