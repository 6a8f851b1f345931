/*
 * Runs a modal picker that finds a party by typed name or number, narrowed by type if wanted, and
 * returns its id. pick sets the filter, order, start row and first key and then runs the dialog;
 * showing it calls FormShow, which fills the type list and hands the first key to a find box. Keys
 * typed later come through eventFilter to findKeyPress, which moves the table, and the grid
 * follows through the data source. accept judges the table's current row, so that row is the
 * choice however it was reached.
 */
#include "shell/masters/PartySearchForm.h"

#include "engine/Query.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/masters/PartyPickerRules.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/pickers/PickerParts.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::shell {

namespace {

// Used for both the grid columns and the layout columns, which keeps each find box above its own
// column.
constexpr int kNameWidth = 217, kNumberWidth = 69, kTypeWidth = 163;

}  // namespace

TfrmPartySearch::TfrmPartySearch(const PartySearchDescription& kind, QWidget* parent)
    : QDialog(parent),
      table(shell().database(), kind.table),
      kind_(kind),
      types_(shell().database(), kind.typeTable) {
    setObjectName(kind.componentName);
    setWindowTitle(_(kind.caption));
    table.name = QString("tbl") + kind.table;
    table.readOnly = true;
    // What the grid shows and the choice checks; the parties' other columns stay unread.
    table.readFields = {kind.idField, kind.numberField, kind.nameField, "Suspended"};
    types_.readOnly = true;
    // Type names are kept once looked up; FormShow forgets them so that each showing starts with
    // current names.
    types_.cacheLookups = true;
    types_.open();
    table.addLookupField({"TypeName", engine::FieldType::String, 40}, {kind.typeIdField}, types_,
                         {kind.typeIdField}, "TypeName");
    table.setIndexName(kind.numberField);
    table.open();
    dataSource_ = new ui::DataSource(this);
    dataSource_->setDataset(&table);

    editFindName = ui::makeFindBox(*this, "editFindName");
    editFindNo = ui::makeFindBox(*this, "editFindNo");
    cboType = new QComboBox(this);
    cboType->setObjectName("cboType");
    cboType->setMaxVisibleItems(8);
    cboType->installEventFilter(this);
    btnList = new QPushButton("...", this);
    btnList->setObjectName("btnList");
    btnList->setToolTip(_(kind.listHint));
    DBGrid1 = ui::makePickerGrid(*this, dataSource_,
                                 {{kind.nameField, {}, kNameWidth},
                                  {kind.numberField, {}, kNumberWidth},
                                  {"TypeName", {}, kTypeWidth}});
    DBGrid1->verticalHeader()->hide();  // the columns stand under their find boxes
    ui::makeHiddenOkCancel(*this, btnOK, btnCancel);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(2);
    layout->addWidget(editFindName, 0, 0);
    layout->addWidget(editFindNo, 0, 1);
    layout->addWidget(cboType, 0, 2);
    layout->addWidget(btnList, 0, 3);
    layout->addWidget(DBGrid1, 1, 0, 1, 4);
    layout->setColumnMinimumWidth(0, kNameWidth);
    layout->setColumnMinimumWidth(1, kNumberWidth);
    layout->setColumnMinimumWidth(2, kTypeWidth);
    // The width is 217 + 69 + 163 + 40 = 489. The height is ten rows plus 43, so 283 with rows of
    // 24.
    resize(kNameWidth + kNumberWidth + kTypeWidth + 40,
           10 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);

    // `activated` fires only on a choice by the user, so setting the index in code does not
    // filter; eventFilter therefore calls cboTypeClick itself.
    connect(cboType, &QComboBox::activated, this, &TfrmPartySearch::cboTypeClick);
    connect(btnList, &QPushButton::clicked, this, &TfrmPartySearch::btnListClick);
}

TfrmPartySearch::~TfrmPartySearch() {
    // The data source is a child object and outlives the member `table`, so it has to let go of
    // the table here.
    dataSource_->setDataset(nullptr);
}

void TfrmPartySearch::setId(qint64 id) {
    ui::locateOrFirst(table, kind_.idField, id);
}

// Gives 0 when there is no current row, which accept takes as nothing chosen.
qint64 TfrmPartySearch::id() {
    return ui::currentKey(table, kind_.idField, 0).toLongLong();
}

// The filter is remembered because cboTypeClick builds on it. Setting it also drops a type chosen
// earlier.
void TfrmPartySearch::setBaseFilter(const QString& filter) {
    BaseFilter = filter;
    ui::filterTable(table, filter);
}

void TfrmPartySearch::setOrder(const QString& indexName) {
    ui::orderTable(table, indexName);
}

