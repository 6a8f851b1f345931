// The "invoice to pay" picker of a payment's lines, built alike for customers'
// and vendors' invoices: the posted invoices the caller's filter leaves, in
// invoice-number order, with a find box on the number. A subclass names the
// table and its key, and lays out its own columns.
#pragma once

#include "engine/Table.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;

namespace vorlix::ui {
class DataSource;
}

namespace vorlix::shell {

class InvoicePicker : public QDialog {
    Q_OBJECT
  public:
    ~InvoicePicker() override;

    QChar FirstKey;  // the key typed in the caller's cell; null for none

    void SetInvoiceID(qint64 id);  // 0 or not listed: the first row
    qint64 GetInvoiceID();         // 0 when the list is empty
    // Filters by request.baseFilter, positions, shows modally; nullopt when cancelled.
    std::optional<QVariant> pick(const ui::PickRequest& request, const QRect& anchor);
    // Appends `c` to the find box when an invoice number starts so (any case); else beeps.
    bool findKeyPress(QChar c);

    QLineEdit* editFindInvoiceNo;
    ui::DBGrid* DBGrid1;

  protected:
    // `tableName` ("ARInv") opened read-only in InvoiceNo order, its rows keyed by `keyField`.
    InvoicePicker(QWidget* parent, const char* objectName, const QString& tableName, const char* keyField);

    // A column `width` wide at the screen's scale.
    static ui::GridColumn column(const char* field, const QString& title, int width);
    // The list of `columns` under the find box; call once, after the fields' formats are set.
    void buildList(std::vector<ui::GridColumn> columns);

    engine::Table invoices_;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override;

  private:
    const char* keyField_;
    ui::DataSource* dataSource_;
    QPushButton *btnOK, *btnCancel;
};

}  // namespace vorlix::shell
