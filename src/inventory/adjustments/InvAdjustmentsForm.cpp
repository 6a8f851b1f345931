// The adjustments list window: see InvAdjustmentsForm.h.
#include "inventory/adjustments/InvAdjustmentsForm.h"

#include "engine/Field.h"
#include "inventory/adjustments/AdjustmentListFields.h"
#include "inventory/adjustments/AdjustmentRules.h"
#include "inventory/adjustments/InvAdjustmentForm.h"
#include "inventory/adjustments/InvAdjustmentsFilterForm.h"
#include "inventory/adjustments/InvAdjustmentsPostForm.h"
#include "inventory/adjustments/InvAdjustmentsReport.h"
#include "ledger/common/LinedDocument.h"
#include "ledger/common/PostingDialog.h"
#include "ledger/vouchers/posting/JVsPostForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/CommandGrid.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListDialogs.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/ListWindowFrame.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace vorlix::inventory {

namespace {

constexpr int kListRows = 13;

}  // namespace

TfrmInvAdjustments::TfrmInvAdjustments(QWidget* parent)
    : QWidget(parent), tblIAdjust(shell::shell().database(), "IAdjust") {
    setObjectName("frmInvAdjustments");
    FormCreate();
}

TfrmInvAdjustments::~TfrmInvAdjustments() {
    dsIAdjust.setDataset(nullptr);
}

void TfrmInvAdjustments::FormCreate() {
    tblIAdjust.name = "tblIAdjust";
    prepareAdjustmentListTable(tblIAdjust);
    shell::installEditError(tblIAdjust);
    tblIAdjust.open();
    dsIAdjust.setDataset(&tblIAdjust);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1,
                                     {_("Inventory Adjustments"), _("Inventory Adjustments (Filtered)")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    frame_->setFilterItem(mnuFilter);
    layout->setMenuBar(findChild<QMenuBar*>("MainMenu1"));
    buildButtonBar();
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(DBGrid1);
    DBGrid1->setDataSource(&dsIAdjust);
    setupGrid();
    ui::translateComponent(this);
    resize(DBGrid1->fittingWidth(shell::ScreenScale), height());
}

void TfrmInvAdjustments::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"Periodppyyyy", _("Period"), w(55), Qt::AlignLeft},
        {"AdjDate", _("Date"), w(80)},
        {.fieldName = "AdjDescription", .title = _("Description"), .width = w(260), .stretch = true},
        {"Warehouse", _("Warehouse"), w(110)},
        {"From", _("From"), w(110)},
        {"Posted", _("Posted"), w(45), Qt::AlignHCenter, Qt::AlignHCenter},
    });
    ui::setUpCommandGrid(*DBGrid1, *this, [this] { mnuEditClick(); },
                         {"popNew", "popEdit", "popDelete", "popCopy"});
}

void TfrmInvAdjustments::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    const ui::ListMenuItems<TfrmInvAdjustments> menus(*this);
    QMenu* file = bar->addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmInvAdjustments::mnuPrintClick);
    file->addSeparator();
    menus.item(file, "mnuExit", _("E&xit"), &QWidget::close);
    QMenu* records = bar->addMenu(_("&Records"));
    menus.item(records, "mnuNew", _("&New"), &TfrmInvAdjustments::mnuNewClick);
    menus.item(records, "mnuEdit", _("&Edit"), &TfrmInvAdjustments::mnuEditClick);
    menus.item(records, "mnuDelete", _("&Delete"), &TfrmInvAdjustments::mnuDeleteClick);
    menus.item(records, "mnuCopy", _("&Copy"), &TfrmInvAdjustments::mnuCopyClick);
    records->addSeparator();
    menus.item(records, "mnuPost", _("&Post..."), &TfrmInvAdjustments::mnuPostClick);
    QMenu* view = bar->addMenu(_("&View"));
    mnuFilter = menus.item(view, "mnuFilter", _("&Filter..."), &TfrmInvAdjustments::mnuFilterClick);
    mnuFilter->setCheckable(true);
    connect(mnuFilter, &QAction::triggered, this, [this] { mnuFilter->setChecked(tblIAdjust.filtered()); });
    menus.item(view, "mnuRefresh", _("&Refresh"), &TfrmInvAdjustments::mnuRefreshClick)
        ->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu* help = bar->addMenu(_("&Help"));
    help->addAction(_("Inventory Adjustments &Help"))->setObjectName("mnuInvAdjustmentsHelp");

    menus.popup("popNew", _("New"), &TfrmInvAdjustments::mnuNewClick);
    menus.popup("popEdit", _("Edit"), &TfrmInvAdjustments::mnuEditClick);
    menus.popup("popDelete", _("Delete"), &TfrmInvAdjustments::mnuDeleteClick);
    menus.popup("popCopy", _("Copy"), &TfrmInvAdjustments::mnuCopyClick);
}

void TfrmInvAdjustments::buildButtonBar() {
    frame_->addButton("btnNew", _("New"), [this] { mnuNewClick(); });
    frame_->addButton("btnEdit", _("Edit"), [this] { mnuEditClick(); });
    frame_->addButton("btnDelete", _("Delete"), [this] { mnuDeleteClick(); });
    frame_->addButton("btnCopy", _("Copy"), [this] { mnuCopyClick(); });
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    frame_->addFilterOffImage([this] { imgFilterOffClick(); })->setToolTip(_("Filter off"));
    frame_->addStretch();
}

