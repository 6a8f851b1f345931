// The item documents' entry window: see ItemDocumentWindow.h.
#include "inventory/common/ItemDocumentWindow.h"

#include "engine/EngineError.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "inventory/adjustments/AdjustmentRules.h"
#include "inventory/common/ItemLineGrid.h"
#include "shell/ShellContext.h"
#include "shell/services/LookUpsData.h"
#include "ui/controls/DBGrid.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"

namespace vorlix::inventory {

ItemDocumentWindow::ItemDocumentWindow(QWidget* parent, const ledger::LinedDocumentLayout& layout,
                                       const char* entryName, const char* listName)
    : LinedDocumentWindow(parent, layout, entryName, listName) {}

ItemDocumentWindow::~ItemDocumentWindow() = default;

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

void ItemDocumentWindow::setUpLines(const std::function<void(engine::Dataset&)>& checkLine) {
    shell::TdmLookUps& lookUps = shell::lookUps();
    tblLines.addLookupField({"ItemNo", engine::FieldType::String, 35}, {"ItemID"}, lookUps.tblItem,
                            {"ItemID"}, "ItemNo");
    tblLines.addLookupField({"ItemDescription", engine::FieldType::String, 40}, {"ItemID"}, lookUps.tblItem,
                            {"ItemID"}, "ItemDescription");
    const auto change = [this](engine::Dataset&) { beginLineChange(); };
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

void ItemDocumentWindow::buildWindow(QWidget* header, const std::vector<ui::GridColumn>& columns,
                                     int helpContext, QWidget& backTab, QWidget& firstControl,
                                     std::initializer_list<QWidget*> bold, int gridLines) {
    const ledger::LineMenu menu{true, [this] { return !tblHeader.fieldByName("Posted").asBoolean(); }, {}};
    QWidget* lines = buildLines(columns, {}, menu);
    layOut(header, lines, buildOkButtons(helpContext), firstControl, gridLines);
    setUpLineKeys([&backTab] { return &backTab; });
    itemLines_ = std::make_unique<ItemLineGrid>(*DBGrid1, tblLines, dsLines, lineGrid());
    ui::translateComponent(this);
    useBoldFont(bold);
}

void ItemDocumentWindow::showNewTitle(const QString& title, const QString& copiedTitle) {
    if (!document.snapshotTaken() || windowTitle() != copiedTitle)
        setWindowTitle(title);
}

void ItemDocumentWindow::DBGrid1EditButtonClick(const QString& firstKey) {
    itemLines_->pickItem(firstKey);
}

bool ItemDocumentWindow::gridKey(QKeyEvent* event) {
    return itemLines_->key(event);
}

}  // namespace vorlix::inventory
