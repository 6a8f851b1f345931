/*
 * Asks which of two statement layouts to create: the constructor checks one radio button from the
 * column format, OK and Cancel end the dialog through accept and reject, and the caller then reads
 * incomeStatement().
 */
#include "ledger_reports/designer/FinancialStmtAutoForm.h"

#include "ledger_reports/designer/StatementLayouts.h"
#include "shell/services/SwallowAlt.h"
#include "ui/dialogs/OkCancelButtons.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix::ledger_reports {

TfrmFinancialStmtAuto::TfrmFinancialStmtAuto(QWidget* designer, const QString& columnFormat) : QDialog(designer) {
    setObjectName("frmFinancialStmtAuto");
    setWindowTitle("AutoCreate Financial Statement");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    auto* group = new QGroupBox("Statement Type", this);
    group->setObjectName("grpStatementType");
    optIncomeStmt = new QRadioButton("Income Statement", group);
    optIncomeStmt->setObjectName("optIncomeStmt");
    optBalanceSheet = new QRadioButton("Balance Sheet", group);
    optBalanceSheet->setObjectName("optBalanceSheet");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(optIncomeStmt);
    groupLayout->addWidget(optBalanceSheet);
    (defaultsToBalanceSheet(columnFormat) ? optBalanceSheet : optIncomeStmt)->setChecked(true);

    const ui::OkCancelButtons buttons = ui::makeOkCancelButtons(this);
    connect(buttons.btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons.box);
    // Ties the dialog's size to the layout's size hint, so the user can't resize it and the
    // minimum width set on the group further down still widens it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::translateComponent(this);
    // Wide enough for the translated caption not to be cut.
    group->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 80);
}

// The two buttons share a parent, which makes them exclusive, and one is checked from the start,
// so false means the balance sheet.
bool TfrmFinancialStmtAuto::incomeStatement() const {
    return optIncomeStmt->isChecked();
}

// A key that swallowAlt takes ends here; the others reach QDialog, which handles Enter and Esc.
void TfrmFinancialStmtAuto::keyPressEvent(QKeyEvent* event) {
    if (!shell::swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::ledger_reports
