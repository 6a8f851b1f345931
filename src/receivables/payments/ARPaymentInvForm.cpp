// The AR payment lines' invoice picker: see ARPaymentInvForm.h.
#include "receivables/payments/ARPaymentInvForm.h"

#include "engine/Field.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/controls/DBGrid.h"
#include "ui/controls/DataSource.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/language/Translate.h"
#include "ui/pickers/PickerParts.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlix::receivables {

TfrmARPaymentInv::TfrmARPaymentInv(QWidget* parent)
    : QDialog(parent), tblARInv(shell::shell().database(), "ARInv") {
    setObjectName("frmARPaymentInv");
    setWindowTitle(_("Invoice"));
    tblARInv.name = "tblARInv";
    tblARInv.readOnly = true;
    tblARInv.setIndexName("InvoiceNo");
    tblARInv.open();
    tblARInv.fieldByName("Owing").displayFormat = ui::kAmountFormat;
    dataSource_ = new ui::DataSource(this);
    dataSource_->setDataset(&tblARInv);

    editFindInvoiceNo = ui::makeFindBox(*this, "editFindInvoiceNo");
    auto col = [](const char* field, const QString& title, int width) {
        return ui::GridColumn{field, title, ui::scaled(width, shell::ScreenScale)};
    };
    DBGrid1 = ui::makePickerGrid(*this, dataSource_,
                                 {col("InvoiceNo", _("Invoice no."), 80), col("InvoiceDate", _("Date"), 78),
                                  col("Owing", _("Owing"), 72)});
    ui::makeHiddenOkCancel(*this, btnOK, btnCancel);
    editFindInvoiceNo->setFixedWidth(ui::scaled(82, shell::ScreenScale));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->addWidget(editFindInvoiceNo);
    layout->addWidget(DBGrid1, 1);
    resize(DBGrid1->columnsWidth() + ui::scaled(16, shell::ScreenScale) + 5 + 3 + 20,
           10 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);
}

TfrmARPaymentInv::~TfrmARPaymentInv() {
    dataSource_->setDataset(nullptr);
}

TfrmARPaymentInv& TfrmARPaymentInv::instance() {
    return ui::singleInstance<TfrmARPaymentInv>("frmARPaymentInv");
}

void TfrmARPaymentInv::SetInvoiceID(qint64 id) {
    ui::locateOrFirst(tblARInv, "ARInvoiceID", id);
}

qint64 TfrmARPaymentInv::GetInvoiceID() {
    return ui::currentKey(tblARInv, "ARInvoiceID", 0).toLongLong();
}

std::optional<QVariant> TfrmARPaymentInv::pick(const ui::PickRequest& request) {
    tblARInv.refresh();
    ui::filterTable(tblARInv, request.baseFilter);
    SetInvoiceID(request.currentId.toLongLong());
    FirstKey = request.firstKey.isEmpty() ? QChar() : request.firstKey.at(0);
    if (ui::dialogs().runModal(*this) != QDialog::Accepted)
        return std::nullopt;
    return QVariant(GetInvoiceID());
}

bool TfrmARPaymentInv::findKeyPress(QChar c) {
    const QString text = editFindInvoiceNo->text() + c;
    if (!ui::locateTyped(tblARInv, "InvoiceNo", text, true)) {
        QApplication::beep();
        return false;
    }
    editFindInvoiceNo->setText(text);
    return true;
}

void TfrmARPaymentInv::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    editFindInvoiceNo->clear();
    editFindInvoiceNo->setFocus();
    if (!FirstKey.isNull() && FirstKey.unicode() >= 28)
        findKeyPress(FirstKey.toUpper());
}

void TfrmARPaymentInv::accept() {
    if (GetInvoiceID() == 0) {
        reject();
        return;
    }
    QDialog::accept();
}

bool TfrmARPaymentInv::eventFilter(QObject* watched, QEvent* event) {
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

}  // namespace vorlix::receivables
