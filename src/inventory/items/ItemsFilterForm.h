// The filter dialog of the items list ("Items Filter"): by type, subtype and
// suspension. The list keeps one; Cancel puts back the choices it had when
// shown, so it always shows the filter in force.
#pragma once

#include "inventory/items/ItemsFilter.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace vorlix::inventory {

class TfrmItems;

class TfrmItemsFilter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmItemsFilter(TfrmItems& items);

    QComboBox *cboItemType, *cboItemSubtype;
    QRadioButton *optSuspendedYes, *optSuspendedNo, *optSuspendedAll;
    QPushButton *btnOK, *btnCancel, *btnReset;

    // The chosen ids, 0 when the combo is empty.
    qint64 SelectedItemTypeID() const;
    qint64 SelectedItemSubtypeID() const;

    void FormShow();
    // Applies the choices to the list (no choice switches its filter off) and closes.
    void btnOKClick();
    void btnCancelClick();
    // Empties both combos and selects "All"; the list's openers call it before
    // they show the list unfiltered.
    void btnResetClick();
    // A type chosen: the subtype is emptied and offers that type's subtypes only.
    void cboItemTypeChange();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    SuspendedChoice suspendedChoice() const;
    void choose(qint64 typeId, qint64 subtypeId, SuspendedChoice suspended);

    TfrmItems& items_;
    qint64 shownType_ = 0, shownSubtype_ = 0;
    SuspendedChoice shownSuspended_ = SuspendedChoice::All;
};

}  // namespace vorlix::inventory
