// The journal voucher list window: see JVsForm.h.
#include "ledger/vouchers/list/JVsForm.h"

#include "ledger/inquiry/GLInquiry.h"
#include "ledger/vouchers/entry/JVCopy.h"
#include "ledger/vouchers/entry/JVDelete.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "ledger/vouchers/entry/JVReport.h"
#include "ledger/vouchers/list/JVListSource.h"
#include "ledger/vouchers/list/JVsFilterForm.h"
#include "ledger/vouchers/list/JVsFindForm.h"
#include "ledger/vouchers/list/JVsReport.h"
#include "ledger/vouchers/posting/JVsPostForm.h"
#include "ledger/vouchers/recurring/CopyRecurringJVsForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/EditError.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/ListDialogs.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

namespace vorlix::ledger {

namespace {

// These are grid column positions, in the order of the columns in setupGrid. Title clicks and the
// sort mark use them as plain indexes, so moving a column means changing both lists.
enum JVListColumn { ColPeriod, ColJVNumber, ColSource, ColDate, ColDescription, ColAmount, ColRecurring, ColPosted };

// The index that gives an order, and the grid column marked as the sorted one while it is in
// force.
struct JVListOrder {
    const char* indexName;
    JVListColumn boldColumn;
};
// Indexed by SortOrder, so the rows must follow that enumeration: the row at PeriodDesc has to be
// "PeriodJVNumberDESC". The two directions of an order share one column.
constexpr JVListOrder kJVListOrders[] = {
    {"PeriodJVNumber", ColPeriod},         {"PeriodJVNumberDESC", ColPeriod},
    {"PeriodDateJVNumber", ColDate},       {"PeriodDateJVNumberDESC", ColDate},
    {"JVNumber", ColJVNumber},             {"Description_PeriodJVNumberDESC", ColDescription},
};

}  // namespace

TfrmJVs::TfrmJVs(QWidget* parent)
    : DocumentListWindow("frmJVs", parent),
      tblJV(shell::shell().database(), "JV"),
      tblJVDet(shell::shell().database(), "JVDet") {
    tblJV.name = "tblJV";
    tblJVDet.name = "tblJVDet";
    // Chosen before opening, so the list starts in its default order. The menu tick set below and
    // the column marked in setupGrid have to agree with it.
    tblJV.setIndexName(kJVListOrders[PeriodDesc].indexName);
    prepareJVListTable(tblJV);
    shell::installEditError(tblJV);
    tblJV.open();
    tblJVDet.open();
    dsJV.setDataset(&tblJV);
    buildWindow(tblJV, dsJV, {_("Journal Vouchers"), _("Journal Vouchers (Filtered)")});
    // Possible only after buildWindow, because sortActions_ is filled by buildSortMenu in the
    // course of building the menus.
    sortActions_[PeriodDesc]->setChecked(true);
    // Places the list at the left edge, as far down as the main window is tall. Without a main
    // window the position is left alone.
    if (QWidget* main = ui::windowRegistry().find("frmVorlix"))
        move(0, main->height());
}

// The data source lets go of tblJV while the table still exists, so that it never refers to a
// destroyed one as the members go.
TfrmJVs::~TfrmJVs() {
    dsJV.setDataset(nullptr);
}

// Widths are design pixels scaled by the screen factor. The order of the columns is that of
// JVListColumn, and the description takes up the spare width.
void TfrmJVs::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    const Qt::Alignment centre = Qt::AlignHCenter;
    // "Asiento" and "Periódico" are the program's fixed Spanish captions, kept whatever the language.
    DBGrid1->setColumns({
        {"Periodppyyyy", _("Period"), w(51), Qt::AlignLeft},
        {"JVNumber", QStringLiteral("Asiento"), w(47), Qt::AlignLeft},
        {"SourceType", _("Source"), w(45)},
        {"TransDate", _("Date"), w(74)},
        {.fieldName = "TransDescription", .title = _("Description"), .width = w(340), .stretch = true},
        {"JVAmount", _("Amount"), w(82), {}, centre},
        {"Recurring", QStringLiteral("Periódico"), w(55), centre, centre},
        {"Posted", _("Posted"), w(41), centre, centre},
    });
    frame_->showSortColumn(ColPeriod);
    // The names refer to popup commands by object name; "popCopy", "popSep", "popUnpost" and
    // "popPrint" are created in buildMenus, and a rename has to be made in both places.
    useCommandGrid({"popNew", "popEdit", "popDelete", "popCopy", "popSep", "popUnpost", "popPrint"});
    // A header emits sectionClicked only when its sections are clickable; without this the title
    // clicks connected below would not arrive.
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmJVs::DBGrid1TitleClick);
}

