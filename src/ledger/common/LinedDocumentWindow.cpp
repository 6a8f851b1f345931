// The lined documents' entry window: see LinedDocumentWindow.h.
#include "ledger/common/LinedDocumentWindow.h"

#include "engine/Field.h"
#include "ledger/common/DocumentLineGrid.h"
#include "ledger/common/DocumentWindowSize.h"
#include "ledger/common/LinedDocumentWork.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/DocumentListWindow.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/dialogs/WaitCursor.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::ledger {

using engine::DatasetState;

LinedDocumentWindow::LinedDocumentWindow(QWidget* parent, const LinedDocumentLayout& layout,
                                         const char* entryName, const char* listName)
    : ui::EntryWindow(parent, Qt::Window),
      tblHeader(shell::shell().database(), layout.headerTable),
      tblLines(shell::shell().database(), layout.lineTable),
      document(shell::shell().database(), layout),
      listName_(listName) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName(entryName));
}

LinedDocumentWindow::~LinedDocumentWindow() {
    disconnect(&dsHeader, nullptr, this, nullptr);  // the window's own part is gone already
    hide();  // the controls are hidden while the tables they show still exist
    // The grid and other child controls are destroyed by QWidget's destructor, after this class's
    // sources and tables. Detaching the tables first leaves the controls nothing to read from
    // them.
    dsLines.setDataset(nullptr);
    dsHeader.setDataset(nullptr);
}

bool LinedDocumentWindow::openStored(qint64 id) {
    bool found = false;
    // found becomes true only through a completed locate, so a failure inside guarded also ends as
    // "not stored", with the document and the lines' range unchanged.
    dsHeader.guarded([&] { found = tblHeader.locate({document.layout().keyField}, {id}); });
    if (!found)
        return false;
    document.beginStored(id);
    tblLines.setRange({id}, {id});
    // Moving the header may already have signalled a change while the document still had its
    // previous id. This call runs with the id, the next line number and the lines' range all in
    // place.
    headerChanged();
    return true;
}

bool LinedDocumentWindow::startNewHeader(qint64 id) {
    // The id and the lines' range are set before the append, because the append can signal
    // headerChanged, which should find the new document and not the one before it.
    document.beginNew(id);
    tblLines.setRange({id}, {id});
    // Cleared for each new document, so that the previous one's save is not reported again under
    // the new id.
    headerSaved_ = false;
    if (!dsHeader.guarded([this] { tblHeader.append(); }))
        return false;
    headerChanged();
    return true;
}

void LinedDocumentWindow::enterHeaderEdit() {
    // A header already in Insert or Edit is left as it is, so what has been typed in it stays.
    if (tblHeader.state() == DatasetState::Browse)
        tblHeader.edit();
}

void LinedDocumentWindow::beginLineChange() {
    // Changing only a line must also put the header into Edit: saveDocumentWork calls saveHeader
    // only for a header being edited, so the window's checks would otherwise be skipped.
    enterHeaderEdit();
    ui::WaitCursor wait;
    document.takeSnapshot();
}

ui::GridColumn LinedDocumentWindow::gridColumn(const char* field, const QString& title, int width) {
    ui::GridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = ui::scaled(width, shell::ScreenScale);
    return c;
}

QHBoxLayout* LinedDocumentWindow::headerRow(std::initializer_list<QWidget*> widgets) {
    auto* r = new QHBoxLayout;
    r->setSpacing(2);
    for (QWidget* w : widgets)
        r->addWidget(w);
    r->addStretch();
    return r;
}

QLabel* LinedDocumentWindow::makePostedLabel(QWidget* panel) {
    lblPosted = new QLabel(_("POSTED"), panel);
    lblPosted->setObjectName("lblPosted");
    lblPosted->setStyleSheet("color: red; font-weight: bold");
    return lblPosted;
}

