/*
 * Runs the list window shared by customers and vendors; a PartyListKind supplies the names, texts
 * and rules that differ. The party table feeds the grid through dsParty, with a calculated address
 * and a balance looked up in a second, read-only table. Menus, buttons and the grid's popup lead
 * to the same handlers, which mostly pass the current row to shared list commands. Handlers that
 * change data finish with mnuRefreshClick, and filter changes go through applyFilter, so that the
 * frame's filter display keeps up with the table.
 */
#include "shell/lists/PartyListWindow.h"

#include "report/engine/Report.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/ListAddressTexts.h"
#include "shell/lists/ListWindowCommands.h"
#include "shell/lists/PersonListCommands.h"
#include "shell/services/EditError.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/PickerParts.h"
#include "ui/windows/CommandGrid.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListBringUp.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/windows/WindowRegistry.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <cmath>

namespace vorlix::shell {
namespace {

// Positions in the setColumns list of buildGrid, where the number must stay first and the name
// second; the sort marks rely on them.
enum Column { ColNumber, ColName };

}  // namespace

// The body reads kind_ throughout, since kind has been moved from. Menus are built before the grid
// because the grid's popup reuses their actions.
PartyListWindow::PartyListWindow(PartyListKind kind, std::vector<PartyListCommand> documents,
                                 std::vector<PartyListCommand> buttons, QWidget* parent)
    : QMainWindow(parent),
      tblBalance(shell().database(), kind.names.balanceTable),
      tblParty(shell().database(), kind.table),
      kind_(std::move(kind)) {
    setObjectName(kind_.windowName);
    tblBalance.name = QStringLiteral("tbl") + kind_.names.balanceTable;
    tblBalance.readOnly = true;
    // The grid asks for the balances of the rows it paints again and again.
    tblBalance.cacheLookups = true;
    // Opened ahead of tblParty, whose Balance lookup field reads from it.
    tblBalance.open();
    tblParty.name = QStringLiteral("tbl") + kind_.table;
    installEditError(tblParty);
    tblParty.setIndexName(kind_.nameIndex);
    // The calculated and the lookup field are both defined before tblParty is opened.
    tblParty.addCalculatedField({"Address", engine::FieldType::String, 150});
    const char* id = kind_.names.idField;
    // The same id field name serves both sides: the party's id is looked up in the balance table,
    // and its Balance is the value shown.
    tblParty.addLookupField({"Balance", engine::FieldType::Currency}, {id}, tblBalance, {id}, "Balance");
    tblParty.onCalcFields = [](engine::Dataset& row) {
        row.fieldByName("Address").setValue(FullAddress(addressOf(row)));
    };
    tblParty.open();
    dsParty = new ui::DataSource(this);
    dsParty->setDataset(&tblParty);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, {kind_.names.proposedName, kind_.filteredCaption});
    buildMenus(documents);
    buildButtonBar(buttons);
    setCentralWidget(frame_->body());
    buildGrid();
    frame_->setFilterItem(mnuFilter);
    frame_->setSortColumns({{ColNumber, mnuSortNumber}, {ColName, mnuSortName}}, mnuSortBy);
    // The name order is set in three places that must agree: the table's index above, the ticked
    // item in buildMenus and this column mark.
    frame_->showSortColumn(ColName);
    placeOnScreen();
}

// dsParty is a child object and is destroyed only after the members, so it must let go of tblParty
// before that table disappears.
PartyListWindow::~PartyListWindow() {
    dsParty->setDataset(nullptr);
}

// Answers nullptr when the right is refused or no window of this type can be had. An id that is
// not found, such as 0, leaves the list on its first row.
PartyListWindow* PartyListWindow::open(const PartyListKind& kind, qint64 partyId) {
    if (!shell().HasAccess(kind.right, kind.names.proposedName))
        return nullptr;
    ui::WaitCursor wait;
    auto* window = qobject_cast<PartyListWindow*>(ui::windowRegistry().findOrCreate(kind.windowName));
    if (!window)
        return nullptr;
    // The filter is removed first, since it could hide the wanted party. The search comes after
    // the window is brought up, because FormShow moves to the first row.
    window->resetFromMenu(true);
    ui::bringUpList(*window);
    if (!window->tblParty.locate({kind.names.idField}, {partyId}))
        window->tblParty.first();
    return window;
}

