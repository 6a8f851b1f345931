#include "ledger/vouchers/list/JVsForm.h"


#include "ledger/vouchers/recurring/CopyRecurringJVsForm.h"
#include "ledger/inquiry/GLInquiry.h"
#include "ledger/vouchers/entry/JVCopy.h"
#include "ledger/vouchers/entry/JVDelete.h"
#include "ledger/vouchers/entry/JVForm.h"
#include "ledger/vouchers/list/JVListSource.h"
#include "ledger/vouchers/entry/JVReport.h"
#include "ledger/vouchers/list/JVsFilterForm.h"
#include "ledger/vouchers/list/JVsFindForm.h"
#include "ledger/vouchers/posting/JVsPostForm.h"
#include "ledger/vouchers/list/JVsReport.h"
#include "shell/services/ReportPrinting.h"
#include "shell/services/EditError.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/windows/EventActions.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/language/Translate.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace vorlix::ledger {

namespace {

enum Column { ColPeriod, ColJVNumber, ColSource, ColDate, ColDescription, ColAmount, ColRecurring, ColPosted };

struct OrderInfo {
    const char* indexName;
    Column boldColumn;
};
constexpr OrderInfo kOrders[] = {
    {"PeriodJVNumber", ColPeriod},         {"PeriodJVNumberDESC", ColPeriod},
    {"PeriodDateJVNumber", ColDate},       {"PeriodDateJVNumberDESC", ColDate},
    {"JVNumber", ColJVNumber},             {"Description_PeriodJVNumberDESC", ColDescription},
};

}  // namespace

TfrmJVs::TfrmJVs(QWidget* parent) : QWidget(parent), tblJV(shell::shell().database(), "JV"),
                                     tblJVDet(shell::shell().database(), "JVDet") {
    setObjectName("frmJVs");
    setWindowTitle("Journal Vouchers");
    FormCreate();
}

TfrmJVs::~TfrmJVs() {
    dsJV->setDataset(nullptr);
}

void TfrmJVs::FormCreate() {
    tblJV.name = "tblJV";
    tblJVDet.name = "tblJVDet";
    dsJV = new ui::DataSource(this);
    dsJV->setObjectName("dsJV");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, {_("Journal Vouchers"), _("Journal Vouchers (Filtered)")});
    buildMenus();
    frame_->setFilterItem(mnuFilter);
    layout->setMenuBar(findChild<QMenuBar*>("MainMenu1"));
    buildButtonBar();
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(DBGrid1);

    ui::translateComponent(this);
    // Fixed Spanish captions of the program, kept whatever the language.
    findChild<QAction*>("mnuCopyRecurring")->setText(QStringLiteral("Copiar Asientos Pe&riódico..."));
    findChild<QPushButton*>("btnRecurring")->setText(QStringLiteral("Periódico"));
    sortActions_[JVNumberOrder]->setText(QStringLiteral("Asiento no."));

    tblJV.setIndexName(kOrders[PeriodDesc].indexName);
    prepareJVListTable(tblJV);
    shell::installEditError(tblJV);
    tblJV.open();
    tblJVDet.open();
    dsJV->setDataset(&tblJV);
    DBGrid1->setDataSource(dsJV);
    setupGrid();
    sortActions_[PeriodDesc]->setChecked(true);

    resize(DBGrid1->fittingWidth(shell::ScreenScale), height());
    if (QWidget* main = ui::windowRegistry().find("frmVorlix"))
        move(0, main->height());
}

void TfrmJVs::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    const Qt::Alignment centre = Qt::AlignHCenter;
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
    DBGrid1->setColumnTitle(ColJVNumber, QStringLiteral("Asiento"));
    frame_->showSortColumn(ColPeriod);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmJVs::DBGrid1TitleClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmJVs::mnuEditClick);
    ui::onEnterKey(*DBGrid1, [this] { mnuEditClick(); });
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const char* name : {"popNew", "popEdit", "popDelete", "popCopy", "popSep", "popUnpost", "popPrint"})
        DBGrid1->addAction(findChild<QAction*>(name));
}

