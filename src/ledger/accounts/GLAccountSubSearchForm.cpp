/*
 * Runs the sub-account picker over three read-only tables, of which shownTable() gives the one in
 * use. A caller first calls showList, which opens the table and connects it to the grid, then
 * SetSubAccountID, and after the dialog ends reads GetSubAccountID. The tick of chkSubUsed is part
 * of the result: a successful search or entering the grid sets it, and clearing it means no
 * sub-account. eventFilter turns keys typed in the find boxes into searches or grid movements.
 */
#include "ledger/accounts/GLAccountSubSearchForm.h"
#include "ui/pickers/PickerParts.h"

#include "ledger/accounts/GLAccountsForm.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::ledger {

TfrmGLAccountSubSearch::TfrmGLAccountSubSearch(QWidget* parent)
    : QDialog(parent),
      tblGLAcSub1(shell::shell().database(), "GLAcSub1"),
      tblGLAcSub2(shell::shell().database(), "GLAcSub2"),
      tblGLAcSub3(shell::shell().database(), "GLAcSub3") {
    setObjectName("frmGLAccountSubSearch");
    setWindowTitle(_("GL Subaccount"));
    // The tables are only prepared here and start in number order; showList opens each when it is
    // first needed. As they are separate, each list keeps its own row and order.
    for (engine::Table* t : {&tblGLAcSub1, &tblGLAcSub2, &tblGLAcSub3}) {
        t->readOnly = true;
        t->setIndexName("SubAccount");
    }
    dsGLAcSub = new ui::DataSource(this);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(2);
    editFindSubAccount = ui::makeFindBox(*this, "editFindSubAccount");
    editFindSubAccountName = ui::makeFindBox(*this, "editFindSubAccountName");
    chkSubUsed = new QCheckBox(this);
    chkSubUsed->setObjectName("chkSubUsed");
    // The second sentence is fixed Spanish, shown in every language.
    chkSubUsed->setToolTip(_("Checked = subaccount used. Unchecked = no subaccount.") + QChar(u'\r') +
                           QString::fromUtf8("Desmarque para deseleccionar una subcuenta seleccionada."));
    btnGLSubaccounts = new QPushButton("...", this);
    btnGLSubaccounts->setToolTip(_("Add or edit subaccounts"));
    DBGrid1 = ui::makePickerGrid(*this, dsGLAcSub, {{"SubAccount", {}, 36}, {"SubAccountName", {}, 99}});
    DBGrid1->installEventFilter(this);
    ui::makeHiddenOkCancel(*this, btnOK, btnCancel);

    layout->addWidget(editFindSubAccount, 0, 0);
    layout->addWidget(editFindSubAccountName, 0, 1);
    layout->addWidget(chkSubUsed, 0, 2);
    layout->addWidget(btnGLSubaccounts, 0, 3);
    layout->addWidget(DBGrid1, 1, 0, 1, 4);
    resize(36 + 99 + 80, 10 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);

    // toggled also fires when code changes the tick, so the grid's look follows searches and
    // SetSubAccountID as well as clicks.
    connect(chkSubUsed, &QCheckBox::toggled, this, &TfrmGLAccountSubSearch::chkSubUsedClick);
    connect(btnGLSubaccounts, &QPushButton::clicked, this, &TfrmGLAccountSubSearch::btnGLSubaccountsClick);
}

// The data source is a child object that outlives the member tables during destruction, so it is
// detached from them first.
TfrmGLAccountSubSearch::~TfrmGLAccountSubSearch() {
    dsGLAcSub->setDataset(nullptr);
}

TfrmGLAccountSubSearch& TfrmGLAccountSubSearch::instance() {
    return ui::singleInstance<TfrmGLAccountSubSearch>("frmGLAccountSubSearch");
}

// Any number other than 2 or 3 gives list 1.
engine::Table& TfrmGLAccountSubSearch::shownTable() {
    return listNumber_ == 2 ? tblGLAcSub2 : listNumber_ == 3 ? tblGLAcSub3 : tblGLAcSub1;
}

void TfrmGLAccountSubSearch::showList(int listNumber) {
    listNumber_ = listNumber;
    setWindowTitle(_("GL Subaccount %1").arg(listNumber));
    engine::Table& table = shownTable();
    if (!table.active())
        table.open();
    dsGLAcSub->setDataset(&table);
}