QWidget* LinedDocumentWindow::buildLines(const std::vector<ui::GridColumn>& columns,
                                         const std::vector<LineCommand>& extra, const LineMenu& menu) {
    auto* panel = new QWidget(this);
    DBGrid1 = new ui::DBGrid(panel);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The filter sees keys before the grid does, which lets gridKey take one over by returning
    // true.
    DBGrid1->installEventFilter(this);
    DBGrid1->setDataSource(&dsLines);
    DBGrid1->setColumns(columns);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1EditButtonClick(); });

    const DocumentLineButtons buttons = placeLineButtons(
        *this, *panel, *DBGrid1, [this] { btnNewClick(); }, [this] { btnDeleteClick(); }, extra, menu);
    btnNew = buttons.btnNew;
    btnDelete = buttons.btnDelete;
    return panel;
}

QWidget* LinedDocumentWindow::buildOkButtons(int helpContext) {
    documentButtons = ui::makeDocumentButtons(
        *this, {[this](bool andNew) { btnOKClick(andNew); }, [this] { btnCancelClick(); }, helpContext});
    return documentButtons.panel;
}

void LinedDocumentWindow::layOut(QWidget* header, QWidget* lines, QWidget* buttons, QWidget& first,
                                 int gridLines) {
    firstControl = &first;
    gridLines_ = gridLines;
    auto* root = new QVBoxLayout(this);
    root->addWidget(header);
    root->addWidget(lines, 1);
    root->addWidget(buttons);
    // Connected at the end of the layout, when the controls that headerChanged updates have been
    // built.
    connect(&dsHeader, &ui::DataSource::recordChanged, this, [this] { headerChanged(); });
    connect(&dsHeader, &ui::DataSource::stateChanged, this, [this] { headerChanged(); });
}

void LinedDocumentWindow::useBoldFont(const QList<QWidget*>& controls) {
    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : controls)
        w->setFont(bold);
    // Needs the grid, so buildLines must have run. Row height is the bold font's height plus 6
    // pixels: 15 gives 21.
    DBGrid1->setFont(bold);
    DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).height() + 6);
}

void LinedDocumentWindow::setUpLineKeys(std::function<QWidget*()> backTab) {
    // Call after buildLines, which makes the grid, and before the window takes input: New line,
    // Delete line and Page Down use lines_ without checking it.
    lines_ = std::make_unique<DocumentLineGrid>(*DBGrid1, tblLines, dsLines, std::move(backTab));
}

bool LinedDocumentWindow::pickHeaderParty(const HeaderParty& party, QLineEdit& numberBox,
                                          const QString& firstKey) {
    ui::PickRequest request;
    request.kind = party.kind;
    request.caption = party.caption;
    request.currentId = tblHeader.fieldByName(party.field).value();
    request.firstKey = firstKey;
    request.allowSuspended = party.allowSuspended;
    // The list is sorted by what the user was typing: by number when the number box has the focus,
    // by name otherwise.
    request.order = numberBox.hasFocus() ? party.byNumber : party.byName;
    const std::optional<QVariant> chosen = ui::pick(request, ui::globalRect(numberBox));
    if (!chosen)
        return false;
    // The header enters Edit only after a choice, so closing the picker without one leaves a
    // browsed header unchanged.
    dsHeader.guarded([&] {
        enterHeaderEdit();
        tblHeader.fieldByName(party.field).setValue(*chosen);
    });
    return true;
}

void LinedDocumentWindow::showPosted() {
    const bool posted = tblHeader.fieldByName("Posted").asBoolean();
    lblPosted->setVisible(posted);
    btnNew->setEnabled(!posted);
    btnDelete->setEnabled(!posted);
}

bool LinedDocumentWindow::pending() const {
    const DatasetState s = tblHeader.state();
    // The snapshot counts too. If the header was posted but writing the buffers failed, the header
    // is back in Browse while the line changes can still be undone.
    return s == DatasetState::Edit || s == DatasetState::Insert || document.snapshotTaken();
}

