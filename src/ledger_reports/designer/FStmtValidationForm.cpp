/*
 * Shows the result of validating a financial statement in three read-only grids: accounts missing,
 * accounts occurring more than once and accounts of a differing type. The constructor only lays
 * out empty grids; the caller sets StmtID and then calls ValidateStatement, which fills them and
 * leaves the verdict in StatementValid. Both grid helpers serve all three lists, so a change to
 * the columns must be made in entryGrid and fill together.
 */
#include "ledger_reports/designer/FStmtValidationForm.h"

#include "shell/services/SwallowAlt.h"
#include "ui/dialogs/OkCancelButtons.h"
#include "ui/language/Translate.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vorlix::ledger_reports {

namespace {

QTableWidget* entryGrid(QWidget* parent, const char* name) {
    auto* grid = new QTableWidget(0, 3, parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels({_("Account no."), _("Name"), _("Type")});
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics metrics(grid->font());
    // Room for ten digits in the grid's own font, plus 12 pixels of margin.
    grid->setColumnWidth(0, metrics.horizontalAdvance(QString(10, '0')) + 12);
    grid->setColumnWidth(1, metrics.averageCharWidth() * 40);
    // The header and two entries visible.
    const int row = grid->verticalHeader()->defaultSectionSize();
    // The hidden vertical header still supplies the row height. With a header of 25, rows of 30
    // and a frame of 1 the height is 25 + 60 + 2 = 87; further entries are reached by scrolling.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + 2 * row + 2 * grid->frameWidth());
    return grid;
}

void fill(QTableWidget* grid, const std::vector<ValidationEntry>& entries) {
    grid->setRowCount(std::max<int>(1, int(entries.size())));  // an empty list shows one blank row
    for (int row = 0; row < int(entries.size()); ++row) {
        const ValidationEntry& e = entries[row];
        // The grid takes ownership of the items, so nothing here deletes them.
        grid->setItem(row, 0, new QTableWidgetItem(e.account));
        grid->setItem(row, 1, new QTableWidgetItem(e.name));
        grid->setItem(row, 2, new QTableWidgetItem(e.typeName));
    }
}

}  // namespace

TfrmFStmtValidation::TfrmFStmtValidation(engine::Database& db, QWidget* parent) : QDialog(parent), db_(db) {
    setObjectName("frmFStmtValidation");
    // The dialog deletes itself once closed: it must be created with new, and its fields must not
    // be read after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Financial Statement Validation");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    grdMissing = entryGrid(this, "grdMissing");
    grdMoreThanOnce = entryGrid(this, "grdMoreThanOnce");
    grdAccountType = entryGrid(this, "grdAccountType");
    auto* layout = new QVBoxLayout(this);
    const std::pair<const char*, QTableWidget*> lists[] = {{N_("Accounts missing:"), grdMissing},
                                                           {N_("Accounts occurring more than once:"), grdMoreThanOnce},
                                                           {N_("Account type discrepancy:"), grdAccountType}};
    // The captions are only marked for translation in the table above; the lookup happens here,
    // when the dialog is built.
    for (const auto& [text, grid] : lists) {
        auto* label = new QLabel(_(text), this);
        label->setBuddy(grid);
        layout->addWidget(label);
        layout->addWidget(grid);
    }
    const ui::OkCancelButtons buttons = ui::makeOkCancelButtons(this);
    connect(buttons.btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons.box);
    ui::translateComponent(this);
    setMinimumWidth(560);
}

// The check runs before anything on screen changes, so an error thrown by it leaves the title, the
// grids and StatementValid as they were.
void TfrmFStmtValidation::ValidateStatement() {
    const StatementValidation result = validateStatement(db_, StmtID);
    setWindowTitle(_("Financial Statement Validation: ") + result.title);
    fill(grdMissing, result.missing);
    fill(grdMoreThanOnce, result.moreThanOnce);
    fill(grdAccountType, result.typeDiscrepancy);
    StatementValid = result.valid();
}

void TfrmFStmtValidation::keyPressEvent(QKeyEvent* event) {
    // A swallowed key stops here; the rest reach QDialog, which keeps its own handling such as
    // Escape to reject.
    if (!shell::swallowAlt(event))
        QDialog::keyPressEvent(event);
}

}  // namespace vorlix::ledger_reports