// Moves within the shown table, so showList must have opened it.
void TfrmGLAccountSubSearch::SetSubAccountID(const QVariant& id) {
    engine::Table& table = shownTable();
    if (id.isNull()) {
        table.first();
        chkSubUsed->setChecked(false);
        return;
    }
    if (!table.locate({"SubAccountID"}, {id}))
        table.first();
    chkSubUsed->setChecked(true);
}

QVariant TfrmGLAccountSubSearch::GetSubAccountID() {
    engine::Table& table = shownTable();
    // An invalid QVariant answers true to isNull(), which is how callers such as
    // btnGLSubaccountsClick recognise "none".
    if (!chkSubUsed->isChecked() || !table.active() || table.isEmpty())
        return {};
    return table.fieldByName("SubAccountID").asInteger();
}

// The tick is left as SetSubAccountID set it, unless FirstKey finds a row, which ticks it.
void TfrmGLAccountSubSearch::FormShow() {
    editFindSubAccount->setFocus();
    editFindSubAccount->clear();
    editFindSubAccountName->clear();
    if (!FirstKey.isNull() && FirstKey.unicode() > 27)
        findKeyPress(editFindSubAccount, FirstKey);
}

void TfrmGLAccountSubSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmGLAccountSubSearch::chkSubUsedClick() {
    // Unticked, the selection shows only while the grid has the focus.
    DBGrid1->setStyleSheet(chkSubUsed->isChecked() ? QString()
                                                   : "QTableView:!focus { selection-background-color: transparent; "
                                                     "selection-color: palette(text); }");
    // With no sub-account chosen, a leftover search text would no longer match the result, so both
    // boxes are emptied.
    if (!chkSubUsed->isChecked()) {
        editFindSubAccount->clear();
        editFindSubAccountName->clear();
    }
}

bool TfrmGLAccountSubSearch::findKeyPress(QLineEdit* box, QChar c) {
    const bool byNumber = box == editFindSubAccount;
    engine::Table& table = shownTable();
    const QString index = byNumber ? "SubAccount" : "SubAccountName1";
    // The index is set only when it differs, so further characters in the same box do not re-sort
    // the table.
    if (table.indexName().compare(index, Qt::CaseInsensitive) != 0)
        table.setIndexName(index);
    const QString text = box->text() + c;
    if (!ui::locateTyped(table, byNumber ? "SubAccount" : "SubAccountName", text, !byNumber))
        return false;
    // With "0" in the box and "5" typed, "05" is searched; without a hit, text, tick and result
    // stay as they were. Ticking afterwards is harmless to the text, since only unticking clears
    // the boxes.
    box->setText(text);
    chkSubUsed->setChecked(true);
    return true;
}

void TfrmGLAccountSubSearch::btnGLSubaccountsClick() {
    // Selection and list number are read before the picker closes. The list number doubles as the
    // index in the accounts window's cboSubaccount, so list 2 selects index 2.
    const QVariant id = GetSubAccountID();
    const int list = listNumber_;
    reject();
    TfrmGLAccounts* accounts = TfrmGLAccounts::open(std::nullopt, true);
    if (!accounts)
        return;
    accounts->cboSubaccount->setCurrentIndex(list);
    // Called directly after the index is set, so that tblGLAcSub holds the right list before the
    // id is looked up in it.
    accounts->cboSubaccountChange();
    if (id.isNull() || !accounts->tblGLAcSub.locate({"SubAccountID"}, {id}))
        accounts->tblGLAcSub.first();
}

bool TfrmGLAccountSubSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1) {
        // Entering the grid, by mouse or keyboard, counts as choosing its current row.
        if (event->type() == QEvent::FocusIn)
            chkSubUsed->setChecked(true);
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || event->type() != QEvent::KeyPress) {
        if (box && event->type() == QEvent::FocusIn)
            (box == editFindSubAccount ? editFindSubAccountName : editFindSubAccount)->clear();
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
        // Up and Down leave the find box and move the grid's row in one keystroke. The copied
        // event passes through this filter again, but the grid branch above returns false, so it
        // reaches the grid and does not loop.
        DBGrid1->setFocus();
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QApplication::sendEvent(DBGrid1, &copy);
        return true;
    }
    const QString text = key->text();
    // A typed character is consumed even when nothing matches, so the box never shows text without
    // a hit. Backspace and other editing keys fall through to the box itself.
    if (text.size() == 1 && text[0].unicode() > 27 && key->key() != Qt::Key_Backspace) {
        findKeyPress(box, text[0]);
        return true;
    }
    return false;
}

}  // namespace vorlix::ledger
