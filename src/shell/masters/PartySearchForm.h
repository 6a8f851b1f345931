// The picker of customers and of vendors: a modal pop-up over the parties with
// a name and a number find box (incremental, begins-with in any case), a type
// filter on top of the caller's BaseFilter, and a button to the parties' list.
// One instance per kind serves every caller and keeps its order, filter and
// current row between uses; callers set them again.
#pragma once

#include "engine/Table.h"
#include "shell/services/LookUpsData.h"
#include "ui/pickers/Pickers.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vorlix::ui {
class DataSource;
class DBGrid;
}  // namespace vorlix::ui

namespace vorlix::shell {

// One kind of party as its picker sees it; the texts are English, marked N_().
struct PartySearchDescription {
    const char* componentName;                // "frmCustomerSearch"
    const char* table;                        // "Customer"
    const char* idField;                      // "CustomerID"
    const char* numberField;                  // "CustomerNo", also the number index
    const char* nameField;                    // "CustomerName"
    const char* nameIndex;                    // "CustomerName1"
    const char* typeIdField;                  // "CustomerTypeID"
    const char* typeTable;                    // "CusType"
    const char* caption;                      // "Customer"
    const char* typeHint;                     // "Customer Type Filter"
    const char* listHint;                     // "Add or edit customers"
    const char* suspendedHead;                // "Customer "
    const char* right;                        // "Customers"
    const char* rightCaption;                 // "Customers"
    const char* listDocument;                 // the opener of the list window, "CustomersList"
};

class TfrmPartySearch : public QDialog {
    Q_OBJECT
  public:
    TfrmPartySearch(const PartySearchDescription& kind, QWidget* parent = nullptr);
    ~TfrmPartySearch() override;

    QString BaseFilter;           // the caller's condition on the parties; empty for none
    bool AllowSuspended = false;  // a suspended party may be chosen
    QChar FirstKey;               // the key typed in the caller; null for none
    engine::Table table;

    // 0, or an id not listed (also one the filter hides): the first row.
    void setId(qint64 id);
    qint64 id();  // 0 when the list is empty

    // Sets BaseFilter and the table's filter together ("" switches both off).
    void setBaseFilter(const QString& filter);
    // The number field's index or the name index.
    void setOrder(const QString& indexName);
    // Configures the picker from a caller's request (caption, filter, order,
    // suspension, position, first key), shows it modally and answers the
    // chosen id; nullopt when cancelled.
    std::optional<QVariant> pick(const ui::PickRequest& request, const QRect& anchor);

    QLineEdit *editFindName, *editFindNo;
    QComboBox* cboType;
    QPushButton *btnList, *btnOK, *btnCancel;
    ui::DBGrid* DBGrid1;

    void FormShow();
    void cboTypeClick();
    // Leaves the picker (Cancel) for the parties' list, positioned on the
    // current party; nothing without the right.
    void btnListClick();
    // Appends `c` to the box's text when that prefix exists (the row becomes
    // current); otherwise beeps and answers false.
    bool findKeyPress(QLineEdit* box, QChar c);
    // Refuses a suspended party unless AllowSuspended (the dialog stays); with
    // no current row closes as Cancel.
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const PartySearchDescription& kind_;
    // The types named in the grid, each read once while the picker shows (a
    // typed key reads a screenful of rows again); read anew at each showing.
    engine::Table types_;
    ui::DataSource* dataSource_;
};

}  // namespace vorlix::shell