void TfrmInvAdjustments::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmInvAdjustments::FormShow() {
    frame_->fitRowsOnFirstShow(kListRows);
    if (tblIAdjust.active())
        tblIAdjust.first();
    frame_->showFiltered(mnuFilter->isChecked());
}

void TfrmInvAdjustments::resetFromMenu(bool existed) {
    if (existed)
        tblIAdjust.refresh();
    ui::resetFilterDialog(filter_);
    frame_->showFiltered(false);
    tblIAdjust.setFiltered(false);
}

void TfrmInvAdjustments::applyFilter(const QString& filter) {
    frame_->showFiltered(!filter.isEmpty());
    if (filter.isEmpty()) {
        tblIAdjust.setFiltered(false);
    } else {
        tblIAdjust.setFilter(filter);
        tblIAdjust.setFiltered(true);
    }
    FormShow();
}

void TfrmInvAdjustments::showEntry(TfrmInvAdjustment* window) {
    if (window == nullptr)
        return;
    window->onSaved = [this](qint64 id) { showSaved(id); };
    window->show();
}

void TfrmInvAdjustments::showSaved(qint64 id) {
    tblIAdjust.refresh();
    tblIAdjust.locate({"AdjustmentID"}, {id});
}

void TfrmInvAdjustments::mnuNewClick() {
    dsIAdjust.guarded([this] {
        TfrmInvAdjustment* window = nullptr;
        {
            ui::WaitCursor hourglass;
            window = TfrmInvAdjustment::createNew();
        }
        showEntry(window);
    });
}

void TfrmInvAdjustments::mnuEditClick() {
    if (tblIAdjust.isEmpty() || tblIAdjust.fieldByName("AdjustmentID").isNull())
        return mnuNewClick();
    dsIAdjust.guarded([this] {
        ui::WaitCursor hourglass;
        showEntry(TfrmInvAdjustment::openExisting(tblIAdjust.fieldByName("AdjustmentID").asInteger()));
    });
}

void TfrmInvAdjustments::mnuDeleteClick() {
    if (tblIAdjust.isEmpty() || tblIAdjust.fieldByName("AdjustmentID").isNull())
        return;
    const QString description = tblIAdjust.fieldByName("AdjDescription").asString();
    if (ui::dialogs().okCancel(_("Delete adjustment ") + "'" + description + "'" + "?") != ui::Answer::Ok)
        return;
    dsIAdjust.guarded([this] {
        tblIAdjust.edit();  // another workstation editing it holds its record lock
        const bool posted = tblIAdjust.fieldByName("Posted").asBoolean();
        const QVariant id = tblIAdjust.fieldByName("AdjustmentID").value();
        tblIAdjust.cancel();
        if (posted) {
            ui::dialogs().information(postedAdjustmentMessage(_("Posted adjustments cannot be deleted...")));
            return;
        }
        ledger::LinedDocument::deleteWithLines(tblIAdjust.database(), TfrmInvAdjustment::layout(), id);
        tblIAdjust.refresh();
    });
}

void TfrmInvAdjustments::mnuCopyClick() {
    if (tblIAdjust.isEmpty() || tblIAdjust.fieldByName("AdjustmentID").isNull())
        return;
    dsIAdjust.guarded([this] {
        TfrmInvAdjustment* window = nullptr;
        {
            ui::WaitCursor hourglass;
            tblIAdjust.refresh();
            window = TfrmInvAdjustment::createCopy(tblIAdjust.fieldByName("AdjustmentID").asInteger());
        }
        showEntry(window);
    });
}

int TfrmInvAdjustments::runPosting(bool skipWhenEmpty) {
    std::unique_ptr<TfrmInvAdjustmentsPost> post;
    {
        ui::WaitCursor hourglass;
        post = std::make_unique<TfrmInvAdjustmentsPost>(this);
    }
    if (skipWhenEmpty && post->recordCount() == 0)
        return QDialog::Rejected;
    ui::placeOver(*post, *this);
    const int result = ui::dialogs().runModal(*post);
    if (result == QDialog::Accepted)
        ledger::offerVoucherPosting(*this);
    return result;
}

void TfrmInvAdjustments::mnuPostClick() {
    dsIAdjust.guarded([this] {
        if (runPosting(false) == QDialog::Accepted)
            tblIAdjust.refresh();
    });
}

TfrmInvAdjustmentsFilter* TfrmInvAdjustments::filterDialog() {
    return ui::dialogOnce(filter_, *this);
}

void TfrmInvAdjustments::mnuFilterClick() {
    ui::runOverList(*filterDialog(), *this);
}

void TfrmInvAdjustments::imgFilterOffClick() {
    ui::resetFilterDialog(filter_);
    tblIAdjust.setFiltered(false);
    frame_->showFiltered(false);
}

void TfrmInvAdjustments::mnuRefreshClick() {
    dsIAdjust.guarded([this] {
        shell::lookUps().tblWarehse.refresh();
        tblIAdjust.refresh();
    });
}

void TfrmInvAdjustments::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    dsIAdjust.guarded([this] {
        std::unique_ptr<TrptInvAdjustments> rpt;
        {
            ui::WaitCursor hourglass;
            rpt = std::make_unique<TrptInvAdjustments>(tblIAdjust, shell::paperIsA4());
        }
        TrptInvAdjustments::QuickReportPreview(std::move(rpt));
    });
}

void TfrmInvAdjustments::closeEvent(QCloseEvent* event) {
    ledger::closeAfterPostingOffer(*event, dsIAdjust, [this] { return runPosting(true); });
}

}  // namespace vorlix::inventory
