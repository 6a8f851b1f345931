/*
 * Edits one Item row in a window of three pages. After construction the caller uses startNew or
 * startEdit to choose the row. The controls are bound to tblItem through dsItem, so the row's
 * fields hold the state: a changed type refilters the subtypes, and signals of dsItem refresh the
 * caption and the account fields. btnOKClick saves through ItemRules, and refuse() leads the user
 * to the field at fault; closeRule offers the same save and cancel when the window is closed.
 */
#include "inventory/items/ItemForm.h"

#include "engine/DisplayFormat.h"
#include "inventory/InventoryMasters.h"
#include "inventory/items/ItemsForm.h"
#include "inventory/items/ItemNumbering.h"
#include "shell/services/EditError.h"
#include "shell/services/GLAccountFieldEditor.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
#include "shell/masters/MasterListForm.h"
#include "shell/ShellContext.h"
#include "ui/windows/EntryClose.h"
#include "ui/windows/PagedEntryFoot.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBLookupComboBox.h"
#include "ui/controls/DBMemo.h"
#include "ui/controls/EntryParts.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

namespace {

constexpr int kItemHelpContext = 710;

// The prefix builds field names and object names alike, so it must match the column names of the
// Item table.
struct AccountRow {
    const char* prefix;  // "Sales": SalesGLAccountID, SalesSubAccount1ID, editSalesGLAccount, ...
    const char* caption;
};
const AccountRow kAccounts[] = {
    {"Sales", N_("Sales:")}, {"COGS", N_("Cost of Goods Sold:")}, {"Inventory", N_("Inventory:")}};

// Money shows with thousands and is typed as a plain number.
void formatMoney(engine::Field& field) {
    field.displayFormat = ui::kAmountFormat;
    // Displayed text uses the field's format; text for editing uses "0.00#", so 1234.5 is edited
    // as 1234.50 without a thousands separator. A null stays empty and is not shown as zero.
    field.onGetText = [](const engine::Field& f, bool forDisplay) {
        if (f.isNull())
            return QString();
        return engine::formatNumber(f.asFloat(), forDisplay ? f.displayFormat : QStringLiteral("0.00#"));
    };
}

ui::DBEdit* boundEdit(ui::DataSource& source, const char* name, const char* field) {
    auto* edit = new ui::DBEdit;
    edit->setObjectName(name);
    edit->setDataSource(&source);
    edit->setDataField(field);
    return edit;
}

QToolButton* listButton(const char* name) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText("...");
    return button;
}

}  // namespace

