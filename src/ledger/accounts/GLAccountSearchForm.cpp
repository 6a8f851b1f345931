/*
 * Runs the account picker over a read-only table whose filter, index and current row are the
 * picker's whole search state. Typed characters go through eventFilter to findKeyPress, which sets
 * the matching order and moves the row; the type box narrows the rows through cboAccountTypeClick.
 * The caller prepares filter, order, position and FirstKey before showing the dialog, because
 * FormShow picks the focused box from the order and replays FirstKey as the first typed character.
 * The result is simply the row that is current when the dialog ends.
 */
#include "ledger/accounts/GLAccountSearchForm.h"

#include "ledger/accounts/AccountTypes.h"
#include "ui/pickers/PickerParts.h"
#include "ledger/accounts/GLAccountsForm.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::ledger {

TfrmGLAccountSearch::TfrmGLAccountSearch(QWidget* parent)
    : QDialog(parent), tblGLAccnt(shell::shell().database(), "GLAccnt") {
    setObjectName("frmGLAccountSearch");
    setWindowTitle(_("GL Account"));
    tblGLAccnt.name = "tblGLAccnt";
    tblGLAccnt.readOnly = true;
    // The type name is not stored in the table: onCalcFields derives it from AccountType for the
    // grid's third column. The field has to be added before the table opens.
    tblGLAccnt.addCalculatedField({"AccountTypeName", engine::FieldType::String, 13});
    tblGLAccnt.onCalcFields = [](engine::Dataset& d) {
        d.fieldByName("AccountTypeName").setValue(accountTypeName(int(d.fieldByName("AccountType").asInteger())));
    };
    tblGLAccnt.setIndexName("AccountName1");
    tblGLAccnt.open();
    dsGLAccnt = new ui::DataSource(this);
    dsGLAccnt->setDataset(&tblGLAccnt);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(2);
    editFindGLAccount = ui::makeFindBox(*this, "editFindGLAccount");
    editFindAccountName = ui::makeFindBox(*this, "editFindAccountName");
    cboAccountType = new QComboBox(this);
    cboAccountType->setObjectName("cboAccountType");
    cboAccountType->addItems(accountTypeNames());
    // The filter lets Delete clear the type, and empties the find boxes when this box takes the
    // focus.
    cboAccountType->installEventFilter(this);
    btnGLAccounts = new QPushButton("...", this);
    btnGLAccounts->setToolTip(_("Add or edit accounts"));
    DBGrid1 = ui::makePickerGrid(*this, dsGLAccnt,
                             {{"GLAccount", {}, 76}, {"AccountName", {}, 242}, {"AccountTypeName", {}, 80}});
    ui::makeHiddenOkCancel(*this, btnOK, btnCancel);

    layout->addWidget(editFindGLAccount, 0, 0);
    layout->addWidget(editFindAccountName, 0, 1);
    layout->addWidget(cboAccountType, 0, 2);
    layout->addWidget(btnGLAccounts, 0, 3);
    layout->addWidget(DBGrid1, 1, 0, 1, 4);
    layout->setColumnMinimumWidth(0, 76);
    layout->setColumnMinimumWidth(1, 242);
    // The width is the three columns plus 40, that is 438; the height is ten default rows plus 43,
    // so 243 with rows of 20.
    resize(76 + 242 + 80 + 40, 10 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);

    connect(cboAccountType, &QComboBox::activated, this, &TfrmGLAccountSearch::cboAccountTypeClick);
    connect(btnGLAccounts, &QPushButton::clicked, this, &TfrmGLAccountSearch::btnGLAccountsClick);
}

// The data source is a child object and is destroyed after the member tblGLAccnt, so it must let
// go of the table first.
TfrmGLAccountSearch::~TfrmGLAccountSearch() {
    dsGLAccnt->setDataset(nullptr);
}

TfrmGLAccountSearch& TfrmGLAccountSearch::instance() {
    return ui::singleInstance<TfrmGLAccountSearch>("frmGLAccountSearch");
}

void TfrmGLAccountSearch::SetGLAccountID(qint64 id) {
    ui::locateOrFirst(tblGLAccnt, "GLAccountID", id);
}

