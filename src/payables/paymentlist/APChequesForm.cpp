// The AP payments list window: see APChequesForm.h.
#include "payables/paymentlist/APChequesForm.h"

#include "engine/Field.h"
#include "ledger/common/PostingDialog.h"
#include "payables/cheques/APChequesPrintForm.h"
#include "payables/paymentlist/APChequeDelete.h"
#include "payables/paymentlist/APChequeListFields.h"
#include "payables/paymentlist/APChequeReversal.h"
#include "payables/paymentlist/APChequesFilterForm.h"
#include "payables/paymentlist/APChequesFindForm.h"
#include "payables/paymentlist/APChequesReport.h"
#include "payables/paymentposting/APChequesPostForm.h"
#include "payables/payments/APChequeForm.h"
#include "payables/payments/APChequeNewForm.h"
#include "platform/Links.h"
#include "report/output/PreviewForm.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/DialerForm.h"
#include "shell/services/EditError.h"
#include "shell/services/LookUpsData.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/EventActions.h"
#include "ui/windows/ListWindowFrame.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace vorlix::payables {

namespace {

constexpr int kListRows = 13;
constexpr int kHelpContext = 130;
enum Column { ColDate, ColPaidBy, ColReference, ColAmount, ColVendorNo, ColName, ColPeriod, ColPosted };
constexpr const char* kByReference = "ChequeNo";

}  // namespace

TfrmAPCheques::TfrmAPCheques(QWidget* parent)
    : QWidget(parent),
      tblVendor(shell::shell().database(), "Vendor"),
      tblAPCheq(shell::shell().database(), "APCheq") {
    setObjectName("frmAPCheques");
    FormCreate();
}

TfrmAPCheques::~TfrmAPCheques() {
    disconnect(&dsAPCheq, nullptr, this, nullptr);  // no handler runs on a window being destroyed
    dsAPCheq.setDataset(nullptr);
}

void TfrmAPCheques::FormCreate() {
    tblVendor.readOnly = true;
    tblVendor.cacheLookups = true;
    tblVendor.open();
    tblAPCheq.name = "tblAPCheq";
    prepareAPChequeListTable(tblAPCheq, tblVendor, false);
    shell::installEditError(tblAPCheq);
    tblAPCheq.open();
    dsAPCheq.setDataset(&tblAPCheq);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, {_("AP Payments"), _("AP Payments (Filtered)")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    frame_->setFilterItem(mnuFilter);
    layout->setMenuBar(findChild<QMenuBar*>("MainMenu1"));
    frame_->addButton("btnNew", _("New"), [this] { mnuNewClick(); });
    frame_->addButton("btnEdit", _("Edit"), [this] { mnuEditClick(); });
    frame_->addButton("btnDelete", _("Delete"), [this] { mnuDeleteClick(); });
    frame_->addButton("btnFilter", _("Filter"), [this] { mnuFilterClick(); });
    frame_->addButton("btnFind", _("Find"), [this] { mnuFindClick(); });
    frame_->addFilterOffImage([this] { imgFilterOffClick(); })->setToolTip(_("Filter off"));
    frame_->addStretch();
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(DBGrid1);
    DBGrid1->setDataSource(&dsAPCheq);
    setupGrid();
    connect(&dsAPCheq, &ui::DataSource::scrolled, this, &TfrmAPCheques::dsAPCheqDataChange);
    connect(&dsAPCheq, &ui::DataSource::layoutChanged, this, &TfrmAPCheques::dsAPCheqDataChange);
    ui::translateComponent(this);
    resize(DBGrid1->fittingWidth(shell::ScreenScale), height());
    frame_->showSortColumn(ColDate);
    dsAPCheqDataChange();
}

void TfrmAPCheques::setupGrid() {
    const auto w = [](int designPixels) { return ui::scaled(designPixels, shell::ScreenScale); };
    DBGrid1->setColumns({
        {"ChequeDate", _("Date"), w(80)},
        {"PaidBy", _("Paid by"), w(88), Qt::AlignLeft},  // "Transferencia" whole
        {"ChequeNo", _("Reference"), w(75)},
        {"ChequeAmount", _("Amount"), w(85), Qt::AlignRight, Qt::AlignHCenter},
        {"VendorNo", _("Vendor no."), w(75)},
        {.fieldName = "VendorName", .title = _("Name"), .width = w(190), .stretch = true},
        {"Periodppyyyy", _("Period"), w(55), Qt::AlignLeft},
        {"Posted", _("Posted"), w(45), Qt::AlignHCenter, Qt::AlignHCenter},
        {"Reconciled", _("Reconciled"), w(60), Qt::AlignHCenter, Qt::AlignHCenter},
    });
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmAPCheques::DBGrid1TitleClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmAPCheques::mnuEditClick);
    ui::onEnterKey(*DBGrid1, [this] { mnuEditClick(); });
    for (const char* name : {"popNew", "popEdit", "popDelete", "popCopyNeg", "popReconciled", "popVendor",
                             "popPhone", "popEMail"})
        DBGrid1->addAction(findChild<QAction*>(name));
}