void TfrmJVs::buildMenus(QMenuBar& bar) {
    const ui::ListMenuItems<TfrmJVs> menus(*this);
    QMenu* file = bar.addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print List..."), &TfrmJVs::mnuPrintClick);
    menus.item(file, "mnuPrintJV", _("Print Selected &JV..."), &TfrmJVs::mnuPrintJVClick);
    addExitItem(file);

    QMenu* records = bar.addMenu(_("&Records"));
    addRecordItems(records);
    menus.item(records, "mnuCopy", _("&Copy"), &TfrmJVs::mnuCopyClick);
    // A fixed Spanish caption of the program, kept whatever the language.
    menus.item(records, "mnuCopyRecurring", QStringLiteral("Copiar Asientos Pe&riódico..."),
               &TfrmJVs::mnuCopyRecurringClick);
    records->addSeparator();
    menus.item(records, "mnuFind", _("&Find..."), &TfrmJVs::mnuFindClick)->setShortcut(QKeySequence("Ctrl+F"));
    menus.item(records, "mnuPost", _("&Post..."), &TfrmJVs::mnuPostClick);
    menus.item(records, "mnuUnpost", _("&Unpost Selected JV"), &TfrmJVs::mnuUnpostClick);

    QMenu* view = bar.addMenu(_("&View"));
    mnuFilter = menus.item(view, "mnuFilter", _("&Filter..."), &TfrmJVs::mnuFilterClick);
    mnuFilter->setCheckable(true);
    // The tick shows the filter in force; choosing the item only opens the dialog.
    connect(mnuFilter, &QAction::triggered, this, [this] { mnuFilter->setChecked(tblJV.filtered()); });
    buildSortMenu(view);
    view->addSeparator();
    menus.item(view, "mnuHistory", _("&History"), &TfrmJVs::mnuHistoryClick);
    view->addSeparator();
    addRefreshItem(view);
    addHelpMenu(bar, "mnuJVsHelp", _("JVs &Help"), 0);

    addRecordPopups();
    menus.popup("popCopy", _("Copy"), &TfrmJVs::mnuCopyClick);
    menus.popup("popSep", QString(), [] {})->setSeparator(true);
    menus.popup("popUnpost", _("Unpost"), &TfrmJVs::mnuUnpostClick);
    menus.popup("popPrint", _("Print..."), &TfrmJVs::mnuPrintJVClick);
}

// Fills one slot of sortActions_ for each order. The loop at the end dereferences every slot, so a
// new SortOrder needs its own item here as well as a row in kJVListOrders.
void TfrmJVs::buildSortMenu(QMenu* view) {
    QMenu* sortMenu = view->addMenu(_("&Sort by"));
    sortMenu->setObjectName("mnuSortBy");
    QMenu* period = sortMenu->addMenu(_("&Period /JV no."));
    QMenu* periodDate = sortMenu->addMenu(_("Period /D&ate /JV no."));
    const ui::ListMenuItems<TfrmJVs> menus(*this);
    const auto sortItem = [&](QMenu* menu, SortOrder order, const char* name, const QString& text) {
        sortActions_[order] = menus.item(menu, name, text, [this, order] { sortBy(order); });
    };
    sortItem(period, PeriodAsc, "mnuSortPeriodAsc", _("&Ascending"));
    sortItem(period, PeriodDesc, "mnuSortPeriodDesc", _("&Descending"));
    sortItem(periodDate, PeriodDateAsc, "mnuSortPeriodDateAsc", _("&Ascending"));
    sortItem(periodDate, PeriodDateDesc, "mnuSortPeriodDateDesc", _("&Descending"));
    // A fixed Spanish caption of the program, kept whatever the language.
    sortItem(sortMenu, JVNumberOrder, "mnuSortJVNumber", QStringLiteral("Asiento no."));
    sortItem(sortMenu, DescriptionOrder, "mnuSortDescription", _("&Description"));
    // An action group is exclusive by default, so ticking one order unticks the previous one, also
    // when sortBy does it after a title click.
    auto* group = new QActionGroup(this);
    for (QAction* a : sortActions_) {
        a->setCheckable(true);
        group->addAction(a);
    }
}

