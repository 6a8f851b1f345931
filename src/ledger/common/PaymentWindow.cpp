// The payment entry windows' shared part: see PaymentWindow.h.
#include "ledger/common/PaymentWindow.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "ledger/common/LinedDocumentWork.h"
#include "ledger/common/PaymentLinesPanel.h"
#include "shell/lists/DocumentListWindow.h"
#include "shell/services/SwallowAlt.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/EntryClose.h"
#include "ui/windows/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlix::ledger {

using engine::DatasetState;

namespace {

// Limits typed keys to characters above code 27, which leaves out Enter, Tab, Backspace and
// Escape, and to presses without Ctrl. Delete's own character, 127, would pass, so partyKey tests
// that key first.
bool printable(const QKeyEvent* event) {
    return !event->text().isEmpty() && event->text().at(0).unicode() > 27 &&
           !(event->modifiers() & Qt::ControlModifier);
}

}  // namespace

// Both names are kept as bare pointers and read much later, so the strings passed in must outlive
// the window, as literals do.
PaymentWindow::PaymentWindow(const char* entryName, const char* partyField, const char* listName)
    : ui::EntryWindow(nullptr, Qt::Window), partyField_(partyField), listName_(listName) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName(entryName));
}

// Calls the virtual headerSource(), so it can run only once the derived class is under
// construction, never from this base's constructor. Controls added to the header afterwards get
// neither the bold font nor the event filter.
void PaymentWindow::layOutWindow(QWidget* header, QWidget* lines, int helpContext) {
    auto* root = new QVBoxLayout(this);
    root->addWidget(header);
    root->addWidget(lines, 1);
    documentButtons = ui::makeDocumentButtons(
        *this, {[this](bool andNew) { btnOKClick(andNew); }, [this] { btnCancelClick(); }, helpContext});
    root->addWidget(documentButtons.panel);

    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : findChildren<QLineEdit*>())
        w->setFont(bold);
    for (QWidget* w : findChildren<QComboBox*>())
        w->setFont(bold);
    // Page Down reaches the lines from every header control, combos included (they would step their item).
    for (QWidget* w : header->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    connect(&headerSource(), &ui::DataSource::recordChanged, this, [this] { headerChanged(); });
    connect(&headerSource(), &ui::DataSource::stateChanged, this, [this] { headerChanged(); });
}

// When beginNewPayment refuses, finish() has already run by the time the caller sees false, so the
// caller must not go on using the window.
bool PaymentWindow::startNew() {
    if (beginNewPayment())
        return true;
    finish();
    return false;
}

bool PaymentWindow::enterEdit() {
    // edit() is called from Browse only: a record already being edited or inserted is left as it
    // is and counts as success.
    return headerSource().guarded([this] {
        if (headerTable().state() == DatasetState::Browse)
            headerTable().edit();
    });
}

bool PaymentWindow::btnOKClick(bool andNew) {
    const auto carryOn = [this] {
        popOutstanding->setChecked(true);
        partyEdits[1]->setFocus();
    };
    // runDocumentOk gets the steps as callbacks: save, begin the next payment, finish, and
    // carryOn, which checks popOutstanding again and puts the focus in the name edit.
    return runDocumentOk(
        andNew, lineDocument(),
        {[this] { return saveAndShowInList(); }, [this] { return beginNewPayment(); }, [this] { finish(); },
         carryOn});
}

// When dropWork answers false the window stays open with its work.
void PaymentWindow::btnCancelClick() {
    if (dropWork())
        finish();
}

ui::EntryCloseRule PaymentWindow::closeRule() {
    engine::Table& t = headerTable();
    // A new payment counts as untouched only while its header is unmodified and it has no lines:
    // one added line is enough to end that, even with an empty header.
    const bool untouchedNew =
        t.state() == DatasetState::Insert && !t.modified() && lineDocument().lineCount() == 0;
    return {pending(), untouchedNew, [this] { return saveAndShowInList(); }, [this] { dropWork(); }};
}

