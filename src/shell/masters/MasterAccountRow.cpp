/*
 * Builds one account row in an entry window and ties it to the master's field. The edits and
 * buttons are plain Qt widgets; a GLAccountFieldEditor receives them together with the window's
 * data source and the lookup accounts, and the caller gets that editor back.
 */
#include "shell/masters/MasterAccountRow.h"

#include "engine/Table.h"
#include "shell/Globals.h"
#include "shell/masters/MasterEntryForm.h"
#include "shell/services/GLAccountFieldEditor.h"
#include "shell/services/LookUpsData.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace vorlix::shell {

namespace {

QToolButton* smallButton(const QString& name, const char* text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    return button;
}

}  // namespace

GLAccountFieldEditor& addMasterAccountRow(TfrmMasterEntry& window, QFormLayout& form, const MasterAccountRow& row) {
    engine::Table& accounts = TdmLookUps::ensureOpen(lookUps().tblGLAccnt);
    // Refreshed before requireExisting receives the table, so that accounts added since it was
    // opened are known.
    accounts.refresh();
    GLAccountFieldEditor::requireExisting(window.tblMaster.fieldByName(row.field), accounts);
    auto* number = new QLineEdit;
    number->setObjectName(row.numberEdit);
    number->setFixedWidth(qRound(70 * ScreenScale));
    auto* name = new QLineEdit;
    name->setObjectName(row.nameEdit);
    QToolButton* pick = smallButton(row.pickButton, "...");
    QToolButton* list = smallButton(row.listButton, "=");
    auto* line = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{number, name, pick, list})
        line->addWidget(w);
    form.addRow(row.label, line);
    auto* editor = new GLAccountFieldEditor(window.dsMaster, row.field, accounts, number, name, pick, list);
    // The window owns the editor, so the returned reference must not be kept longer than the
    // window.
    editor->setParent(&window);
    // TfrmMasterEntry::refuse() looks in this map before it asks the data source for a control.
    window.focusControls.insert(row.field, number);
    return *editor;
}

}  // namespace vorlix::shell
