/*
 * Builds two dialogs whose labels are filled again for each invoice or customer. The constructors
 * lay out empty labels, instance() hands out the one dialog of each kind, and FormShow queries the
 * shell's database and writes the results as text. FormShow does not itself make the dialog
 * visible. Because the labels outlive a call, text and font set for one customer stay until they
 * are set again.
 */
#include "receivables/invoices/InvoicePopups.h"

#include "engine/Currency.h"
#include "engine/Field.h"
#include "engine/Query.h"
#include "receivables/invoices/InvoiceCustomer.h"
#include "receivables/invoices/InvoiceFigures.h"
#include "shell/ShellContext.h"
#include "ui/Formats.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QShortcut>

namespace vorlix::receivables {

namespace {

QString money(double x) {
    return engine::formatMoney(engine::Currency::fromDouble(x), ui::kAmountFormat);
}

QLabel* figure(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for seven digits with separators and cents, plus 8 pixels, keeps the columns from
    // shrinking around short figures; a wider amount can still grow the label.
    l->setMinimumWidth(parent->fontMetrics().horizontalAdvance("0,000,000.00") + 8);
    return l;
}

// Enter and Esc close the pop-up.
void closeOnKeys(QDialog* dialog) {
    // Qt reports the main Return key and the keypad Enter as different keys, so each needs its own
    // shortcut. Esc needs none, since QDialog already rejects on it. The dialog owns the
    // shortcuts.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        QObject::connect(new QShortcut(QKeySequence(key), dialog), &QShortcut::activated, dialog,
                         &QDialog::accept);
}

}  // namespace

TfrmProfit::TfrmProfit() {
    // The same name as in instance(); change both together.
    setObjectName("frmProfit");
    setWindowTitle(_("Profit"));
    auto* grid = new QGridLayout(this);
    lblPrice = figure(this);
    lblCost = figure(this);
    lblProfit = figure(this);
    lblCostPercent = figure(this);
    lblProfitPercent = figure(this);
    // Fixed texts.
    grid->addWidget(new QLabel("Precio Total:", this), 0, 0);
    grid->addWidget(lblPrice, 0, 1);
    grid->addWidget(new QLabel("Costo Total:", this), 1, 0);
    grid->addWidget(lblCost, 1, 1);
    grid->addWidget(lblCostPercent, 1, 2);
    grid->addWidget(new QLabel("Ganancia:", this), 2, 0);
    grid->addWidget(lblProfit, 2, 1);
    grid->addWidget(lblProfitPercent, 2, 2);
    closeOnKeys(this);
}

TfrmProfit& TfrmProfit::instance() {
    return ui::singleInstance<TfrmProfit>("frmProfit");
}

void TfrmProfit::FormShow(qint64 invoiceId, double exchangeRate) {
    // The rate is applied to prices only; item costs are taken as stored, which puts both sides of
    // the profit in home currency.
    const InvoiceProfit p = invoiceProfit(shell::shell().database(), invoiceId, exchangeRate);
    lblPrice->setText(money(p.price));
    lblCost->setText(money(p.cost));
    lblProfit->setText(money(p.profit()));
    lblCostPercent->setText(p.costPercent());
    lblProfitPercent->setText(p.profitPercent());
}

TfrmCustPaymentSummary::TfrmCustPaymentSummary() {
    setObjectName("frmCustPaymentSummary");
    setWindowTitle("Resumen de pagos");  // fixed text
    auto* grid = new QGridLayout(this);
    const QStringList headings{_("Current"), _("Over 30"), _("Over 60"), _("Over 90"), _("Owing")};
    // Runs parallel to the headings: index i is both the heading and the grid column. The pointers
    // to the members let the loop create the labels, so a new column needs an entry in both lists
    // and a higher loop bound.
    QLabel** figures[] = {&lblCurrent, &lblOver30, &lblOver60, &lblOver90, &lblOwing};
    for (int i = 0; i < 5; ++i) {
        auto* heading = new QLabel(headings[i], this);
        heading->setAlignment(Qt::AlignRight);
        grid->addWidget(heading, 0, i);
        *figures[i] = figure(this);
        grid->addWidget(*figures[i], 1, i);
    }
    lblTerms = new QLabel(this);
    lblCreditLimit = new QLabel(this);
    // The terms span columns 0 to 2 and the credit limit columns 3 and 4, filling the five above.
    grid->addWidget(lblTerms, 2, 0, 1, 3);
    grid->addWidget(lblCreditLimit, 2, 3, 1, 2, Qt::AlignRight);
    closeOnKeys(this);
}

TfrmCustPaymentSummary& TfrmCustPaymentSummary::instance() {
    return ui::singleInstance<TfrmCustPaymentSummary>("frmCustPaymentSummary");
}

void TfrmCustPaymentSummary::FormShow(qint64 customerId, const QDate& today) {
    engine::Database& db = shell::shell().database();
    const AgedOwing aged = agedOwing(db, customerId, today);
    lblCurrent->setText(money(aged.current));
    lblOver30->setText(money(aged.over30));
    lblOver60->setText(money(aged.over60));
    lblOver90->setText(money(aged.over90));
    lblOwing->setText(money(aged.total()));
    engine::Query c(db);
    c.setSql("SELECT DiscPC, DiscDays, NetDays, COD, CreditLimit FROM Customer WHERE CustomerID = :ID");
    c.setParam("ID", customerId);
    c.open();
    if (c.isEmpty())
        return;
    // The customer's own terms; its terms text and prepayment are not shown here.
    const InvoiceTerms terms{c.fieldByName("DiscPC").value(),
                             c.fieldByName("DiscDays").value(),
                             c.fieldByName("NetDays").value(),
                             c.fieldByName("COD").asBoolean(),
                             false,
                             {}};
    // InvoiceTerms is filled by position above, so a change to its field order must be followed
    // there. The empty terms text makes termsDisplay word the terms from the figures.
    lblTerms->setText(_("Terms: ") + termsDisplay(terms));
    const double limit = c.fieldByName("CreditLimit").asCurrency().toDouble();
    // A limit of 0 or less counts as no limit, and the empty text then removes the previous
    // customer's limit.
    lblCreditLimit->setText(limit > 0 ? _("Credit Limit:") + QChar(' ') +
                                            engine::formatNumber(limit, "#,###,##0;(#,###,##0)")
                                      : QString());
    QFont font = lblCreditLimit->font();
    // Bold only when strictly over: with a limit of 5,000 a total of 5,000.00 stays plain and
    // 5,000.01 turns bold. It is set either way, which clears the bold left by the previous
    // customer.
    font.setBold(limit > 0 && aged.total() > limit);
    lblCreditLimit->setFont(font);
}

}  // namespace vorlix::receivables