void TfrmJVs::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    const auto item = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* file = bar->addMenu("&File");
    item(file, "mnuPrint", "&Print List...", &TfrmJVs::mnuPrintClick);
    item(file, "mnuPrintJV", "Print Selected &JV...", &TfrmJVs::mnuPrintJVClick);
    file->addSeparator();
    item(file, "mnuExit", "E&xit", &QWidget::close);

    QMenu* records = bar->addMenu("&Records");
    item(records, "mnuNew", "&New", &TfrmJVs::mnuNewClick);
    item(records, "mnuEdit", "&Edit", &TfrmJVs::mnuEditClick);
    item(records, "mnuDelete", "&Delete", &TfrmJVs::mnuDeleteClick);
    item(records, "mnuCopy", "&Copy", &TfrmJVs::mnuCopyClick);
    item(records, "mnuCopyRecurring", "Copy &Recurring JVs...", &TfrmJVs::mnuCopyRecurringClick);
    records->addSeparator();
    item(records, "mnuFind", "&Find...", &TfrmJVs::mnuFindClick)->setShortcut(QKeySequence("Ctrl+F"));
    item(records, "mnuPost", "&Post...", &TfrmJVs::mnuPostClick);
    item(records, "mnuUnpost", "&Unpost Selected JV", &TfrmJVs::mnuUnpostClick);

    QMenu* view = bar->addMenu("&View");
    mnuFilter = item(view, "mnuFilter", "&Filter...", &TfrmJVs::mnuFilterClick);
    mnuFilter->setCheckable(true);
    // The tick shows the filter in force; choosing the item only opens the dialog.
    connect(mnuFilter, &QAction::triggered, this, [this] { mnuFilter->setChecked(tblJV.filtered()); });
    QMenu* sortMenu = view->addMenu("&Sort by");
    sortMenu->setObjectName("mnuSortBy");
    QMenu* period = sortMenu->addMenu("&Period /JV no.");
    QMenu* periodDate = sortMenu->addMenu("Period /D&ate /JV no.");
    auto* group = new QActionGroup(this);
    const auto sortItem = [&](QMenu* menu, SortOrder order, const char* name, const char* text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, order] { sortBy(order); });
        sortActions_[order] = a;
    };
    sortItem(period, PeriodAsc, "mnuSortPeriodAsc", "&Ascending");
    sortItem(period, PeriodDesc, "mnuSortPeriodDesc", "&Descending");
    sortItem(periodDate, PeriodDateAsc, "mnuSortPeriodDateAsc", "&Ascending");
    sortItem(periodDate, PeriodDateDesc, "mnuSortPeriodDateDesc", "&Descending");
    sortItem(sortMenu, JVNumberOrder, "mnuSortJVNumber", "JV no.");
    sortItem(sortMenu, DescriptionOrder, "mnuSortDescription", "&Description");
    view->addSeparator();
    item(view, "mnuHistory", "&History", &TfrmJVs::mnuHistoryClick);
    view->addSeparator();
    item(view, "mnuRefresh", "&Refresh", &TfrmJVs::mnuRefreshClick)->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu* help = bar->addMenu("&Help");
    help->addAction("JVs &Help")->setObjectName("mnuJVsHelp");

    // The grid's pop-up menu.
    const auto popup = [this](const char* name, const QString& text, auto handler) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
    };
    popup("popNew", "New", &TfrmJVs::mnuNewClick);
    popup("popEdit", "Edit", &TfrmJVs::mnuEditClick);
    popup("popDelete", "Delete", &TfrmJVs::mnuDeleteClick);
    popup("popCopy", "Copy", &TfrmJVs::mnuCopyClick);
    auto* separator = new QAction(this);
    separator->setObjectName("popSep");
    separator->setSeparator(true);
    popup("popUnpost", "Unpost", &TfrmJVs::mnuUnpostClick);
    popup("popPrint", "Print...", &TfrmJVs::mnuPrintJVClick);
}

void TfrmJVs::buildButtonBar() {
    const auto button = [this](const char* name, const char* text, void (TfrmJVs::*handler)()) {
        frame_->addButton(name, text, [this, handler] { (this->*handler)(); });
    };
    button("btnNew", N_("New"), &TfrmJVs::mnuNewClick);
    button("btnEdit", N_("Edit"), &TfrmJVs::mnuEditClick);
    button("btnDelete", N_("Delete"), &TfrmJVs::mnuDeleteClick);
    button("btnCopy", N_("Copy"), &TfrmJVs::mnuCopyClick);
    button("btnRecurring", N_("Recurring"), &TfrmJVs::mnuCopyRecurringClick);
    button("btnFilter", N_("Filter"), &TfrmJVs::mnuFilterClick);
    imgFilterOff = frame_->addFilterOffImage([this] { imgFilterOffClick(); });
    imgFilterOff->setToolTip("Filter off");
    button("btnFind", N_("Find"), &TfrmJVs::mnuFindClick);
    button("btnPrint", N_("Print"), &TfrmJVs::mnuPrintJVClick);
    button("btnHistory", N_("History"), &TfrmJVs::mnuHistoryClick);
    frame_->addStretch();
}

void TfrmJVs::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmJVs::FormShow() {
    frame_->fitRowsOnFirstShow(12);
    if (tblJV.active())
        tblJV.first();
    frame_->showFiltered(mnuFilter->isChecked());
}