void TfrmAPCheques::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    const auto item = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* file = bar->addMenu(_("&File"));
    item(file, "mnuPrint", _("&Print..."), &TfrmAPCheques::mnuPrintClick);
    // The United States read "check" everywhere.
    const bool us = shell::UserCountry == "United States";
    const QString printText = us ? _("Print &Checks...") : _("Print &Cheques...");
    item(file, "mnuPrintCheques", printText, &TfrmAPCheques::mnuPrintChequesClick);
    file->addSeparator();
    item(file, "mnuExit", _("E&xit"), &QWidget::close);
    QMenu* records = bar->addMenu(_("&Records"));
    item(records, "mnuNew", _("&New"), &TfrmAPCheques::mnuNewClick);
    item(records, "mnuEdit", _("&Edit"), &TfrmAPCheques::mnuEditClick);
    item(records, "mnuDelete", _("&Delete"), &TfrmAPCheques::mnuDeleteClick);
    item(records, "mnuCopyNeg", _("C&opy -ve"), [this] { mnuCopyNegClick(); });
    records->addSeparator();
    item(records, "mnuFind", _("&Find..."), &TfrmAPCheques::mnuFindClick)
        ->setShortcut(QKeySequence("Ctrl+F"));
    records->addSeparator();
    item(records, "mnuPost", _("&Post..."), &TfrmAPCheques::mnuPostClick);
    mnuReconciled = item(records, "mnuReconciled", _("&Reconciled"), &TfrmAPCheques::mnuReconciledClick);
    mnuReconciled->setCheckable(true);
    // A ticked item whose handler owns the tick: Qt's own flip on a click is undone first.
    const auto tickItem = [this](QMenu* menu, const char* name, const QString& text,
                                 void (TfrmAPCheques::*handler)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, handler](bool checked) {
            a->setChecked(!checked);
            (this->*handler)();
        });
        return a;
    };
    QMenu* view = bar->addMenu(_("&View"));
    mnuOutstanding = tickItem(view, "mnuOutstanding", _("&Outstanding"), &TfrmAPCheques::mnuOutstandingClick);
    mnuOutstanding->setShortcut(QKeySequence("Ctrl+O"));
    mnuFilter = tickItem(view, "mnuFilter", _("&Filter..."), &TfrmAPCheques::mnuFilterClick);
    QMenu* sort = view->addMenu(_("&Sort by"));
    sort->setObjectName("mnuSortBy");
    auto* sorts = new QActionGroup(this);
    const auto sortItem = [&](const char* name, const QString& text, const QString& index) {
        QAction* a = item(sort, name, text, [this, index] { sortBy(index); });
        a->setCheckable(true);
        a->setData(index);
        sorts->addAction(a);
        return a;
    };
    sortItem("mnuSortDate", _("&Date"), kPaymentsByDate)->setChecked(true);
    sortItem("mnuSortReference", _("&Reference"), kByReference);
    item(view, "mnuVendor", _("&Vendor"), &TfrmAPCheques::mnuVendorClick);
    item(view, "mnuRefresh", _("&Refresh"), &TfrmAPCheques::mnuRefreshClick)
        ->setShortcut(QKeySequence(Qt::Key_F5));
    QMenu* help = bar->addMenu(_("&Help"));
    item(help, "mnuAPChequesHelp", _("AP Payments &Help"),
         [] { ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext)); });

    const auto popup = [this](const char* name, const QString& text, auto handler) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    popup("popNew", _("New"), &TfrmAPCheques::mnuNewClick);
    popup("popEdit", _("Edit"), &TfrmAPCheques::mnuEditClick);
    popup("popDelete", _("Delete"), &TfrmAPCheques::mnuDeleteClick);
    popup("popCopyNeg", _("Copy -ve"), [this] { mnuCopyNegClick(); });
    popReconciled = popup("popReconciled", _("Reconciled"), &TfrmAPCheques::mnuReconciledClick);
    popReconciled->setCheckable(true);
    popup("popVendor", _("Vendor"), &TfrmAPCheques::mnuVendorClick);
    popPhone = popup("popPhone", _("Phone"), &TfrmAPCheques::popPhoneClick);
    popEMail = popup("popEMail", _("Email"), &TfrmAPCheques::popEMailClick);
}

