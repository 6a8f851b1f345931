/*
 * Lets the user narrow and search a read-only item table and leaves the choice behind as that
 * table's current row. A caller sets the base filter, the order, FirstKey and the position, shows
 * the dialog and afterwards reads GetItemID(). Showing it empties the find boxes and replays
 * FirstKey as if it were typed. From then on eventFilter() takes the keys: characters go to
 * findKeyPress(), which moves the row, while the combos rewrite the table's filter on top of
 * BaseFilter.
 */
#include "inventory/items/ItemSearchForm.h"

#include "inventory/items/ItemCombos.h"
#include "inventory/items/ItemsFilter.h"
#include "ui/pickers/PickerParts.h"
#include "shell/Globals.h"
#include "shell/services/LookUpsData.h"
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

namespace vorlix::inventory {

TfrmItemSearch::TfrmItemSearch(QWidget* parent) : QDialog(parent), tblItem(shell::shell().database(), "Item") {
    setObjectName("frmItemSearch");
    setWindowTitle(_("Item"));
    tblItem.name = "tblItem";
    tblItem.readOnly = true;
    shell::TdmLookUps& lookUps = shell::lookUps();
    // The names in the grid come from these two tables, so they must be open before the lookup
    // fields are used; one that is already open is left as it is.
    for (engine::Table* t : {&lookUps.tblItemType, &lookUps.tblItemSubtype})
        if (!t->active())
            t->open();
    // Matches the item's ItemTypeID with the same field of the type table: an item with type 2
    // shows the TypeName of type 2.
    tblItem.addLookupField({"TypeName", engine::FieldType::String, 40}, {"ItemTypeID"}, lookUps.tblItemType,
                           {"ItemTypeID"}, "TypeName");
    tblItem.addLookupField({"SubtypeName", engine::FieldType::String, 40}, {"ItemSubtypeID"},
                           lookUps.tblItemSubtype, {"ItemSubtypeID"}, "SubtypeName");
    tblItem.setIndexName("ItemNo");
    tblItem.open();
    dsItem = new ui::DataSource(this);
    dsItem->setDataset(&tblItem);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(2);
    editFindItemNo = ui::makeFindBox(*this, "editFindItemNo");
    editFindItemDescription = ui::makeFindBox(*this, "editFindItemDescription");
    cboItemType = new QComboBox(this);
    cboItemType->setObjectName("cboItemType");
    cboItemType->setToolTip(_("Item Type Filter"));
    cboItemSubtype = new QComboBox(this);
    cboItemSubtype->setObjectName("cboItemSubtype");
    cboItemSubtype->setToolTip(_("Item Subtype Filter"));
    for (QComboBox* combo : {cboItemType, cboItemSubtype}) {
        combo->setMaxVisibleItems(8);
        // Sends the combos' events to eventFilter(), where Delete empties them and focus on them
        // clears the find boxes.
        combo->installEventFilter(this);
    }
    btnItems = new QPushButton("...", this);
    btnItems->setObjectName("btnItems");
    btnItems->setToolTip(_("Add or edit items"));
    DBGrid1 = ui::makePickerGrid(
        *this, dsItem,
        {{"ItemNo", {}, 124}, {"ItemDescription", {}, 218}, {"TypeName", {}, 163}, {"SubtypeName", {}, 163}});
    ui::makeHiddenOkCancel(*this, btnOK, btnCancel);

    layout->addWidget(editFindItemNo, 0, 0);
    layout->addWidget(editFindItemDescription, 0, 1);
    layout->addWidget(cboItemType, 0, 2);
    layout->addWidget(cboItemSubtype, 0, 3);
    layout->addWidget(btnItems, 0, 4);
    layout->addWidget(DBGrid1, 1, 0, 1, 5);
    layout->setColumnMinimumWidth(0, 124);
    layout->setColumnMinimumWidth(1, 218);
    // The width is the four grid columns plus 40, 708 in all; the height is ten grid rows plus 43
    // for the rest.
    resize(124 + 218 + 163 + 163 + 40, 10 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);

    connect(cboItemType, &QComboBox::activated, this, &TfrmItemSearch::cboItemTypeClick);
    connect(cboItemSubtype, &QComboBox::activated, this, &TfrmItemSearch::cboItemSubtypeClick);
    connect(btnItems, &QPushButton::clicked, this, &TfrmItemSearch::btnItemsClick);
}

// The data source is a child object, deleted by the base class after the member tblItem is already
// gone, so it must let go of the table here.
TfrmItemSearch::~TfrmItemSearch() {
    dsItem->setDataset(nullptr);
}

TfrmItemSearch& TfrmItemSearch::instance() {
    return ui::singleInstance<TfrmItemSearch>("frmItemSearch");
}

void TfrmItemSearch::SetItemID(qint64 id) {
    ui::locateOrFirst(tblItem, "ItemID", id);
}

qint64 TfrmItemSearch::GetItemID() {
    return ui::currentKey(tblItem, "ItemID", 0).toLongLong();
}

// The condition is also kept apart from the table because each combo choice builds a whole new
// filter from it. Set it before every use: FormShow() empties the controls but leaves the table's
// filter alone.
void TfrmItemSearch::setBaseFilter(const QString& filter) {
    BaseFilter = filter;
    ui::filterTable(tblItem, filter);
}

void TfrmItemSearch::setOrder(const QString& indexName) {
    ui::orderTable(tblItem, indexName);
}

void TfrmItemSearch::FormShow() {
    fillItemTypes(*cboItemType);
    cboItemSubtype->clear();
    editFindItemNo->clear();
    editFindItemDescription->clear();
    QLineEdit* box =
        tblItem.indexName().compare("ItemNo", Qt::CaseInsensitive) == 0 ? editFindItemNo : editFindItemDescription;
    box->setFocus();
    // Codes up to 27 are control keys such as Backspace (8), Enter (13) and Esc (27), which start
    // no search. FirstKey stays set afterwards, so the caller must set it for each showing, to
    // null when nothing was typed.
    if (!FirstKey.isNull() && FirstKey.unicode() > 27)
        findKeyPress(box, FirstKey.toUpper());
}

void TfrmItemSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    btnItems->setEnabled(ui::windowRegistry().hasWindow("frmItems"));
    FormShow();
}