TfrmItem::TfrmItem(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window),
      tblItem(shell::shell().database(), "Item.DAT"),
      tblItemSubtype(shell::shell().database(), "ItemSubtype.DAT"),
      tblGLAccnt(shell::shell().database(), "GLAccnt.DAT") {
    // Several item windows can be open at once, so each gets a name of its own.
    setObjectName(ui::windowRegistry().nextEntryName("frmItem"));
    // The window deletes itself on closing; callers must neither delete it nor use a pointer to it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Item");
    shell::TdmLookUps& lookUps = shell::lookUps();
    // These tables are shared with the rest of the program, so they are read afresh for the lists
    // of this window.
    for (engine::Table* table : {&lookUps.tblItemType, &lookUps.tblGLAcSub1, &lookUps.tblGLAcSub2,
                                 &lookUps.tblGLAcSub3, &lookUps.tblTax})
        shell::TdmLookUps::ensureOpen(*table).refresh();
    tblGLAccnt.readOnly = true;
    tblGLAccnt.open();
    tblItemSubtype.readOnly = true;
    tblItemSubtype.setIndexName("SubtypeName1");
    // The same filter that filterSubtypes sets for an item without a type, in place before the
    // table is opened.
    tblItemSubtype.setFilter("ItemTypeID = null");
    tblItemSubtype.setFiltered(true);
    tblItemSubtype.open();
    dsItemSubtype.setDataset(&tblItemSubtype);
    tblItem.name = "tblItem";
    tblItem.open();
    shell::installEditError(tblItem);
    for (const char* money : {"UnitPrice", "WgtAvgCost", "StandardCost"})
        formatMoney(tblItem.fieldByName(money));
    // Typed codes are normalised before they reach the row: " pg" is stored as "PG".
    tblItem.fieldByName("TaxCodes").onSetText = [](engine::Field& f, const QString& text) {
        f.setValue(text.trimmed().toUpper());
    };
    // Runs for values set by code too, so openItemCopy has to set the type before the subtype.
    tblItem.fieldByName("ItemTypeID").onChange = [this](engine::Field&) { tblItemItemTypeIDChange(); };
    for (const AccountRow& account : kAccounts)
        shell::GLAccountFieldEditor::requireExisting(
            tblItem.fieldByName(QString(account.prefix) + "GLAccountID"), tblGLAccnt);
    dsItem.setDataset(&tblItem);
    // All three signals lead to one refresh, since the caption and the account fields depend on
    // the row, its state and its values.
    connect(&dsItem, &ui::DataSource::recordChanged, this, &TfrmItem::dsItemDataChange);
    connect(&dsItem, &ui::DataSource::stateChanged, this, &TfrmItem::dsItemDataChange);
    connect(&dsItem, &ui::DataSource::scrolled, this, &TfrmItem::dsItemDataChange);

    // FormShow and refuse select pages by number: General must stay page 0 and GL Accounts page 1.
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(buildGeneralTab(), "General");
    PageControl1->addTab(buildAccountsTab(), "GL Accounts");
    PageControl1->addTab(buildNotesTab(), "Notes");
    ui::addPagedEntryFoot(*this);
    // Must follow the building of the pages, because it reaches only the edits that already exist.
    for (QWidget* w : findChildren<QLineEdit*>())
        ui::makeBold(w);
    for (QWidget* w : findChildren<QComboBox*>())
        ui::makeBold(w);
    ui::translateComponent(this);
    ui::windowRegistry().add(this);
    // Measured last, since bold type and translated captions change the size the window needs.
    setDesignSize(sizeHint());
}

// The tables are detached first because members are destroyed before Qt deletes the child widgets
// bound to them.
TfrmItem::~TfrmItem() {
    dsItem.setDataset(nullptr);
    dsItemSubtype.setDataset(nullptr);
}

