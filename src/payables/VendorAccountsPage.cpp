/*
 * Edits the GL account rows of one vendor in a grid that has no cell editors. Keys reach
 * eventFilter, which moves the cell, starts a row or opens the account picker; a picked account is
 * written into the row and posted through saveRow. The table's beforePost hook checks the account
 * and numbers new rows, so no post from this page goes round it. The page shares the vendor
 * window's table as its master and asks that window for edit state before it changes a row.
 */
#include "payables/VendorAccountsPage.h"

#include "payables/VendorForm.h"
#include "payables/VendorRules.h"
#include "shell/Globals.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/pickers/Pickers.h"
#include "ui/language/Translate.h"
#include "ui/windows/LeaveCheck.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace vorlix::payables {

VendorAccountsPage::VendorAccountsPage(TfrmVendor& vendor)
    : tblVendGLAC(vendor.tblVendor.database(), "VendGLAC.DAT"), vendor_(vendor) {
    setObjectName("tabGLAccounts");
    tblVendGLAC.name = "tblVendGLAC";
    tblVendGLAC.setMasterSource(&vendor.tblVendor, {"VendorID"});
    // Rows store only GLAccountID; number and name are looked up in this shared account table,
    // which is therefore opened before the lookup fields are defined.
    engine::Table& accounts = shell::TdmLookUps::ensureOpen(shell::lookUps().tblGLAccnt);
    tblVendGLAC.addLookupField({"GLAccount", engine::FieldType::String, 10}, {"GLAccountID"}, accounts,
                               {"GLAccountID"}, "GLAccount");
    tblVendGLAC.addLookupField({"AccountName", engine::FieldType::String, 50}, {"GLAccountID"}, accounts,
                               {"GLAccountID"}, "AccountName");
    tblVendGLAC.beforePost = [this](engine::Dataset&) { tblVendGLACBeforePost(); };
    shell::installEditError(tblVendGLAC);
    dsVendGLAC.setDataset(&tblVendGLAC);

    gridAccounts = new ui::DBGrid;
    gridAccounts->setObjectName("gridAccounts");
    // Typing must not open a cell editor, because a typed character is the first key for the
    // picker.
    gridAccounts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridAccounts->setSelectionBehavior(QAbstractItemView::SelectItems);
    gridAccounts->setDataSource(&dsVendGLAC);
    gridAccounts->setColumns({{"GLAccount", N_("GL Account"), 76}, {"AccountName", N_("Name"), 316}});
    gridAccounts->installEventFilter(this);
    btnNewGL = new QPushButton("&New");
    btnNewGL->setObjectName("btnNewGL");
    btnPickGL = new QPushButton("...");
    btnPickGL->setObjectName("btnPickGL");
    btnPickGL->setToolTip("Choose the GL account");
    btnDeleteGL = new QPushButton("&Delete");
    btnDeleteGL->setObjectName("btnDeleteGL");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNewGL, btnPickGL, btnDeleteGL})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gridAccounts, 1);
    layout->addLayout(buttons);

    gridAccounts->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* popNew = new QAction("&New", gridAccounts);
    auto* popDelete = new QAction("&Delete", gridAccounts);
    gridAccounts->addAction(popNew);
    gridAccounts->addAction(popDelete);
    connect(popNew, &QAction::triggered, this, &VendorAccountsPage::btnNewGLClick);
    connect(popDelete, &QAction::triggered, this, &VendorAccountsPage::btnDeleteGLClick);
    connect(btnNewGL, &QPushButton::clicked, this, &VendorAccountsPage::btnNewGLClick);
    connect(btnPickGL, &QPushButton::clicked, this, [this] { pickAccount({}); });
    connect(btnDeleteGL, &QPushButton::clicked, this, &VendorAccountsPage::btnDeleteGLClick);
    connect(gridAccounts, &QAbstractItemView::doubleClicked, this, [this] { pickAccount({}); });
}

VendorAccountsPage::~VendorAccountsPage() {
    // The table and the data source are members and are destroyed before the QWidget base deletes
    // the grid, so the table is detached while all of them still exist.
    dsVendGLAC.setDataset(nullptr);
}

void VendorAccountsPage::openAccounts() {
    // Re-read first, so that the lookup columns of the rows are drawn from current accounts.
    shell::TdmLookUps::ensureOpen(shell::lookUps().tblGLAccnt).refresh();
    if (tblVendGLAC.active())
        tblVendGLAC.refresh();
    else
        tblVendGLAC.open();
    gridAccounts->setFocus();
}

// True for a new row and for a changed one; a closed table has nothing pending.
bool VendorAccountsPage::pending() const {
    return tblVendGLAC.active() && tblVendGLAC.state() != engine::DatasetState::Browse;
}

// Throwing here stops the post; saveRow runs it inside guarded() and gets false back.
void VendorAccountsPage::tblVendGLACBeforePost() {
    const VendorRules rules(tblVendGLAC.database());
    if (const auto problem = rules.accountRowProblem(tblVendGLAC.fieldByName("GLAccountID").value()))
        throw std::runtime_error(problem->toStdString());
    engine::Field& seq = tblVendGLAC.fieldByName("Seq");
    // Only a row without a number gets one, so changing the account of an existing row keeps its
    // place. With 3 as the vendor's highest Seq, a new row gets 4.
    if (seq.isNull())
        seq.setValue(rules.nextAccountSeq(tblVendGLAC.fieldByName("VendorID").asInteger()));
}

