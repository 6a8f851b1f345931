/*
 * Runs the save and the undo of a header-and-lines document in a fixed order, around steps the
 * entry window supplies. A save settles the grid's editor, then the current line, then the header.
 * Only its success lets runDocumentOk drop the snapshot; until then undoLineChanges can write the
 * old lines back.
 */
#include "ledger/common/LinedDocumentWork.h"

#include "engine/EngineError.h"
#include "engine/Table.h"
#include "ledger/common/LinedDocument.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"

#include <QWidget>

namespace vorlix::ledger {

using engine::DatasetState;

namespace {

bool editing(const engine::Table& t) {
    return t.state() == DatasetState::Edit || t.state() == DatasetState::Insert;
}

}  // namespace

bool saveDocumentWork(ui::DBGrid& grid, engine::Table& header, engine::Table& lines,
                      const std::function<bool()>& saveHeader) {
    if (!grid.commitEditor())
        return false;
    try {
        // The line first, so that a document's only line counts in the header checks.
        if (lines.state() == DatasetState::Insert && !lines.modified())
            lines.cancel();
        else if (editing(lines))
            lines.post();
        // A refusal here leaves the line above already stored. The snapshot is still held, so
        // Cancel can take it out again.
        if (editing(header) && !saveHeader())
            return false;
        header.flushBuffers();
        lines.flushBuffers();
    } catch (const ui::SilentRefusal&) {
        // Handled ahead of the general case so that no message box appears.
        return false;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    return true;
}

bool runDocumentOk(bool andNew, LinedDocument& document, const DocumentOkSteps& steps) {
    if (!steps.save())
        return false;
    // Dropped before a new document begins, since the saved lines are now the ones to keep.
    document.forgetSnapshot();
    if (andNew && steps.beginNew())
        steps.carryOn();
    else
        steps.finish();
    return true;
}

bool postDocumentHeader(engine::Table& header, QWidget& keyControl, const QString& duplicateMessage) {
    try {
        header.post();
    } catch (const engine::EngineError& e) {
        // Only a duplicate key is answered here. Anything else goes on to the caller, and
        // saveDocumentWork shows it when the post runs inside its saveHeader step.
        if (e.code() != engine::KeyViolation)
            throw;
        keyControl.setFocus();
        ui::dialogs().error(duplicateMessage);
        return false;
    }
    return true;
}

bool undoLineChanges(engine::Table& lines, LinedDocument& document) {
    // The unsaved line is dropped before the stored rows are replaced, so it cannot be posted on
    // top of them later.
    if (editing(lines))
        lines.cancel();
    try {
        document.restoreLines();
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    return true;
}

void tellListSaved(const std::function<void(qint64)>& onSaved, qint64 id) {
    if (!onSaved)
        return;
    try {
        onSaved(id);
    } catch (const std::exception&) {
        // the list only repositions itself
    }
}

}  // namespace vorlix::ledger