QWidget* TfrmItem::buildGeneralTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    editItemNo = boundEdit(dsItem, "editItemNo", "ItemNo");
    editItemDescription = boundEdit(dsItem, "editItemDescription", "ItemDescription");
    auto* chkSuspended = new ui::DBCheckBox;
    chkSuspended->setObjectName("chkSuspended");
    chkSuspended->setText("Suspended");
    chkSuspended->setToolTip("Check here to prevent further transactions from being entered");
    chkSuspended->setDataSource(&dsItem);
    chkSuspended->setDataField("Suspended");
    form->addRow("Item no.:", ui::rowOf({editItemNo, chkSuspended}));
    form->addRow("Description:", editItemDescription);

    cboItemType = new ui::DBLookupComboBox;
    cboItemType->setObjectName("cboItemType");
    cboItemType->setDataSource(&dsItem);
    cboItemType->setDataField("ItemTypeID");
    cboItemType->setListSource(shell::lookUps().dsItemType, "ItemTypeID", "TypeName");
    QToolButton* btnItemType = listButton("btnItemType");
    connect(btnItemType, &QToolButton::clicked, this, &TfrmItem::btnItemTypeClick);
    form->addRow("Type:", ui::rowOf({cboItemType, btnItemType}));
    cboItemSubtype = new ui::DBLookupComboBox;
    cboItemSubtype->setObjectName("cboItemSubtype");
    cboItemSubtype->setDataSource(&dsItem);
    cboItemSubtype->setDataField("ItemSubtypeID");
    // The subtypes come from the window's own table and not from the shared lookups: its filter
    // follows this item's type, and two open windows may need different ones.
    cboItemSubtype->setListSource(&dsItemSubtype, "ItemSubtypeID", "SubtypeName");
    QToolButton* btnItemSubtype = listButton("btnItemSubtype");
    connect(btnItemSubtype, &QToolButton::clicked, this, &TfrmItem::btnItemSubtypeClick);
    form->addRow("Subtype:", ui::rowOf({cboItemSubtype, btnItemSubtype}));
    for (ui::DBLookupComboBox* combo : {cboItemType, cboItemSubtype})
        combo->setMinimumWidth(combo->fontMetrics().averageCharWidth() * 30);

    editUnitPrice = boundEdit(dsItem, "editUnitPrice", "UnitPrice");
    editTaxCodes = boundEdit(dsItem, "editTaxCodes", "TaxCodes");
    editTaxCodes->setMaxLength(3);
    editTaxCodes->setToolTip("Applicable taxes.  example: PG  (PST and GST)");
    editWgtAvgCost = boundEdit(dsItem, "editWgtAvgCost", "WgtAvgCost");
    editWgtAvgCost->setReadOnly(true);
    editWgtAvgCost->setToolTip("Weighted Average Cost (calculated automatically)");
    chkReadOnly = new QCheckBox("Read Only");
    chkReadOnly->setObjectName("chkReadOnly");
    // Starts ticked to match the read-only edit above. setChecked does not emit clicked, so
    // chkReadOnlyClick does not run and both states are set by hand.
    chkReadOnly->setChecked(true);
    connect(chkReadOnly, &QCheckBox::clicked, this, &TfrmItem::chkReadOnlyClick);
    editStandardCost = boundEdit(dsItem, "editStandardCost", "StandardCost");
    for (ui::DBEdit* edit : {editUnitPrice, editWgtAvgCost, editStandardCost}) {
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("0,000,000.000") + 12);
    }
    editTaxCodes->setFixedWidth(editTaxCodes->fontMetrics().horizontalAdvance("WWWW") + 12);
    form->addRow("Unit Price:", editUnitPrice);
    form->addRow("Tax Codes:", editTaxCodes);
    form->addRow("Wgt. Avg. Cost:", ui::rowOf({editWgtAvgCost, chkReadOnly}));
    form->addRow("Standard Cost:", editStandardCost);
    return page;
}

// Lays out, for each entry of kAccounts, a row with account number, name and two buttons, then a
// row with three subaccount lists. All names derive from the prefix.
QWidget* TfrmItem::buildAccountsTab() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    shell::TdmLookUps& lookUps = shell::lookUps();
    ui::DataSource* subLists[] = {lookUps.dsGLAcSub1, lookUps.dsGLAcSub2, lookUps.dsGLAcSub3};
    for (const AccountRow& account : kAccounts) {
        const QString prefix = account.prefix;
        auto* number = new QLineEdit;
        number->setObjectName("edit" + prefix + "GLAccount");
        number->setFixedWidth(number->fontMetrics().horizontalAdvance("0000000000") + 12);
        auto* name = new QLineEdit;
        name->setObjectName("edit" + prefix + "AccountName");
        name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 30);
        auto* pick = listButton("");
        pick->setObjectName("btn" + prefix + "GLAccount");
        auto* list = new QToolButton;
        list->setText("=");
        // Differs from the button before it only by the final "s": btnSalesGLAccount and
        // btnSalesGLAccounts.
        list->setObjectName("btn" + prefix + "GLAccounts");
        form->addRow(account.caption, ui::rowOf({number, name, pick, list}));
        // The window owns the editors. dsItemDataChange refreshes them and controlOf searches them
        // by id field, so an account left out here would miss both.
        accountFields_.push_back(std::make_unique<shell::GLAccountFieldEditor>(
            dsItem, prefix + "GLAccountID", tblGLAccnt, number, name, pick, list));
        std::vector<QWidget*> subs;
        // Lists count from 0 and names from 1: for Sales, i = 0 binds cboSalesSubAccount1 to
        // SalesSubAccount1ID with the entries of dsGLAcSub1.
        for (int i = 0; i < 3; ++i) {
            auto* sub = new ui::DBLookupComboBox;
            sub->setObjectName(QString("cbo%1SubAccount%2").arg(prefix).arg(i + 1));
            sub->setDataSource(&dsItem);
            sub->setDataField(QString("%1SubAccount%2ID").arg(prefix).arg(i + 1));
            sub->setListSource(subLists[i], "SubAccountID", "SubAccountName");
            sub->setMinimumWidth(sub->fontMetrics().averageCharWidth() * 14);
            subs.push_back(sub);
        }
        form->addRow("", ui::rowOf({subs[0], subs[1], subs[2]}));
    }
    return page;
}