bool VendorAccountsPage::saveRow() {
    // The message box of a refused save takes the focus from the grid, which can lead back here
    // through eventFilter. The nested call returns true at once and does not post the same row
    // again.
    if (!pending() || saving_)
        return true;
    saving_ = true;
    const bool saved = dsVendGLAC.guarded([this] {
        tblVendGLAC.post();
        tblVendGLAC.flushBuffers();
    });
    saving_ = false;
    if (!saved) {
        vendor_.PageControl1->setCurrentWidget(this);
        gridAccounts->setFocus();
    }
    return saved;
}

void VendorAccountsPage::cancelRow() {
    if (pending())
        tblVendGLAC.cancel();
}

void VendorAccountsPage::btnNewGLClick() {
    if (!vendor_.savedBeforeDetail(N_("New vendor must be saved before entering GL Accounts...")))
        return;
    // The order counts: the rows must be open before a pending one can be stored, and the vendor
    // goes into edit only when that worked. The first failure ends the attempt with no row added.
    if (!dsVendGLAC.guarded([this] { openAccounts(); }) || !saveRow() || !vendor_.beginEdit())
        return;
    dsVendGLAC.guarded([this] {
        tblVendGLAC.append();
        tblVendGLAC.fieldByName("VendorID").setValue(vendor_.vendorId());
    });
    gridAccounts->setFocus();
    // Back to the first column, so that the next typed key searches by account number.
    gridAccounts->setCurrentIndex(gridAccounts->model()->index(gridAccounts->currentIndex().row(), 0));
}

void VendorAccountsPage::btnDeleteGLClick() {
    if (!tblVendGLAC.active())
        return;
    // A row that was never posted has nothing to delete in the table, so dropping it is enough and
    // the vendor is not put into edit.
    if (tblVendGLAC.state() == engine::DatasetState::Insert)
        return cancelRow();
    if (tblVendGLAC.isEmpty() || tblVendGLAC.fieldByName("GLAccountID").isNull() || !vendor_.beginEdit())
        return;
    dsVendGLAC.guarded([this] {
        // A change still pending on the row is dropped first, so the delete starts from the stored
        // record.
        cancelRow();
        tblVendGLAC.deleteRecord();
        tblVendGLAC.flushBuffers();
    });
}

void VendorAccountsPage::pickAccount(const QString& firstKey) {
    // Without a row to fill, one is started first. If that was refused, for instance because the
    // vendor is not saved yet, nothing is pending and the picker stays closed.
    if (!tblVendGLAC.active() || (tblVendGLAC.isEmpty() && !pending())) {
        btnNewGLClick();
        if (!pending())
            return;
    }
    ui::PickRequest request;
    request.kind = "GLAccount";
    request.currentId = tblVendGLAC.fieldByName("GLAccountID").value();
    request.firstKey = firstKey;
    // The picker is sorted to suit the current column: by number in column 0, by name otherwise.
    request.order = gridAccounts->currentIndex().column() == 0 ? "GLAccount" : "AccountName1";
    request.caption = _("GL Account");
    const std::optional<QVariant> chosen = ui::pick(request, ui::currentCellRect(*gridAccounts));
    // Asked only after a choice, so closing the picker over an existing row does not put the
    // vendor into edit.
    if (!chosen || !vendor_.beginEdit())
        return;
    if (dsVendGLAC.guarded([&] {
            // A row just appended is already in insert state and must remain so; only a stored row
            // has to be switched to edit.
            if (tblVendGLAC.state() == engine::DatasetState::Browse)
                tblVendGLAC.edit();
            tblVendGLAC.fieldByName("GLAccountID").setValue(*chosen);
        }))
        saveRow();
}

// Walks the grid cell by cell. With two columns, Enter in column 0 goes to column 1; there 1 + 1 <
// 2 fails, so the row is stored and column 0 of the next row follows, or a new row after the last
// one. A refused save keeps the cell where it is.
void VendorAccountsPage::enterKey() {
    const QModelIndex current = gridAccounts->currentIndex();
    if (current.column() + 1 < gridAccounts->columnCount()) {
        gridAccounts->setCurrentIndex(current.sibling(current.row(), current.column() + 1));
        return;
    }
    if (!saveRow())
        return;
    if (current.row() + 1 < gridAccounts->model()->rowCount()) {
        gridAccounts->setCurrentIndex(current.sibling(current.row() + 1, 0));
        return;
    }
    btnNewGLClick();
}

// Returning true keeps a key from the grid's own handling; focus events return false, so the grid
// still sees them.
bool VendorAccountsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != gridAccounts)
        return false;
    if (event->type() == QEvent::FocusOut) {
        // Switching to another program window or opening a popup such as the context menu does not
        // count as leaving, so the row stays pending then.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the grid stores its row; Cancel drops it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            QApplication::focusWidget() != vendor_.btnCancel)
            ui::checkOnLeaving(*event, [this] { saveRow(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
        // Enter with Ctrl is swallowed without any action.
        if (!(key->modifiers() & Qt::ControlModifier))
            enterKey();
        return true;
    }
    if (key->key() == Qt::Key_PageDown) {
        btnNewGLClick();
        return true;
    }
    // Taken only while there is a row to drop; otherwise Escape passes on to the grid.
    if (key->key() == Qt::Key_Escape && pending()) {
        cancelRow();
        return true;
    }
    const QString text = key->text();
    // Codes up to 27, which is Escape, are control characters and start no search; a space (32) or
    // "A" (65) opens the picker with that character.
    if (text.size() == 1 && text[0].unicode() > 27 && !(key->modifiers() & Qt::ControlModifier)) {
        pickAccount(text);
        return true;
    }
    return false;
}

}  // namespace vorlix::payables
