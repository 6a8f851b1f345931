// The controls every sales selection dialog places: salesman, item type and
// subtype lists, customer and item pickers, From and To dates and the
// country. Built once here; each dialog lays them out and reads the values.
// Delete empties a list; choosing a type empties the subtype and offers only
// that type's subtypes. Typing a date reports `datesTyped` so the dialog
// clears its period selection; clearDates() is the other way round.
#pragma once

#include "sales/common/SalesSelection.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vorlix::shell {
class ChoiceEdit;
class RangeDateEdit;
}  // namespace vorlix::shell

namespace vorlix::sales {

class SalesSelectionControls : public QObject {
    Q_OBJECT
  public:
    // The controls are children of `dialog`, which lays them out.
    explicit SalesSelectionControls(QWidget& dialog);

    QComboBox *cboSalesman, *cboItemType, *cboItemSubtype;
    shell::ChoiceEdit *customer, *item;
    shell::RangeDateEdit *dateFrom, *dateTo;
    QLineEdit* editCountry;

    qint64 SelectedSalesmanID() const;
    qint64 SelectedItemTypeID() const;
    qint64 SelectedItemSubtypeID() const;
    qint64 SelectedCustomerID() const;
    qint64 SelectedItemID() const;

    // Lists read again from the company (the dialog's creation and showing).
    void fillLists();
    // Everything empty.
    void reset();
    void clearDates();
    // The selection the controls hold (year and period are the dialog's).
    SalesSelection selection() const;

    // What the controls show, for a dialog's Cancel.
    struct Snapshot {
        qint64 salesmanId = 0, itemTypeId = 0, itemSubtypeId = 0;
        qint64 customerId = 0, itemId = 0;
        QString customerText, itemText, country;
        QDate dateFrom, dateTo;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& shown);

  Q_SIGNALS:
    void datesTyped();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fillSubtypes();
};

}  // namespace vorlix::sales
