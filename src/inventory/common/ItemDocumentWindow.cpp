// The item documents' entry window: see ItemDocumentWindow.h.
#include "inventory/common/ItemDocumentWindow.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "inventory/adjustments/AdjustmentRules.h"
#include "inventory/common/ItemLineButtons.h"
#include "inventory/common/ItemLineGrid.h"
#include "ledger/common/DocumentWindowSize.h"
#include "ledger/common/LinedDocumentWork.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/lists/DocumentListWindow.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::inventory {

using engine::DatasetState;

ItemDocumentWindow::ItemDocumentWindow(QWidget* parent, const ledger::LinedDocumentLayout& layout,
                                       const char* entryName, const char* listName)
    : ui::EntryWindow(parent, Qt::Window),
      tblHeader(shell::shell().database(), layout.headerTable),
      tblLines(shell::shell().database(), layout.lineTable),
      document(shell::shell().database(), layout),
      listName_(listName) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(ui::windowRegistry().nextEntryName(entryName));
}

ItemDocumentWindow::~ItemDocumentWindow() {
    disconnect(&dsHeader, nullptr, this, nullptr);  // the window's own part is gone already
    hide();  // the controls are hidden while the tables they show still exist
    dsLines.setDataset(nullptr);
    dsHeader.setDataset(nullptr);
}

std::optional<QVariantList> ItemDocumentWindow::storedHeaderFields(const ledger::LinedDocumentLayout& layout,
                                                                   qint64 id, const QStringList& fields) {
    engine::Query source(shell::shell().database());
    source.sql = {QString("SELECT %1 FROM %2 WHERE %3 = :ID")
                      .arg(fields.join(", "), layout.headerTable, layout.keyField)};
    source.setParam("ID", id);
    source.open();
    if (source.isEmpty())
        return std::nullopt;
    QVariantList values;
    for (const QString& field : fields)
        values << source.fieldByName(field).value();
    return values;
}

bool ItemDocumentWindow::fillCopy(qint64 id, const QStringList& fields, const QVariantList& values,
                                  const QString& caption) {
    try {
        for (int i = 0; i < fields.size(); ++i)
            tblHeader.fieldByName(fields[i]).setValue(values[i]);
        document.copyLinesFrom(id);
        tblLines.refresh();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        tblHeader.cancel();
        return false;
    }
    setWindowTitle(caption);
    return true;
}

bool ItemDocumentWindow::openStored(qint64 id) {
    if (!tblHeader.locate({document.layout().keyField}, {id}))
        return false;
    document.beginStored(id);
    tblLines.setRange({id}, {id});
    headerChanged();
    return true;
}

void ItemDocumentWindow::startNewHeader(qint64 id) {
    document.beginNew(id);
    tblLines.setRange({id}, {id});
    tblHeader.append();
    headerSaved_ = false;
    headerChanged();
}

void ItemDocumentWindow::setUpLines(const std::function<void(engine::Dataset&)>& checkLine) {
    shell::TdmLookUps& lookUps = shell::lookUps();
    tblLines.addLookupField({"ItemNo", engine::FieldType::String, 35}, {"ItemID"}, lookUps.tblItem,
                            {"ItemID"}, "ItemNo");
    tblLines.addLookupField({"ItemDescription", engine::FieldType::String, 40}, {"ItemID"}, lookUps.tblItem,
                            {"ItemID"}, "ItemDescription");
    const auto change = [this](engine::Dataset&) { beforeLineChange(); };
    tblLines.beforeInsert = change;
    tblLines.beforeEdit = change;
    tblLines.beforeDelete = change;
    tblLines.onNewRecord = [this](engine::Dataset& t) {
        t.fieldByName(document.layout().keyField).setValue(document.id());
    };
    tblLines.beforePost = [this, checkLine](engine::Dataset& t) {
        checkLine(t);
        if (t.fieldByName("Seq").isNull())
            t.fieldByName("Seq").setValue(document.takeSeq());
    };
    const auto flush = [](engine::Dataset& t) { static_cast<engine::Table&>(t).flushBuffers(); };
    tblLines.afterPost = flush;
    tblLines.afterDelete = flush;
    tblLines.open();
    tblLines.fieldByName("ItemID").onValidate = [](engine::Field& f) {
        if (f.isNull() || f.asInteger() == 0)
            return;
        if (const auto refusal = checkAdjustmentItem(f.dataset().database(), f.asInteger()))
            throw std::runtime_error(refusal->toStdString());
    };
    dsLines.setDataset(&tblLines);
}

ui::GridColumn ItemDocumentWindow::gridColumn(const char* field, const QString& title, int width) {
    ui::GridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = ui::scaled(width, shell::ScreenScale);
    return c;
}

QLabel* ItemDocumentWindow::makePostedLabel(QWidget* panel) {
    lblPosted = new QLabel(_("POSTED"), panel);
    lblPosted->setObjectName("lblPosted");
    lblPosted->setStyleSheet("color: red; font-weight: bold");
    return lblPosted;
}

