/*
 * Collects the payment details for an invoice in a reused dialog. The caller sets the public
 * values and the amount, then calls FormShow, which loads them into the controls and picks a bank
 * that suits the currency. While the dialog is open, the handlers keep amount_, PaidBy and BankID
 * in step with the controls. OK has the payment checked and writes the accepted values back for
 * the caller to read.
 */
#include "receivables/invoices/ARInvoicePOSPmtForm.h"

#include "engine/Currency.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "receivables/PaidBy.h"
#include "receivables/invoices/PosPayment.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Formats.h"
#include "ui/dialogs/OkCancelButtons.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix::receivables {

namespace {

bool unitedStates() {
    return shell::UserCountry == "United States";
}

}  // namespace

TfrmARInvoicePOSPmt::TfrmARInvoicePOSPmt() {
    setObjectName("frmARInvoicePOSPmt");
    setWindowTitle(_("POS Payment"));
    editPOSPmtAmount = new QLineEdit(this);
    editPOSPmtAmount->setObjectName("editPOSPmtAmount");
    editPOSPmtAmount->setAlignment(Qt::AlignRight);
    auto* btnPayAll = new QPushButton(C_("whole amount", "All"), this);
    btnPayAll->setObjectName("btnPayAll");
    connect(btnPayAll, &QPushButton::clicked, this, [this] { btnPayAllClick(); });
    lblCurrency = new QLabel(this);
    cboPOSPmtPaidBy = new QComboBox(this);
    cboPOSPmtPaidBy->setObjectName("cboPOSPmtPaidBy");
    // The blank first entry makes each entry's index equal to its code, 1 to 7, with 0 for none.
    // FormShow depends on this when it selects by code.
    cboPOSPmtPaidBy->addItem(QString());
    for (int code = 1; code <= 7; ++code)
        cboPOSPmtPaidBy->addItem(PaidByText(code, unitedStates()));
    connect(cboPOSPmtPaidBy, &QComboBox::currentIndexChanged, this, [this] { cboPOSPmtPaidByChange(); });
    editPOSPmtReference = new QLineEdit(this);
    editPOSPmtReference->setObjectName("editPOSPmtReference");
    editPOSPmtReference->setMaxLength(8);
    cboPOSPmtBank = new QComboBox(this);
    cboPOSPmtBank->setObjectName("cboPOSPmtBank");
    // The activated signal comes from a choice by the user, not from changes made in code, so
    // refilling the list in FormShow does not overwrite BankID.
    connect(cboPOSPmtBank, &QComboBox::activated, this, [this] { BankID = cboPOSPmtBank->currentData(); });
    connect(editPOSPmtAmount, &QLineEdit::editingFinished, this, [this] { readAmount(); });

    QFont bold = font();
    bold.setBold(true);
    for (QWidget* w : std::initializer_list<QWidget*>{editPOSPmtAmount, editPOSPmtReference, cboPOSPmtPaidBy,
                                                      cboPOSPmtBank})
        w->setFont(bold);
    auto* amountRow = new QHBoxLayout;
    amountRow->addWidget(editPOSPmtAmount);
    amountRow->addWidget(lblCurrency);
    amountRow->addWidget(btnPayAll);
    auto* form = new QFormLayout;
    form->addRow(_("Amount:"), amountRow);
    form->addRow(_("Paid by:"), cboPOSPmtPaidBy);
    form->addRow(_("Reference:"), editPOSPmtReference);
    form->addRow(_("Bank:"), cboPOSPmtBank);
    auto* root = new QVBoxLayout(this);
    root->addLayout(form);
    const ui::OkCancelButtons buttons = ui::makeOkCancelButtons(this);
    // The dialog closes only when the payment is accepted; after a refusal it stays open with the
    // entries in place.
    connect(buttons.btnOK, &QPushButton::clicked, this, [this] {
        if (btnOKClick())
            accept();
    });
    connect(buttons.btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    root->addWidget(buttons.box);
}

TfrmARInvoicePOSPmt& TfrmARInvoicePOSPmt::instance() {
    return ui::singleInstance<TfrmARInvoicePOSPmt>("frmARInvoicePOSPmt");
}

void TfrmARInvoicePOSPmt::SetPmtAmount(double amount) {
    amount_ = amount;
    showAmount();
}

void TfrmARInvoicePOSPmt::showAmount() {
    // Zero is shown as an empty box, which reads as no payment entered.
    editPOSPmtAmount->setText(
        amount_ == 0 ? QString()
                     : engine::formatMoney(engine::Currency::fromDouble(amount_), ui::kAmountFormat));
}

// Writes the parsed amount back, so the user sees the figure that will be used in the standard
// format.
void TfrmARInvoicePOSPmt::readAmount() {
    amount_ = ParseAmountEdit(editPOSPmtAmount->text());
    showAmount();
}

// Must run each time before the dialog is shown, because the single instance still holds the
// controls' contents from the previous use.
void TfrmARInvoicePOSPmt::FormShow() {
    lblCurrency->setText(currencyName);
    const int code = PaidBy.isNull() ? 0 : PaidBy.toInt();
    // Signals are held back because selecting the entry would run cboPOSPmtPaidByChange, which
    // fills in the whole invoice amount when the amount is 0.
    cboPOSPmtPaidBy->blockSignals(true);
    cboPOSPmtPaidBy->setCurrentIndex(code >= 1 && code <= 7 ? code : 0);
    cboPOSPmtPaidBy->blockSignals(false);
    cboPOSPmtBank->clear();
    cboPOSPmtBank->addItem(QString(), QVariant());
    engine::Query banks(shell::shell().database());
    banks.setSql("SELECT BankID, BankName, CurrencyID FROM Bank ORDER BY BankName");
    banks.open();
    QVariant fitting, first;
    for (banks.first(); !banks.eof(); banks.next()) {
        const QVariant id = banks.fieldByName("BankID").value();
        cboPOSPmtBank->addItem(banks.fieldByName("BankName").asString(), id);
        const bool sameCurrency = banks.fieldByName("CurrencyID").value() == CurrencyID;
        // The bank handed over is kept only if it exists and has the invoice's currency.
        if (sameCurrency && id == BankID)
            fitting = id;
        // The fallback is the first bank by name in the same currency.
        if (sameCurrency && first.isNull())
            first = id;
    }
    // If no bank has the currency, BankID stays as it was given.
    if (fitting.isNull() && !first.isNull())
        BankID = first;
    // findData returns -1 for a bank that is not in the list; qMax turns that into 0, the blank
    // entry.
    cboPOSPmtBank->setCurrentIndex(qMax(0, cboPOSPmtBank->findData(BankID)));
    showAmount();
    editPOSPmtAmount->setFocus();
}

void TfrmARInvoicePOSPmt::cboPOSPmtPaidByChange() {
    PaidBy = paidByCode(cboPOSPmtPaidBy->currentText());
    // Choosing how it was paid suggests payment in full, but an amount already entered is kept.
    if (!PaidBy.isNull() && amount_ == 0)
        SetPmtAmount(InvoiceAmount);
}

void TfrmARInvoicePOSPmt::btnPayAllClick() {
    editPOSPmtAmount->setFocus();
    // Changes only the text, with two decimals: 1234.5 becomes 1234.50. amount_ follows when
    // editing finishes or OK reads the box.
    editPOSPmtAmount->setText(QString::number(InvoiceAmount, 'f', 2));
    editPOSPmtAmount->selectAll();
}

bool TfrmARInvoicePOSPmt::btnOKClick() {
    // Read again here, so text typed just before OK counts even if the box has not reported the
    // end of editing.
    readAmount();
    PosPayment payment{amount_, PaidBy, BankID, editPOSPmtReference->text(), CurrencyID};
    if (const auto refusal = posPaymentRefusal(shell::shell().database(), payment, unitedStates())) {
        // The focus goes to the control the refusal names; the bank stands for the remaining case.
        QWidget* focus = refusal->focus == PosField::PaidBy      ? static_cast<QWidget*>(cboPOSPmtPaidBy)
                         : refusal->focus == PosField::Reference ? static_cast<QWidget*>(editPOSPmtReference)
                                                                 : static_cast<QWidget*>(cboPOSPmtBank);
        focus->setFocus();
        ui::dialogs().error(refusal->message);
        return false;
    }
    // This works on the local payment, so its values are copied back to the members and the
    // reference box afterwards. A refused payment never gets this far and leaves PaidBy and BankID
    // alone.
    payment.clearWhenZero();
    PaidBy = payment.paidBy;
    BankID = payment.bankId;
    editPOSPmtReference->setText(payment.reference);
    return true;
}

}  // namespace vorlix::receivables