void PartyListWindow::buildMenus(const std::vector<PartyListCommand>& documents) {
    const ui::ListMenuItems items(*this);
    QMenu* file = menuBar()->addMenu(_("&File"));
    items.item(file, "mnuPrint", _("&Print..."), &PartyListWindow::mnuPrintClick);
    items.item(file, "mnuExport", _("&Export..."), &PartyListWindow::mnuExportClick);
    items.item(file, "mnuExportLabels", _("&Export for labels..."), &PartyListWindow::mnuExportLabelsClick);
    items.item(file, "mnuCopyAddress", kind_.copyAddressText, &PartyListWindow::mnuCopyAddressClick);
    mnuEmailAll = items.item(file, "mnuEmailAll", _("E&mail All..."), &PartyListWindow::mnuEmailAllClick);
    file->addSeparator();
    items.item(file, "mnuExit", _("E&xit"), &QWidget::close);

    QMenu* records = menuBar()->addMenu(_("&Records"));
    mnuNew = items.item(records, "mnuNew", _("&New"), &PartyListWindow::mnuNewClick);
    mnuEdit = items.item(records, "mnuEdit", _("&Edit"), &PartyListWindow::mnuEditClick);
    mnuDelete = items.item(records, "mnuDelete", _("&Delete"), &PartyListWindow::mnuDeleteClick);
    records->addSeparator();
    // Wrapped in a lambda because btnFindClick takes a character, which a menu click does not
    // have.
    items.item(records, "mnuFind", _("&Find..."), [this] { btnFindClick(); })->setShortcut(QKeySequence("Ctrl+F"));
    items.item(records, "mnuImport", _("&Import..."), &PartyListWindow::mnuImportClick);

    QMenu* view = menuBar()->addMenu(_("&View"));
    mnuFilter = items.item(view, "mnuFilter", _("&Filter..."), &PartyListWindow::mnuFilterClick);
    mnuFilter->setCheckable(true);
    mnuSortBy = view->addMenu(_("&Sort by"));
    mnuSortBy->setObjectName("mnuSortBy");
    mnuSortNumber =
        items.item(mnuSortBy, kind_.sortNumberItem, kind_.sortNumberText, &PartyListWindow::mnuSortNumberClick);
    mnuSortName = items.item(mnuSortBy, "mnuSortName", _("&Name"), &PartyListWindow::mnuSortNameClick);
    // Makes the two sort items exclude each other, so ticking one clears the other.
    items.exclusive({mnuSortNumber, mnuSortName});
    mnuSortName->setChecked(true);
    view->addSeparator();
    // The items are kept so that buildGrid can offer the same actions in the grid's popup.
    for (const PartyListCommand& command : documents)
        documentItems_.push_back(items.item(view, command.name, command.text, command.run));
    view->addSeparator();
    items.item(view, "mnuRefresh", _("&Refresh"), &PartyListWindow::mnuRefreshClick)
        ->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* help = menuBar()->addMenu(_("&Help"));
    items.item(help, kind_.helpItem, kind_.helpText, [context = kind_.helpContext] {
        ui::dialogs().information(_("Help is not available (context %1).").arg(context));
    });
}

void PartyListWindow::buildButtonBar(const std::vector<PartyListCommand>& buttons) {
    // Adapts a member function to the callback that the frame's buttons take.
    const auto button = [this](const char* name, const QString& text, void (PartyListWindow::*handler)()) {
        return frame_->addButton(name, text, [this, handler] { (this->*handler)(); });
    };
    button("btnNew", _("New"), &PartyListWindow::mnuNewClick);
    button("btnEdit", _("Edit"), &PartyListWindow::mnuEditClick);
    button("btnDelete", _("Delete"), &PartyListWindow::mnuDeleteClick);
    button("btnFilter", _("Filter"), &PartyListWindow::mnuFilterClick);
    frame_->addFilterOffImage([this] { imgFilterOffClick(); })->setToolTip(_("Filter off"));
    frame_->addButton("btnFind", _("Find"), [this] { btnFindClick(); });
    for (const PartyListCommand& command : buttons)
        frame_->addButton(command.name, command.text, command.run);
    frame_->addStretch();
}