// Replaces the previous choice instead of adding to it. With the base filter "(Suspended =
// false)", type 2 gives "(Suspended = false) AND (ItemTypeID = 2)"; subtype 7 chosen next gives
// "(Suspended = false) AND (ItemSubtypeID = 7)". An empty combo counts as id 0 and leaves the base
// filter alone.
void TfrmItemSearch::applyChoice(const QString& field, const QComboBox* combo) {
    ui::filterTable(tblItem, itemPickerFilterText(BaseFilter, {field, chosenId(*combo)}));
}

void TfrmItemSearch::fillSubtypes() {
    fillItemSubtypes(*cboItemSubtype, chosenId(*cboItemType));
}

void TfrmItemSearch::cboItemTypeClick() {
    fillSubtypes();
    applyChoice("ItemTypeID", cboItemType);
}

// With both combos empty the type's id is 0 as well, so the list falls back to the base filter.
void TfrmItemSearch::cboItemSubtypeClick() {
    if (cboItemSubtype->currentIndex() < 0)
        applyChoice("ItemTypeID", cboItemType);  // no subtype: the type alone filters again
    else
        applyChoice("ItemSubtypeID", cboItemSubtype);
}

// The table is put in the order of the box before the search, and stays so when nothing matches.
// The text is written back after a hit: "AB" plus C looks for "ABC", and without such an item the
// box keeps "AB".
bool TfrmItemSearch::findKeyPress(QLineEdit* box, QChar c) {
    const bool byNumber = box == editFindItemNo;
    setOrder(byNumber ? "ItemNo" : "ItemDescription1");
    const QString text = box->text() + c;
    if (!ui::locateTyped(tblItem, byNumber ? "ItemNo" : "ItemDescription", text, true))
        return false;
    box->setText(text);
    return true;
}

// A caller that gets Accepted can therefore count on a current row with an id other than 0.
void TfrmItemSearch::accept() {
    if (GetItemID() == 0)
        QDialog::reject();
    else
        QDialog::accept();
}

// The picker is modal and would block the list, so it closes first; its caller sees a Cancel.
void TfrmItemSearch::btnItemsClick() {
    const qint64 id = GetItemID();
    reject();
    ui::windowRegistry().openDocument("ItemsList", id);
}

bool TfrmItemSearch::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (event->type() == QEvent::FocusIn) {
        // One search at a time: entering a find box empties the other one. The event is still
        // passed on, so the control gets its focus.
        if (box)
            (box == editFindItemNo ? editFindItemDescription : editFindItemNo)->clear();
        else if (combo) {
            editFindItemNo->clear();
            editFindItemDescription->clear();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (combo) {
        if (key->key() != Qt::Key_Delete)
            return false;
        // Changing the index from code does not emit activated, so the click handlers are called
        // by hand to bring the filter in line. Delete on the type empties both combos, on the
        // subtype just that one.
        cboItemSubtype->setCurrentIndex(-1);
        if (combo == cboItemType) {
            cboItemType->setCurrentIndex(-1);
            cboItemTypeClick();
        } else {
            cboItemSubtypeClick();
        }
        return true;
    }
    if (!box)
        return false;
    return ui::findBoxKey(*key, *box, *editFindItemNo, *editFindItemDescription, *DBGrid1,
                          [this](QLineEdit& b, QChar c) { findKeyPress(&b, c); });
}

}  // namespace vorlix::inventory