bool PaymentWindow::saveAndShowInList() {
    if (!saveWork())
        return false;
    // The save can succeed without the header having been stored; the list then has nothing new to
    // show and the answer is still true.
    if (!paymentSaved())
        return true;
    const QString& keyField = lineDocument().layout().keyField;
    const qint64 id = headerTable().fieldByName(keyField).asInteger();
    // Only this window knows of the save: without it the list would show the payment after a Refresh.
    shell::DocumentListWindow::showSavedIn(listName_, keyField, id);
    return true;
}

void PaymentWindow::showEvent(QShowEvent* event) {
    ui::EntryWindow::showEvent(event);
    // Only the first show sets the size and focus, so a window hidden and shown again keeps what
    // the user made of it.
    if (sized_)
        return;
    sized_ = true;
    // Every column is seen and the grid shows six rows; the panel's double-click restores this.
    setDesignSize(sizeShowingLines(size(), *DBGrid1, 6));
    partyEdits[1]->setFocus();
}

bool PaymentWindow::keepsEnter(const QWidget* focus) const {
    return inLinesGrid(*DBGrid1, focus);
}

// The window's own refusal comes before every other key. True means the key is used up and the
// edit never sees it; false lets the edit handle it, as with the arrow keys.
bool PaymentWindow::partyKey(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (refusesPartyKey(event))
        return true;
    if (event->key() == Qt::Key_Escape) {
        headerChanged();
        return true;
    }
    if (event->key() == Qt::Key_Delete) {
        if (enterEdit())
            headerSource().guarded([this] { headerTable().fieldByName(partyField_).clear(); });
        headerChanged();
        return true;
    }
    // Ctrl+Enter opens the picker with an empty text, while typing "b" opens it with "b" as its
    // first key.
    if ((enter && (event->modifiers() & Qt::ControlModifier)) || printable(event)) {
        pickParty(printable(event) ? event->text() : QString());
        return true;
    }
    return false;
}

bool PaymentWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool partyEdit = watched == partyEdits[0] || watched == partyEdits[1];
    // False lets the edit still receive the release after the picker has been called.
    if (event->type() == QEvent::MouseButtonRelease && partyEdit) {
        pickParty({});
        return false;
    }
    if (event->type() == QEvent::FocusOut && partyEdit)
        headerChanged();  // leaving puts the chosen party's number and name back
    if (event->type() == QEvent::FocusIn && watched == DBGrid1)
        gridFocusIn(static_cast<QFocusEvent*>(event));
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt alone goes no further: an edit would take it for a typed key.
    if (shell::swallowAlt(key))
        return true;
    // The grid is asked before Page Down is tested, so inside the lines that key belongs to
    // gridKey and does not jump to the first line.
    if (watched == DBGrid1)
        return gridKey(key);
    if (key->key() == Qt::Key_PageDown) {
        toFirstLine();
        return true;
    }
    if (partyEdit)
        return partyKey(key);
    return headerKey(watched, key);
}

bool PaymentWindow::headerKey(QObject* watched, QKeyEvent* event) {
    return QWidget::eventFilter(watched, event);
}

void PaymentWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        toFirstLine();
        return event->accept();
    }
    ui::EntryWindow::keyPressEvent(event);
}

// A cell whose value can't be committed stops the new line. The invoice column takes the focus
// only when the append went through.
void PaymentWindow::btnNewClick() {
    if (!DBGrid1->commitEditor())
        return;
    DBGrid1->setFocus();
    if (lineSource().guarded([this] { lineTable().append(); }))
        focusLinesColumn(*DBGrid1, "InvoiceNo");
}

void PaymentWindow::toFirstLine() {
    DBGrid1->setFocus();
    // Moves only in Browse: a line being edited or added stays the current one, and the focus goes
    // to its invoice column.
    if (lineTable().state() == DatasetState::Browse)
        lineSource().guarded([this] { lineTable().first(); });
    focusLinesColumn(*DBGrid1, "InvoiceNo");
}

}  // namespace vorlix::ledger
