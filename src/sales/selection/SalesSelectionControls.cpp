/*
 * Creates the selection inputs on a dialog, fills their lists and reads or restores what the user
 * chose. The subtype list depends on the chosen item type, so code that changes the type calls
 * fillSubtypes before it selects a subtype. snapshot and restore carry the whole state, and
 * fillLists uses a snapshot to keep the list selections over a refill. The dialog is the parent of
 * the widgets and of this object, which ties their lifetimes together.
 */
#include "sales/selection/SalesSelectionControls.h"

#include "engine/Query.h"
#include "shell/services/RangeDateEdit.h"
#include "shell/ShellContext.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/LookUpTexts.h"
#include "ui/language/Translate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vorlix::sales {

namespace {

QComboBox* listCombo(QWidget& dialog, const char* name) {
    auto* combo = new QComboBox(&dialog);
    combo->setObjectName(name);
    return combo;
}

void fillSalesmen(QComboBox& combo) {
    combo.clear();
    engine::Query q(shell::shell().database());
    q.setSql("SELECT SalesmanID, FirstName, LastName FROM Salesman ORDER BY LastName, FirstName");
    q.open();
    for (q.first(); !q.eof(); q.next())
        combo.addItem(shell::SalesmanFullName(q.field(1).asString(), q.field(2).asString()),
                      q.field(0).asInteger());
    // QComboBox selects the first item added to an empty list by itself; this takes that back so
    // that no salesman is chosen.
    combo.setCurrentIndex(-1);
}

}  // namespace

SalesSelectionControls::SalesSelectionControls(QWidget& dialog) : QObject(&dialog) {
    cboSalesman = listCombo(dialog, "cboSalesman");
    cboItemType = listCombo(dialog, "cboItemType");
    cboItemSubtype = listCombo(dialog, "cboItemSubtype");
    customer = new shell::ChoiceEdit(shell::ChoiceEdit::Kind::Customer, &dialog);
    item = new shell::ChoiceEdit(shell::ChoiceEdit::Kind::Item, &dialog);
    customer->allowSuspended = true;  // a suspended customer still has its sales
    dateFrom = new shell::RangeDateEdit("From", _("Date From"), &dialog);
    dateTo = new shell::RangeDateEdit("To", _("Date To"), &dialog);
    editCountry = new QLineEdit(&dialog);
    editCountry->setObjectName("editCountry");
    editCountry->setToolTip(_("Partial text OK: can for Canada"));
    // The filter lets Delete empty these lists, which a drop-down list does not offer by itself.
    for (QComboBox* combo : {cboSalesman, cboItemType, cboItemSubtype})
        combo->installEventFilter(this);
    // Choosing a type empties the subtype and offers that type's subtypes only.
    connect(cboItemType, &QComboBox::activated, this, [this] { fillSubtypes(); });
    for (shell::RangeDateEdit* date : {dateFrom, dateTo})
        connect(date, &shell::RangeDateEdit::typed, this, &SalesSelectionControls::datesTyped);
    // Has to stay last: fillLists begins with a snapshot, which reads each of the inputs created
    // above.
    fillLists();
}

// Selections are kept by id, since a row's index may change when records are added. The type is
// chosen again before fillSubtypes, so that the old subtype is looked up in the list belonging to
// its type.
void SalesSelectionControls::fillLists() {
    const Snapshot shown = snapshot();
    fillSalesmen(*cboSalesman);
    shell::fillIdCombo(*cboItemType, "SELECT ItemTypeID, TypeName FROM ItemType ORDER BY TypeName");
    shell::chooseId(*cboSalesman, shown.salesmanId);
    shell::chooseId(*cboItemType, shown.itemTypeId);
    fillSubtypes();
    shell::chooseId(*cboItemSubtype, shown.itemSubtypeId);
}