QWidget* TfrmItem::buildNotesTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    memoNotes = new ui::DBMemo;
    memoNotes->setObjectName("memoNotes");
    memoNotes->setDataSource(&dsItem);
    memoNotes->setDataField("Notes");
    layout->addWidget(memoNotes);
    return page;
}

// Takes the numbers first and inserts only when it has them. False for lack of numbers means the
// window has already been ended, so the caller must not go on with it.
bool TfrmItem::startNew() {
    std::optional<ItemNumbers> numbers;
    try {
        numbers = takeItemNumbers(tblItem.database());
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
    // Reached without numbers in two ways: after an error, already shown above, or when none were
    // returned, which needs no message.
    if (!numbers) {
        finish();
        return false;
    }
    // A new item has no type yet; this also sets shownTypeId_ to null, so the first type chosen
    // counts as a change.
    filterSubtypes(QVariant());
    return dsItem.guarded([&] {
        tblItem.insert();
        tblItem.fieldByName("ItemID").setValue(numbers->itemId);
        tblItem.fieldByName("ItemNo").setValue(numbers->itemNo);
        ItemRules(tblItem.database()).fillNewItem(tblItem, shell::shell().tblCompany());
    });
}

void TfrmItem::startEdit(qint64 itemId) {
    dsItem.guarded([&] {
        tblItem.locate({"ItemID"}, {itemId});
        // Records the stored type as the one shown, so that setting the same type again does not
        // empty the stored subtype.
        filterSubtypes(tblItem.fieldByName("ItemTypeID").value());
    });
}

// shownTypeId_ is kept with the filter so that tblItemItemTypeIDChange can tell a real change.
// Type 4 gives "ItemTypeID = 4"; null needs its own text, as toLongLong would turn it into 0.
void TfrmItem::filterSubtypes(const QVariant& typeId) {
    shownTypeId_ = typeId;
    tblItemSubtype.setFilter(typeId.isNull() ? QString("ItemTypeID = null")
                                             : QString("ItemTypeID = %1").arg(typeId.toLongLong()));
    cboItemSubtype->reloadList();
}

void TfrmItem::tblItemItemTypeIDChange() {
    const QVariant typeId = tblItem.fieldByName("ItemTypeID").value();
    // Going from type 4 to 5 refilters the list and empties the subtype, which belonged to type 4.
    // Setting 5 once more ends here and keeps the subtype chosen since.
    if (typeId == shownTypeId_)
        return;
    filterSubtypes(typeId);
    tblItem.fieldByName("ItemSubtypeID").clear();
}

void TfrmItem::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmItem::FormShow() {
    // Each showing starts on the first page, which holds the field that then gets the focus.
    PageControl1->setCurrentIndex(0);
    editItemNo->setFocus();
}

// Shows the description as caption, or "New Item" while a new row has none. The caption
// openItemCopy sets therefore lasts only until the next of these signals.
void TfrmItem::dsItemDataChange() {
    if (!tblItem.active())
        return;
    const QString description = tblItem.fieldByName("ItemDescription").asString();
    if (tblItem.state() == engine::DatasetState::Insert && description.isEmpty())
        setWindowTitle(_("New Item"));
    else
        setWindowTitle(description);
    for (const auto& editor : accountFields_)
        editor->showAccount();
}

void TfrmItem::chkReadOnlyClick() {
    editWgtAvgCost->setReadOnly(chkReadOnly->isChecked());
    // Unticking is meant for typing a cost, so the cursor goes straight to the edit.
    if (!chkReadOnly->isChecked())
        editWgtAvgCost->setFocus();
}

void TfrmItem::btnItemTypeClick() {
    shell::TfrmMasterList::showOn(itemTypeMaster(), tblItem.fieldByName("ItemTypeID").asInteger());
}

void TfrmItem::btnItemSubtypeClick() {
    shell::TfrmMasterList::showOn(itemSubtypeMaster(), tblItem.fieldByName("ItemSubtypeID").asInteger());
}

// Finds the control to focus for a field. Account numbers sit in plain line edits known only to
// their editors, so these are searched first; the item number is the fallback, so the caller need
// not test for null.
QWidget* TfrmItem::controlOf(const QString& field) const {
    for (const auto& editor : accountFields_)
        if (editor->idField() == field)
            return editor->numberEdit();
    if (QWidget* control = dsItem.controlOf(tblItem.fieldByName(field)))
        return control;
    return editItemNo;
}

void TfrmItem::refuse(const ItemRules::Problem& problem) {
    // The page comes forward before the focus is set, so the control is visible. The message comes
    // last, leaving the cursor on the field once it is dismissed. Every page but General is taken
    // as the accounts page.
    PageControl1->setCurrentIndex(problem.page == ItemRules::Page::General ? 0 : 1);
    controlOf(problem.field)->setFocus();
    ui::dialogs().error(problem.message);
}

bool TfrmItem::pending() const {
    return tblItem.state() == engine::DatasetState::Edit || tblItem.state() == engine::DatasetState::Insert;
}

// Returns whether the window was finished. With no pending change it simply closes; a refusal or
// an error keeps it open with the row still being edited.
bool TfrmItem::btnOKClick() {
    if (pending()) {
        try {
            // Brings the controls' contents into the row first, so that the rules judge what the
            // screen shows.
            dsItem.updateRecord();
            // A broken rule comes back as a problem naming its field, while other failures arrive
            // as exceptions and are shown without moving the focus.
            if (const auto problem = ItemRules(tblItem.database()).save(tblItem)) {
                refuse(*problem);
                return false;
            }
        } catch (const std::exception& e) {
            ui::dialogs().error(ui::errorMessage(e));
            return false;
        }
        // Only an items list that is already open is told, and only after the save has succeeded.
        if (TfrmItems* list = TfrmItems::find())
            list->showSavedItem(tblItem.fieldByName("ItemID").asInteger());
    }
    finish();
    return true;
}

void TfrmItem::btnCancelClick() {
    // Cancelled before finish(), so that pending() no longer reports an edit by the time the
    // window closes.
    dsItem.cancel();
    finish();
}

void TfrmItem::btnHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kItemHelpContext));
}

// Describes the window's state for the closing logic: whether an edit is pending, whether it is an
// insert with nothing modified, how to save and how to discard. Saving goes through btnOKClick, so
// its false answer also covers a refused save.
ui::EntryCloseRule TfrmItem::closeRule() {
    return {pending(), tblItem.state() == engine::DatasetState::Insert && !tblItem.modified(),
            [this] { return btnOKClick(); }, [this] { dsItem.cancel(); }};
}

// In the notes Enter has to start a new line, so the memo keeps the key.
bool TfrmItem::keepsEnter(const QWidget* focus) const {
    return focus == memoNotes;
}

}  // namespace vorlix::inventory