void TfrmAPCheques::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmAPCheques::FormShow() {
    frame_->fitRowsOnFirstShow(kListRows);
    dsAPCheq.guarded([this] {
        if (tblAPCheq.active())
            tblAPCheq.first();
    });
    frame_->showFiltered(mnuFilter->isChecked());
    setWindowTitle(apChequesCaption(mnuOutstanding->isChecked(), mnuFilter->isChecked()));
}

void TfrmAPCheques::showView() {
    const bool filterOn = mnuFilter->isChecked();
    const bool outstanding = mnuOutstanding->isChecked();
    const QString text = apChequesFilterText(choice_, filterOn, outstanding);
    // Only what changed is set: each change reads the rows again.
    dsAPCheq.guarded([&] {
        if (!text.isEmpty() && tblAPCheq.filter() != text)
            tblAPCheq.setFilter(text);
        if (tblAPCheq.filtered() != !text.isEmpty())
            tblAPCheq.setFiltered(!text.isEmpty());
        tblAPCheq.first();
    });
    frame_->showFiltered(filterOn);
    setWindowTitle(apChequesCaption(outstanding, filterOn));
}

void TfrmAPCheques::resetFromMenu(bool existed) {
    if (existed) {
        tblVendor.forgetLookups();
        tblAPCheq.refresh();
    }
    if (filter_ != nullptr)
        filter_->btnResetClick();
    choice_ = {};
    mnuFilter->setChecked(false);
    mnuOutstanding->setChecked(false);
    showView();
}

void TfrmAPCheques::applyFilter(const APChequesFilterChoice& choice) {
    choice_ = choice;
    mnuFilter->setChecked(choice.chosen());
    showView();
}

void TfrmAPCheques::showVendorPayments(qint64 vendorId) {
    if (filter_ != nullptr) {
        filter_->btnResetClick();
        filter_->presetVendor(vendorId);
    }
    APChequesFilterChoice choice;
    choice.vendorId = vendorId;
    applyFilter(choice);
}

void TfrmAPCheques::mnuOutstandingClick() {
    ui::WaitCursor hourglass;
    mnuOutstanding->setChecked(!mnuOutstanding->isChecked());
    showView();
}

TfrmAPChequesFilter* TfrmAPCheques::filterDialog() {
    if (filter_ == nullptr) {
        filter_ = new TfrmAPChequesFilter(*this);
        filter_->setChoice(choice_);
    }
    return filter_;
}

TfrmAPChequesFind* TfrmAPCheques::findDialog() {
    if (find_ == nullptr)
        find_ = new TfrmAPChequesFind(*this);
    return find_;
}

void TfrmAPCheques::mnuFilterClick() {
    TfrmAPChequesFilter* dialog = filterDialog();
    ui::placeOver(*dialog, *this);
    ui::dialogs().runModal(*dialog);
}

void TfrmAPCheques::imgFilterOffClick() {
    if (filter_ != nullptr)
        filter_->btnResetClick();
    choice_ = {};
    mnuFilter->setChecked(false);
    showView();
}

