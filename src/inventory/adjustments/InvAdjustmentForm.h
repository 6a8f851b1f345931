// The entry window of one inventory adjustment or warehouse transfer: the
// header in "IAdjust.DAT" (saved by OK) and its lines in "IAdjDet.DAT", stored
// as they are entered; Cancel writes back the lines as they were before the
// first change. Created for each use, modeless, freed on close; several may be
// open ("frmInvAdjustment", "frmInvAdjustment_1", ...).
#pragma once

#include "engine/Table.h"
#include "inventory/adjustments/AdjustmentRules.h"
#include "ledger/common/LinedDocument.h"
#include "ui/controls/DataSource.h"
#include "ui/windows/DocumentButtons.h"
#include "ui/windows/EntryWindow.h"

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;

namespace vorlix::ui {
class DBEdit;
class DBGrid;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::inventory {

class ItemLineGrid;

class TfrmInvAdjustment : public ui::EntryWindow {
    Q_OBJECT
  public:
    // The layout of the adjustment tables for the lined-document model.
    static const ledger::LinedDocumentLayout& layout();

    // A new adjustment with the next id from "ItemCtl.DAT"; nullptr when the
    // user cancelled the numbering. Show the window.
    static TfrmInvAdjustment* createNew(QWidget* parent = nullptr);
    // The stored adjustment `id`; nullptr when there is none.
    static TfrmInvAdjustment* openExisting(qint64 id, QWidget* parent = nullptr);
    // A new adjustment filled from the stored adjustment `id`: description and
    // warehouses copied, the lines stored at once under the new id (Cancel
    // removes them again). nullptr when the numbering was cancelled or the copy
    // failed (the message shown, nothing kept).
    static TfrmInvAdjustment* createCopy(qint64 id, QWidget* parent = nullptr);
    ~TfrmInvAdjustment() override;

    engine::Table tblIAdjust, tblIAdjDet;
    ui::DataSource dsIAdjust, dsIAdjDet;
    ledger::LinedDocument document;
    // Told with the id each time OK has written the header (the list repositions itself).
    std::function<void(qint64)> onSaved;

    // Handlers, public for the list window and tests.
    bool btnOKClick(bool andNew = false);  // false when refused (message shown)
    void btnCancelClick();
    void btnNewClick();     // a new line at the end
    void btnDeleteClick();  // the current line
    // The item picker for the current line; `firstKey` is a key typed in the grid.
    void DBGrid1EditButtonClick(const QString& firstKey = {});
    void btnWarehouseClick();
    void btnFromWarehouseClick();

    ui::DBGrid* grid() const { return DBGrid1; }
    shell::DateEdit* dateEdit() const { return editAdjDate; }
    shell::YearEdit* yearEdit() const { return editGLYear; }
    QWidget* controlAt(AdjustmentFocus focus) const;

  protected:
    ui::EntryCloseRule closeRule() override;
    bool keepsEnter(const QWidget* focus) const override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit TfrmInvAdjustment(QWidget* parent);
    void FormCreate();
    QWidget* buildHeader();
    QWidget* buildLines();
    QWidget* buildButtons();
    void setUpTables();
    bool beginNewHeader();
    void dsIAdjustDataChange();
    void enterHeaderEdit();
    void beforeLineChange();
    bool pending() const;
    bool saveHeader();
    bool saveWork();  // OK's work without closing; false when refused (message shown)
    bool dropWork();  // Cancel's work without closing; false when the lines could not be written back

    shell::DateEdit* editAdjDate;
    ui::DBEdit* editGLPeriod;
    shell::YearEdit* editGLYear;
    ui::DBLookupComboBox *cboWarehouse, *cboFromWarehouse;
    ui::DBEdit* editAdjDescription;
    QLabel* lblPosted;
    ui::DBGrid* DBGrid1;
    QPushButton *btnNew, *btnDelete;
    ui::DocumentButtons documentButtons{};
    std::unique_ptr<ItemLineGrid> lines_;
    bool sized_ = false;
    bool headerSaved_ = false;
};

}  // namespace vorlix::inventory