bool LinedDocumentWindow::saveWork() {
    const auto saveCheckedHeader = [this] {
        if (!saveHeader())
            return false;
        // Stays set when a later step of the save fails. A repeated OK then finds the header in
        // Browse and skips saveHeader, yet the list is still told of the document.
        headerSaved_ = true;
        return true;
    };
    if (!saveDocumentWork(*DBGrid1, tblHeader, tblLines, saveCheckedHeader))
        return false;
    // A stored document confirmed without any change never reaches saveHeader, so the list is not
    // told about it.
    if (headerSaved_)
        documentSaved(tblHeader.fieldByName(document.layout().keyField).asInteger());
    return true;
}

void LinedDocumentWindow::documentSaved(qint64 id) {
    // Only this window knows of the save: without it the list would show the document after a Refresh.
    shell::DocumentListWindow::showSavedIn(listName_, document.layout().keyField, id);
}

bool LinedDocumentWindow::btnOKClick(bool andNew) {
    return runDocumentOk(andNew, document,
                         {[this] { return saveWork(); }, [this] { return beginNewHeader(); },
                          [this] { finish(); }, [this] { carryOnWithNew(); }});
}

void LinedDocumentWindow::carryOnWithNew() {
    firstControl->setFocus();
}

bool LinedDocumentWindow::dropWork() {
    ui::WaitCursor wait;
    const bool restored = undoLineChanges(tblLines, document);
    // The lines are put back by the document and not through tblLines, so the table must read them
    // again. This is done after a failure too, to show what is really stored.
    dsLines.guarded([this] { tblLines.refresh(); });
    // After a failed restore the header stays in Edit or Insert, so pending() remains true and
    // btnCancelClick leaves the window open.
    if (restored)
        dsHeader.cancel();
    return restored;
}

void LinedDocumentWindow::btnCancelClick() {
    if (dropWork())
        finish();
}

void LinedDocumentWindow::btnNewClick() {
    lines_->newLine();
}

void LinedDocumentWindow::btnDeleteClick() {
    lines_->deleteLine();
}

bool LinedDocumentWindow::untouchedNew() const {
    return tblHeader.state() == DatasetState::Insert && !tblHeader.modified();
}

ui::EntryCloseRule LinedDocumentWindow::closeRule() {
    // An untouched new header is in Insert and therefore also pending. The second value is what
    // lets the close rule tell it from real work.
    return {pending(), untouchedNew(), [this] { return saveWork(); }, [this] { dropWork(); }};
}

QSize LinedDocumentWindow::firstSize() const {
    return sizeShowingGridLines(*this, *DBGrid1, gridLines_);
}

void LinedDocumentWindow::showEvent(QShowEvent* event) {
    ui::EntryWindow::showEvent(event);
    // Showing the window again, after hiding it for example, keeps the user's size and focus.
    if (sized_)
        return;
    sized_ = true;
    // The grid shows its lines at the first show; that size is kept for the panel's double-click.
    setDesignSize(firstSize());
    firstControl->setFocus();
}

bool LinedDocumentWindow::keepsEnter(const QWidget* focus) const {
    // Covers the grid itself and any control inside it, such as an open cell editor, so Enter
    // there stays with the grid.
    if (focus != nullptr && (focus == DBGrid1 || DBGrid1->isAncestorOf(focus)))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(focus);
    // With its list open, a combo box needs Enter to choose the entry. Closed, it does not keep
    // the key.
    return combo != nullptr && combo->view()->isVisible();
}

bool LinedDocumentWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void LinedDocumentWindow::keyPressEvent(QKeyEvent* event) {
    // Qt passes a key up to the window only when the focused control ignored it, so a control that
    // uses Page Down itself keeps it.
    if (event->key() == Qt::Key_PageDown) {
        lines_->enterLines();
        return event->accept();
    }
    ui::EntryWindow::keyPressEvent(event);
}

}  // namespace vorlix::ledger
