// The entry window of one item: number, description, type and subtype, price,
// tax letters, costs, its three ledger accounts and notes. Opened by the items
// list for New, Edit and Copy; several may be open at once; frees itself.
#pragma once

#include "engine/Table.h"
#include "inventory/items/ItemRules.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/EntryWindow.h"

#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace vorlix::ui {
class DBEdit;
class DBLookupComboBox;
class DBMemo;
}  // namespace vorlix::ui

namespace vorlix::shell {
class GLAccountFieldEditor;
}

namespace vorlix::inventory {

class TfrmItem : public ui::EntryWindow {
    Q_OBJECT
  public:
    explicit TfrmItem(QWidget* parent = nullptr);
    ~TfrmItem() override;

    // Takes the item's number and id from "ItemCtl.DAT" and begins inserting
    // with the defaults. False when the user cancelled the control table's
    // question: the window is then closed (it frees itself).
    bool startNew();
    void startEdit(qint64 itemId);

    engine::Table tblItem;
    engine::Table tblItemSubtype;  // the chosen type's subtypes, read-only
    engine::Table tblGLAccnt;      // the account numbers and names shown
    ui::DataSource dsItem;
    ui::DataSource dsItemSubtype;

    QTabWidget* PageControl1;
    ui::DBEdit *editItemNo, *editItemDescription, *editUnitPrice, *editTaxCodes, *editWgtAvgCost,
        *editStandardCost;
    QCheckBox* chkReadOnly;
    ui::DBLookupComboBox *cboItemType, *cboItemSubtype;
    ui::DBMemo* memoNotes;
    QPushButton *btnOK, *btnCancel, *btnHelp;

    void FormShow();
    void dsItemDataChange();
    void chkReadOnlyClick();
    void btnItemTypeClick();
    void btnItemSubtypeClick();
    // True when saved (or nothing to save) and the window closed; a refusal
    // shows its message, focuses the control concerned and keeps the window.
    bool btnOKClick();
    void btnCancelClick();
    void btnHelpClick();

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildGeneralTab();
    QWidget* buildAccountsTab();
    QWidget* buildNotesTab();
    void tblItemItemTypeIDChange();
    void filterSubtypes(const QVariant& typeId);
    bool pending() const;
    void refuse(const ItemRules::Problem& problem);
    QWidget* controlOf(const QString& field) const;

    std::vector<std::unique_ptr<shell::GLAccountFieldEditor>> accountFields_;
    QVariant shownTypeId_;  // the type whose subtypes are offered
};

}  // namespace vorlix::inventory