void ItemDocumentWindow::buildWindow(QWidget* header, const std::vector<ui::GridColumn>& columns,
                                     int helpContext, QWidget& backTab, QWidget& firstControl,
                                     std::initializer_list<QWidget*> bold, int gridLines) {
    firstControl_ = &firstControl;
    gridLines_ = gridLines;
    auto* root = new QVBoxLayout(this);
    root->addWidget(header);
    root->addWidget(buildLines(columns), 1);
    documentButtons = ui::makeDocumentButtons(
        *this, {[this](bool andNew) { btnOKClick(andNew); }, [this] { btnCancelClick(); }, helpContext});
    root->addWidget(documentButtons.panel);
    lines_ = std::make_unique<ItemLineGrid>(*DBGrid1, tblLines, dsLines, backTab);
    ui::translateComponent(this);

    QFont boldFont = font();
    boldFont.setBold(true);
    for (QWidget* w : bold)
        w->setFont(boldFont);
    DBGrid1->setFont(boldFont);
    DBGrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(boldFont).height() + 6);
    connect(&dsHeader, &ui::DataSource::recordChanged, this, [this] { headerChanged(); });
    connect(&dsHeader, &ui::DataSource::stateChanged, this, [this] { headerChanged(); });
}

QWidget* ItemDocumentWindow::buildLines(const std::vector<ui::GridColumn>& columns) {
    auto* panel = new QWidget(this);
    DBGrid1 = new ui::DBGrid(panel);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->installEventFilter(this);
    DBGrid1->setDataSource(&dsLines);
    DBGrid1->setColumns(columns);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1EditButtonClick(); });

    const ItemLineButtons lineButtons = placeItemLineButtons(
        *this, *panel, *DBGrid1, [this] { btnNewClick(); }, [this] { btnDeleteClick(); },
        [this] { return !tblHeader.fieldByName("Posted").asBoolean(); });
    btnNew = lineButtons.btnNew;
    btnDelete = lineButtons.btnDelete;
    return panel;
}

void ItemDocumentWindow::showPosted() {
    const bool posted = tblHeader.fieldByName("Posted").asBoolean();
    lblPosted->setVisible(posted);
    btnNew->setEnabled(!posted);
    btnDelete->setEnabled(!posted);
}

void ItemDocumentWindow::showNewTitle(const QString& title, const QString& copiedTitle) {
    if (!document.snapshotTaken() || windowTitle() != copiedTitle)
        setWindowTitle(title);
}

void ItemDocumentWindow::beforeLineChange() {
    if (tblHeader.state() == DatasetState::Browse)
        tblHeader.edit();
    document.takeSnapshot();
}

bool ItemDocumentWindow::pending() const {
    const DatasetState s = tblHeader.state();
    return s == DatasetState::Edit || s == DatasetState::Insert || document.snapshotTaken();
}

bool ItemDocumentWindow::saveWork() {
    const auto saveCheckedHeader = [this] {
        if (!saveHeader())
            return false;
        headerSaved_ = true;
        return true;
    };
    if (!ledger::saveDocumentWork(*DBGrid1, tblHeader, tblLines, saveCheckedHeader))
        return false;
    // Only this window knows of the save: without it the list would show the document after a Refresh.
    if (headerSaved_) {
        const QString& keyField = document.layout().keyField;
        const qint64 id = tblHeader.fieldByName(keyField).asInteger();
        shell::DocumentListWindow::showSavedIn(listName_, keyField, id);
    }
    return true;
}

bool ItemDocumentWindow::btnOKClick(bool andNew) {
    return ledger::runDocumentOk(andNew, document,
                                 {[this] { return saveWork(); }, [this] { return beginNewHeader(); },
                                  [this] { finish(); }, [this] { firstControl_->setFocus(); }});
}

bool ItemDocumentWindow::dropWork() {
    if (!ledger::undoLineChanges(tblLines, document))
        return false;
    dsHeader.cancel();
    return true;
}

void ItemDocumentWindow::btnCancelClick() {
    if (dropWork())
        finish();
}

void ItemDocumentWindow::btnNewClick() {
    lines_->newLine();
}

void ItemDocumentWindow::btnDeleteClick() {
    lines_->deleteLine();
}

void ItemDocumentWindow::DBGrid1EditButtonClick(const QString& firstKey) {
    lines_->pickItem(firstKey);
}

void ItemDocumentWindow::showEvent(QShowEvent* event) {
    ui::EntryWindow::showEvent(event);
    if (sized_)
        return;
    sized_ = true;
    // The grid shows its lines at the first show; that size is kept for the panel's double-click.
    setDesignSize(ledger::sizeShowingGridLines(*this, *DBGrid1, gridLines_));
    firstControl_->setFocus();
}

bool ItemDocumentWindow::keepsEnter(const QWidget* focus) const {
    if (focus != nullptr && (focus == DBGrid1 || DBGrid1->isAncestorOf(focus)))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(focus);
    return combo != nullptr && combo->view()->isVisible();
}

bool ItemDocumentWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress)
        return lines_->key(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void ItemDocumentWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown) {
        lines_->enterLines();
        return event->accept();
    }
    ui::EntryWindow::keyPressEvent(event);
}

}  // namespace vorlix::inventory