void PartyListWindow::buildGrid() {
    // Widths are given in design pixels and multiplied for the screen here.
    const auto w = [](int designPixels) { return ui::scaled(designPixels, ScreenScale); };
    // The part after the semicolon is for negative amounts: 1234.5 shows as 1,234.50 and -1234.5
    // as (1,234.50). A third decimal appears only when there is one.
    tblParty.fieldByName("Balance").displayFormat = "#,###,##0.00#;(#,###,##0.00#)";
    DBGrid1->setDataSource(dsParty);
    DBGrid1->setColumns({
        {kind_.names.numberField, kind_.names.numberTitle, w(kind_.numberWidth)},
        {kind_.names.nameField, _("Name"), w(kind_.nameWidth)},
        {.fieldName = "Address", .title = _("Address"), .width = w(298), .stretch = true},
        {"Phone", _("Phone"), w(85)},
        {"Contact", _("Contact"), w(85)},
        {"Balance", _("Balance"), w(67)},
    });
    ui::setUpRowCommandGrid(*DBGrid1, *this, [this] { mnuEditClick(); });
    // Typing in the grid starts a search, with the typed character passed on as its first key.
    ui::onTypedCharacter(*DBGrid1, [this](QChar typed) { btnFindClick(typed); });

    const auto popup = [this](const char* name, const QString& text, void (PartyListWindow::*handler)()) {
        auto* a = new QAction(text, DBGrid1);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto* popCopyAddress =
        popup("popCopyAddress", _("Copy address to clipboard"), &PartyListWindow::mnuCopyAddressClick);
    popPhone = popup("popPhone", _("Phone"), &PartyListWindow::popPhoneClick);
    popEMail = popup("popEMail", _("Email"), &PartyListWindow::popEMailClick);
    popMap = popup("popMap", _("Map"), &PartyListWindow::popMapClick);
    // Each call makes a new action: adding the same one twice to a widget would only move it.
    const auto separator = [this] {
        auto* s = new QAction(DBGrid1);
        s->setSeparator(true);
        return s;
    };
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Worked out at each opening, because the current row may have changed since the last one.
        enablePopup();
        ui::execMenuUnder(DBGrid1->actions(), DBGrid1->menuAnchor(), DBGrid1);
    });
    DBGrid1->addActions({mnuNew, mnuEdit, mnuDelete, separator(), popCopyAddress, popPhone, popEMail, popMap,
                         separator()});
    // Added after the closing separator above, so the document commands form the last group.
    for (QAction* a : documentItems_)
        DBGrid1->addAction(a);
}

// With no current party, `any` is false and the fields are not read, so all three items are
// disabled.
void PartyListWindow::enablePopup() {
    const bool any = currentPartyId() != 0;
    const auto has = [this, any](const char* field) {
        return any && !tblParty.fieldByName(field).asString().isEmpty();
    };
    popPhone->setEnabled(has("Phone"));
    popEMail->setEnabled(has("EMail"));
    popMap->setEnabled(has("AddressLine1"));
}

// Sizes the window to its columns and puts it to the right of the main window, at the top of the
// screen. Six columns totalling 600 at scale 1 give 6 + 16 + 5 + 600 = 627.
void PartyListWindow::placeOnScreen() {
    const int width =
        DBGrid1->columnCount() + int(std::lround(16 * ScreenScale)) + 5 + DBGrid1->columnsWidth();
    const QWidget* main = ui::windowRegistry().find("frmVorlix");
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (main && screen) {
        const QRect area = screen->availableGeometry();
        // Caps the width at the space beside the main window: with a right edge of 1919 and a main
        // window 200 wide, at most 1719.
        resize(std::min(width, area.right() - main->width()), height());
        move(main->width(), area.top());
    } else {
        resize(width, height());
    }
}

void PartyListWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

// Runs at every showing, so a list that was hidden and shown again starts at its first row.
void PartyListWindow::FormShow() {
    frame_->fitRowsOnFirstShow(12);
    tblParty.first();
    frame_->showFiltered(mnuFilter->isChecked());
}

