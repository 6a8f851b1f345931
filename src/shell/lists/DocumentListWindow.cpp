/*
 * Supplies the common frame, commands and row handling of a list window, which a derived list
 * completes through virtual hooks. buildWindow creates the parts and calls the hooks; the add...
 * helpers are meant to be called from those hooks and fill the members that sorting, the caption
 * and the contact pop-ups use later. Work on the table mostly goes through the source's guarded,
 * which tells a failure instead of letting it escape. Showing the window and changing the filter
 * both end in FormShow, which returns to the first row and renews the caption.
 */
#include "shell/lists/DocumentListWindow.h"

#include "engine/Field.h"
#include "engine/Table.h"
#include "platform/Links.h"
#include "report/engine/Report.h"
#include "report/output/PreviewForm.h"
#include "shell/Globals.h"
#include "shell/services/DialerForm.h"
#include "shell/services/ReportPrinting.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Translate.h"
#include "ui/windows/CommandGrid.h"
#include "ui/windows/ListMenuItems.h"
#include "ui/windows/WindowRegistry.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix::shell {

DocumentListWindow::DocumentListWindow(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

// The hooks are pure virtual here, so this must be called from the derived constructor, not from
// this class's own. The order matters: list_, source_ and frame_ must be set before the hooks that
// use them, and buildMenus must have made mnuFilter and the sort items before the frame receives
// them. Translation follows once the menus, buttons and columns exist, and the width is fitted
// last, to the final columns.
void DocumentListWindow::buildWindow(engine::Table& list, ui::DataSource& source,
                                     ui::ListWindowFrame::Captions captions) {
    list_ = &list;
    source_ = &source;
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    frame_ = new ui::ListWindowFrame(*this, *DBGrid1, std::move(captions));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(this);
    bar->setObjectName("MainMenu1");
    buildMenus(*bar);
    frame_->setFilterItem(mnuFilter);
    layout->setMenuBar(bar);
    buildButtons();
    layout->addWidget(frame_->buttonBar());
    layout->addWidget(DBGrid1);
    DBGrid1->setDataSource(&source);
    setupGrid();
    if (!sortItems_.empty())
        frame_->setSortColumns(sortItems_, sortBy_);
    connect(&source, &ui::DataSource::scrolled, this, [this] { showRow(); });
    connect(&source, &ui::DataSource::layoutChanged, this, [this] { showRow(); });
    ui::translateComponent(this);
    resize(DBGrid1->fittingWidth(ScreenScale), height());
}

// Runs on each show event, so a list hidden and shown again also goes back to its first row.
void DocumentListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void DocumentListWindow::FormShow() {
    frame_->fitRowsOnFirstShow(firstShowRows());
    source_->guarded([this] {
        if (list_->active())
            list_->first();
    });
    showCaption();
}

bool DocumentListWindow::guarded(const std::function<void()>& action) {
    return source_->guarded(action);
}

// The Filter tick is not touched here, yet the default showCaption reads it at the end of
// FormShow, so a list must set the tick before calling this.
void DocumentListWindow::filterBy(const QString& filter) {
    source_->guarded([&] {
        if (filter.isEmpty()) {
            list_->setFiltered(false);
        } else {
            list_->setFilter(filter);
            list_->setFiltered(true);
        }
    });
    FormShow();
}

void DocumentListWindow::showSaved(const QString& idField, qint64 id) {
    mnuRefreshClick();
    // The answer of locate is dropped: a document that the present filter hides is not reported as
    // missing.
    source_->guarded([&] { list_->locate({idField}, {id}); });
}

void DocumentListWindow::showSavedIn(const char* listName, const QString& idField, qint64 id) {
    // The cast gives null both when no such window is open and when the window found is not a
    // document list, so one test covers both.
    if (auto* list = qobject_cast<DocumentListWindow*>(ui::windowRegistry().find(listName)))
        list->showSaved(idField, id);
}

void DocumentListWindow::showCaption() {
    frame_->showFiltered(mnuFilter->isChecked());
}

void DocumentListWindow::addRecordItems(QMenu* records) {
    const ui::ListMenuItems<DocumentListWindow> menus(*this);
    // The helper lives only for this call; the actions stay valid because their lambdas capture
    // `this`, and through it they reach the derived list's override.
    menus.item(records, "mnuNew", _("&New"), [this] { mnuNewClick(); });
    menus.item(records, "mnuEdit", _("&Edit"), [this] { mnuEditClick(); });
    menus.item(records, "mnuDelete", _("&Delete"), [this] { mnuDeleteClick(); });
}

void DocumentListWindow::addRecordPopups() {
    const ui::ListMenuItems<DocumentListWindow> menus(*this);
    menus.popup("popNew", _("New"), [this] { mnuNewClick(); });
    menus.popup("popEdit", _("Edit"), [this] { mnuEditClick(); });
    menus.popup("popDelete", _("Delete"), [this] { mnuDeleteClick(); });
}

void DocumentListWindow::addRecordButtons() {
    frame_->addButton("btnNew", _("New"), [this] { mnuNewClick(); });
    frame_->addButton("btnEdit", _("Edit"), [this] { mnuEditClick(); });
    frame_->addButton("btnDelete", _("Delete"), [this] { mnuDeleteClick(); });
}

void DocumentListWindow::addExitItem(QMenu* file) {
    file->addSeparator();
    ui::ListMenuItems<DocumentListWindow>(*this).item(file, "mnuExit", _("E&xit"), &QWidget::close);
}

void DocumentListWindow::addRefreshItem(QMenu* view) {
    ui::ListMenuItems<DocumentListWindow>(*this)
        .item(view, "mnuRefresh", _("&Refresh"), [this] { mnuRefreshClick(); })
        ->setShortcut(QKeySequence(Qt::Key_F5));
}

void DocumentListWindow::addHelpMenu(QMenuBar& bar, const char* name, const QString& text, int context) {
    QAction* item = bar.addMenu(_("&Help"))->addAction(text);
    item->setObjectName(name);
    if (context != 0)
        connect(item, &QAction::triggered, this, [context] {
            ui::dialogs().information(_("Help is not available (context %1).").arg(context));
        });
}

QToolButton* DocumentListWindow::addFilterOffImage() {
    QToolButton* image = frame_->addFilterOffImage([this] { imgFilterOffClick(); });
    image->setToolTip(_("Filter off"));
    return image;
}

void DocumentListWindow::useCommandGrid(std::initializer_list<const char*> popUpItems) {
    ui::setUpCommandGrid(
        *DBGrid1, *this, [this] { mnuEditClick(); }, popUpItems);
}

QAction* DocumentListWindow::addTickItem(QMenu* menu, const char* name, const QString& text,
                                         std::function<void()> handler) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setCheckable(true);
    // Qt has already flipped the tick when `triggered` arrives. Clicking an unticked item brings
    // `checked` = true, so the tick is set back to false and the handler starts from the state
    // before the click. setChecked does not emit `triggered`, so this cannot call itself.
    connect(a, &QAction::triggered, this, [a, handler = std::move(handler)](bool checked) {
        a->setChecked(!checked);
        handler();
    });
    return a;
}

