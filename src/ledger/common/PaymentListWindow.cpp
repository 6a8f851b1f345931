/*
 * Carries out the actions of a payment list on the row the list table currently stands on. The
 * kind given at construction supplies the table, field and document names, so the same code serves
 * different payment tables. Work that may fail runs inside guarded(), and its results come out
 * through captured locals. The two Reconciled actions share one handler, and their ticks are
 * always set from the stored field.
 */
#include "ledger/common/PaymentListWindow.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QMenu>

namespace vorlix::ledger {

// The party field and document names are kept as bare pointers, so they must outlive the window,
// as string literals do.
PaymentListWindow::PaymentListWindow(const char* name, PaymentListKind kind, QWidget* parent)
    : DocumentListWindow(name, parent), kind_(kind) {}

void PaymentListWindow::addReconciledItem(QMenu* records) {
    mnuReconciled = ui::ListMenuItems<PaymentListWindow>(*this).item(
        records, "mnuReconciled", _("&Reconciled"), &PaymentListWindow::mnuReconciledClick);
    mnuReconciled->setCheckable(true);
}

// Both this and addReconciledItem must have run before showRow, which sets both actions without a
// null check.
void PaymentListWindow::addReconciledPopup() {
    popReconciled = ui::ListMenuItems<PaymentListWindow>(*this).popup("popReconciled", _("Reconciled"),
                                                                      &PaymentListWindow::mnuReconciledClick);
    popReconciled->setCheckable(true);
}

bool PaymentListWindow::hasPayment() {
    engine::Table& list = listTable();
    // The order matters: the field is read only once the table is known to be open and not empty.
    return list.active() && !list.isEmpty() && !list.fieldByName(kind_.tables.idField).isNull();
}

qint64 PaymentListWindow::currentId() {
    return hasPayment() ? listTable().fieldByName(kind_.tables.idField).asInteger() : 0;
}

void PaymentListWindow::showRow() {
    const bool reconciled = hasPayment() && listTable().fieldByName("Reconciled").asBoolean();
    mnuReconciled->setChecked(reconciled);
    popReconciled->setChecked(reconciled);
    showContacts();
}

bool PaymentListWindow::findPayment(const QString& reference, qint64 partyId) {
    QStringList fields;
    QVariantList values;
    if (partyId != 0) {
        fields << kind_.partyField;
        values << partyId;
    }
    if (!reference.isEmpty()) {
        fields << "ChequeNo";
        values << reference;
    }
    if (fields.isEmpty())
        return false;
    // Stays false if the search fails before giving an answer.
    bool found = false;
    guarded([&] { found = listTable().locate(fields, values); });
    return found;
}

void PaymentListWindow::mnuEditClick() {
    if (!hasPayment())
        return mnuNewClick();
    const qint64 id = currentId();
    guarded([this, id] {
        ui::WaitCursor hourglass;
        ui::windowRegistry().openDocument(kind_.document, id);
    });
}

// False covers both a completed deletion and a failed one, so it doesn't prove that the payment is
// gone.
bool PaymentListWindow::deleteUnlessPosted() {
    engine::Table& list = listTable();
    bool posted = false;
    const bool done = guarded([&] {
        list.edit();  // another workstation editing it holds its record lock
        posted = list.fieldByName("Posted").asBoolean();
        const qint64 id = list.fieldByName(kind_.tables.idField).asInteger();
        // The edit served only to take the lock and read the row; it is given up before the
        // delete, with the id already copied.
        list.cancel();
        if (posted)
            return;
        deleteUnpostedDocument(list.database(), kind_.tables, id);
        list.refresh();
    });
    return done && posted;
}

void PaymentListWindow::mnuReconciledClick() {
    // A click flips a checkable action's tick by itself, so with no payment showRow has to clear
    // it again.
    if (!hasPayment())
        return showRow();
    engine::Table& list = listTable();
    guarded([&] {
        list.edit();
        list.fieldByName("Reconciled").setValue(!list.fieldByName("Reconciled").asBoolean());
        list.post();
        list.flushBuffers();
    });
    // Runs after a failure too, putting both ticks and the contacts back in line with the row.
    showRow();
}

}  // namespace vorlix::ledger
