#include "inventory/items/ItemsFilterForm.h"

#include "inventory/items/ItemCombos.h"
#include "inventory/items/ItemsForm.h"
#include "ui/language/Translate.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace vorlix::inventory {
namespace {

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
    for (QComboBox* combo : {cboItemType, cboItemSubtype}) {
        combo->setMinimumWidth(180);
        combo->installEventFilter(this);
    }
    fillItemTypes(*cboItemType);
    fillItemSubtypes(*cboItemSubtype, 0);
    form->addRow(_("Type:"), cboItemType);
    form->addRow(_("Sub:"), cboItemSubtype);

    auto* frame = new QGroupBox(_("Suspended"), this);
    auto* radios = new QHBoxLayout(frame);
    optSuspendedYes = new QRadioButton(_("Yes"), frame);
    optSuspendedNo = new QRadioButton(_("No"), frame);
    optSuspendedAll = new QRadioButton(_("All"), frame);
    for (QRadioButton* r : {optSuspendedYes, optSuspendedNo, optSuspendedAll})
        radios->addWidget(r);
    optSuspendedAll->setChecked(true);
    form->addRow(frame);

    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton(_("OK"), this);
    btnCancel = new QPushButton(_("Cancel"), this);
    btnReset = new QPushButton(_("&Reset"), this);
    btnOK->setDefault(true);
    for (QPushButton* b : {btnOK, btnCancel, btnReset})
        buttons->addWidget(b);
    form->addRow(buttons);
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
    if (optSuspendedYes->isChecked())
        return SuspendedChoice::Yes;
    if (optSuspendedNo->isChecked())
        return SuspendedChoice::No;
    return SuspendedChoice::All;
}

void TfrmItemsFilter::choose(qint64 typeId, qint64 subtypeId, SuspendedChoice suspended) {
    selectId(*cboItemType, typeId);
    fillItemSubtypes(*cboItemSubtype, SelectedItemTypeID());
    selectId(*cboItemSubtype, subtypeId);
    (suspended == SuspendedChoice::Yes  ? optSuspendedYes
     : suspended == SuspendedChoice::No ? optSuspendedNo
                                        : optSuspendedAll)
        ->setChecked(true);
}

void TfrmItemsFilter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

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
    items_.applyFilter(itemsFilterText(SelectedItemTypeID(), SelectedItemSubtypeID(), suspendedChoice()));
    items_.FormShow();
    cboItemType->setFocus();
    accept();
}

void TfrmItemsFilter::btnCancelClick() {
    choose(shownType_, shownSubtype_, shownSuspended_);
    cboItemType->setFocus();
    QDialog::reject();
}

void TfrmItemsFilter::reject() {
    btnCancelClick();
}

void TfrmItemsFilter::btnResetClick() {
    cboItemType->setCurrentIndex(-1);
    fillItemSubtypes(*cboItemSubtype, 0);
    optSuspendedAll->setChecked(true);
    if (isVisible())
        cboItemType->setFocus();
}

bool TfrmItemsFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
        return false;
    if (watched == cboItemType) {
        cboItemType->setCurrentIndex(-1);
        cboItemTypeChange();
    } else if (watched == cboItemSubtype) {
        cboItemSubtype->setCurrentIndex(-1);
    }
    return watched == cboItemType || watched == cboItemSubtype;
}

}  // namespace vorlix::inventory