std::optional<QVariant> TfrmPartySearch::pick(const ui::PickRequest& request, const QRect& anchor) {
    setWindowTitle(request.caption.isEmpty() ? _(kind_.caption) : request.caption);
    setBaseFilter(request.baseFilter);
    // Any order other than the number field falls back to the name index. Filter and order are set
    // before setId, so the start row is sought among the rows the picker will show.
    setOrder(request.order == kind_.numberField ? kind_.numberField : kind_.nameIndex);
    AllowSuspended = request.allowSuspended;
    setId(request.currentId.toLongLong());
    // Kept for FormShow, which clears the find boxes and so has to be the one to enter this key.
    FirstKey = request.firstKey.isEmpty() ? QChar() : request.firstKey.at(0);
    ui::placePicker(*this, request, anchor);
    if (ui::dialogs().runModal(*this) != QDialog::Accepted)
        return std::nullopt;
    return QVariant(id());
}

void TfrmPartySearch::FormShow() {
    types_.forgetLookups();
    cboType->clear();
    engine::Query types(shell().database());
    // The list is queried separately to get it sorted by name regardless of case; each entry
    // carries the type id as its data.
    types.setSql(QString("SELECT %1, TypeName FROM %2 ORDER BY TypeName NOCASE")
                     .arg(kind_.typeIdField, kind_.typeTable));
    types.open();
    for (types.first(); !types.eof(); types.next())
        cboType->addItem(types.field(1).asString(), types.field(0).asInteger());
    // No entry is selected at the start, which cboTypeClick treats as type 0, the base filter
    // alone.
    cboType->setCurrentIndex(-1);
    // The hint tells what the empty combo is for while there is nothing to choose.
    cboType->setToolTip(cboType->count() == 0 ? _(kind_.typeHint) : QString());
    editFindName->clear();
    editFindNo->clear();
    QLineEdit* box =
        table.indexName().compare(kind_.numberField, Qt::CaseInsensitive) == 0 ? editFindNo : editFindName;
    box->setFocus();
    // Codes up to 27 are control characters such as Enter (13) and Escape (27), which are no
    // search text. A space (32) or a letter passes and is entered in upper case.
    if (!FirstKey.isNull() && FirstKey.unicode() > 27)
        findKeyPress(box, FirstKey.toUpper());
}

void TfrmPartySearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPartySearch::cboTypeClick() {
    // Each choice starts again from BaseFilter, so a second type replaces the first instead of
    // adding to it.
    const qint64 typeId = cboType->currentIndex() < 0 ? 0 : cboType->currentData().toLongLong();
    ui::filterTable(table, partyTypeFilter(BaseFilter, kind_.typeIdField, typeId));
}

// Accepts a character only if a party matches the longer text. With "AB" in the box and "C" typed,
// "ABC" is sought; without a match the box keeps "AB". The order is switched to the box's field
// first, and stays switched even then.
bool TfrmPartySearch::findKeyPress(QLineEdit* box, QChar c) {
    const bool byNumber = box == editFindNo;
    setOrder(byNumber ? kind_.numberField : kind_.nameIndex);
    const QString text = box->text() + c;
    if (!ui::locateTyped(table, byNumber ? kind_.numberField : kind_.nameField, text, true))
        return false;
    box->setText(text);
    return true;
}

void TfrmPartySearch::accept() {
    // An empty list has nothing to accept, so the dialog ends as cancelled and pick returns
    // nullopt.
    if (id() == 0)
        return QDialog::reject();
    if (const auto refusal = suspendedRefusal(_(kind_.suspendedHead), AllowSuspended,
                                              table.fieldByName("Suspended").asBoolean(),
                                              table.fieldByName(kind_.numberField).asString(),
                                              table.fieldByName(kind_.nameField).asString())) {
        // A refused party leaves the dialog open, so that another one can be chosen.
        ui::dialogs().error(*refusal);
        return;
    }
    QDialog::accept();
}

void TfrmPartySearch::btnListClick() {
    if (!shell().HasAccess(kind_.right, _(kind_.rightCaption)))
        return;
    // The id is taken before the dialog is left, and the dialog is left before the list opens,
    // because a modal picker would block the list's window.
    const qint64 current = id();
    reject();
    ui::windowRegistry().openDocument(kind_.listDocument, current);
}

bool TfrmPartySearch::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool combo = watched == cboType;
    // Entering one find box empties the other, and entering the type combo empties both, so text
    // stands only where the search is going on. Returning false lets the control still handle the
    // focus itself.
    if (event->type() == QEvent::FocusIn) {
        if (box)
            (box == editFindNo ? editFindName : editFindNo)->clear();
        else if (combo) {
            editFindName->clear();
            editFindNo->clear();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (combo) {
        // Delete in the combo removes the type restriction. Other keys go on to the combo, while
        // true keeps this one from it.
        if (key->key() != Qt::Key_Delete)
            return false;
        cboType->setCurrentIndex(-1);
        cboTypeClick();
        return true;
    }
    if (!box)
        return false;
    // The name box is the left one, the number box the right one.
    return ui::findBoxKey(*key, *box, *editFindName, *editFindNo, *DBGrid1,
                          [this](QLineEdit& b, QChar c) { findKeyPress(&b, c); });
}

}  // namespace vorlix::shell
