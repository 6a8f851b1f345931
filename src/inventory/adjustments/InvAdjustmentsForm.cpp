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
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/ListDialogs.h"
#include "ui/windows/ListMenuItems.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <memory>

namespace vorlix::inventory {

TfrmInvAdjustments::TfrmInvAdjustments(QWidget* parent)
    : DocumentListWindow("frmInvAdjustments", parent), tblIAdjust(shell::shell().database(), "IAdjust") {
    tblIAdjust.name = "tblIAdjust";
    prepareAdjustmentListTable(tblIAdjust);
    shell::installEditError(tblIAdjust);
    tblIAdjust.open();
    dsIAdjust.setDataset(&tblIAdjust);
    buildWindow(tblIAdjust, dsIAdjust, {_("Inventory Adjustments"), _("Inventory Adjustments (Filtered)")});
}

TfrmInvAdjustments::~TfrmInvAdjustments() {
    dsIAdjust.setDataset(nullptr);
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
    useCommandGrid({"popNew", "popEdit", "popDelete", "popCopy"});
}

void TfrmInvAdjustments::buildMenus(QMenuBar& bar) {
    const ui::ListMenuItems<TfrmInvAdjustments> menus(*this);
    QMenu* file = bar.addMenu(_("&File"));
    menus.item(file, "mnuPrint", _("&Print..."), &TfrmInvAdjustments::mnuPrintClick);
    addExitItem(file);
    QMenu* records = bar.addMenu(_("&Records"));
    addRecordItems(records);
    menus.item(records, "mnuCopy", _("&Copy"), &TfrmInvAdjustments::mnuCopyClick);
    records->addSeparator();
    menus.item(records, "mnuPost", _("&Post..."), &TfrmInvAdjustments::mnuPostClick);
    QMenu* view = bar.addMenu(_("&View"));
    mnuFilter = menus.item(view, "mnuFilter", _("&Filter..."), &TfrmInvAdjustments::mnuFilterClick);
    mnuFilter->setCheckable(true);
    connect(mnuFilter, &QAction::triggered, this, [this] { mnuFilter->setChecked(tblIAdjust.filtered()); });
    addRefreshItem(view);
    addHelpMenu(bar, "mnuInvAdjustmentsHelp", _("Inventory Adjustments &Help"), 0);

    addRecordPopups();
    menus.popup("popCopy", _("Copy"), &TfrmInvAdjustments::mnuCopyClick);
}

void TfrmInvAdjustments::buildButtons() {
    addRecordButtons();
    frame_->addButton("btnCopy", _("Copy"), [this] { mnuCopyClick(); });
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    addFilterOffImage();
    frame_->addStretch();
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
    filterBy(filter);
}

void TfrmInvAdjustments::showEntry(TfrmInvAdjustment* window) {
    if (window == nullptr)
        return;
    window->show();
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
    previewReport([this] { return std::make_unique<TrptInvAdjustments>(tblIAdjust, shell::paperIsA4()); });
}

void TfrmInvAdjustments::closeEvent(QCloseEvent* event) {
    ledger::closeAfterPostingOffer(*event, dsIAdjust, [this] { return runPosting(true); });
}

}  // namespace vorlix::inventory