void TfrmAPCheques::mnuFindClick() {
    TfrmAPChequesFind* dialog = findDialog();
    ui::placeOver(*dialog, *this);
    ui::dialogs().runModal(*dialog);
}

bool TfrmAPCheques::hasPayment() {
    return tblAPCheq.active() && !tblAPCheq.isEmpty() && !tblAPCheq.fieldByName("ChequeID").isNull();
}

qint64 TfrmAPCheques::currentId() {
    return hasPayment() ? tblAPCheq.fieldByName("ChequeID").asInteger() : 0;
}

void TfrmAPCheques::dsAPCheqDataChange() {
    const bool has = hasPayment();
    const bool reconciled = has && tblAPCheq.fieldByName("Reconciled").asBoolean();
    mnuReconciled->setChecked(reconciled);
    popReconciled->setChecked(reconciled);
    popPhone->setEnabled(has && !tblAPCheq.fieldByName("VendorPhone").asString().isEmpty());
    popEMail->setEnabled(has && !tblAPCheq.fieldByName("VendorEMail").asString().isEmpty());
}

void TfrmAPCheques::sortBy(const QString& indexName) {
    ui::WaitCursor hourglass;
    dsAPCheq.guarded([&] {
        tblAPCheq.setIndexName(indexName);
        tblAPCheq.first();
    });
    for (QAction* a : findChildren<QAction*>())
        if (a->isCheckable() && a->data().toString() == indexName)
            a->setChecked(true);
    frame_->showSortColumn(indexName == kByReference ? ColReference : ColDate);
}

void TfrmAPCheques::DBGrid1TitleClick(int column) {
    switch (column) {
        case ColDate:
            return QTimer::singleShot(0, this, [this] { sortBy(kPaymentsByDate); });
        case ColReference:
            return QTimer::singleShot(0, this, [this] { sortBy(kByReference); });
        case ColPaidBy:
        case ColVendorNo:
        case ColName:
        case ColPosted:
            return QTimer::singleShot(0, this, &TfrmAPCheques::mnuFilterClick);
        default:
            if (auto* menu = findChild<QMenu*>("mnuSortBy"))
                menu->popup(DBGrid1->mapToGlobal(
                    QPoint(DBGrid1->columnViewportPosition(column), DBGrid1->horizontalHeader()->height())));
    }
}

bool TfrmAPCheques::findPayment(const QString& reference, qint64 vendorId) {
    QStringList fields;
    QVariantList values;
    if (vendorId != 0) {
        fields << "VendorID";
        values << vendorId;
    }
    if (!reference.isEmpty()) {
        fields << "ChequeNo";
        values << reference;
    }
    if (fields.isEmpty())
        return false;
    bool found = false;
    dsAPCheq.guarded([&] { found = tblAPCheq.locate(fields, values); });
    return found;
}

void TfrmAPCheques::showEntry(TfrmAPCheque* window) {
    if (window != nullptr)
        window->show();
}

void TfrmAPCheques::mnuNewClick() {
    int result = QDialog::Rejected;
    dsAPCheq.guarded([&] { result = newAPPayments(*this); });
    if (result == QDialog::Accepted)
        mnuRefreshClick();
}

void TfrmAPCheques::mnuEditClick() {
    if (!hasPayment())
        return mnuNewClick();
    const qint64 id = currentId();
    dsAPCheq.guarded([id] {
        ui::WaitCursor hourglass;
        ui::windowRegistry().openDocument("APCheque", id);
    });
}

TfrmAPCheque* TfrmAPCheques::mnuCopyNegClick() {
    if (!hasPayment())
        return nullptr;
    if (tblAPCheq.fieldByName("Void").asBoolean()) {
        ui::dialogs().error(voidChequeReversalRefusal());
        return nullptr;
    }
    const qint64 source = currentId();
    TfrmAPCheque* window = nullptr;
    dsAPCheq.guarded([&] {
        ui::WaitCursor hourglass;
        window = new TfrmAPCheque;
        if (!window->startNew()) {
            window = nullptr;  // cancelled numbering: the window closed itself
            return;
        }
        try {
            enterAPChequeReversal(*window, source);
        } catch (...) {
            window->btnCancelClick();
            window = nullptr;
            throw;
        }
        window->setWindowTitle(_("Nueva Pago (copiado en negativo)"));
    });
    showEntry(window);
    return window;
}

