/*
 * Creates the controls the chart pickers share, each with the dialog as its Qt parent, which
 * therefore deletes them. Clicks in the grid and the hidden buttons all end in the dialog's accept
 * or reject. Placing the controls and reacting to typed keys is left to the picker.
 */
#include "ledger/accounts/ChartPickerParts.h"

#include "ui/PickerKeys.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QHeaderView>

namespace vorlix::ledger {

QLineEdit* makeFindBox(QDialog& picker, const char* objectName) {
    auto* box = new QLineEdit(&picker);
    box->setObjectName(objectName);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    // The dialog sees the box's key events first, through its own eventFilter.
    box->installEventFilter(&picker);
    return box;
}

ui::DBGrid* makePickerGrid(QDialog& picker, ui::DataSource* source, std::vector<ui::GridColumn> columns) {
    auto* grid = new ui::DBGrid(&picker);
    grid->setDataSource(source);
    grid->setColumns(std::move(columns));
    grid->horizontalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(grid, &QAbstractItemView::clicked, &picker, &QDialog::accept);
    return grid;
}

void makeHiddenOkCancel(QDialog& picker, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(_("&OK"), &picker);
    cancel = new QPushButton(_("&Cancel"), &picker);
    ok->hide();
    cancel->hide();
    ui::chooseWithEnter(picker);  // the buttons are never seen
    QObject::connect(ok, &QPushButton::clicked, &picker, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &picker, &QDialog::reject);
}

bool locateTyped(engine::Table& table, const QString& field, const QString& text, bool caseInsensitive) {
    // With a partial key, 10 can stop at an account numbered 1000.
    const int options = engine::LocatePartialKey | (caseInsensitive ? engine::LocateCaseInsensitive : 0);
    if (table.locate({field}, {text}, options))
        return true;
    QApplication::beep();
    return false;
}

}  // namespace vorlix::ledger