void TfrmJVs::buildButtons() {
    addRecordButtons();
    frame_->addButton("btnCopy", _("Copy"), [this] { mnuCopyClick(); });
    frame_->addButton("btnRecurring", QStringLiteral("Periódico"), [this] { mnuCopyRecurringClick(); });
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    imgFilterOff = addFilterOffImage();
    frame_->addButton("btnFind", _("Find"), [this] { mnuFindClick(); });
    frame_->addButton("btnPrint", _("Print"), [this] { mnuPrintJVClick(); });
    frame_->addButton("btnHistory", _("History"), [this] { mnuHistoryClick(); });
    frame_->addStretch();
}

// With `existed` set the table was opened some time ago and is read again; otherwise the
// constructor has just opened it. The dialog's criteria, the menu tick and the table's filter are
// reset together, so that none of them claims a filter that is no longer in force.
void TfrmJVs::resetFromMenu(bool existed) {
    if (existed)
        tblJV.refresh();
    ui::resetFilterDialog(frmJVsFilter_);
    mnuFilter->setChecked(false);
    tblJV.setFiltered(false);
}

// Menu items and title clicks both end here, which keeps the tick, the index and the marked column
// in step. The order is remembered so that the next title click can reverse it. The list goes to
// its first voucher, so the selected one is not kept.
void TfrmJVs::sortBy(SortOrder order) {
    ui::WaitCursor hourglass;
    sortOrder_ = order;
    sortActions_[order]->setChecked(true);
    tblJV.setIndexName(kJVListOrders[order].indexName);
    tblJV.first();
    frame_->showSortColumn(kJVListOrders[order].boldColumn);
}

// A click on Period or Date starts with the descending order and reverses it on the next click:
// from JVNumberOrder, Period gives PeriodDesc, then PeriodAsc, then PeriodDesc again. Columns
// without an order of their own lead to the filter dialog or, for Amount, to the sort menu.
void TfrmJVs::DBGrid1TitleClick(int column) {
    SortOrder order;
    switch (column) {
    case ColPeriod:
        order = sortOrder_ == PeriodDesc ? PeriodAsc : PeriodDesc;
        break;
    case ColDate:
        order = sortOrder_ == PeriodDateDesc ? PeriodDateAsc : PeriodDateDesc;
        break;
    case ColJVNumber:
        order = JVNumberOrder;
        break;
    case ColDescription:
        order = DescriptionOrder;
        break;
    case ColSource:
    case ColRecurring:
    case ColPosted:
        // Opens the dialog from the event loop, once the header has finished with the click.
        QTimer::singleShot(0, this, &TfrmJVs::mnuFilterClick);
        return;
    case ColAmount:
        // The menu is found by the object name given in buildSortMenu; if that name changes, a
        // click on Amount does nothing.
        if (auto* menu = findChild<QMenu*>("mnuSortBy"))
            ui::popupUnder(*menu, ui::columnTitleRect(*DBGrid1, ColAmount));
        return;
    default:
        return;
    }
    // Sorting waits until the click has ended.
    QTimer::singleShot(0, this, [this, order] { sortBy(order); });
}

void TfrmJVs::mnuNewClick() {
    guarded([] {
        ui::WaitCursor hourglass;
        TfrmJV* window = TfrmJV::createNew();
        window->showTotals();
        window->show();
    });
}

void TfrmJVs::mnuEditClick() {
    // With no voucher to edit the command starts a new one instead. The null test covers a current
    // row that has no key.
    if (tblJV.isEmpty() || tblJV.fieldByName("JVID").isNull()) {
        mnuNewClick();
        return;
    }
    guarded([this] {
        ui::WaitCursor hourglass;
        // openExisting can return null, in which case no window is shown.
        if (TfrmJV* window = TfrmJV::openExisting(tblJV.fieldByName("JVID").asInteger()))
            window->show();
    });
}

void TfrmJVs::mnuDeleteClick() {
    guarded([this] {
        deleteCurrentJV(tblJV);
        // deleteCurrentJV is given the voucher table alone, so the line table is read again here.
        // The find dialog and copying work through tblJVDet and could otherwise meet lines of the
        // deleted voucher.
        tblJVDet.refresh();
    });
}