void SalesSelectionControls::fillSubtypes() {
    // With type 4 chosen only the subtypes of type 4 are listed; without a type the list holds
    // them all.
    const qint64 type = SelectedItemTypeID();
    if (type > 0)
        shell::fillIdCombo(*cboItemSubtype, QString("SELECT ItemSubtypeID, SubtypeName FROM ItemSubtype "
                                                    "WHERE ItemTypeID = %1 ORDER BY SubtypeName")
                                                .arg(type));
    else
        shell::fillIdCombo(*cboItemSubtype,
                           "SELECT ItemSubtypeID, SubtypeName FROM ItemSubtype ORDER BY SubtypeName");
}

qint64 SalesSelectionControls::SelectedSalesmanID() const {
    return shell::chosenId(*cboSalesman);
}
qint64 SalesSelectionControls::SelectedItemTypeID() const {
    return shell::chosenId(*cboItemType);
}
qint64 SalesSelectionControls::SelectedItemSubtypeID() const {
    return shell::chosenId(*cboItemSubtype);
}
qint64 SalesSelectionControls::SelectedCustomerID() const {
    return customer->id();
}
qint64 SalesSelectionControls::SelectedItemID() const {
    return item->id();
}

void SalesSelectionControls::reset() {
    cboSalesman->setCurrentIndex(-1);
    cboItemType->setCurrentIndex(-1);
    // Runs after the type is cleared, so that the list offers every subtype again.
    fillSubtypes();
    customer->setChoice(0, {});
    item->setChoice(0, {});
    editCountry->clear();
    clearDates();
}

void SalesSelectionControls::clearDates() {
    // A default QDate is invalid, which the queries take as no limit at that end.
    dateFrom->setDate({});
    dateTo->setDate({});
}

SalesSelection SalesSelectionControls::selection() const {
    SalesSelection s;
    s.salesmanId = SelectedSalesmanID();
    s.itemTypeId = SelectedItemTypeID();
    s.itemSubtypeId = SelectedItemSubtypeID();
    s.customerId = SelectedCustomerID();
    s.itemId = SelectedItemID();
    s.dateFrom = dateFrom->date();
    s.dateTo = dateTo->date();
    s.country = editCountry->text();
    return s;
}

SalesSelectionControls::Snapshot SalesSelectionControls::snapshot() const {
    // The values are given by position and must follow the field order of Snapshot. Customer and
    // item are kept as id and text, because setChoice needs both to bring them back.
    return {SelectedSalesmanID(), SelectedItemTypeID(),   SelectedItemSubtypeID(), customer->id(),
            item->id(),           customer->edit->text(), item->edit->text(),      editCountry->text(),
            dateFrom->date(),     dateTo->date()};
}

void SalesSelectionControls::restore(const Snapshot& shown) {
    shell::chooseId(*cboSalesman, shown.salesmanId);
    shell::chooseId(*cboItemType, shown.itemTypeId);
    // The type must be set first and the subtype after, or the subtype would be looked up in the
    // list of another type.
    fillSubtypes();
    shell::chooseId(*cboItemSubtype, shown.itemSubtypeId);
    customer->setChoice(shown.customerId, shown.customerText);
    item->setChoice(shown.itemId, shown.itemText);
    editCountry->setText(shown.country);
    // A focused date edit may hold unfinished typing; it is dropped before the stored dates are
    // set.
    for (shell::RangeDateEdit* date : {dateFrom, dateTo})
        if (date->edit->hasFocus())
            date->dropTyping();
    dateFrom->setDate(shown.dateFrom);
    dateTo->setDate(shown.dateTo);
}

bool SalesSelectionControls::eventFilter(QObject* watched, QEvent* event) {
    auto* combo = qobject_cast<QComboBox*>(watched);
    // Anything but Delete pressed on a combo box goes on to its normal handling.
    if (combo == nullptr || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
        return false;
    // Works for any combo box that installs this filter, such as the wizard's currency list; only
    // the item type needs the extra step below.
    combo->setCurrentIndex(-1);
    if (combo == cboItemType) {
        // The subtype stays; the next drop-down offers every subtype.
        const qint64 subtype = SelectedItemSubtypeID();
        fillSubtypes();
        shell::chooseId(*cboItemSubtype, subtype);
    }
    // The key is used up here and does not reach the combo box.
    return true;
}

}  // namespace vorlix::sales
