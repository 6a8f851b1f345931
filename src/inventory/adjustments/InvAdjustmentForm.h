// The entry window of one inventory adjustment or warehouse transfer: the
// header in "IAdjust.DAT" (saved by OK) and its lines in "IAdjDet.DAT", stored
// as they are entered; Cancel writes back the lines as they were before the
// first change. Created for each use, modeless, freed on close; several may be
// open ("frmInvAdjustment", "frmInvAdjustment_1", ...).
#pragma once

#include "inventory/adjustments/AdjustmentRules.h"
#include "inventory/common/ItemDocumentWindow.h"

namespace vorlix::ui {
class DBEdit;
class DBLookupComboBox;
}  // namespace vorlix::ui

namespace vorlix::shell {
class DateEdit;
class YearEdit;
}  // namespace vorlix::shell

namespace vorlix::inventory {

class TfrmInvAdjustment : public ItemDocumentWindow {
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

    void btnWarehouseClick();
    void btnFromWarehouseClick();

    shell::DateEdit* dateEdit() const { return editAdjDate; }
    shell::YearEdit* yearEdit() const { return editGLYear; }
    QWidget* controlAt(AdjustmentFocus focus) const;

  protected:
    ui::EntryCloseRule closeRule() override;
    bool beginNewHeader() override;
    void headerChanged() override;
    bool saveHeader() override;

  private:
    explicit TfrmInvAdjustment(QWidget* parent);
    void FormCreate();
    QWidget* buildHeader();
    void setUpTables();

    shell::DateEdit* editAdjDate;
    ui::DBEdit* editGLPeriod;
    shell::YearEdit* editGLYear;
    ui::DBLookupComboBox *cboWarehouse, *cboFromWarehouse;
    ui::DBEdit* editAdjDescription;
};

}  // namespace vorlix::inventory