void TfrmAPCheques::mnuDeleteClick() {
    if (!hasPayment())
        return;
    const QString question = deletePaymentQuestion(tblAPCheq.fieldByName("ChequeNo").asString(),
                                                   tblAPCheq.fieldByName("VendorName").asString());
    if (ui::dialogs().okCancel(question) != ui::Answer::Ok)
        return;
    bool posted = false;
    const bool done = dsAPCheq.guarded([this, &posted] {
        tblAPCheq.edit();  // another workstation editing it holds its record lock
        posted = tblAPCheq.fieldByName("Posted").asBoolean();
        const qint64 id = tblAPCheq.fieldByName("ChequeID").asInteger();
        tblAPCheq.cancel();
        if (posted)
            return;
        ledger::deleteUnpostedDocument(tblAPCheq.database(), kAPPaymentTables, id);
        tblAPCheq.refresh();
    });
    if (done && posted && ui::dialogs().yesNo(postedPaymentQuestion()) == ui::Answer::Yes)
        mnuCopyNegClick();
}

void TfrmAPCheques::mnuReconciledClick() {
    if (!hasPayment())
        return dsAPCheqDataChange();
    dsAPCheq.guarded([this] {
        tblAPCheq.edit();
        tblAPCheq.fieldByName("Reconciled").setValue(!tblAPCheq.fieldByName("Reconciled").asBoolean());
        tblAPCheq.post();
        tblAPCheq.flushBuffers();
    });
    dsAPCheqDataChange();
}

void TfrmAPCheques::mnuPrintClick() {
    if (!shell::printerReady())
        return;
    dsAPCheq.guarded([this] {
        std::unique_ptr<TrptAPCheques> rpt;
        {
            ui::WaitCursor hourglass;
            rpt = std::make_unique<TrptAPCheques>(tblAPCheq, shell::paperIsA4(), mnuOutstanding->isChecked());
        }
        auto* preview = new report::TfrmPreview();  // frees itself and the report when closed
        preview->setQuickReport(std::move(rpt));
        preview->show();
    });
}

void TfrmAPCheques::mnuPrintChequesClick() {
    bool printed = false;
    dsAPCheq.guarded([&] { printed = printCheques(this); });
    if (printed)
        mnuRefreshClick();
}

void TfrmAPCheques::mnuPostClick() {
    int result = QDialog::Rejected;
    dsAPCheq.guarded([&] { result = postAPPayments(*this, false); });
    if (result == QDialog::Accepted)
        mnuRefreshClick();
}

void TfrmAPCheques::mnuVendorClick() {
    if (!hasPayment() || tblAPCheq.fieldByName("VendorID").isNull())
        return;
    const qint64 id = tblAPCheq.fieldByName("VendorID").asInteger();
    ui::WaitCursor hourglass;
    dsAPCheq.guarded([id] { ui::windowRegistry().openDocument("Vendor", id); });
}

void TfrmAPCheques::popPhoneClick() {
    if (hasPayment())
        shell::TfrmDialer::dialFor(tblAPCheq.fieldByName("VendorName").asString(),
                                   tblAPCheq.fieldByName("VendorPhone").asString());
}

// The address goes into a mailto link, never through a shell command.
void TfrmAPCheques::popEMailClick() {
    if (hasPayment())
        platform::openLink(platform::mailtoUrl(tblAPCheq.fieldByName("VendorEMail").asString()));
}

void TfrmAPCheques::mnuRefreshClick() {
    dsAPCheq.guarded([this] {
        // The shared vendors stay closed until a picker opens them.
        if (engine::Table& vendors = shell::lookUps().tblVendor; vendors.active())
            vendors.refresh();
        tblVendor.forgetLookups();
        tblAPCheq.refresh();
    });
}

void TfrmAPCheques::closeEvent(QCloseEvent* event) {
    int result = QDialog::Rejected;
    dsAPCheq.guarded([&] { result = postAPPayments(*this, true); });
    if (result == ledger::PostingDialog::ResultAbort)
        return event->ignore();
    event->accept();
}

}  // namespace vorlix::payables
