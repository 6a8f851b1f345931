// The vendor picker: a modal pop-up over the vendors with a name and a number
// find box (incremental, begins-with in any case), a vendor type filter on top
// of the caller's BaseFilter, and a button to the vendor list. One instance
// ("frmVendorSearch") serves every caller and keeps its order, filter and
// current row between uses; callers set them again.
#pragma once

#include "engine/Table.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::payables {

class TfrmVendorSearch : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmVendorSearch(QWidget* parent = nullptr);
    ~TfrmVendorSearch() override;

    static TfrmVendorSearch& instance();

    QString BaseFilter;           // the caller's condition on the vendors; empty for none
    bool AllowSuspended = false;  // a suspended vendor may be chosen
    QChar FirstKey;               // the key typed in the caller; null for none
    engine::Table tblVendor;

    // 0, or an id not listed (also one the filter hides): the first row.
    void SetVendorID(qint64 id);
    qint64 GetVendorID();  // 0 when the list is empty

    // Sets BaseFilter and the table's filter together ("" switches both off).
    void setBaseFilter(const QString& filter);
    // "VendorNo" or "VendorName1".
    void setOrder(const QString& indexName);

    QLineEdit *editFindVendorName, *editFindVendorNo;
    QComboBox* cboVendorType;
    QPushButton *btnVendors, *btnOK, *btnCancel;
    ui::DBGrid* DBGrid1;

    void FormShow();
    void cboVendorTypeClick();
    void btnVendorsClick();
    // Appends `c` to the box's text when that prefix exists (the row becomes
    // current); otherwise beeps and answers false.
    bool findKeyPress(QLineEdit* box, QChar c);
    // Refuses a suspended vendor unless AllowSuspended (the dialog stays);
    // with no current row closes as Cancel.
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ui::DataSource* dsVendor;
};

}  // namespace vorlix::payables