QAction* DocumentListWindow::addSortItem(QMenu* sortBy, const char* name, const QString& text,
                                         const QString& index, int column) {
    // The group is made by the first sort item and shared by the later ones, so that they exclude
    // one another.
    if (sorts_ == nullptr)
        sorts_ = new QActionGroup(this);
    sortBy_ = sortBy;
    QAction* a = ui::ListMenuItems<DocumentListWindow>(*this).sortItem(
        sortBy, sorts_, name, text, index, [this](const QString& i) { this->sortBy(i); });
    // The index is recorded even with column -1, but sortItems_ takes real columns only: an index
    // on column 2 gets both entries, one without a column cannot be reached by a title click.
    sortColumns_[index] = column;
    if (column >= 0)
        sortItems_[column] = a;
    return a;
}

void DocumentListWindow::setFilterColumns(std::set<int> columns) {
    frame_->setFilterColumns(std::move(columns), [this] { mnuFilterClick(); });
}

void DocumentListWindow::sortBy(const QString& indexName) {
    ui::WaitCursor hourglass;
    source_->guarded([&] {
        list_->setIndexName(indexName);
        list_->first();
    });
    ui::tickSortItem(*this, indexName);
    const auto column = sortColumns_.find(indexName);
    // An index that no sort item registered gives -1, the same as an item without a column.
    frame_->showSortColumn(column != sortColumns_.end() ? column->second : -1);
}

void DocumentListWindow::DBGrid1TitleClick(int column) {
    frame_->clickTitle(column);
}

bool DocumentListWindow::hasRow() const {
    // The order matters: a closed table is not asked whether it is empty.
    return list_->active() && !list_->isEmpty();
}

void DocumentListWindow::addContactPopups(PartyContactFields fields) {
    // Kept in a member because the lambdas below read it at click time. Only the pointers are
    // copied, so the field names must outlive the window, as string literals do.
    contact_ = fields;
    const ui::ListMenuItems<DocumentListWindow> menus(*this);
    popPhone = menus.popup("popPhone", _("Phone"), [this] {
        if (hasRow())
            TfrmDialer::dialFor(list_->fieldByName(contact_.name).asString(),
                                list_->fieldByName(contact_.phone).asString());
    });
    // The address goes into a mailto link, never through a shell command.
    popEMail = menus.popup("popEMail", _("Email"), [this] {
        if (hasRow())
            platform::openLink(platform::mailtoUrl(list_->fieldByName(contact_.email).asString()));
    });
}

// Call addContactPopups first, since both actions are used here without a null test. A list
// without a row disables both and reads no field.
void DocumentListWindow::showContacts() {
    const bool row = hasRow();
    popPhone->setEnabled(row && !list_->fieldByName(contact_.phone).asString().isEmpty());
    popEMail->setEnabled(row && !list_->fieldByName(contact_.email).asString().isEmpty());
}

void DocumentListWindow::previewReport(const std::function<std::unique_ptr<report::Report>()>& make) {
    if (!printerReady())
        return;
    source_->guarded([&] {
        std::unique_ptr<report::Report> report;
        {
            // The inner block ends the wait cursor before the preview appears. The preview is
            // created only after `make` has returned, so a failing report leaves no empty window
            // behind.
            ui::WaitCursor hourglass;
            report = make();
        }
        auto* preview = new report::TfrmPreview();  // frees itself and the report when closed
        preview->setQuickReport(std::move(report));
        preview->show();
    });
}

}  // namespace vorlix::shell
