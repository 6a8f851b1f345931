// The item picker: a modal pop-up over the items with a number and a
// description find box (incremental, begins-with in any case), type and
// subtype filters on top of the caller's BaseFilter, and a button to the items
// list. One instance ("frmItemSearch") serves every caller and keeps its
// order, filter and current row between uses; callers set them again.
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

namespace vorlix::inventory {

class TfrmItemSearch : public QDialog {
    Q_OBJECT
public:
    explicit TfrmItemSearch(QWidget* parent = nullptr);
    ~TfrmItemSearch() override;

    static TfrmItemSearch& instance();

    QString BaseFilter;  // the caller's condition on the items; empty for none
    QChar FirstKey;      // the key typed in the caller; null for none
    engine::Table tblItem;

    // 0, or an id not listed (also one the filter hides): the first row.
    void SetItemID(qint64 id);
    qint64 GetItemID();  // 0 when the list is empty

    // Sets BaseFilter and the table's filter together ("" switches both off).
    void setBaseFilter(const QString& filter);
    // "ItemNo" or "ItemDescription1".
    void setOrder(const QString& indexName);

    QLineEdit *editFindItemNo, *editFindItemDescription;
    QComboBox *cboItemType, *cboItemSubtype;
    QPushButton *btnItems, *btnOK, *btnCancel;
    ui::DBGrid* DBGrid1;

    void FormShow();
    void cboItemTypeClick();
    void cboItemSubtypeClick();
    void btnItemsClick();
    // Appends `c` to the box's text when that prefix exists (the row becomes
    // current); otherwise beeps and answers false.
    bool findKeyPress(QLineEdit* box, QChar c);
    // OK with no current row closes as Cancel.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillSubtypes();
    void applyChoice(const QString& field, const QComboBox* combo);
    ui::DataSource* dsItem;
};

}  // namespace vorlix::inventory
