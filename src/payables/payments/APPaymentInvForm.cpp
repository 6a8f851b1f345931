// The payment lines' invoice picker: see APPaymentInvForm.h.
#include "payables/payments/APPaymentInvForm.h"

#include "engine/Field.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/pickers/PickerParts.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlix::payables {

namespace {
constexpr const char* kMoneyFormat = "#,###,##0.00#;(#,###,##0.00#)";
}

TfrmAPPaymentInv::TfrmAPPaymentInv(QWidget* parent)
    : QDialog(parent), tblAPInv(shell::shell().database(), "APInv") {
    setObjectName("frmAPPaymentInv");
    setWindowTitle(_("Invoice"));
    tblAPInv.name = "tblAPInv";
    tblAPInv.readOnly = true;
    tblAPInv.setIndexName("InvoiceNo");
    tblAPInv.open();
    for (const char* field : {"InvoiceAmount", "Owing"})
        tblAPInv.fieldByName(field).displayFormat = kMoneyFormat;
    dataSource_ = new ui::DataSource(this);
    dataSource_->setDataset(&tblAPInv);

    editFindInvoiceNo = ui::makeFindBox(*this, "editFindInvoiceNo");
    auto col = [](const char* field, const QString& title, int width) {
        return ui::GridColumn{field, title, ui::scaled(width, shell::ScreenScale)};
    };
    DBGrid1 = ui::makePickerGrid(
        *this, dataSource_,
        {col("InvoiceNo", _("Invoice no."), 80), col("InvoiceDate", _("Date"), 78),
         col("DueDate", _("Due"), 78), col("InvoiceAmount", _("Amount"), 82), col("Owing", _("Owing"), 82)});
    DBGrid1->horizontalHeader()->show();
    ui::makeHiddenOkCancel(*this, btnOK, btnCancel);
    editFindInvoiceNo->setFixedWidth(ui::scaled(82, shell::ScreenScale));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->addWidget(editFindInvoiceNo);
    layout->addWidget(DBGrid1, 1);
    resize(DBGrid1->columnsWidth() + ui::scaled(16, shell::ScreenScale) + 5 + 20,
           11 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);
}

TfrmAPPaymentInv::~TfrmAPPaymentInv() {
    dataSource_->setDataset(nullptr);
}

TfrmAPPaymentInv& TfrmAPPaymentInv::instance() {
    return ui::singleInstance<TfrmAPPaymentInv>("frmAPPaymentInv");
}

void TfrmAPPaymentInv::SetInvoiceID(qint64 id) {
    ui::locateOrFirst(tblAPInv, "APInvoiceID", id);
}

qint64 TfrmAPPaymentInv::GetInvoiceID() {
    return ui::currentKey(tblAPInv, "APInvoiceID", 0).toLongLong();
}

std::optional<QVariant> TfrmAPPaymentInv::pick(const ui::PickRequest& request) {
    tblAPInv.refresh();
    ui::filterTable(tblAPInv, request.baseFilter);
    SetInvoiceID(request.currentId.toLongLong());
    FirstKey = request.firstKey.isEmpty() ? QChar() : request.firstKey.at(0);
    if (ui::dialogs().runModal(*this) != QDialog::Accepted)
        return std::nullopt;
    return QVariant(GetInvoiceID());
}

bool TfrmAPPaymentInv::findKeyPress(QChar c) {
    const QString text = editFindInvoiceNo->text() + c;
    if (!ui::locateTyped(tblAPInv, "InvoiceNo", text, true))
        return false;
    editFindInvoiceNo->setText(text);
    return true;
}

void TfrmAPPaymentInv::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    editFindInvoiceNo->clear();
    editFindInvoiceNo->setFocus();
    if (!FirstKey.isNull() && FirstKey.unicode() >= 28)
        findKeyPress(FirstKey.toUpper());
}

void TfrmAPPaymentInv::accept() {
    if (GetInvoiceID() == 0) {
        reject();
        return;
    }
    QDialog::accept();
}

bool TfrmAPPaymentInv::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editFindInvoiceNo || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
        DBGrid1->setFocus();
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(DBGrid1, &again);
        return true;
    }
    if (key->key() == Qt::Key_Backspace || key->text().isEmpty() || key->text().at(0).unicode() < 32)
        return false;
    findKeyPress(key->text().at(0));
    return true;
}

}  // namespace vorlix::payables