void TfrmJVs::sortBy(SortOrder order) {
    ui::WaitCursor hourglass;
    sortOrder_ = order;
    sortActions_[order]->setChecked(true);
    tblJV.setIndexName(kOrders[order].indexName);
    tblJV.first();
    frame_->showSortColumn(kOrders[order].boldColumn);
}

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
        QTimer::singleShot(0, this, &TfrmJVs::mnuFilterClick);
        return;
    case ColAmount:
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
    dsJV->guarded([] {
        ui::WaitCursor hourglass;
        TfrmJV* window = TfrmJV::createNew();
        window->showTotals();
        window->show();
    });
}

void TfrmJVs::mnuEditClick() {
    if (tblJV.isEmpty() || tblJV.fieldByName("JVID").isNull()) {
        mnuNewClick();
        return;
    }
    dsJV->guarded([this] {
        ui::WaitCursor hourglass;
        if (TfrmJV* window = TfrmJV::openExisting(tblJV.fieldByName("JVID").asInteger()))
            window->show();
    });
}

void TfrmJVs::mnuDeleteClick() {
    dsJV->guarded([this] {
        deleteCurrentJV(tblJV);
        tblJVDet.refresh();
    });
}

void TfrmJVs::mnuCopyClick() {
    dsJV->guarded([this] {
        ui::WaitCursor hourglass;
        if (TfrmJV* window = copyJVIntoNewEntry(tblJV, tblJVDet))
            window->show();
    });
}

void TfrmJVs::mnuCopyRecurringClick() {
    if (frmCopyRecurringJVs_ == nullptr)
        frmCopyRecurringJVs_ = new TfrmCopyRecurringJVs(this);
    ui::placeOver(*frmCopyRecurringJVs_, *this);
    if (ui::dialogs().runModal(*frmCopyRecurringJVs_) == QDialog::Accepted) {
        tblJV.refresh();
        tblJV.first();
    }
}

void TfrmJVs::mnuFindClick() {
    if (frmJVsFind_ == nullptr)
        frmJVsFind_ = new TfrmJVsFind(*this);
    ui::placeOver(*frmJVsFind_, *this);
    ui::dialogs().runModal(*frmJVsFind_);
}

void TfrmJVs::mnuFilterClick() {
    if (frmJVsFilter_ == nullptr)
        frmJVsFilter_ = new TfrmJVsFilter(*this);
    ui::placeOver(*frmJVsFilter_, *this);
    ui::dialogs().runModal(*frmJVsFilter_);
}

void TfrmJVs::imgFilterOffClick() {
    if (frmJVsFilter_ != nullptr)
        frmJVsFilter_->btnResetClick();
    mnuFilter->setChecked(false);
    tblJV.setFiltered(false);
    setWindowTitle(_("Journal Vouchers"));
    imgFilterOff->setVisible(false);
}

void TfrmJVs::mnuPostClick() {
    std::unique_ptr<TfrmJVsPost> post;
    {
        ui::WaitCursor hourglass;
        post = std::make_unique<TfrmJVsPost>(this);
    }
    ui::placeOver(*post, *this);
    if (ui::dialogs().runModal(*post) == QDialog::Accepted)
        tblJV.refresh();
}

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
    ui::placeOver(*post, *this);
    if (ui::dialogs().runModal(*post) == TfrmJVsPost::ResultAbort)
        event->ignore();
    else
        event->accept();
}

void TfrmJVs::mnuUnpostClick() {
    ui::dialogs().information(
        _("Posted JVs -except those from prior years, but you can re-open the year- can be unposted") + " " +
        _("from the \"Edit\" screen if they need to be edited or deleted."));
}

void TfrmJVs::mnuHistoryClick() {
    openGLHistory();
}

void TfrmJVs::mnuRefreshClick() {
    dsJV->guarded([this] { tblJV.refresh(); });
}

void TfrmJVs::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    dsJV->guarded([this] {
        std::unique_ptr<TrptJVs> rpt;
        {
            ui::WaitCursor hourglass;
            rpt = std::make_unique<TrptJVs>(tblJV, shell::paperIsA4());
        }
        TrptJVs::QuickReportPreview(std::move(rpt));
    });
}

void TfrmJVs::mnuPrintJVClick() {
    if (tblJV.isEmpty() || tblJV.fieldByName("JVID").isNull() || !shell::printerReady())
        return;
    dsJV->guarded([this] {
        ui::WaitCursor hourglass;
        auto rpt = std::make_unique<TrptJV>(shell::shell().database(), shell::paperIsA4());
        rpt->setSelectedJV(tblJV.fieldByName("JVID").asInteger(), int(tblJV.fieldByName("JVNumber").asInteger()));
        TrptJV::QuickReportPreview(std::move(rpt));
    });
}

}  // namespace vorlix::ledger