void TfrmJVs::mnuCopyClick() {
    guarded([this] {
        ui::WaitCursor hourglass;
        if (TfrmJV* window = copyJVIntoNewEntry(tblJV, tblJVDet))
            window->show();
    });
}

// The dialog is made on first use and kept for later calls. New vouchers can be expected after
// acceptance alone, so a cancelled dialog leaves the list and its current row as they were.
void TfrmJVs::mnuCopyRecurringClick() {
    if (frmCopyRecurringJVs_ == nullptr)
        frmCopyRecurringJVs_ = new TfrmCopyRecurringJVs(this);
    if (ui::runOverList(*frmCopyRecurringJVs_, *this) == QDialog::Accepted) {
        tblJV.refresh();
        tblJV.first();
    }
}

// The result is not needed: the dialog moves this list's own table, so the found voucher is
// already current when it closes.
void TfrmJVs::mnuFindClick() {
    ui::runOverList(*ui::dialogOnce(frmJVsFind_, *this), *this);
}

// The result is ignored because the dialog's OK has already set the filter, the tick and the list
// window.
void TfrmJVs::mnuFilterClick() {
    ui::runOverList(*ui::dialogOnce(frmJVsFilter_, *this), *this);
}

// Clears the criteria in the dialog as well as the filter, so its next showing does not offer
// conditions no longer in force. The caption comes last, since the window has separate titles for
// the filtered and the full list.
void TfrmJVs::imgFilterOffClick() {
    ui::resetFilterDialog(frmJVsFilter_);
    mnuFilter->setChecked(false);
    tblJV.setFiltered(false);
    showCaption();
}

// Unlike the find and filter dialogs, this one is built afresh for each use and destroyed
// afterwards. The inner block limits the wait cursor to the building, so it is gone when the
// dialog appears.
void TfrmJVs::mnuPostClick() {
    std::unique_ptr<TfrmJVsPost> post;
    {
        ui::WaitCursor hourglass;
        post = std::make_unique<TfrmJVsPost>(this);
    }
    if (ui::runOverList(*post, *this) == QDialog::Accepted)
        tblJV.refresh();
}

// The posting dialog is built to see whether its qryJV has records. With none the list closes at
// once; otherwise the dialog is run first. ResultAbort alone keeps the list open, so any other
// result, a plain rejection included, lets it close.
void TfrmJVs::closeEvent(QCloseEvent* event) {
    std::unique_ptr<TfrmJVsPost> post;
    {
        ui::WaitCursor hourglass;
        post = std::make_unique<TfrmJVsPost>(this);
    }
    if (post->qryJV.recordCount() == 0) {
        event->accept();
        return;
    }
    if (ui::runOverList(*post, *this) == TfrmJVsPost::ResultAbort)
        event->ignore();
    else
        event->accept();
}

// Changes no voucher: it tells the user where unposting is done, for the menu item and the popup
// command alike.
void TfrmJVs::mnuUnpostClick() {
    ui::dialogs().information(
        _("Posted JVs -except those from prior years, but you can re-open the year- can be unposted") + " " +
        _("from the \"Edit\" screen if they need to be edited or deleted."));
}

void TfrmJVs::mnuHistoryClick() {
    openGLHistory();
}

void TfrmJVs::mnuRefreshClick() {
    guarded([this] { tblJV.refresh(); });
}

void TfrmJVs::mnuPrintClick() {
    previewReport([this] { return std::make_unique<TrptJVs>(tblJV, shell::paperIsA4()); });
}

// Without a voucher it returns silently, where mnuEditClick would start a new one. The report gets
// the database and the voucher's key rather than the list's table, and the key is read from the
// current row when the report is built.
void TfrmJVs::mnuPrintJVClick() {
    if (tblJV.isEmpty() || tblJV.fieldByName("JVID").isNull())
        return;
    previewReport([this] {
        auto rpt = std::make_unique<TrptJV>(shell::shell().database(), shell::paperIsA4());
        rpt->setSelectedJV(tblJV.fieldByName("JVID").asInteger(), int(tblJV.fieldByName("JVNumber").asInteger()));
        return rpt;
    });
}

}  // namespace vorlix::ledger
