/*
 * Shows the currency table in a read-only grid and routes menu, toolbar, Enter and double click to
 * the same handlers. Adding and editing happen in separate TfrmCurrency windows, while deleting
 * runs here, with its checks hooked into the table. showOn is the way in that keeps to one window:
 * it looks in the registry first, shows the window, then positions the table.
 */
#include "shell/currencies/CurrenciesForm.h"

#include "shell/currencies/CurrenciesReport.h"
#include "shell/currencies/CurrencyForm.h"
#include "shell/currencies/CurrencyRules.h"
#include "shell/services/EditError.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/EventActions.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/ListBringUp.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolBar>
#include <stdexcept>

namespace vorlix::shell {

namespace {

constexpr int kHelpContext = 430;

}  // namespace

TfrmCurrencies::TfrmCurrencies(QWidget* parent) : QMainWindow(parent), tblCurrency(shell().database(), "Currency.DAT") {
    setObjectName("frmCurrencies");
    setWindowTitle("Currencies");
    tblCurrency.name = "tblCurrency";
    tblCurrency.setIndexName("CurrencyName1");
    tblCurrency.open();
    installEditError(tblCurrency);
    // Runs inside deleteRecord; an exception thrown from this hook is what stops the deletion.
    tblCurrency.beforeDelete = [this](engine::Dataset& d) { tblCurrencyBeforeDelete(d); };
    dsCurrency.setDataset(&tblCurrency);

    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&Print...", this, &TfrmCurrencies::mnuPrintClick);
    file->addSeparator();
    file->addAction("E&xit", this, &TfrmCurrencies::mnuExitClick);
    QMenu* records = menuBar()->addMenu("&Records");
    QAction* newAction = records->addAction("&New", this, &TfrmCurrencies::mnuNewClick);
    QAction* editAction = records->addAction("&Edit", this, &TfrmCurrencies::mnuEditClick);
    QAction* deleteAction = records->addAction("&Delete", this, &TfrmCurrencies::mnuDeleteClick);
    QMenu* view = menuBar()->addMenu("&View");
    view->addAction("&Refresh", QKeySequence(Qt::Key_F5), this, &TfrmCurrencies::mnuRefreshClick);
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("Currencies &Help", this, &TfrmCurrencies::mnuCurrenciesHelpClick);

    QToolBar* Panel1 = addToolBar("Panel1");
    Panel1->setObjectName("Panel1");
    Panel1->setMovable(false);
    Panel1->addAction("New", this, &TfrmCurrencies::mnuNewClick);
    Panel1->addAction("Edit", this, &TfrmCurrencies::mnuEditClick);
    Panel1->addAction("Delete", this, &TfrmCurrencies::mnuDeleteClick);
    ui::onDoubleClick(*Panel1, [this] { Panel1DblClick(); });

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setDataSource(&dsCurrency);
    const int nameWidth = qRound(146 * ScreenScale), rateWidth = qRound(90 * ScreenScale);
    DBGrid1->setColumns({{"CurrencyName", "Name", nameWidth}, {"ExchangeRate", "Exchange Rate", rateWidth}});
    // With in-cell editing off, Enter and double click are free to open the entry window instead.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addActions({newAction, editAction, deleteAction});
    ui::onEnterKey(*DBGrid1, [this] { mnuEditClick(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TfrmCurrencies::mnuEditClick);
    setCentralWidget(DBGrid1);
    // Comes after the menus, toolbar and grid have been built, so that their captions are there to
    // translate.
    ui::translateComponent(this);
    // The width follows from the columns. At a ScreenScale of 1 it is 2 + 16 + 5 + 146 + 90 + 20 =
    // 279, at 1.5 it is 405.
    resize(2 + qRound(16 * ScreenScale) + 5 + nameWidth + rateWidth + 20, 360);
}

// The grid is a child widget, freed by the base class after tblCurrency and dsCurrency are gone,
// so the link is cut while both still exist.
TfrmCurrencies::~TfrmCurrencies() { dsCurrency.setDataset(nullptr); }

TfrmCurrencies* TfrmCurrencies::showOn(qint64 currencyId) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* window = qobject_cast<TfrmCurrencies*>(ui::windowRegistry().find("frmCurrencies"));
    if (window == nullptr) {
        window = new TfrmCurrencies;
        ui::windowRegistry().add(window);
    }
    ui::bringUpList(*window);
    // Must follow bringUpList: showing the window runs FormShow, which moves to the first record
    // and would undo the positioning.
    window->locate(currencyId);
    QApplication::restoreOverrideCursor();
    return window;
}

void TfrmCurrencies::locate(qint64 currencyId) {
    if (!tblCurrency.locate({"CurrencyID"}, {currencyId}))
        tblCurrency.first();
}

void TfrmCurrencies::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

// Sizes the window on the first show only, so a size the user chose later survives closing and
// reopening. The move to the first record happens on every show.
void TfrmCurrencies::FormShow() {
    if (!shownOnce_) {
        shownOnce_ = true;
        const int rowHeight = DBGrid1->verticalHeader()->defaultSectionSize();
        // Swaps the grid's present viewport height for exactly 12 rows and leaves the menu,
        // toolbar and header as they are. With a height of 360, a viewport of 300 and rows of 24,
        // the result is 360 + 288 - 300 = 348.
        resize(width(), height() + 12 * rowHeight - DBGrid1->viewport()->height());
        rememberedSize_ = size();
    }
    tblCurrency.first();
}

void TfrmCurrencies::Panel1DblClick() {
    // A default QSize is invalid, so a double click does nothing until FormShow has stored a size.
    if (rememberedSize_.isValid())
        resize(rememberedSize_);
}

void TfrmCurrencies::mnuNewClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // No pointer is kept, because the entry window deletes itself when closed.
    auto* entry = new TfrmCurrency;
    entry->startNew();
    entry->show();
    QApplication::restoreOverrideCursor();
}

void TfrmCurrencies::mnuEditClick() {
    // With no usable record to edit, Enter, double click and Edit start a new currency instead.
    if (tblCurrency.isEmpty() || tblCurrency.fieldByName("CurrencyID").isNull())
        return mnuNewClick();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* entry = new TfrmCurrency;
    entry->startEdit(tblCurrency.fieldByName("CurrencyID").asInteger());
    entry->show();
    QApplication::restoreOverrideCursor();
}

// Asks the user first and looks for uses of the currency second. deleteRefusal gives a reason or
// nothing, and nothing lets the deletion go on.
void TfrmCurrencies::tblCurrencyBeforeDelete(engine::Dataset& d) {
    const QString name = d.fieldByName("CurrencyName").asString();
    confirmDelete(name);
    if (const auto refusal = CurrencyRules(d.database()).deleteRefusal(d.fieldByName("CurrencyID").asInteger()))
        throw std::runtime_error((_("Unable to delete ") + "'" + name + "'" + "..." + "\n" + *refusal).toStdString());
}

void TfrmCurrencies::mnuDeleteClick() {
    if (tblCurrency.isEmpty() || tblCurrency.fieldByName("CurrencyID").isNull())
        return;
    // A declined confirmation ends quietly in the first handler, while a refusal from the rules or
    // an engine failure reaches the error box. The flush is skipped in both cases.
    try {
        tblCurrency.deleteRecord();
        tblCurrency.flushBuffers();
    } catch (const DeleteDeclined&) {
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
    }
}

void TfrmCurrencies::mnuPrintClick() { previewCurrencies(); }

void TfrmCurrencies::mnuExitClick() { close(); }

void TfrmCurrencies::mnuRefreshClick() { dsCurrency.guarded([&] { tblCurrency.refresh(); }); }

void TfrmCurrencies::mnuCurrenciesHelpClick() {
    ui::dialogs().information(_("Help is not available (context %1).").arg(kHelpContext));
}

}  // namespace vorlix::shell