qint64 TfrmGLAccountSearch::GetGLAccountID() {
    return ui::currentKey(tblGLAccnt, "GLAccountID", 0).toLongLong();
}

void TfrmGLAccountSearch::SetGLAccount(const QString& number) {
    ui::locateOrFirst(tblGLAccnt, "GLAccount", number);
}

QString TfrmGLAccountSearch::GetGLAccount() {
    return ui::currentKey(tblGLAccnt, "GLAccount", QString()).toString();
}

void TfrmGLAccountSearch::setBaseFilter(const QString& filter) {
    BaseFilter = filter;
    ui::filterTable(tblGLAccnt, filter);
}

void TfrmGLAccountSearch::setOrder(const QString& indexName) {
    ui::orderTable(tblGLAccnt, indexName);
}

// Clearing the type box from code does not emit activated, so the table's filter stays as it is
// here.
void TfrmGLAccountSearch::FormShow() {
    cboAccountType->setCurrentIndex(-1);
    editFindGLAccount->clear();
    editFindAccountName->clear();
    QLineEdit* box = tblGLAccnt.indexName().compare("GLAccount", Qt::CaseInsensitive) == 0 ? editFindGLAccount
                                                                                          : editFindAccountName;
    box->setFocus();
    // Codes up to 27 are control characters such as Tab, Enter and Esc, which must not be taken as
    // search text.
    if (!FirstKey.isNull() && FirstKey.unicode() > 27)
        findKeyPress(box, FirstKey);
}

void TfrmGLAccountSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The box index is one less than the stored type, so no choice (-1) gives 0 and restores the
// caller's filter alone. With BaseFilter "Suspended = False" and the second type chosen, the
// filter becomes "Suspended = False AND (AccountType = 2)". The table's filter is set directly and
// BaseFilter left alone, so choosing another type replaces the condition instead of adding to it.
void TfrmGLAccountSearch::cboAccountTypeClick() {
    const int type = cboAccountType->currentIndex() + 1;
    if (type == 0) {
        setBaseFilter(BaseFilter);
        return;
    }
    const QString condition = QStringLiteral("(AccountType = %1)").arg(type);
    tblGLAccnt.setFilter(BaseFilter.isEmpty() ? QStringLiteral("AccountType = %1").arg(type)
                                              : BaseFilter + " AND " + condition);
    tblGLAccnt.setFiltered(true);
}

// The box changes only after a hit: with "10" in the box and "5" typed, "105" is looked up, and if
// no account starts with it the box keeps "10". The order is switched first, so typing in the
// other box also re-sorts the grid.
bool TfrmGLAccountSearch::findKeyPress(QLineEdit* box, QChar c) {
    const bool byNumber = box == editFindGLAccount;
    setOrder(byNumber ? "GLAccount" : "AccountName1");
    const QString text = box->text() + c;
    if (!ui::locateTyped(tblGLAccnt, byNumber ? "GLAccount" : "AccountName", text, !byNumber))
        return false;
    box->setText(text);
    return true;
}

void TfrmGLAccountSearch::btnGLAccountsClick() {
    // The id is read first, then the modal picker closes before the accounts list opens at the
    // same account.
    const qint64 id = GetGLAccountID();
    reject();
    TfrmGLAccounts::open(id, true);
}

bool TfrmGLAccountSearch::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusIn) {
        // Entering one find box empties the other, so a search text stands in one box at a time.
        // The event is passed on, as the control still needs it.
        if (box)
            (box == editFindGLAccount ? editFindAccountName : editFindGLAccount)->clear();
        else if (watched == cboAccountType) {
            editFindGLAccount->clear();
            editFindAccountName->clear();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == cboAccountType) {
        if (key->key() != Qt::Key_Delete)
            return false;
        // Changing the index from code does not emit activated, so the handler is called directly
        // to drop the type condition.
        cboAccountType->setCurrentIndex(-1);
        cboAccountTypeClick();
        return true;
    }
    if (!box)
        return false;
    return ui::findBoxKey(*key, *box, *editFindGLAccount, *editFindAccountName, *DBGrid1,
                          [this](QLineEdit& b, QChar c) { findKeyPress(&b, c); });
}

}  // namespace vorlix::ledger
