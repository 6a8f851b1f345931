// The payment lines' invoice picker: see InvoicePicker.h.
#include "shell/pickers/InvoicePicker.h"

#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/PickerParts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlix::shell {

// The name, read-only flag and index are set before the table opens. The grid and the buttons get
// their values only in buildList, so a subclass constructor must call it before the picker is
// shown.
InvoicePicker::InvoicePicker(QWidget* parent, const char* objectName, const QString& tableName,
                             const char* keyField)
    : QDialog(parent), invoices_(shell().database(), tableName), keyField_(keyField) {
    setObjectName(objectName);
    setWindowTitle(_("Invoice"));
    invoices_.name = "tbl" + tableName;
    invoices_.readOnly = true;
    invoices_.setIndexName("InvoiceNo");
    invoices_.open();
    dataSource_ = new ui::DataSource(this);
    dataSource_->setDataset(&invoices_);
    editFindInvoiceNo = ui::makeFindBox(*this, "editFindInvoiceNo");
}

InvoicePicker::~InvoicePicker() {
    // The data source is a child of the dialog and is deleted after the member invoices_ is gone,
    // so it must let go of the table first.
    dataSource_->setDataset(nullptr);
}

ui::GridColumn InvoicePicker::column(const char* field, const QString& title, int width) {
    return ui::GridColumn{field, title, ui::scaled(width, ScreenScale)};
}

void InvoicePicker::buildList(std::vector<ui::GridColumn> columns) {
    DBGrid1 = ui::makePickerGrid(*this, dataSource_, std::move(columns));
    ui::makeHiddenOkCancel(*this, btnOK, btnCancel);
    editFindInvoiceNo->setFixedWidth(ui::scaled(82, ScreenScale));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->addWidget(editFindInvoiceNo);
    // The stretch of 1 gives the grid the height left over by the find box.
    layout->addWidget(DBGrid1, 1);
}

void InvoicePicker::SetInvoiceID(qint64 id) {
    ui::locateOrFirst(invoices_, keyField_, id);
}

qint64 InvoicePicker::GetInvoiceID() {
    return ui::currentKey(invoices_, keyField_, 0).toLongLong();
}

std::optional<QVariant> InvoicePicker::pick(const ui::PickRequest& request, const QRect& anchor) {
    invoices_.refresh();
    ui::filterTable(invoices_, request.baseFilter);
    // Positions after filtering, so that an invoice the filter hides falls back to the first row
    // left.
    SetInvoiceID(request.currentId.toLongLong());
    // Must be set before runModal, because showEvent reads it when the dialog appears.
    FirstKey = request.firstKey.isEmpty() ? QChar() : request.firstKey.at(0);
    ui::placePicker(*this, request, anchor);
    if (ui::dialogs().runModal(*this) != QDialog::Accepted)
        return std::nullopt;
    return QVariant(GetInvoiceID());
}

bool InvoicePicker::findKeyPress(QChar c) {
    // Searches with the longer text before the box shows it. With "10" in the box, a "7" looks for
    // "107"; if there is none, the box keeps "10".
    const QString text = editFindInvoiceNo->text() + c;
    if (!ui::locateTyped(invoices_, "InvoiceNo", text, true))
        return false;
    editFindInvoiceNo->setText(text);
    return true;
}

void InvoicePicker::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // findKeyPress appends to the box, so text from an earlier showing would end up in front of
    // the first key.
    editFindInvoiceNo->clear();
    editFindInvoiceNo->setFocus();
    if (!FirstKey.isNull() && FirstKey.unicode() >= 28)
        findKeyPress(FirstKey.toUpper());
}

void InvoicePicker::accept() {
    // With an empty list there is nothing to accept; rejecting makes pick answer nullopt and not
    // an invoice id of 0.
    if (GetInvoiceID() == 0) {
        reject();
        return;
    }
    QDialog::accept();
}

bool InvoicePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editFindInvoiceNo || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
        DBGrid1->setFocus();
        // The arrow is sent on to the grid, so the press that moves the focus also moves the row.
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(DBGrid1, &again);
        return true;
    }
    // Backspace and keys without a printable character go to the edit box as usual. The empty test
    // must precede at(0).
    if (key->key() == Qt::Key_Backspace || key->text().isEmpty() || key->text().at(0).unicode() < 32)
        return false;
    // Returning true keeps the edit from inserting the character itself; findKeyPress has already
    // set the text if a number matched.
    findKeyPress(key->text().at(0));
    return true;
}

}  // namespace vorlix::shell