void PartyListWindow::resetFromMenu(bool existed) {
    if (existed)
        mnuRefreshClick();
    resetFilter();
}

// A failure while resetting the dialog is swallowed on purpose, so that the table's filter is
// still taken off.
void PartyListWindow::resetFilter() {
    try {
        resetFilterDialog();
    } catch (const std::exception&) {
    }
    applyFilter(QString());
}

// An empty expression means no filter, and the frame then shows the list as unfiltered.
void PartyListWindow::applyFilter(const QString& expression) {
    ui::filterTable(tblParty, expression);
    frame_->showFiltered(!expression.isEmpty());
}

// Callers take 0 to mean that there is no current party.
qint64 PartyListWindow::currentPartyId() {
    return currentPersonId(tblParty, kind_.names);
}

// Table index, menu tick and column mark change together; the list then starts again at the first
// row of the new order.
void PartyListWindow::sortBy(const char* indexName, int column, QAction* item) {
    ui::WaitCursor wait;
    item->setChecked(true);
    tblParty.setIndexName(indexName);
    tblParty.first();
    frame_->showSortColumn(column);
}

void PartyListWindow::mnuSortNumberClick() {
    // The number field's name is also used as the name of its index.
    sortBy(kind_.names.numberField, ColNumber, mnuSortNumber);
}

void PartyListWindow::mnuSortNameClick() {
    sortBy(kind_.nameIndex, ColName, mnuSortName);
}

// Balances are read again and their cached lookups dropped before the parties are refreshed;
// otherwise the rows could be drawn with old amounts.
void PartyListWindow::mnuRefreshClick() {
    ui::WaitCursor wait;
    tblBalance.refresh();
    tblBalance.forgetLookups();
    tblParty.refresh();
}

void PartyListWindow::mnuNewClick() {
    ui::WaitCursor wait;
    ui::windowRegistry().openDocument(kind_.table, 0);
}

void PartyListWindow::mnuEditClick() {
    const qint64 id = currentPartyId();
    // In an empty list Edit acts as New.
    if (id == 0) {
        mnuNewClick();
        return;
    }
    ui::WaitCursor wait;
    ui::windowRegistry().openDocument(kind_.table, id);
}

void PartyListWindow::mnuDeleteClick() {
    // Re-reads the list only when the delete reports success.
    if (deleteCurrentPerson(*this, tblParty, kind_.names, kind_.deleteRule))
        mnuRefreshClick();
}

void PartyListWindow::btnFindClick(QChar firstKey) {
    findPerson(tblParty, kind_.names, kind_.table, kind_.nameIndex, kind_.findCaption, firstKey,
               frameGeometry());
}

void PartyListWindow::mnuImportClick() {
    // The dialog is made inside the callback, so nothing is built when the import right is
    // refused.
    if (importAccepted([this] { return makeImportDialog(); }))
        mnuRefreshClick();
}

void PartyListWindow::mnuPrintClick() {
    previewListReport([this] { return makeReport(); });
}

void PartyListWindow::mnuExportClick() {
    // The export gets tblParty itself because the layout needs its calculated Address field.
    report::exportCsv(tblParty, listExport(tblParty.database(), kind_.names));
}

void PartyListWindow::mnuExportLabelsClick() {
    report::exportCsv(tblParty, labelsExport(kind_.names));
}

void PartyListWindow::mnuEmailAllClick() {
    mailAllListed(tblParty);
}

void PartyListWindow::mnuCopyAddressClick() {
    copyCurrentAddress(tblParty, kind_.names);
}

void PartyListWindow::popPhoneClick() {
    dialCurrent(tblParty, kind_.names);
}

void PartyListWindow::popEMailClick() {
    mailCurrent(tblParty, kind_.names);
}

void PartyListWindow::popMapClick() {
    mapCurrent(tblParty, kind_.names);
}

void PartyListWindow::mnuFilterClick() {
    // The tick is taken from the table's own filter state, not from the menu item.
    runFilterDialog(*mnuFilter, tblParty.filtered(), filterDialog(), *this);
}

void PartyListWindow::imgFilterOffClick() {
    resetFilter();
}

}  // namespace vorlix::shell
